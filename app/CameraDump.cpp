/*
 * Reports what the main camera shows and which virtual camera drives it as one JSON section. The
 * path runs from the main camera to its brain and on to the active virtual camera, and a break at
 * any step turns the values behind it into null, or false for the blend. The battle's camera mover
 * is reached separately through the level's controller, and the rotating pivot by a search of the
 * scene.
 */
#include "app/CameraDump.h"

#include "app/DumpPoint.h"
#include "app/StateDump.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRigSystem.h"
#include "engine/render/VirtualCamera.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/CameraRotate.h"
#include "gameplay/SetCameraBattle.h"

namespace app {
namespace {
using engine::Json;

Json NameOf(const engine::Transform* transform) { return transform ? Json(transform->gameObject()->name) : Json(nullptr); }

Json TargetOf(const engine::VirtualCamera& camera) {
    // The look-at target wins over the followed one; with neither set the name is null.
    return NameOf(camera.lookAt ? camera.lookAt.get() : camera.follow.get());
}

Json Battle(const game::SetCameraBattle& mover) {
    const engine::Transform* target = mover.Target.get();
    const engine::Transform* moved = mover.obj.get();
    // The distance is measured from the object that the mover moves, not from the mover itself,
    // and needs both ends to exist.
    return {{"shown", mover.gameObject()->activeInHierarchy()},
            {"target", NameOf(target)},
            {"trailing", mover.isUpdate},
            {"speed", mover.speedRotate},
            {"distance", target && moved ? Json(engine::Vector3::Distance(moved->position(), target->position())) : Json(nullptr)}};
}

Json Rotate() {
    const auto pivots = engine::FindObjectsOfType<game::CameraRotate>();
    // If the scene holds several pivots only the first one found is reported.
    if (pivots.empty()) return nullptr;
    return {{"yaw", pivots.front()->x}, {"sensitivity", pivots.front()->rotationSensitivity}};
}

Json CameraSection(GameHost&) {
    Json live = Json::array();
    // This list holds every live camera, while the `live` entry below names only the one active in
    // the brain.
    for (const engine::VirtualCamera* camera : engine::CameraRigSystem::Get().liveCameras())
        live.push_back(camera->gameObject()->name);
    const engine::Camera* main = engine::Camera::main();
    const engine::CameraBrain* brain = main ? main->GetComponent<engine::CameraBrain>() : nullptr;
    const engine::VirtualCamera* active = brain ? brain->activeVirtualCamera() : nullptr;
    const game::LevelManager* level = game::LevelManager::Instance();
    const game::BalloonRacingController* controller = level ? level->balloonRacing.get() : nullptr;
    const game::SetCameraBattle* mover = controller ? controller->cameraBattle.get() : nullptr;
    // The shake needs an active camera with a noise component, so null means no noise and 0 means
    // noise that is turned down.
    return {{"position", main ? DumpPoint(main->transform()->position()) : Json(nullptr)},
            {"forward", main ? DumpPoint(main->transform()->forward()) : Json(nullptr)},
            {"live", active ? Json(active->gameObject()->name) : Json(nullptr)},
            {"target", active ? TargetOf(*active) : Json(nullptr)},
            {"blending", brain && brain->isBlending()},
            {"shake", active && active->noise() ? Json(active->noise()->amplitudeGain) : Json(nullptr)},
            {"liveCameras", std::move(live)},
            {"battle", mover ? Battle(*mover) : Json(nullptr)},
            {"rotate", Rotate()}};
}

}  // namespace

void RegisterCameraDump() { StateDump::AddSection("camera", CameraSection); }

}  // namespace app
