#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

// Sending events to the handlers of an object, or of the first object up the parent chain
// that has one. A handler counts when its component is active and enabled.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (const auto& component : object.components())
            if (IsHandler<Handler>(component.get())) return true;
        return false;
    }

    // The object itself or its nearest ancestor with a handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(*t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls `send(handler)` on every handler of the object; one that throws is logged and the
    // others still run. True when there was a handler.
    template <class Handler, class Send>
    static bool Execute(GameObject* target, Send&& send) {
        if (!target) return false;
        const std::string what = "a UI event handler of '" + target->name + "'";  // a handler may destroy it at once
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->components())
            if (IsHandler<Handler>(component.get())) handlers.emplace_back(component.get());
        for (const auto& ref : handlers) {
            Component* component = ref.get();
            if (!IsHandler<Handler>(component)) continue;  // gone or switched off by an earlier handler
            Guard(what.c_str(), [&] { send(*component->template As<Handler>()); });
        }
        return !handlers.empty();
    }

    // Execute on the nearest object up the chain that handles the event; returns that object.
    template <class Handler, class Send>
    static GameObject* ExecuteHierarchy(GameObject* start, Send&& send) {
        GameObject* handler = GetEventHandler<Handler>(start);
        Execute<Handler>(handler, send);
        return handler;
    }

private:
    template <class Handler>
    static bool IsHandler(Component* component) {
        return component && !component->IsDestroyPending() && component->isActiveAndEnabled() &&
               component->template As<Handler>();
    }
};

}  // namespace engine
