#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SkinChangerFigurine;

// Ties a dressable figure to its dresser, which it binds on its first frame.
class Character : public engine::Component {
public:
    engine::Ref<SkinChangerFigurine> SkinCharacter;
    bool IsPlayer = false;

    void Awake() override;
    void Start() override;
};

}  // namespace game
