/*
 * Finds the canvas that governs an object, and sizes and places a screen-space root from the
 * screen and its CanvasScaler. Above climbs the transforms, and the root lookups repeat that climb
 * from each canvas's parent. Results are not cached, so they follow reparenting.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

Canvas* Canvas::Above(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    // Starts at the parent, because Above would otherwise find this canvas itself.
    return !parent || !Above(*parent->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (!root->isRootCanvas()) root = Above(*root->transform()->parent()->gameObject());
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    float factor = scaler && scaler->enabled() ? scaler->Factor() : 1.0f;
    // screenSize divides by this factor, so zero or a negative value falls back to 1.
    return factor > 0 ? factor : 1.0f;
}

Vector2 Canvas::screenSize() const {
    float factor = scaleFactor();
    return {static_cast<float>(Screen::width()) / factor, static_cast<float>(Screen::height()) / factor};
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode and camera decide; those set on a nested canvas are ignored.
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root->worldCamera.get()) return camera;
    return Camera::main();
}

void Canvas::PlaceOnScreen() const {
    Transform& t = *transform();
    float factor = scaleFactor();
    t.SetPosition({static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0});
    t.SetRotation(Quaternion::identity());
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    // Cancels the parent's scale: factor 2 under a parent scaled by 4 gives a local scale of 0.5.
    // A zero parent scale is skipped to avoid dividing by it.
    auto over = [](float v, float by) { return by != 0 ? v / by : v; };
    t.SetLocalScale({over(factor, parentScale.x), over(factor, parentScale.y), over(1.0f, parentScale.z)});
}

void Canvas::Awake() { RectTransform::Of(*gameObject())->Sync(); }

void Canvas::OnEnable() {
    if (const auto* rect = GetComponent<RectTransform>()) rect->Sync();
}

}  // namespace engine
