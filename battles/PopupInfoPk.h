#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class AiMove;

// The walker's info popup of a PK challenge: its name and CP and the battle button.
class PopupInfoPk : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCp;
    engine::Ref<AiMove> aiMove;  // the walker shown

    // Before the first challenge was answered, opening it ends the battle guide.
    void SetInfo(AiMove* info);
    // The walker takes the challenge, the popup closes and the notice says it was sent.
    void OnClickBattle();

    // Closing frees the PK tags' claim on the press.
    void OnDisable() override;
};

}  // namespace game
