/*
 * Keeps the money, gem and key displays in step with the player's profile. Start fills them once
 * and subscribes to the currency action, whose item kind then picks the display to refresh. The
 * action carries only the kind, so each refresh reads the balance from the profile, which must be
 * updated before the action fires. Money changes at once, gems count up or down, and keys slide
 * their panel into view.
 */
#include "screens/UiTop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/DataTexture.h"
#include "framework/PlayerDataManager.h"
#include "framework/Profile.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.4f;
constexpr float kPulseUp = 0.1f;
constexpr float kPulseDown = 0.05f;
// Anchored heights: the panel moves to -50, holds, then goes to 135, taking 1 + 1 + 1 = 3 seconds.
constexpr float kKeyPanelDown = -50.0f;
constexpr float kKeyPanelUp = 135.0f;
constexpr float kKeyPanelMove = 1.0f;
constexpr float kKeyPanelHold = 1.0f;

engine::Tween AnchoredHeightTo(engine::RectTransform* rect, float height, float duration) {
    // Only y is tweened; x is read again at each step, so a sideways move made meanwhile is kept.
    return engine::Tweens::To<float>(
               [rect] { return rect->anchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, height, duration)
        .SetTarget(rect);
}

}  // namespace

void UiTop::Start() {
    if (btnSetting) btnSetting->onClick.AddListener([] {});
    if (PlayerDataManager::Instance) {
        // The bar lives for the run; the guard only covers a bar destroyed before the data.
        engine::Ref<UiTop> self(this);
        PlayerDataManager::Instance->actionUITop.Add([self](TypeItem item) {
            if (self) self->OnCurrency(item);
        });
    }
    ShowMoney();
    if (txtGem) txtGem->text = std::to_string(Profile().GetGem());
    SetKeys(false);
}

engine::Transform* UiTop::GetPosCoin() const { return transCoin ? transCoin->parent() : nullptr; }

void UiTop::OnCurrency(TypeItem item) {
    switch (item) {
        case TypeItem::Coin:
            // The Coin item refreshes the label that shows GetMoney; the Money item changes
            // nothing here.
            ShowMoney();
            Pulse(transCoin);
            break;
        case TypeItem::Key: SetKeys(true); break;
        case TypeItem::Gem:
            CountGem();
            Pulse(transGem);
            break;
        case TypeItem::Money: break;
    }
}

void UiTop::ShowMoney() {
    if (txtGold) txtGold->text = Calculation::FormatValue(Profile().GetMoney());
}

void UiTop::CountGem() {
    const int total = Profile().GetGem();
    if (!tweenCoin.IsActive()) {
        // Auto-kill is off so the finished tween stays active and later calls can reuse it through
        // the restart below.
        tweenCoin = engine::Tweens::Counter<int>(tmpCoin, total, kGemCountSeconds,
                                                 [this](int value) {
                                                     tmpCoin = value;
                                                     if (txtGem) txtGem->text = std::to_string(value);
                                                 })
                        .SetAutoKill(false)
                        .SetTarget(this)
                        .OnComplete([this] {
                            if (txtGem) txtGem->text = std::to_string(Profile().GetGem());
                        });
        return;
    }
    // tmpCoin holds the last value shown, so a change in mid-count carries on from there: counting
    // 10 to 20 and reaching 14 when the total becomes 30, it runs 14 to 30.
    tweenCoin.ChangeValues(tmpCoin, total);
    tweenCoin.Restart();
}

void UiTop::SetKeys(bool isAnimation) {
    const DataTexture* icons = PlayerDataManager::Instance ? PlayerDataManager::Instance->DataTexture.get() : nullptr;
    const std::string unlit = icons ? icons->GetIconKey(false) : "";
    const std::string lit = icons ? icons->GetIconKey(true) : "";
    // All slots go dark first, so spent keys disappear too; with 2 keys only the first two are
    // then lit.
    for (const auto& slot : listImgKeys)
        if (slot) slot->sprite.name = unlit;
    const int keys = std::min(Profile().GetKey(), kKeySlots);
    for (int i = 0; i < keys && i < static_cast<int>(listImgKeys.size()); ++i)
        if (const auto& slot = listImgKeys[static_cast<std::size_t>(i)]) slot->sprite.name = lit;
    if (!isAnimation || !objKey) return;
    engine::Tweens::NewSequence()
        .Append(AnchoredHeightTo(objKey, kKeyPanelDown, kKeyPanelMove))
        .AppendInterval(kKeyPanelHold)
        .Append(AnchoredHeightTo(objKey, kKeyPanelUp, kKeyPanelMove))
        .SetTarget(objKey.get());
}

void UiTop::Pulse(engine::Transform* icon) {
    if (!icon) return;
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::DOScale(icon, kPulseScale, kPulseUp))
        .Append(engine::TransformTweens::DOScale(icon, 1.0f, kPulseDown))
        .SetTarget(icon);
}

}  // namespace game
