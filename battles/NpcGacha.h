#pragma once

#include "engine/core/Component.h"
#include "framework/GameTypes.h"

namespace engine {
class Collider;
}

namespace game {

class BalloonRacingController;
class UiController;

// A gacha stand of the open world. Walking into its zone opens the stand popup for it; standing in
// the zone offers a doubled-luck roll every 40 s, and after leaving the first offer at the next
// entry comes after the time that was left (at least 10 s), half of the time as a bonus bubble.
class NpcGacha : public engine::Component {
public:
    static constexpr float kOfferSeconds = 40.0f;
    static constexpr float kMinPendingSeconds = 10.0f;  // the least wait for an offer after re-entry
    static constexpr float kHoldSeconds = 20.0f;        // the least left while another popup shows
    static constexpr int kBubbleFrom = 50;              // of R(0, 100): a pending offer is a bubble
    static constexpr int kBubbleFirst = 6;              // bubbles R(6, 8): 6 or 7
    static constexpr int kBubbleEnd = 8;

    // Set with the scene: what the stand rolls, the odds its popup shows, the price of a roll.
    TypeEquipment typeEquipment = TypeEquipment::Pet;  // Pet or Wing
    float percentLegend = 0;
    float percentRare = 0;
    float percentCommon = 0;
    int numberGem = 0;
    bool isVideo = false;  // a VIP stand: VIP odds, and no common-odds row on the popup
    bool isTut = false;    // the stand ignores the player

    // The offer cycle.
    bool isCheckShow = false;  // the offer timer runs: the player is in the zone
    bool isShowPopup = false;  // an offer is due since the player last left the zone
    float timeCheckShow = kOfferSeconds;  // to the next offer while in the zone
    float timeShowX2Luck = 0;             // to the due offer

    bool IsPet() const { return typeEquipment == TypeEquipment::Pet; }
    // "Gacha pet x2 luck" or "Gacha skin x2 luck".
    const char* LuckContent() const;

    // Ends the stand tutorial for good (stored): the joystick back, its flag off, then the bot
    // manager's end (every stand's isTut off).
    static void EndTut();

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;

private:
    void ShowStandHint();
    void OfferPending(BalloonRacingController& mode, UiController& screens);
    void OfferInZone(BalloonRacingController& mode, UiController& screens);
    void ShowLuck(BalloonRacingController& mode, UiController& screens) const;
};

}  // namespace game
