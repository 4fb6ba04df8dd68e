#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BalloonRacingController;
class UiPeople;

// The matching screen's fake search: the drawn bots arrive one by one as cards and as walkers of
// the matching map, the dots cycle, then a countdown loads the battle map. It sits on the
// matching screen's own object. The search belongs to the map it was opened on: once that map is
// left (its scene unloaded or another one loading), the screen hides itself, so nothing of it
// runs on from another map and the next showing starts afresh.
class UiMatching : public engine::Component {
public:
    // The weight window at the top of the table: rows 48 to 52 by design.
    static constexpr int kTopWindowFirst = 48;
    static constexpr int kTopWindowEnd = 53;

    engine::Ref<engine::Text> txtWaiting;
    engine::Ref<engine::Text> txtNumberPlayer;
    engine::Ref<engine::Text> txtStart;
    float timeFindPlayer = 0;  // seconds until the next bot arrives
    float timeWaiting = 0;     // seconds until the dots change
    float timeStart = 3;       // the countdown before the battle map loads
    int indexWaiting = 0;      // dot count 0 to 3
    int indexAi = 0;           // bots arrived so far
    int number = 0;            // bots drawn; the race reads it
    engine::Ref<BalloonRacingController> racingController;  // the map the search runs on
    bool isUpdate = false;  // the search runs
    bool isStart = false;   // the countdown runs
    std::vector<engine::Ref<UiPeople>> uiPeoples;  // card 0 the player, card i + 1 bot i

    // Stores the bot count and shows "1/" + (n + 1).
    void SetNumber(int n);
    int GetNumber() const { return number; }
    // Names bot indexAi's card.
    void SetName(const std::string& name, int indexAi);
    // The weight a bot holds, drawn near the player's weight `idUse`.
    static int GetIndexOpponent(int idUse);
    // Starts the search on the current map.
    void Init();
    // Brings in the next bot.
    void InitPlayerOther();
    // Card `index`, or null past the cards.
    UiPeople* Card(int index) const;

    void Update() override;
    void LateUpdate() override;

private:
    bool IsMapLeft() const;
    void Leave();
    void DressFigure() const;
    void ShowCount(int present);
};

}  // namespace game
