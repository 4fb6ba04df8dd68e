#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Tutorial;

enum class TypeTutorial { Tap_to_scale = 0, Sell_muscle = 1, Buy_item = 2, Tap_to_pump = 3 };

// One step object of the tutorial: the hint that the player taps, or that watches for the step's
// action, and records its step once done.
class TutAction : public engine::Component {
public:
    TypeTutorial typeTutorial = TypeTutorial::Tap_to_scale;
    int idTut = 0;       // the step it records
    bool isTut = false;  // its sell step was completed by a sale
    bool isClick = false;  // completed by a tap on a hint button
    engine::Ref<game::Tutorial> tutorial;

    // The tap step: once the tutorial has counted a tap.
    void Update() override;

    // At the end of every plain sale.
    void OnClickSell();
    // Bound to the step objects' buttons.
    void OnClickButton();
    void OnClickTapToPump();
    void TutOutDone();
    void Sell();
    // Called by the stand hint.
    void SetTutGacha();

private:
    void Hide();
    // The lift that follows the first steps, as the player's first tap would give it.
    void AutomaticLift() const;
    void StopSellHint() const;
};

}  // namespace game
