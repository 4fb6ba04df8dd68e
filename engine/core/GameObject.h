#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

// An object in a scene: a name, tag, layer, active flag, a transform and components.
// Made with GameObject::Create; owned by its scene, destroyed with Object::Destroy.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new object in the scene being built, or else the active scene, under `parent` if given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return ownerScene; }
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return activeAbove; }
    void SetActive(bool value);
    bool CompareTag(std::string_view other) const { return tag == other; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string objectName);
    Component* Attach(std::unique_ptr<Component> component);
    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;
    // The component as a T, unless it is gone or going.
    template <class T>
    static T* Live(Component* component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    // Works out activeInHierarchy again for this object and those below it, after its flag or
    // its parent changed: the frame loop asks it of every object several times a frame.
    void RefreshActiveBelow();

    std::vector<std::unique_ptr<Component>> componentList;
    Transform* transformComponent = nullptr;
    Scene* ownerScene = nullptr;
    bool active = true;
    bool activeAbove = true;  // active, and so is every object above it
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).frameHooks = FrameHooksOf<T>();
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::Live(Component* component) {
    if (!component || component->IsDestroyPending()) return nullptr;
    return ComponentCast::To<T>(component, component->classId);
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : componentList)
        if (auto* match = Live<T>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : componentList)
        if (auto* match = Live<T>(component.get())) found.push_back(match);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : componentList)
        if (auto* match = Live<T>(component.get())) out.push_back(match);
    for (int i = 0; i < ChildCount(); ++i) ChildObject(i)->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* match = GetComponent<T>()) return match;
    for (int i = 0; i < ChildCount(); ++i)
        if (T* match = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->ParentObject())
        if (T* match = object->GetComponent<T>()) return match;
    return nullptr;
}

}  // namespace engine
