#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

// The player's name editor: the name entered is stored and put on the loaded map's figures.
// The name shows in rich-text labels and name tags, so it is trimmed, and a name with markup or
// control characters, or longer than kMaxLength characters, is refused with a message; an empty
// one leaves the stored name.
class PickNamePlayer : public engine::Component {
public:
    static constexpr int kMaxLength = 16;  // characters, not bytes

    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::Text> txtName;       // shows the name
    engine::Ref<engine::Text> txtNameError;  // why the last name entered was refused; hidden otherwise

    // The input field and the name label show the stored name.
    void Start() override;
    // Takes the input field's text as the new name.
    void SetName();
    // Button sound, then the input field takes the typing.
    void EditName();

    // `text` without the white space around it.
    static std::string Trim(std::string_view text);
    // Why a trimmed, non-empty name is refused; empty when it is accepted.
    static std::string Refusal(std::string_view name);

private:
    void ShowStoredName();
    void ShowRefusal(const std::string& reason);
};

}  // namespace game
