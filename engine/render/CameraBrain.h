#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

enum class BlendStyle { Cut, EaseInOut, Linear };

// How the brain moves from one virtual camera to the next.
struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds; 0 or less is a cut
};

// Sits on the object of a real Camera and puts that camera where the live virtual camera of highest
// priority says, every frame after LateUpdate. A change of camera blends over `defaultBlend` from
// the previous one (kept up to date while it stays live, else frozen where it was; a change in the
// middle of a blend starts from the pose shown). The first camera, and one after a time with no
// live camera, is cut to. With no live camera the camera stays where it is.
class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;
    bool ignoreTimeScale = false;  // blends and shakes run on unscaled time

    VirtualCamera* activeVirtualCamera() const { return active.get(); }
    bool isBlending() const { return blending; }
    // The share of the blend's time gone by, in [0, 1]; 0 when not blending.
    float blendProgress() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;
    void Film();
    void Switch(VirtualCamera* next);
    float BlendWeight() const;
    void Show(const CameraState& state);

    Ref<VirtualCamera> active;
    Ref<VirtualCamera> blendSource;  // null when blending from a frozen pose
    CameraState from;
    CameraState shown;
    CameraBlendDefinition blend;
    double blendElapsed = 0;
    bool blending = false;
};

}  // namespace engine
