#pragma once
#include <array>
#include <vector>

#include "battles/ItemBuff.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class PumpBalloon;

// The boost picker of the master scene. Before the pump phase it offers two different pump
// boosts of three, each for a rewarded advert, or the decline button; at the start line two
// different race boosts. At most one offer is taken per showing: a payment that arrives after the
// picker closed, or after another offer of the same showing was paid, gives nothing.
class UiShowBuff : public engine::Component {
public:
    static constexpr const char* kPlacement = "AdsRewardBuff";
    static constexpr int kGems = 5;  // paid with a pump boost
    static constexpr float kPumpSeconds = 10.0f;

    std::vector<engine::Ref<engine::Button>> btnBuffs;  // the offer buttons; 0 and 1 are filled
    engine::Ref<engine::Button> btnNoTks;               // decline
    std::vector<ItemBuff> itemBuffs;        // the three pump boosts
    std::vector<ItemBuff> itemRacingBuffs;  // the race boosts, at least two
    std::array<ItemBuff, 2> itemShowBuffs;  // on display, by button
    std::array<engine::Sprite, 3> iconRewards;  // markers: second balloon, double size, shield
    engine::Ref<engine::Image> panel;           // shown behind the pump offers

    // The picker of the master scene's registry; null when there is none.
    static UiShowBuff* Find();

    // Two of the three pump boosts, with the decline button.
    void SetInitPump();
    // Two race boosts, without the decline button.
    void SetInitRacing();
    // Offer `index` was pressed: a rewarded advert, and the boost when it pays.
    void OnReward(int index);
    // The picker closes; in the pump phase the ten-second clock starts.
    void OnClickNoTks();
    void AddBalloon();
    void X2SizeBalloon();
    void ShieldBalloon();
    const engine::Sprite& GetIcon(int id) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Offer(std::size_t button, const ItemBuff& item);
    // The offer on button `index` is paid; only while `showingPaid` is still open.
    void Pay(int showingPaid, std::size_t index);
    static PumpBalloon* PlayerBalloon();

    int showing = 0;       // counts the showings, so that a late payment knows its own
    bool isOpen = false;   // the current showing still takes an offer
};

}  // namespace game
