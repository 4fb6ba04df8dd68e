#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Told when a particle system on the same object stops; a component implements it beside Component.
class ParticleSystemStoppedHandler {
public:
    virtual ~ParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A particle effect's play state: it plays when enabled (if asked to), and a run that does not
// loop stops after `duration` seconds of scaled time. Deactivating it stops it without a call.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;  // seconds of one run
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white();  // the colour new particles take

    void Play();
    // Stops a playing system and tells the object's ParticleSystemStoppedHandler components.
    void Stop();
    bool isPlaying() const { return playing; }
    float time() const { return elapsed; }  // seconds into the current run

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing = false;
    float elapsed = 0.0f;
};

}  // namespace engine
