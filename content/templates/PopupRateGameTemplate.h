#pragma once

namespace game {

// The "Popup/PopupRateGame" object template: a screen canvas over the screens with five star
// buttons (btnStar1 to btnStar5), the confirm button and the no-thanks button.
void RegisterPopupRateGameTemplate();

}  // namespace game
