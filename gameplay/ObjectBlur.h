#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"

namespace game {

// On an object the camera looks at: its virtual camera shakes while the main camera is behind the
// object (on the side its back faces), and is still otherwise.
class ObjectBlur : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::CameraNoise> noise;        // the camera's noise stage, taken when created
    engine::Ref<engine::Transform> cameraMain;     // the main camera's, taken when created

    void Awake() override;
    void Update() override;
    // The main camera stands behind the object.
    bool IsBehind() const;
};

}  // namespace game
