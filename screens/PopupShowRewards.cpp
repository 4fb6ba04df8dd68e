/*
 * Runs the base Show first and counts a win on opening, not on hiding.
 */
#include "screens/PopupShowRewards.h"

namespace game {

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) track.Count(true);
}

void PopupShowRewards::OnBackPressed() { Show(false, true); }

}  // namespace game
