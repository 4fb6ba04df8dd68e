/*
 * Small building blocks for popups: a root canvas, then a backdrop, pictures and labels to hang
 * under it. Each returns the component it made, so the caller can adjust it or use its transform
 * as the next parent.
 */
#include "content/templates/PopupTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::popup_parts {
namespace {

// With the anchors on the parent's opposite corners, the size delta is what is added to the
// parent's size; zero makes the rectangle match the parent and follow its resizing.
engine::RectTransform* Stretched(engine::GameObject& object) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

engine::Canvas* PopupCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    // Called for its effect on the root object; the returned rectangle is not needed.
    engine::RectTransform::Of(*root);
    engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::Image* Backdrop(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("imgBackground", parent);
    Stretched(*object);
    engine::Image* image = object->AddComponent<engine::Image>();
    image->color = engine::Color(0, 0, 0, 0.6f);
    return image;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    engine::Image* image = object->AddComponent<engine::Image>();
    // The sprite is given the same size as the rectangle.
    image->sprite = engine::Sprite{sprite, size};
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& words) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Stretched(*object);
    engine::Text* text = object->AddComponent<engine::Text>();
    text->text = words;
    // Lets taps pass through the words to whatever lies under them, such as a button's image.
    text->raycastTarget = false;
    return text;
}

}  // namespace game::popup_parts
