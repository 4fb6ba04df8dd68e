#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace gametest {

// The object name of the virtual camera that places the main camera, or "<none>".
inline std::string LiveCamera() {
    const engine::Camera* main = engine::Camera::main();
    const engine::CameraBrain* brain = main ? main->GetComponent<engine::CameraBrain>() : nullptr;
    const engine::VirtualCamera* live = brain ? brain->activeVirtualCamera() : nullptr;
    return live ? live->gameObject()->name : "<none>";
}

}  // namespace gametest
