#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::popup_parts {

// A root screen canvas drawn above the screens at `sortingOrder`.
engine::Canvas* PopupCanvas(const std::string& name, int sortingOrder);
// A full-screen image that dims what lies under it and takes every tap.
engine::Image* Backdrop(engine::Transform* parent);
// An image of `size` at `position` (from the centre), showing `sprite`.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size);
// A text label filling its parent.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& words);

}  // namespace game::popup_parts
