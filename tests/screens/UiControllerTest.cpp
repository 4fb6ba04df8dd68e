/*
 * Tests the registry that opens and closes the game's screens, popups, tutorial hints and small
 * panels. The fixture adds an otherwise empty registry to the canvas, and each test then fills in
 * the fields its case needs with hidden objects, so no scene is loaded. Calls on the registry are
 * checked through the active flags of those objects, or through a shared list of callbacks where
 * the order matters. Tutorial steps pass through the stored data, which lets a second registry
 * stand for a later run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/UiUpgrade.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/UiBubbleReward.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/TutAction.h"
#include "screens/Tutorial.h"
#include "screens/UICanvas.h"
#include "screens/UiController.h"
#include "screens/UiWin.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

// Replaces the win screen's Init with one that notes whether the screen was already shown. The
// calls pointer must be set before the screen is opened, since Init uses it unchecked.
class CountingWin : public UiWin {
public:
    std::vector<std::string>* calls = nullptr;
    void Init(int gold) override { calls->push_back((IsShow() ? "shown, Init " : "hidden, Init ") + std::to_string(gold)); }
};

class UiControllerTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the canvas that the registry is added
        // to.
        ScreenTest::SetUp();
        registry = canvas->AddComponent<UiController>();
    }
    engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = Element(name, parent);
        object->SetActive(false);
        return object;
    }
    template <class T>
    T* HiddenScreen(const std::string& name) {
        // The component is added to an inactive object, so the screen starts out closed and its
        // first Show is a real opening that reaches ActionOpen.
        T* screen = Hidden(name)->AddComponent<T>();
        screen->ActionOpen = [this, name] { calls.push_back(name + ".open"); };
        return screen;
    }
    // The offer popup with `count` panels, its video mark and its accept image.
    void Offers(int count) {
        registry->PopupBuff = Hidden("PopupBuff");
        for (int i = 0; i < count; ++i) registry->BuffClick.emplace_back(Hidden("offer" + std::to_string(i), registry->PopupBuff));
        registry->objAds = Hidden("objAds", registry->PopupBuff);
        registry->imgAccept = Element("imgAccept", registry->PopupBuff)->AddComponent<engine::Image>();
        // The order matters: the first sprite is for the free offer and the second for the one
        // paid with a video.
        registry->spriteAccepts = {engine::Sprite{"AcceptFree"}, engine::Sprite{"AcceptVideo"}};
    }
    std::vector<bool> PanelsShown() const {
        std::vector<bool> shown;
        // Reads each panel's own flag, so a panel left on under a hidden root still shows up as
        // true. Such a panel would reappear with the next opening of the popup.
        for (const auto& panel : registry->BuffClick) shown.push_back(panel->activeSelf());
        return shown;
    }

    UiController* registry = nullptr;
    std::vector<std::string> calls;
};

using Shown = std::vector<bool>;

TEST_F(UiControllerTest, OfferPopupShowsOnePanelAndHidesTheRest) {
    Offers(4);
    registry->OpenPopUp(true, 2);
    EXPECT_TRUE(registry->PopupBuff->activeSelf());
    EXPECT_EQ(PanelsShown(), (Shown{false, false, true, false}));

    // Four panels have indices 0 to 3, so 9 matches none: the panel left on by the call before is
    // switched off and nothing replaces it.
    registry->OpenPopUp(true, 9);  // beyond the panels: the root alone
    EXPECT_TRUE(registry->PopupBuff->activeSelf());
    EXPECT_EQ(PanelsShown(), (Shown{false, false, false, false}));

    // One panel is opened first, so that closing with -1 has something to clear.
    registry->OpenPopUp(true, 1);
    registry->OpenPopUp(false, -1);
    EXPECT_FALSE(registry->PopupBuff->activeSelf());
    EXPECT_EQ(PanelsShown(), (Shown{false, false, false, false}));

    registry->OpenPopUp(true, 3);
    registry->UnPopup();
    EXPECT_FALSE(registry->PopupBuff->activeSelf());
    EXPECT_EQ(PanelsShown(), (Shown{false, false, false, false}));
}

TEST_F(UiControllerTest, DoubleHandOfferIsFreeUntilItsTutorialStep) {
    Offers(4);
    registry->OpenPopUp(true, 0);
    EXPECT_FALSE(registry->objAds->activeSelf());
    EXPECT_EQ(registry->imgAccept->sprite.name, "AcceptFree");
    EXPECT_EQ(PanelsShown(), (Shown{true, false, false, false}));

    // Stores step 3 as done. The same call as above must now give the video mark and the other
    // accept image, which shows that the choice is made at each opening.
    data->SetIdTutLifting(3, 1);
    registry->OpenPopUp(true, 0);
    EXPECT_TRUE(registry->objAds->activeSelf());
    EXPECT_EQ(registry->imgAccept->sprite.name, "AcceptVideo");
}

TEST_F(UiControllerTest, WinScreenIsShownBeforeItsInit) {
    auto* win = HiddenScreen<CountingWin>("UiWin");
    // The win screen and its open callback write to the same list, which is what makes their order
    // visible.
    win->calls = &calls;
    registry->UiWin = win;
    registry->OpenUiWin(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"UiWin.open", "shown, Init 100"}));
}

TEST_F(UiControllerTest, SecondRewardIsIgnoredWhileThePopupIsShown) {
    registry->PopupRewardEndGame = HiddenScreen<PopupRewardEndGame>("PopupRewardEndGame");
    registry->OpenPopupReward({}, TypeDialogReward::END_GAME);
    // Created after the popup opened, so it is the last child of the canvas. If the second reward
    // brought the popup to the front, this object would drop to the place before last.
    engine::GameObject* other = Element("other");
    registry->OpenPopupReward({}, TypeDialogReward::LUCKY_WHEEL);  // shown: not even brought to the front
    EXPECT_EQ(calls, (std::vector<std::string>{"PopupRewardEndGame.open"}));
    EXPECT_EQ(other->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
}

TEST_F(UiControllerTest, UpgradeScreenRecordsItsTutorialStepOnce) {
    registry->UiUpgrade = Hidden("UiUpgrade")->AddComponent<UiUpgrade>();
    // Init reads the stored step into isTutUpgrade, which is why the flag is false here on a fresh
    // store.
    registry->Init();
    EXPECT_FALSE(registry->isTutUpgrade);
    registry->OpenUiUpgrade(true);
    EXPECT_TRUE(registry->isTutUpgrade);
    EXPECT_TRUE(data->IsIdTutLifting(4));
    EXPECT_TRUE(registry->UiUpgrade->gameObject()->activeSelf());
    registry->OpenUiUpgrade(false);
    EXPECT_FALSE(registry->UiUpgrade->gameObject()->activeSelf());

    // A second registry on the same data stands for the next run: its flag is true straight after
    // Init, without the upgrade screen being opened.
    auto* fresh = Element("again")->AddComponent<UiController>();
    fresh->Init();
    EXPECT_TRUE(fresh->isTutUpgrade);
}

TEST_F(UiControllerTest, TimedLoadingPanel) {
    registry->Loading = Hidden("Loading");
    registry->OpenLoadingTime(1.0f);
    EXPECT_TRUE(registry->Loading->activeSelf());
    // Brackets the one-second time: still shown at 0.9 s, gone by 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(registry->Loading->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(registry->Loading->activeSelf());
}

TEST_F(UiControllerTest, LayerMovesTheJoystickAndShowsTheImageOnlyAtZero) {
    registry->joystick = Element("joystick")->AddComponent<engine::Canvas>();
    registry->objImage = Element("objImage");
    // Starts with a layer other than 0, so that the return to 0 has to switch the image back on.
    registry->SetLayer(1);
    EXPECT_EQ(registry->joystick->sortingOrder, 1);
    EXPECT_FALSE(registry->objImage->activeSelf());
    registry->SetLayer(0);
    EXPECT_EQ(registry->joystick->sortingOrder, 0);
    EXPECT_TRUE(registry->objImage->activeSelf());
}

TEST_F(UiControllerTest, BubblesAndTheirRoot) {
    registry->objBubbleReward = Hidden("objBubbleReward");
    // An extra level between the root and the bubbles. All three levels start hidden, so showing
    // one bubble has to switch on its holder as well as the root.
    engine::GameObject* holder = Hidden("bubbles", registry->objBubbleReward);
    std::vector<engine::GameObject*> bubbles;
    for (int i = 0; i < 3; ++i) {
        bubbles.push_back(Hidden("bubble" + std::to_string(i), holder));
        registry->uiBubbleRewards.emplace_back(bubbles.back()->AddComponent<UiBubbleReward>());
    }

    registry->ShowBubble(1, true);
    EXPECT_TRUE(registry->objBubbleReward->activeSelf());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(bubbles[1]->activeSelf());

    // With the bubble already on, this call hides the root and leaves the bubble's own flag set.
    // UnBubble is what clears the bubble and its holder.
    registry->ShowBubble(1, false);  // already active: only the root follows
    EXPECT_FALSE(registry->objBubbleReward->activeSelf());
    EXPECT_TRUE(bubbles[1]->activeSelf());

    registry->UnBubble();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(bubbles[1]->activeSelf());
}

TEST_F(UiControllerTest, TutorialHintsSwitchTheirStepObjects) {
    engine::GameObject* tutorialObject = Hidden("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<Tutorial>();
    std::vector<engine::GameObject*> steps;
    for (int i = 0; i < 4; ++i) {
        // The position in tutAction is what the registry's hints go by, so the objects are added
        // in index order.
        steps.push_back(Hidden("tutAction" + std::to_string(i), tutorialObject));
        tutorial->tutAction.emplace_back(steps.back()->AddComponent<TutAction>());
    }
    registry->tutorial = tutorial;

    // Step 2 is switched on first so that TutPump has something to hide: it shows the tutorial and
    // step 3 and puts step 2 away.
    steps[2]->SetActive(true);
    registry->TutPump();
    EXPECT_TRUE(tutorialObject->activeSelf());
    EXPECT_TRUE(steps[3]->activeSelf());
    EXPECT_FALSE(steps[2]->activeSelf());
    // These two calls are checked together: between them they must show steps 0 and 1.
    registry->TutGrow();
    registry->TutSell();
    EXPECT_TRUE(steps[0]->activeSelf());
    EXPECT_TRUE(steps[1]->activeSelf());
}

TEST_F(UiControllerTest, MissingPanelsAreLoggedNotFatal) {
    // None of the panels behind these calls has been set on the registry. The test passes if all
    // three calls return and something has been written to the log.
    registry->OpenUiLose();
    registry->OpenBooster(2);
    registry->OpenLoading(true);
    EXPECT_FALSE(engine::Debug::Entries().empty());
}

}  // namespace
}  // namespace game::screens_test
