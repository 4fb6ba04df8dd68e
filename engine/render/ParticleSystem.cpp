/*
 * Keeps the clock of a particle effect and reports its stop to handlers on the same object.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
    // Playing again during a run does not restart its clock.
    if (playing) return;
    playing = true;
    elapsed = 0.0f;
}

void ParticleSystem::Stop() {
    if (!playing) return;
    // Cleared before the handlers run, so one may call Play, and a nested Stop returns at once.
    playing = false;
    // Held as Refs because a handler may destroy another component before its turn.
    std::vector<Ref<Component>> handlers;
    for (Component* component : gameObject()->GetComponents<Component>())
        if (dynamic_cast<ParticleSystemStoppedHandler*>(component)) handlers.emplace_back(component);
    for (const Ref<Component>& handler : handlers)
        if (Component* alive = handler.get()) dynamic_cast<ParticleSystemStoppedHandler*>(alive)->OnParticleSystemStopped();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { playing = false; }

void ParticleSystem::Update() {
    if (!playing) return;
    elapsed += Time::deltaTime();
    constexpr float kSlack = 1e-5f;  // frame steps summed in float fall just short of round lengths
    // A looping run keeps its remainder: 5.02 of 5 seconds becomes 0.02.
    if (!loop && elapsed + kSlack >= duration) Stop();
    else if (loop && duration > 0.0f) elapsed = std::fmod(elapsed, duration);
}

}  // namespace engine
