#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// An object template: builds a fresh object tree and returns its root.
struct Prefab {
    std::string path;
    std::function<GameObject*()> build;
};

// Templates registered by path, as the original engine loaded them from its resources.
class Resources {
public:
    static const Prefab* Register(std::string path, std::function<GameObject*()> build);
    static const Prefab* Load(std::string_view path);  // null when nothing is registered there
};

}  // namespace engine
