#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A distance box of the race track (its object tagged "BoxTarget", with a trigger): a racer that
// passes it has flown `dis`. Passing it also switches on the box `boxNew` further ahead.
class BoxPointTarget : public engine::Component {
public:
    static constexpr const char* kTag = "BoxTarget";

    float dis = 0;
    int index = 0;           // its place in MapMove::boxPointTargets
    bool isBaseEnd = false;  // the end of the track: racers slow to a halt
    engine::Ref<engine::Text> txtDistance;     // "250m"
    engine::Ref<engine::GameObject> imgPoint;  // shown when the player passes
    engine::Ref<BoxPointTarget> boxNew;        // the next box to switch on, or none
};

}  // namespace game
