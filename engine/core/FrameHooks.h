#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// The hooks the runtime calls on every live component each frame (or fixed step).
enum class FrameHook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };
constexpr std::uint8_t kAllFrameHooks = 7;

// The frame hooks a component class has its own of. A hook it declares, or one this check cannot
// see (private, overloaded), counts; only Component's own empty ones do not.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
    using Empty = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Empty>; })
        hooks |= static_cast<std::uint8_t>(FrameHook::FixedUpdate);
    if constexpr (!requires { { &T::Update } -> std::same_as<Empty>; })
        hooks |= static_cast<std::uint8_t>(FrameHook::Update);
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Empty>; })
        hooks |= static_cast<std::uint8_t>(FrameHook::LateUpdate);
    return hooks;
}

// For each frame hook, the components of the loaded scenes that have their own, in the order the
// runtime calls them (scene, object creation, component), inactive objects' too, so that one
// activated during a pass is still reached in it. Built again when the scenes' structure changed:
// a pass then visits a few hundred components instead of every object of every scene.
class FrameHookLists {
public:
    struct Entry {
        GameObject* object;
        Component* component;  // null once freed during a pass
    };

    explicit FrameHookLists(const std::vector<std::unique_ptr<Scene>>& scenes) : scenes(scenes) {}

    // The components with `hook` as the scenes stand at structure change count `structureChanges`.
    // The list stays as it is (bar freed entries) until the next call.
    const std::vector<Entry>& Of(FrameHook hook, std::uint64_t structureChanges);
    // The object's components, or the one component, are about to be freed during a pass: it
    // must not reach them.
    void Forget(const GameObject& object);
    void Forget(const Component& component);

private:
    void Build();
    template <class Match>
    void ForgetWhere(Match&& match);
    std::vector<Entry>& ListOf(FrameHook hook);

    const std::vector<std::unique_ptr<Scene>>& scenes;
    std::vector<Entry> fixedUpdates, updates, lateUpdates;
    std::uint64_t builtAt = 0;
    bool built = false;
};

}  // namespace engine
