/*
 * Finds the main camera among the awoken ones and converts between world space and screen pixels.
 * Awake and OnDestroy keep the list that main() walks. Both conversions share one model: the
 * vertical field of view sets the scale, the aspect ratio stretches x, and the ndc values run from
 * -1 to 1 across the screen.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// The cameras awoken and not destroyed, in the order they woke: the screen asks for the main
// camera many times a frame, and searching every object for it cost most of an idle frame.
std::vector<Camera*>& Awoken() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Awake() { Awoken().push_back(this); }
void Camera::OnDestroy() { std::erase(Awoken(), this); }

Camera* Camera::main() {
    for (Camera* camera : Awoken()) {
        GameObject* object = camera->gameObject();
        // A camera leaves the list only in OnDestroy, so one still waiting to be destroyed is
        // found here and has to be passed over.
        if (camera->IsDestroyPending() || object->IsDestroyPending() || !object->activeInHierarchy()) continue;
        if (camera->enabled() && object->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = *transform();
    Vector3 view = Quaternion::Inverse(t.rotation()) * (world - t.position());
    // Keeps the divisions below finite for a point level with the camera, with the sign kept so
    // that it does not change sides. The z returned is the unadjusted one.
    float depth = std::fabs(view.z) < 1e-7f ? std::copysign(1e-7f, view.z) : view.z;
    // At 60 degrees this is 1 / tan(30°), about 1.732: a point 10 ahead and 5.77 up gets ndcY 1,
    // the top edge.
    float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad / 2);
    float ndcX = view.x * focal / aspect() / depth;
    float ndcY = view.y * focal / depth;
    return {(ndcX + 1) / 2 * static_cast<float>(pixelWidth()), (ndcY + 1) / 2 * static_cast<float>(pixelHeight()),
            view.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Transform& t = *transform();
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad / 2);
    float ndcX = 2 * screen.x / static_cast<float>(pixelWidth()) - 1;
    float ndcY = 2 * screen.y / static_cast<float>(pixelHeight()) - 1;
    // With z at 1, scaling by nearClipPlane puts the ray's origin exactly on the near plane.
    Vector3 through{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1};
    Quaternion rotation = t.rotation();
    return Ray(t.position() + rotation * (through * nearClipPlane), rotation * through);
}

}  // namespace engine
