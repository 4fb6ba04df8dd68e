/*
 * Shows one wheel prize as a picture with an optional gold figure. Init picks both from the prize
 * type and from what the player already owns, while Start and Update keep them from turning with
 * the wheel.
 */
#include "economy/RewardLuckyWheel.h"

#include <string>

#include "economy/DataLuckyWheel.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/UiSwitch.h"

namespace game {

void RewardLuckyWheel::Start() {
    if (iconReward) transIcon = iconReward->transform();
    if (txtNumberCoin) transNumberCoin = txtNumberCoin->transform();
}

void RewardLuckyWheel::Update() {
    // Undoes every frame whatever turn the wheel has passed on to the icon.
    if (transIcon) transIcon->SetRotation(engine::Quaternion::identity());
    if (transNumberCoin) transNumberCoin->SetRotation(engine::Quaternion::identity());
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& reward) {
    // Shown again first, because an earlier Init with an unowned cosmetic may have hidden the
    // label.
    UiSwitch::SetShown(txtNumberCoin, true);
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!iconReward || !data) return;
    iconReward->preserveAspect = true;
    const std::optional<TypeEquipment> kind = DataLuckyWheel::CosmeticOf(reward.Type);
    if (reward.Type == TypeGift::GOLD) {
        if (data->DataTexture) iconReward->sprite.name = data->DataTexture->IconCoinLuckyWheel;
        UiSwitch::SetText(txtNumberCoin, std::to_string(reward.Amount));
    } else if (kind && data->GetUnlockSkin(*kind, reward.IdType)) {
        if (data->DataTexture)
            iconReward->sprite.name = *kind == TypeEquipment::Hat ? data->DataTexture->IconCoinLuckyWheel : data->DataTexture->IconCoin;
        UiSwitch::SetText(txtNumberCoin, std::to_string(reward.NumberCoinReplace));
    } else if (kind) {
        if (data->DataTextureSkin) iconReward->sprite = data->DataTextureSkin->GetIcon(*kind, reward.IdType);
        UiSwitch::SetShown(txtNumberCoin, false);
    }
}

}  // namespace game
