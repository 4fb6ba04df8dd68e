#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its objects in creation order (children included).
class Scene {
public:
    Scene(int index, std::string sceneName);
    ~Scene();

    const int buildIndex;
    const std::string name;
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene in creation order; null slots are objects destroyed this frame.
    const std::vector<std::unique_ptr<GameObject>>& allObjects() const { return objects; }

private:
    friend class Runtime;
    std::vector<std::unique_ptr<GameObject>> objects;  // null slots are compacted at the end of a frame
    bool loaded = false;
    bool unloading = false;
};

}  // namespace engine
