/*
 * Implements object lookup, activation and the attaching of components. Whether an object is
 * active in the hierarchy is cached in `activeAbove`, which SetActive refreshes down the tree
 * before telling the Runtime, so hooks run against up-to-date flags. The tree itself is reached
 * through the transform, which must exist before any child or parent is asked for.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Get().CreateObject(std::move(name), parent);
}

namespace {
// Returns the first match in scene order, then object order; inactive objects and those waiting to
// be destroyed are passed over.
template <class Match>
GameObject* FindActive(Match&& match) {
    for (const auto& scene : Runtime::Get().scenes())
        for (const auto& object : scene->allObjects())
            if (object && !object->IsDestroyPending() && object->activeInHierarchy() && match(*object))
                return object.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindActive([&](const GameObject& o) { return o.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const GameObject& o) { return o.tag == tag; });
}

// Goes from parent to child, as each object reads its parent's refreshed flag. With A off, its
// child B is inactive even if B's own flag is on; turning A on makes B active again.
void GameObject::RefreshActiveBelow() {
    const GameObject* parent = ParentObject();
    activeAbove = active && (!parent || parent->activeAbove);
    for (int i = 0; i < ChildCount(); ++i) ChildObject(i)->RefreshActiveBelow();
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Read before the refresh overwrites it. Under an inactive parent it is false, so switching
    // this object off sends no deactivation.
    bool wasActive = activeInHierarchy();
    active = value;
    RefreshActiveBelow();
    Runtime::Get().TreeChanged();
    if (value && activeInHierarchy()) Runtime::Get().ActivateHierarchy(*this);
    if (!value && wasActive) Runtime::Get().DeactivateHierarchy(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->owner = this;
    // typeid on the dereferenced pointer gives the component's actual class, which the cached
    // casts depend on.
    added->classId = ComponentCast::ClassId(typeid(*added));
    componentList.push_back(std::move(component));
    // Comes last, so the Runtime sees a component that has its owner and class id and is already
    // in the object's list.
    Runtime::Get().OnComponentAdded(*added);
    return added;
}

int GameObject::ChildCount() const { return transformComponent->childCount(); }
GameObject* GameObject::ChildObject(int index) const { return transformComponent->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* parent = transformComponent->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine
