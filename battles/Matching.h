#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BalloonRacingController;
class PlayerDataManager;
class UiMatching;

// The matching screen: each showing draws three to five bots near the player's strength, stores
// them with the player's own record as the pending battle's list ("DataOpponent", "NumberAi") and
// starts the fake search. On the battle map the stored list seats the contestants.
class Matching : public engine::Component {
public:
    engine::Ref<game::UiMatching> uiMatching;

    void OnEnable() override;
    // Draws the opponents and starts the search.
    void OnMatching();
    // Draws the bots and fills the cards, GameManager.skins, "NumberAi" and "DataOpponent".
    void InitOpponent(PlayerDataManager& dataManager);
    // Seats the stored list on the battle map and starts the pump battle. It seats as many bots as
    // there are stored records, bot bodies and seats, at most "NumberAi", and writes that count
    // back; with nothing to seat it returns to the gym.
    static void SetOpponent(PlayerDataManager& dataManager, BalloonRacingController& racingController);

    // `number` rounded to `index` decimals, halves to even.
    static float GetRoundToIndex(float number, int index);
    // Balloon growth per stroke: the pet's and the wing's POWER bonus / 10000, each rounded to a
    // whole number with halves to even, plus the record's `powerSize`.
    static float GetPowerSize(float petPower, float wingPower, float powerSize);
    // The pressure limit of window step `step`: 10 + (step + 36) x 10.
    static float GetSizeMaxBalloon(int step);
    // The entry of a designer table at `index`, read as the nearest entry so that a damaged
    // save's level cannot read past the table; 0 for an empty table.
    static float ValueAt(const std::vector<float>& values, int index);
};

}  // namespace game
