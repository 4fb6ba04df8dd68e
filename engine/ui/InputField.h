#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. Selecting it (a press, or ActivateInputField) starts an edit; leaving
// it (a press elsewhere, or DeactivateInputField) ends the edit and sends onEndEdit with the text.
class InputField : public Selectable {
public:
    int characterLimit = 0;    // 0: no limit
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Cut to characterLimit characters; does not end an edit.
    void SetText(std::string text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;  // ends an edit

private:
    void Show();

    std::string value;
    bool focused = false;
};

}  // namespace engine
