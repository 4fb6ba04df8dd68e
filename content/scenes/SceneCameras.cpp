/*
 * Places the virtual cameras of two maps. Rig() makes a camera as an object with a local position
 * and an optional target to look at, and the two builders add the components that move it. The
 * open world's pair hangs under the walking figure and is handed to the switch component, while
 * the matching map's camera stands alone with its rotation set here.
 */
#include "content/scenes/SceneCameras.h"

#include "content/scenes/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/CamDollyTrackController.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraRotate.h"
#include "gameplay/LockCameraY.h"
#include "gameplay/Player.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// In front of the figure (+z), as the stick walks it toward -z.
constexpr Vector3 kZoomInAt{0, 3.0f, 5.0f};
constexpr Vector3 kZoomOutAt{0, 10.0f, 12.0f};
constexpr float kZoomOutHeight = 10.0f;
constexpr Vector3 kMatchingCameraAt{2.17f, 12.0f, 10.0f};
constexpr Vector3 kMatchingLookAt{2.17f, 0, -6.33f};  // the walkers' goal
constexpr float kMatchingGlide = 0.3f;                // units per second

engine::VirtualCamera* Rig(const char* name, Transform* parent, const Vector3& localPosition, Transform* target) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    auto* rig = object->AddComponent<engine::VirtualCamera>();
    rig->lookAt = target;
    return rig;
}

}  // namespace

void BuildWorldCameras(const PlayScene& scene) {
    auto* cameras = GameObject::Create("CamDollyTrackController")->AddComponent<CamDollyTrackController>();
    // The switch object is created before this check, so a scene without a figure still has it,
    // with neither camera assigned.
    Player* figure = scene.controller ? scene.controller->player.get() : nullptr;
    if (!figure) return;
    Transform* pivot = GameObject::Create("CameraRotate", figure->transform())->transform();
    pivot->gameObject()->AddComponent<CameraRotate>();
    cameras->camZoomIn = Rig("camZoomIn", pivot, kZoomInAt, figure->transform());
    engine::VirtualCamera* zoomOut = Rig("camZoomOut", pivot, kZoomOutAt, figure->transform());
    zoomOut->gameObject()->AddComponent<LockCameraY>()->m_YPosition = kZoomOutHeight;
    // Off from the start, which leaves the close camera as the live one.
    zoomOut->gameObject()->SetActive(false);
    cameras->camZoomOut = zoomOut;
}

void BuildMatchingCamera() {
    engine::VirtualCamera* rig = Rig("camMatching", nullptr, kMatchingCameraAt, nullptr);
    // With no target, the view direction is the difference of the two points, (0, -12, -16.33):
    // down and toward -z with no turn to the side. The rig has no parent, so its local position is
    // its world position too.
    rig->transform()->SetRotation(engine::Quaternion::LookRotation(kMatchingLookAt - kMatchingCameraAt));
    rig->gameObject()->AddComponent<CameraFollow>()->speed = kMatchingGlide;
}

}  // namespace game
