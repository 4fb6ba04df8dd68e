#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Returns its effect object to the pool once the object's particle system stops.
class AutoDestructorFX : public engine::Component, public engine::ParticleSystemStoppedHandler {
public:
    void OnParticleSystemStopped() override;
};

}  // namespace game
