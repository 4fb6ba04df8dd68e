#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;
struct Prefab;

// Shared between an object and every Ref to it; cleared when the object is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token; }
    // Destroy was asked for; the object still answers until the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

    // Removes the object (a game object with its children and components, or one component)
    // at the end of the frame, or after `delaySeconds` of scaled time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a root object (and its children) alive across single scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Builds a new copy of a template; returns its root object, or null for no template.
    static GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);

protected:
    friend class Runtime;
    bool destroyPending = false;

private:
    std::shared_ptr<LifeToken> token;
    std::int64_t instanceId;
};

}  // namespace engine
