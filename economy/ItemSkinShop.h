#pragma once
#include <array>

#include "economy/DataShop.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace game {

class PlayerDataManager;
class ShopCharacter;

// One cell of the shop's grid: a weight (owned, in use, next to buy or locked) or a cosmetic
// (equipped, owned or locked), and what selecting, buying, equipping and unlocking it does.
class ItemSkinShop : public engine::Component {
public:
    static constexpr int kVideoGems = 5;  // paid with every advert purchase
    static constexpr float kNextVeilAlpha = 190.0f / 255.0f;  // the veil of the next weight to buy

    TypeEquipment typeEquipment = TypeEquipment::Item;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btnView;  // the whole cell
    engine::Ref<engine::Text> txtName;
    std::array<engine::Sprite, 2> spriteBackgrounds;  // [0] normal, [1] highlighted
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Image> imgUse;             // the badge
    std::array<engine::Sprite, 2> spriteUse;       // [0] owned, [1] in use or equipped
    std::array<engine::Ref<engine::Image>, 2> imgItem;  // [0] the selection frame, [1] the lock veil
    engine::Color veilColor{0, 0, 0, 0.6f};       // a locked weight's veil

    DataShop dataShop;
    engine::Ref<ShopCharacter> shopCharacter;
    engine::Ref<PlayerDataManager> playerData;

    // Shows `entry` as it stands in the saved game.
    void Init(const DataShop& entry, ShopCharacter& shop);
    void OnClickBtnView();
    void ViewItem();
    // Buys the next weight with money; false (nothing changes) when the money does not cover it.
    bool OnClickBuy();
    void OnClickBuyVideo();
    void RewardBuyVideo();
    void OnClickUse();
    void OnClickBuySkinVideo();
    void RewardSkinVideo();
    // The weight in hand after a change of weight: the lobby's weight panel, the gym figure's
    // weight, its gain per lift and both hands.
    static void ReloadItemShow();

    bool IsWeight() const { return typeEquipment == TypeEquipment::Item; }
    engine::GameObject* Frame() const;

private:
    void InitWeight(int owned, int used);
    void InitCosmetic();
    void ShowWeightDetails();
    void ViewCosmetic();
    // This cell becomes the one in use; the one before it gets the owned look.
    void TakeUse();
    // After the next weight was bought: this cell in use, the one after it next to buy.
    void ShowBought();
    void ShowVeil(bool white);
    void SetBadge(bool shown, int sprite);
    void SetBackground(int sprite);
};

}  // namespace game
