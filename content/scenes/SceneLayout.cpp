#include "content/scenes/SceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::scene_layout {

engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform::Of(*object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    return canvas;
}

engine::GameObject* Element(const std::string& name, engine::Transform* parent, const Layout& layout) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    rect->SetAnchorMin(layout.anchorMin);
    rect->SetAnchorMax(layout.anchorMax);
    rect->SetPivot(layout.pivot);
    rect->SetSizeDelta(layout.size);
    rect->SetAnchoredPosition(layout.position);
    return object;
}

engine::Canvas* Overlay(const std::string& name, engine::Transform* parent, int sortingOrder) {
    auto* canvas = Element(name, parent, kFullScreen)->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& sprite) {
    auto* image = Element(name, parent, layout)->AddComponent<engine::Image>();
    image->sprite.name = sprite;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& text) {
    auto* label = Element(name, parent, layout)->AddComponent<engine::Text>();
    label->text = text;
    label->raycastTarget = false;
    return label;
}

engine::Image* Backdrop(const std::string& name, engine::Transform* parent) {
    engine::Image* image = Picture(name, parent, kFullScreen, "");
    image->color = engine::Color(0, 0, 0, 0.6f);
    return image;
}

engine::Button* Control(const std::string& name, engine::Transform* parent, const Layout& layout,
                        const std::string& sprite, const std::string& caption) {
    engine::GameObject* object = Picture(name, parent, layout, sprite)->gameObject();
    if (!caption.empty()) Label("Text", object->transform(), kFullScreen, caption);
    return object->AddComponent<engine::Button>();
}

}  // namespace game::scene_layout
