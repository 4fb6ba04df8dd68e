#pragma once
#include "screens/RewardTrackDisplay.h"
#include "screens/UICanvas.h"

namespace game {

// The reward track's progress popup: each showing counts a win on the track.
class PopupShowRewards : public UICanvas {
public:
    RewardTrackDisplay track;

    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;
};

}  // namespace game
