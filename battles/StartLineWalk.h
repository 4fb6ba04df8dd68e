#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/TrackedDolly.h"

namespace game {

class BalloonRacingController;

// The walk to the start line after the pump phase: the contestants hand their pumps over and walk
// to their start spots; the player's walker moves in the walk's time while the walk camera runs
// along its dolly path in step, and on arrival the race HUD opens.
class StartLineWalk {
public:
    explicit StartLineWalk(BalloonRacingController& scene) : scene(scene) {}

    bool isUpdate = false;                           // the walk runs
    engine::Ref<engine::TrackedDolly> cameraFollow;  // the walk camera's dolly body
    float speedMove = 0;
    float disFollow = 0;  // the dolly path's length
    float disMove = 0;    // the walk's straight distance
    float ratio = 0;      // disFollow / disMove

    // The walk's start, for the controller to run: set-up, 1.5 s, then walking.
    engine::Routine DelayMove();
    // One frame of the player's walk; nothing while the walk does not run.
    void Update();

private:
    BalloonRacingController& scene;
};

}  // namespace game
