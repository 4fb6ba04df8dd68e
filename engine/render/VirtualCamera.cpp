/*
 * Computes a camera's state for the frame, starting from its own transform and passing it through
 * the body, aim and noise stages, with the extensions called after each. The order matters: the
 * aim looks from the position that the body stage and its extensions left. Enabling and disabling
 * the component adds it to and removes it from CameraRigSystem.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBody.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRigSystem.h"
#include "engine/render/VirtualCameraExtension.h"

namespace engine {
namespace {
bool Usable(const Component& component) { return component.enabled() && !component.IsDestroyPending(); }
}  // namespace

CameraBody* VirtualCamera::body() const {
    for (const auto& component : gameObject()->components())
        if (auto* stage = dynamic_cast<CameraBody*>(component.get()); stage && Usable(*stage)) return stage;
    return nullptr;
}

CameraNoise* VirtualCamera::noise() const { return GetComponent<CameraNoise>(); }

const CameraState& VirtualCamera::UpdateCameraState(float deltaTime) {
    const std::int64_t frame = Time::frameCount();
    if (frame == updatedFrame) return current;
    // Marked before the pipeline runs, so an extension that asks for the state during it gets the
    // previous state instead of recursing.
    updatedFrame = frame;

    CameraState state;
    state.rawPosition = transform()->position();
    state.rawOrientation = transform()->rotation();
    state.fieldOfView = fieldOfView;

    CameraBody* placing = body();
    if (placing) placing->MutateCameraState(*this, state, deltaTime);
    Extend(CameraStage::Body, state, deltaTime);

    Transform* target = lookAt.get();
    if (target) {
        const Vector3 toward = target->position() - state.rawPosition;
        // A target within a millionth of a unit (1e-6 squared is 1e-12) gives no usable direction,
        // so the rotation stays as it was.
        if (toward.sqrMagnitude() > 1e-12f) state.rawOrientation = Quaternion::LookRotation(toward);
    }
    Extend(CameraStage::Aim, state, deltaTime);

    if (CameraNoise* shake = noise(); shake && Usable(*shake)) shake->Apply(state, deltaTime);
    Extend(CameraStage::Noise, state, deltaTime);
    Extend(CameraStage::Finalize, state, deltaTime);

    // The transform is also the next update's input. Writing back a position that no body stage
    // set would feed the extensions' changes into the next frame, where they would add up.
    if (placing) transform()->SetPosition(state.rawPosition);
    if (target) transform()->SetRotation(state.rawOrientation);
    current = state;
    return current;
}

void VirtualCamera::Extend(CameraStage stage, CameraState& state, float deltaTime) {
    const auto& components = gameObject()->components();
    // An index stays usable when the container grows; the iterators of a range-for might not.
    for (std::size_t i = 0; i < components.size(); ++i) {  // an extension may add components
        auto* extension = dynamic_cast<VirtualCameraExtension*>(components[i].get());
        if (!extension || !Usable(*extension)) continue;
        Guard("a virtual camera extension", [&] { extension->PostPipelineStage(*this, stage, state, deltaTime); });
    }
}

void VirtualCamera::OnEnable() { CameraRigSystem::Get().Add(*this); }
void VirtualCamera::OnDisable() { CameraRigSystem::Get().Remove(*this); }

}  // namespace engine
