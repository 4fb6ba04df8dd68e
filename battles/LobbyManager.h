#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/LevelManager.h"

namespace game {

// The level manager every play scene holds: the base's life cycle with an empty level start.
class LobbyManager : public LevelManager {
public:
    engine::Ref<engine::Camera> camera;  // a scene camera

    void Awake() override;  // publishes itself as the level manager
    void StartLevel() override {}
};

}  // namespace game
