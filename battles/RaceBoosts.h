#pragma once
#include "engine/core/Routine.h"

namespace game {

class Balloon;
class BalloonRacingController;

// The race boosts the race HUD grants, against the rival balloons: slowing or freezing all of them
// for a second, or bursting one with a meteorite or lightning. A second slow or freeze while one
// runs lengthens it to a second from then, so the rivals get back the speeds they had before it.
class RaceBoosts {
public:
    static constexpr float kHoldSeconds = 1.0f;

    explicit RaceBoosts(BalloonRacingController& scene) : scene(scene) {}

    // Every rival balloon slowed (or frozen) until 1 s from now; a routine for the controller to
    // run when none of that kind runs yet, otherwise an empty one.
    engine::Routine Hold(bool isIce);
    // Whether a rival in flight was there to burst.
    bool Meteorite();
    bool Lightning();

private:
    engine::Routine Release(bool isIce);
    void SetAll(bool isIce, bool on);
    // The rival in flight a bursting boost hits: one ahead of or level with the player when there
    // is one, else any; null when none flies.
    Balloon* PickTarget() const;

    BalloonRacingController& scene;
    float slowUntil = 0, iceUntil = 0;  // game time at which the running hold ends
    bool isSlowing = false, isFreezing = false;
};

}  // namespace game
