#pragma once
#include <string>

namespace engine {

// A texture by name; no name is no texture.
struct Texture {
    std::string name;

    bool empty() const { return name.empty(); }
    bool operator==(const Texture& o) const { return name == o.name; }
};

}  // namespace engine
