/*
 * Puts the real camera at the pose of the best live virtual camera and blends when that choice
 * changes. Film does one frame: it advances the blend clock, lets Switch start a blend or a cut,
 * updates the target's state and passes the target or a mix to Show.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRigSystem.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {
constexpr double kSlack = 1e-6;  // frame times summed in float fall a hair short of round numbers
}  // namespace

float CameraBrain::blendProgress() const {
    // Switch cuts when the time is 0 or less, so blend.time is above 0 whenever a blend runs.
    return blending ? Mathf::Clamp01(static_cast<float>(blendElapsed / blend.time)) : 0.0f;
}

float CameraBrain::BlendWeight() const {
    const float t = blendProgress();
    // Smoothstep, slow at both ends: a quarter of the way through, the weight is 0.0625 * 2.5,
    // about 0.156.
    return blend.style == BlendStyle::EaseInOut ? t * t * (3 - 2 * t) : t;
}

void CameraBrain::Film() {
    const float deltaTime = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Counted before Switch, which resets it to 0, so a new blend's first frame shows its starting
    // pose.
    if (blending) blendElapsed += deltaTime;
    if (VirtualCamera* best = CameraRigSystem::Get().Best(); best != active.get()) Switch(best);
    VirtualCamera* camera = active.get();
    if (!camera) return;

    const CameraState& target = camera->UpdateCameraState(deltaTime);
    if (blending && blendElapsed + kSlack >= blend.time) blending = false;
    if (!blending) return Show(target);
    // Once the source is no longer live, `from` keeps the last state taken from it.
    if (VirtualCamera* source = blendSource.get(); source && source->IsLive()) from = source->UpdateCameraState(deltaTime);
    Show(CameraState::Lerp(from, target, BlendWeight()));
}

void CameraBrain::Switch(VirtualCamera* next) {
    VirtualCamera* previous = active.get();
    active = next;
    const bool cut = !next || !previous || defaultBlend.style == BlendStyle::Cut || defaultBlend.time <= 0;
    if (cut) {
        blending = false;
        return;
    }
    // In the middle of a blend the picture matches neither camera, so the new blend starts from
    // the frozen shown pose to avoid a jump.
    blendSource = blending ? nullptr : previous;
    from = blending ? shown : previous->state();
    blend = defaultBlend;
    blendElapsed = 0;
    blending = true;
}

void CameraBrain::Show(const CameraState& state) {
    shown = state;
    transform()->SetPosition(state.finalPosition());
    transform()->SetRotation(state.finalOrientation());
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = state.fieldOfView;
}

void CameraBrain::OnEnable() { CameraRigSystem::Get().Add(*this); }

void CameraBrain::OnDisable() {
    CameraRigSystem::Get().Remove(*this);
    // With no active camera left, the first one chosen after enabling again is cut to.
    active = nullptr;
    blending = false;
}

}  // namespace engine
