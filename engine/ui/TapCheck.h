#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;

// Whether a tap would reach an object, where, and if not why: what the script driver reports
// when a tap cannot be made.
struct TapCheck {
    enum class Verdict { Reachable, Hidden, NotInteractable, Covered };

    Verdict verdict = Verdict::Hidden;
    Vector2 point;          // where the tap lands: the rectangle's centre, or another free part of it
    Ref<GameObject> cover;  // Covered: what takes the tap there instead (null when nothing does)
    std::string reason;     // a sentence naming the object and the cause; empty when reachable

    bool reachable() const { return verdict == Verdict::Reachable; }

    // A tap reaches `target` when the press it makes is taken by `target` (the first handler up
    // from the topmost element hit), or, when nothing takes it, lands on `target` or below it.
    static TapCheck Evaluate(const DrawList& drawList, const GameObject& target);
};

}  // namespace engine
