#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace game {

struct ItemGacha;
class NpcGacha;

// The popup of a gacha stand: the odds of its roll, the gem price, a roll for gems and one for a
// rewarded advert, and the way to the collection screen. Shown by activating its object
// (UiController.ShowUiGacha). The odds shown are those the roll draws with (DataGacha::Odds).
class UiGacha : public engine::Component {
public:
    static constexpr int kVideoGems = 5;
    static constexpr const char* kVideoPlacement = "Video_gacha";
    static constexpr const char* kFree = "FREE";

    // Copied from the stand.
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    int numberGem = 0;
    bool isVideo = false;
    float percentLegend = 0;
    float percentRare = 0;
    float percentCommon = 0;

    engine::Ref<engine::Button> btnGem;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnGacha;
    std::array<engine::Sprite, 2> sprites;  // the gem button: 0 cannot pay, 1 can
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtLegendary;
    engine::Ref<engine::Text> txtRare;
    engine::Ref<engine::Text> txtCommon;
    int gemHave = 0;  // read when shown, lowered by each gem roll
    engine::Ref<game::NpcGacha> NpcGacha;
    bool isShow = false;

    void OnEnable() override;
    void OnDisable() override;

    // Fills the popup from `stand` (nothing for none); during the stand tutorial the price is 0
    // and reads "FREE".
    void ShowPopupGacha(game::NpcGacha* stand);
    // Refills from the kept stand and gives the gem button the sprite of whether gemHave pays.
    void UpdateBgBtnGem();
    void OnClickGachaGem();
    void OnClickGachaVideo();
    void OnClickClose();
    // The tier draw of this popup's kind; none for another kind or an empty pool.
    const ItemGacha* Gacha(bool isVip) const;

private:
    void Bind();
    void RefreshCloseButton();

    bool bound = false;
};

}  // namespace game
