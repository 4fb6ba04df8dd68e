#include "screens/UiMainLobby.h"

namespace game {

void UiMainLobby::ActiveUiLobby(bool isActive) {
    for (const auto& element : uiActive)
        if (element) element->SetActive(isActive);
}

}  // namespace game
