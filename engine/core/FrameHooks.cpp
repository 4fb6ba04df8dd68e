/*
 * Caches, for each frame hook, which components have to be called, so that a pass need not walk
 * every scene. Of rebuilds all three lists when the structure count differs from the one they were
 * built at, and Forget blanks entries whose component is about to be freed.
 */
#include "engine/core/FrameHooks.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

const std::vector<FrameHookLists::Entry>& FrameHookLists::Of(FrameHook hook, std::uint64_t structureChanges) {
    // Compared for difference, not order: lists built at count 7 serve every call with 7 until
    // Forget marks them stale.
    if (!built || builtAt != structureChanges) {
        Build();
        builtAt = structureChanges;
        built = true;
    }
    return ListOf(hook);
}

std::vector<FrameHookLists::Entry>& FrameHookLists::ListOf(FrameHook hook) {
    switch (hook) {
        case FrameHook::FixedUpdate: return fixedUpdates;
        case FrameHook::Update: return updates;
        case FrameHook::LateUpdate: break;
    }
    return lateUpdates;
}

void FrameHookLists::Build() {
    fixedUpdates.clear();
    updates.clear();
    lateUpdates.clear();
    for (const auto& scene : scenes)
        for (const auto& object : scene->allObjects()) {
            if (!object) continue;
            for (const auto& component : object->components()) {
                if (!component) continue;
                const std::uint8_t hooks = component->frameHooks;
                Entry entry{object.get(), component.get()};
                // The hooks are bit flags, so one component may join several lists: a value of 6
                // puts it in `updates` and `lateUpdates`.
                if (hooks & static_cast<std::uint8_t>(FrameHook::FixedUpdate)) fixedUpdates.push_back(entry);
                if (hooks & static_cast<std::uint8_t>(FrameHook::Update)) updates.push_back(entry);
                if (hooks & static_cast<std::uint8_t>(FrameHook::LateUpdate)) lateUpdates.push_back(entry);
            }
        }
}

template <class Match>
void FrameHookLists::ForgetWhere(Match&& match) {
    // Forces a rebuild on the next Of even if the structure count is unchanged.
    built = false;
    // Entries are blanked, not erased, because a pass may be walking the list and erasing would
    // shift the entries under it.
    for (auto* list : {&fixedUpdates, &updates, &lateUpdates})
        for (Entry& entry : *list)
            if (match(entry)) entry.component = nullptr;
}

void FrameHookLists::Forget(const GameObject& object) {
    ForgetWhere([&](const Entry& entry) { return entry.object == &object; });
}

void FrameHookLists::Forget(const Component& component) {
    ForgetWhere([&](const Entry& entry) { return entry.component == &component; });
}

}  // namespace engine
