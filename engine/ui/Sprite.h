#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// A picture by name, with the pixel size an image takes at its native size. No name: no sprite.
struct Sprite {
    std::string name;
    Vector2 size{100, 100};

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
