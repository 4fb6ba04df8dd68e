#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/VirtualCamera.h"

namespace game {

// The switcher of the gym's and the open world's virtual cameras: a camera is live while its
// object is active. Only ChangeCameraMain is called by code; the others serve scene bindings.
class CamDollyTrackController : public engine::Component {
public:
    static inline engine::Ref<CamDollyTrackController> Instance;

    engine::Ref<engine::VirtualCamera> camMain;
    engine::Ref<engine::VirtualCamera> camLifing;
    engine::Ref<engine::VirtualCamera> camPump;
    engine::Ref<engine::VirtualCamera> camGachaPet;
    engine::Ref<engine::VirtualCamera> camGachaSkin;
    engine::Ref<engine::VirtualCamera> camZoomIn;
    engine::Ref<engine::VirtualCamera> camZoomOut;
    engine::Ref<engine::GameObject> camGym;

    void Awake() override;
    void OnDestroy() override;

    void ChangeCamLifting();
    void ChangeCamPump();
    void ChangeCamGachaPet();
    void ChangeCamGachaSkin();
    void ChangeCamMain();
    // The main camera when `isActive`, else the lifting and gym cameras.
    void OffCamlifting(bool isActive);
    // After `time` seconds: the zoomed-out camera, and the scene's mode controller runs the open world.
    void ChangeCameraMain(float time);
    // At once the zoomed-in camera, then as ChangeCameraMain.
    void ChangeCameraGymToMain(float time);

private:
    engine::Routine DelayChangeCameraMain(float time);
};

}  // namespace game
