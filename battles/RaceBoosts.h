#pragma once
#include "engine/core/Routine.h"

namespace game {

class Balloon;
class BalloonRacingController;

// The race boosts the race HUD grants, against the rival balloons: slowing or freezing all of them
// for a second, or bursting one with a meteorite or lightning.
class RaceBoosts {
public:
    explicit RaceBoosts(BalloonRacingController& scene) : scene(scene) {}

    // For the controller to run: every rival balloon slowed (or frozen) for 1 s.
    engine::Routine Hold(bool isIce);
    void Meteorite();
    void Lightning();

private:
    void SetAll(bool isIce, bool on);
    // The rival a bursting boost hits: one ahead of or level with the player when there is one.
    Balloon* PickTarget() const;

    BalloonRacingController& scene;
};

}  // namespace game
