#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UICanvas.h"

namespace game {

// The lobby HUD. It opens and closes as a screen; its buttons and displays come with the HUD.
class UiMainLobby : public UICanvas {
public:
    std::vector<engine::Ref<engine::GameObject>> uiActive;  // the elements ActiveUiLobby switches together

    // Written by the gym figure.
    engine::Ref<engine::Text> txtNumberMuscle;  // the unsold muscle
    engine::Ref<engine::Text> txtGetMoney;      // the sale label
    engine::Ref<engine::Button> btnSellX3;
    engine::Ref<engine::Text> txtHighScore;  // the height
    engine::Ref<engine::Image> imgHighScore;
    engine::Ref<engine::Text> txtHighScoreRecord;
    engine::Ref<engine::Text> txtHighScoreRecord1;
    engine::Ref<engine::Image> imgHighScoreRecord;
    engine::Ref<engine::Transform> posSpawn;  // parent of the floating gain texts

    // Shows or hides the HUD's main elements.
    void ActiveUiLobby(bool isActive);
};

}  // namespace game
