#pragma once

namespace game {

// The "Popup/PopupDialogCanvas" object template: a screen canvas over everything with a dimmed
// backdrop, the two message images (each with its wording) and the close button.
void RegisterPopupDialogCanvasTemplate();

}  // namespace game
