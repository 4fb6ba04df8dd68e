#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/PagedScrollView.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::scene_layout {

// A rectangle in its parent: anchors, pivot, anchored position and size beyond the anchors.
struct Layout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100, 100};
};

inline constexpr Layout kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// Anchor points of a parent's rectangle.
inline constexpr engine::Vector2 kTopLeft{0, 1};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kTopRight{1, 1};
inline constexpr engine::Vector2 kLeft{0, 0.5f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kRight{1, 0.5f};
inline constexpr engine::Vector2 kBottomLeft{0, 0};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
inline constexpr engine::Vector2 kBottomRight{1, 0};

// A rectangle pinned at `anchor` of its parent, its pivot on the same point.
constexpr Layout At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// A rectangle of `size` at `position` from its parent's centre.
constexpr Layout Centred(engine::Vector2 position, engine::Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

// A screen-space canvas laid out for the 1080 x 1920 reference screen.
engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
engine::GameObject* Element(const std::string& name, engine::Transform* parent, const Layout& layout);
// A full-screen element with a canvas of its own, drawn at `sortingOrder` among the screens.
engine::Canvas* Overlay(const std::string& name, engine::Transform* parent, int sortingOrder);
engine::Image* Picture(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& sprite);
// A picture that takes no taps.
engine::Image* Display(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& sprite);
engine::Text* Label(const std::string& name, engine::Transform* parent, const Layout& layout, const std::string& text);
// A full-screen image that dims what lies under it and takes every tap.
engine::Image* Backdrop(const std::string& name, engine::Transform* parent);
// A popup's dialog on `root`: the dimming Backdrop "imgBG", the picture "Panel" of `size` in the
// middle and its title "txtTitle" at `titleY` from the panel's centre. Returns the panel.
engine::Transform* Dialog(engine::Transform* root, engine::Vector2 size, float titleY, const std::string& title);
// A button with its image and, unless it is empty, a caption child.
engine::Button* Control(const std::string& name, engine::Transform* parent, const Layout& layout,
                        const std::string& sprite, const std::string& caption);

// A page template's tree for a paged grid: a page of `size` whose first child "Grid" holds the cells.
engine::GameObject* GridPage(engine::Vector2 size);
// A clipped view that shows one page at a time; its pages go under its child "Content".
engine::PagedScrollView* PagedView(const std::string& name, engine::Transform* parent, const Layout& layout,
                                   engine::PagedScrollView::Axis axis);

}  // namespace game::scene_layout
