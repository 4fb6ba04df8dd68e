#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class TutAction;
class TutHand;

// The tutorial of the master scene: its step objects, its hint objects and the delayed hints that
// lead a new player from the first lift to the first battle. The steps themselves are saved
// through tutorial_step (TutorialStep.h). The component sits on the tutorial object, which the
// steps show and hide; hiding it stops every hint routine but the upgrade hint's, which runs on
// the screen registry so that it outlives a hidden tutorial.
class Tutorial : public engine::Component {
public:
    // Step objects: 0 tap to lift, 1 sell, 2 buy a weight, 3 tap to pump.
    static constexpr int kTapToLiftAction = 0;
    static constexpr int kSellAction = 1;
    static constexpr int kBuyAction = 2;
    static constexpr int kTapToPumpAction = 3;

    // The registry's tutorial, or null before the master scene is up.
    static Tutorial* Current();

    std::vector<engine::Ref<TutAction>> tutAction;
    int countTab = 0;  // lift taps counted while the tutorial object is active

    engine::Ref<game::TutHand> TutHand;  // the joystick hand of the matching map
    engine::Ref<engine::Text> txtTut;    // the instruction line of the walking guides
    engine::Ref<engine::GameObject> objHandGacha, objTutHandOut, objTutDoubleHand, objTutUpgrade, objItemUpgrade,
        objImgPk, objTutHandBattle;

    // The delayed hints; a started one keeps its handle, so each "ever started" check holds for the run.
    engine::Coroutine IESell, IEGacha, IETutPlay, IEPopup, IEUpgrade;

    // Shows the sell step object `time` seconds from now.
    void StartTutSell(float time);
    // The free double-hand offer 2 s from now, once a run and only before step 3.
    void StartTutPopup();
    void TutDoubleHand();
    // The battle button with its hand.
    void TuPlay();
    // `isTut`: shows the upgrade hint `time` seconds from now (restarting a pending one), unless
    // the collection screen is shown or the map is the matching map; false hides and stops it.
    // Nothing once step 4 is recorded.
    void StartTutUpgrade(bool isTut, float time);
    void StopTutUpgrade();

    // Bound in the scene's content.
    void OnCLick();
    // The battle button with its hand 5 s from now, once a run.
    void StartTutPlay();
    void StartTutGacha();
    void StartTutLifting();

    void OnDisable() override;

    // The step object at `index`, or null when the scene left it out.
    TutAction* Action(int index) const;
    // Shows or hides the step object at `index`.
    void SetActionShown(int index, bool shown) const;
    void Show() const { gameObject()->SetActive(true); }
    void Hide() const { gameObject()->SetActive(false); }

private:
    engine::Routine DelaySell(float time);
    engine::Routine DelayPopup();
    engine::Routine DelayPlay();
    engine::Routine DelayGacha();
    engine::Routine DelayUpgrade(float time);
};

}  // namespace game
