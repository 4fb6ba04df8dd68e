#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Balloon;
class BoxPointTarget;
class CharacterRacing;

// The trigger body of a race figure: each distance box it enters gives its racer that box's
// distance, switches the next box on and updates the ranking; the track's end box starts the
// racer's last stretch.
class CheckPoint : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Human";

    engine::Ref<CharacterRacing> character;
    engine::Ref<Balloon> balloon;  // the racer's balloon

    void Pass(BoxPointTarget& box);

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
