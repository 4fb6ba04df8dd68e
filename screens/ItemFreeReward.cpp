/*
 * Fills one milestone cell and, if its target is met, grants the item on the spot. Init compares
 * the watched videos with NumberWin, then draws the cell from the result. An item already owned
 * counts as reached, so another Init doesn't grant it again.
 */
#include "screens/ItemFreeReward.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kCellHeight = 10;
constexpr float kVideosPerBar = 10;

}  // namespace

void ItemFreeReward::Init(const RewardEndGame& data) {
    if (txtNumberSpin) txtNumberSpin->text = std::to_string(data.NumberWin);
    PlayerDataManager* player = PlayerDataManager::Instance;
    bool reached = PopupRewardEndGame::IsOwned(data);
    if (player && !reached && player->GetNumberWatchVideoSpin() >= data.NumberWin) {
        RewardEndGame notice;
        notice.Type = data.Type;
        notice.Id = data.Id;
        // Opened before the unlock, because PopupRewardEndGame::Init shows the gold icon for an
        // item that is already owned.
        if (UiController* screens = GameManager::Screens()) screens->OpenPopupReward(notice, TypeDialogReward::LUCKY_WHEEL);
        player->SetUnlockSkin(data.Type, data.Id);
        reached = true;
    }
    if (imgBg) imgBg->sprite = listSprBg[reached ? 0 : 1];
    UiSwitch::SetShown(icon, !reached);
    if (icon && player && player->DataTextureSkin) {
        icon->sprite = player->DataTextureSkin->GetIcon(data.Type, data.Id);
        icon->SetNativeSize();
    }
    // Cells sit in proportion to their target: 5 videos give 755 * 5 / 10 = 377.5, and 10 give the
    // full width.
    engine::RectTransform::Of(*gameObject())->SetAnchoredPosition({WidthBar * static_cast<float>(data.NumberWin) / kVideosPerBar, kCellHeight});
}

}  // namespace game
