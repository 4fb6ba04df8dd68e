/*
 * Finds the dresser on its own object in Awake, then passes itself to it in Start.
 */
#include "gameplay/Character.h"

#include "engine/core/GameObject.h"
#include "gameplay/SkinChangerFigurine.h"

namespace game {

void Character::Awake() { SkinCharacter = gameObject()->GetComponent<SkinChangerFigurine>(); }

void Character::Start() {
    if (SkinChangerFigurine* dresser = SkinCharacter.get()) dresser->Init(this);
}

}  // namespace game
