#pragma once
#include <array>
#include <string>

#include "economy/DataUpgrade.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class Player;

// One row of the upgrade panel: its label, price and maximum badge, and the purchase with money
// or a rewarded advert. The three table upgrades climb their DataUpgrade row to a maximum; the
// race speed and income upgrades have no end and grow 10 % dearer with each purchase.
class ItemUpgrade : public engine::Component {
public:
    TypeItemUpgrade typeItemUpgrade = TypeItemUpgrade::LiftingSpeed;
    engine::Ref<engine::Button> btnBuyMoney, btnBuyVideo;
    engine::Ref<engine::Image> iconBuy;
    // [0] the buy button and [2] the icon when the player can pay, [1] and [3] when not.
    std::array<engine::Sprite, 4> iconMoneys;
    engine::Ref<engine::Text> txtContent, txtMoneyBuy;
    engine::Ref<engine::GameObject> objMaxUpgrade;
    std::string moneyBuy;  // the current price
    std::string xNumber;   // the open-ended upgrades' price factor

    // Binds the buttons and sets the price factor.
    void Awake() override;
    // Refreshes the row from the saved level.
    void InitUpgrade();
    // A table upgrade at its last level: nothing is left to buy.
    bool IsMax() const;

    void OnClickBuyMoney();
    void OnClickBuyVideo();
    // The purchase with money, then the list's refresh and the tutorial's upgrade steps.
    void BuyItem();
    // The purchase paid by an advert: no money, 5 gems.
    void BuyItemVideo();

private:
    // The kind's purchase: the button's punch, the level, the payment when `pay`, the price growth
    // and the effect, then the fireworks.
    void Purchase(bool pay);
    void BuyTableLevel(bool pay);
    void BuyOpenEnded(bool pay);
    void Pay(Player& player);
    void ApplyEffect(const UpgradeItem& row, int newLevel) const;
    void PunchButton();
    void ShowBuyLook(bool affordable);
};

}  // namespace game
