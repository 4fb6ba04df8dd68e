#pragma once
#include "engine/math/Vector3.h"

namespace game {

class Balloon;
class BalloonRacingController;
class CharacterRacing;

// The race's set-up and start from the fight button: every racer is dressed as its battle figure,
// seated at its start point under its balloon, and the balloons take off together.
class RaceStart {
public:
    explicit RaceStart(BalloonRacingController& scene) : scene(scene) {}

    void Racing();
    void StartRacing();

private:
    void SeatRivals();
    // The figure at its spot under its balloon, wearing the wing of the balloon's figure.
    static void SeatRacer(CharacterRacing& figure, Balloon& balloon, const engine::Vector3& spot);

    BalloonRacingController& scene;
};

}  // namespace game
