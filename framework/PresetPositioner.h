#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// Puts its object at an authored pose each time it is enabled.
class PresetPositioner : public engine::Component {
public:
    engine::Vector3 presetPosition;
    engine::Quaternion presetRotation;
    engine::Vector3 presetScale;
    bool canSet = false;    // apply the preset when enabled
    bool isLocally = true;  // position and rotation relative to the parent, else in world space

    void OnEnable() override;
    // Captures the current pose into the presets (an authoring action).
    void SetPosition();
};

}  // namespace game
