/*
 * Keeps an input field's text, its display and its edit state in step, with the event system's
 * selection starting and ending edits.
 */
#include "engine/ui/InputField.h"

#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// Byte length of the first `limit` UTF-8 characters.
std::size_t Utf8Prefix(const std::string& text, int limit) {
    std::size_t at = 0;
    for (int count = 0; at < text.size() && count < limit; ++count) {
        // Steps over a lead byte and then its continuation bytes (10xxxxxx), so a character is
        // never cut: "éa" with limit 1 gives 2.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}
}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text.resize(Utf8Prefix(text, characterLimit));
    value = std::move(text);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->text = value;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(value.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    // This calls back through OnSelect when the field was not yet selected; the second call finds
    // it selected and stops there.
    EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the listeners run, so an edit ended again from within one does not send
    // onEndEdit twice.
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
