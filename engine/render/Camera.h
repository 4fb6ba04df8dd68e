#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// A perspective camera at its transform's position, looking along its forward, the screen's
// up being its up. Screen points are pixels from the bottom-left corner of the screen.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;

    // The first enabled camera, in call order, whose object is tagged "MainCamera"; or null.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    void Awake() override;
    void OnDestroy() override;

    // Screen x and y in pixels; z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
};

}  // namespace engine
