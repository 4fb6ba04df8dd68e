#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Switches for scene elements a scene may leave out: a missing element is simply not switched.
class UiSwitch {
public:
    UiSwitch() = delete;

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
        if (engine::GameObject* target = object.get()) target->SetActive(value);
    }
    // The component's own object.
    static void SetShown(const engine::Component* component, bool value) {
        if (component) component->gameObject()->SetActive(value);
    }
    template <class T>
    static void SetShown(const engine::Ref<T>& component, bool value) {
        SetShown(static_cast<const engine::Component*>(component.get()), value);
    }
    // The object the component sits in: its frame.
    static void SetParentShown(const engine::Component* component, bool value);
    template <class T>
    static void SetParentShown(const engine::Ref<T>& component, bool value) {
        SetParentShown(static_cast<const engine::Component*>(component.get()), value);
    }
    static void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* target = label.get()) target->text = text;
    }
    // Each click of `button` runs `handler` on `owner` while the owner exists.
    template <class T>
    static void Bind(const engine::Ref<engine::Button>& button, T* owner, void (T::*handler)()) {
        if (!button) return;
        engine::Ref<T> self(owner);
        button->onClick.AddListener([self, handler] {
            if (T* target = self.get()) (target->*handler)();
        });
    }
};

}  // namespace game
