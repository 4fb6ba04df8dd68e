#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The camera switcher of the gym and the open world. Only the switch back to the main camera
// that the open world's registration asks for is here; the cameras come with the camera rig.
class CamDollyTrackController : public engine::Component {
public:
    static inline CamDollyTrackController* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // After `time` seconds the scene's mode controller runs the open world.
    void ChangeCameraMain(float time);

private:
    engine::Routine DelayChangeCameraMain(float time);
};

}  // namespace game
