/*
 * Builds pieces of UI from a name, a parent and a rectangle, for the screen builders to put
 * together. Element() is the base that applies a Layout; Overlay, Picture, Label and PagedView add
 * components to it, and Display, Backdrop, Control and Dialog build on those. Nothing is kept
 * between calls: a helper returns the object or component it made, and the caller sets whatever
 * else it needs.
 */
#include "content/scenes/SceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::scene_layout {

// Takes no Layout, unlike the other helpers: the canvas gets a bare rectangle, and the scaler fits
// its content to the screen size.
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
    // The size counts from the anchors. Where both anchors are one point it is the whole size;
    // with kFullScreen, anchors 0 to 1 and size 0 give exactly the parent's rectangle.
    rect->SetSizeDelta(layout.size);
    rect->SetAnchoredPosition(layout.position);
    return object;
}

engine::Canvas* Overlay(const std::string& name, engine::Transform* parent, int sortingOrder) {
    auto* canvas = Element(name, parent, kFullScreen)->AddComponent<engine::Canvas>();
    // Lets this nested canvas sort by its own number instead of taking its parent canvas's place.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& sprite) {
    auto* image = Element(name, parent, layout)->AddComponent<engine::Image>();
    image->sprite.name = sprite;
    return image;
}

engine::Image* Display(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& sprite) {
    engine::Image* image = Picture(name, parent, layout, sprite);
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& text) {
    auto* label = Element(name, parent, layout)->AddComponent<engine::Text>();
    label->text = text;
    // A label often lies over a button, and the tap has to reach the button's image below it.
    label->raycastTarget = false;
    return label;
}

engine::Image* Backdrop(const std::string& name, engine::Transform* parent) {
    engine::Image* image = Picture(name, parent, kFullScreen, "");
    // raycastTarget is left as Picture() made it, since Display() would let taps through to the
    // screen below.
    image->color = engine::Color(0, 0, 0, 0.6f);
    return image;
}

engine::Transform* Dialog(engine::Transform* root, engine::Vector2 size, float titleY, const std::string& title) {
    Backdrop("imgBG", root);
    // Created after the backdrop, so it is the later sibling and lies over the dimming.
    engine::Transform* panel = Picture("Panel", root, Centred({0, 0}, size), "BgPopup")->transform();
    Label("txtTitle", panel, Centred({0, titleY}, {700, 100}), title);
    return panel;
}

engine::Button* Control(const std::string& name, engine::Transform* parent, const Layout& layout,
                        const std::string& sprite, const std::string& caption) {
    engine::GameObject* object = Picture(name, parent, layout, sprite)->gameObject();
    if (!caption.empty()) Label("Text", object->transform(), kFullScreen, caption);
    return object->AddComponent<engine::Button>();
}

engine::GameObject* GridPage(engine::Vector2 size) {
    engine::GameObject* page = engine::GameObject::Create("Page");
    engine::RectTransform::Of(*page)->SetSizeDelta(size);
    // Has to stay the page's first child, so add anything else after it.
    Element("Grid", page->transform(), kFullScreen);
    return page;
}

engine::PagedScrollView* PagedView(const std::string& name, engine::Transform* parent, const Layout& layout,
                                   engine::PagedScrollView::Axis axis) {
    engine::GameObject* view = Element(name, parent, layout);
    view->AddComponent<engine::Image>()->color = engine::Color::clear();  // takes the drags between cells
    view->AddComponent<engine::Mask>();
    auto* pages = view->AddComponent<engine::PagedScrollView>();
    pages->axis = axis;
    // The content fills the view, so a page template made at the view's size fills it exactly.
    pages->content = engine::RectTransform::Of(*Element("Content", view->transform(), kFullScreen));
    return pages;
}

}  // namespace game::scene_layout
