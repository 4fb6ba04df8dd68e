/*
 * Routes a background tap to the inherited Show; without a background nothing is bound.
 */
#include "screens/UICanvasPopup.h"

#include "engine/ui/Button.h"

namespace game {

void UICanvasPopup::Awake() {
    if (btnBG) btnBG->onClick.AddListener([this] { OnClickBG(); });
}

void UICanvasPopup::OnClickBG() { Show(false, true); }

}  // namespace game
