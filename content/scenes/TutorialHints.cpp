/*
 * Builds the tutorial's overlay and wires its taps. Each step is a hidden root with a TutAction
 * and a hint button whose tap runs the taught action. The other hints are hidden hands and texts
 * that the tutorial holds by field for others to switch on, as TutBattleStart does with two of
 * them. Order matters: the Tutorial component has to exist before the steps fill its list, and the
 * upgrade panel has to be in the registry before the hints look for it.
 */
#include "content/scenes/TutorialHints.h"

#include <string>

#include "content/scenes/SceneLayout.h"
#include "economy/UiUpgrade.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/ButtonFade.h"
#include "screens/TutAction.h"
#include "screens/TutHand.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Layout;

using layout::At;
using layout::kBottom;
using layout::kBottomLeft;
using layout::kBottomRight;
using layout::kTop;
using layout::kTopLeft;
using layout::kTopRight;

constexpr Vector2 kHand{110, 110};
constexpr int kTutorialOrder = 35;  // over the lobby HUD and the boost offers, under the screens
constexpr int kHandOrder = 2;       // over the joystick

// A pointing hand that takes no taps.
GameObject* Hand(const std::string& name, Transform* parent, const Layout& layout, bool shown = false) {
    engine::Image* hand = layout::Picture(name, parent, layout, "tut_hand");
    hand->raycastTarget = false;
    hand->gameObject()->SetActive(shown);
    return hand->gameObject();
}

// The button's handler, with the pressed look.
template <class F>
void Bind(engine::Button* button, F handler) {
    button->onClick.AddListener(std::move(handler));
    auto* fade = button->gameObject()->AddComponent<ButtonFade>();
    // The fade works on the button's own image, so the button must carry one on the same object.
    fade->imgFade.emplace_back(button->GetComponent<engine::Image>());
    fade->uiRect = engine::RectTransform::Of(*button->gameObject());
}

// Turns a member function into a tap handler. The target is held through a Ref and looked up at
// tap time, so one that is gone by then is skipped.
template <class T>
void BindCall(engine::Button* button, T& target, void (T::*handler)()) {
    engine::Ref<T> self(&target);
    Bind(button, [self, handler] {
        if (T* component = self.get()) (component->*handler)();
    });
}

// A step object: its hint button over the control it teaches, with a hand and a caption.
engine::Button* Step(Tutorial& tutorial, const std::string& name, const std::string& buttonName, TypeTutorial type,
                     int idTut, const Layout& spot, const std::string& caption) {
    GameObject* root = layout::Element(name, tutorial.transform(), layout::kFullScreen);
    auto* action = root->AddComponent<TutAction>();
    action->typeTutorial = type;
    action->idTut = idTut;
    action->tutorial = &tutorial;
    engine::Button* button = layout::Control(buttonName, root->transform(), spot, "tut_spot", caption);
    // Shown from the start, since the hidden root above it decides whether the hand is seen.
    Hand("imgHand", button->transform(), At({1, 1}, {60, -60}, kHand), true);
    root->SetActive(false);
    tutorial.tutAction.emplace_back(action);
    return button;
}

// The weight bought through the hint records the step; a tap that cannot pay records nothing.
void BindBuy(engine::Button* button, Tutorial& tutorial) {
    engine::Ref<Tutorial> self(&tutorial);
    Bind(button, [self] {
        UiMainLobby* lobby = GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr;
        PlayerDataManager* data = PlayerDataManager::Instance;
        if (!lobby || !data) return;
        // OnClickBuy reports no result here, so the weight id is compared before and after: 3 then
        // 4 counts as bought and is passed to the buy action, 3 then 3 ends the tap.
        const int before = data->GetDataIdItemWeight();
        lobby->OnClickBuy();
        if (data->GetDataIdItemWeight() == before) return;
        if (TutAction* buy = self ? self->Action(Tutorial::kBuyAction) : nullptr) buy->OnClickButton();
    });
}

void BuildSteps(Tutorial& tutorial) {
    BindCall(Step(tutorial, "TutTapToLift", "btnTapToLift", TypeTutorial::Tap_to_scale, tutorial_step::kTapToLift,
                  At(kBottom, {0, 260}, {300, 300}), "TAP TO LIFT!"),
             tutorial, &Tutorial::OnCLick);
    engine::Button* sell = Step(tutorial, "TutSell", "btnTutSell", TypeTutorial::Sell_muscle, tutorial_step::kSell,
                                At(kBottomRight, {-60, 260}, {260, 160}), "SELL!");
    // Step has just put this action in the tutorial's list; the lookup's result is dereferenced at
    // once, so the step has to be built first.
    BindCall(sell, *tutorial.Action(Tutorial::kSellAction), &TutAction::Sell);
    BindBuy(Step(tutorial, "TutBuy", "btnTutBuy", TypeTutorial::Buy_item, tutorial_step::kBuyWeight,
                 At(kBottomLeft, {30, 585}, {230, 150}), "BUY!"),
            tutorial);
    // The button covers the whole screen, so the tap need not hit a small target.
    engine::Button* pump = Step(tutorial, "TutTapToPump", "btnTapToPump", TypeTutorial::Tap_to_pump,
                                tutorial_step::kTapToPump, layout::kFullScreen, "TAP TO PUMP!");
    BindCall(pump, *tutorial.Action(Tutorial::kTapToPumpAction), &TutAction::OnClickTapToPump);
}

void BuildHints(Tutorial& tutorial, UiController& registry) {
    Transform* root = tutorial.transform();
    tutorial.objTutDoubleHand = Hand("objTutDoubleHand", root, layout::Centred({280, -170}, kHand));  // at the offer's accept
    tutorial.objTutUpgrade = Hand("objTutUpgrade", root, At(kTopLeft, {200, -740}, kHand));
    tutorial.objTutHandOut = Hand("objTutHandOut", root, At(kTopRight, {-160, -1230}, kHand));
    tutorial.objHandGacha = Hand("objHandGacha", root, At(kBottom, {0, 900}, kHand));
    tutorial.objTutHandBattle = Hand("objTutHandBattle", root, At(kBottom, {160, 700}, kHand));
    engine::Text* pk = layout::Label("objImgPk", root, At(kTop, {0, -420}, {700, 120}), "CHALLENGE A PLAYER!");
    // The banner and the instruction line give up raycasts so that taps reach the controls beneath
    // them.
    pk->raycastTarget = false;
    pk->gameObject()->SetActive(false);
    tutorial.objImgPk = pk->gameObject();
    tutorial.txtTut = layout::Label("txtTut", root, At(kTop, {0, -300}, {800, 100}), "");
    tutorial.txtTut->raycastTarget = false;
    tutorial.txtTut->gameObject()->SetActive(false);
    // The hint goes inside the upgrade screen so that it opens and closes with it; without a
    // registered panel both the hint and the close listener are left out.
    if (UiUpgrade* panel = registry.UiUpgrade.get()) {
        Transform* rows = panel->transform()->Find("Panel");
        // Falls back to the screen's root if no child is called Panel.
        tutorial.objItemUpgrade = Hand("objItemUpgrade", rows ? rows : panel->transform(), At(kTopRight, {-40, -260}, kHand));
        // The close button leads on to the battle button while the tutorial has not reached it.
        if (engine::Button* close = panel->btnClose.get()) {
            engine::Ref<Tutorial> self(&tutorial);
            close->onClick.AddListener([self] {
                // The step is checked at tap time, so once it is recorded this listener does
                // nothing.
                if (Tutorial* t = self.get(); t && !tutorial_step::IsDone(tutorial_step::kBattleButton)) t->StartTutPlay();
            });
        }
    }
}

// The hand loops over the joystick's area, from its centre up and to the right.
void BuildJoystickHand(Tutorial& tutorial, Transform* canvas) {
    // A sibling of the tutorial's overlay, not a child, so hiding one does not hide the other.
    GameObject* root = layout::Overlay("TutHand", canvas, kHandOrder)->gameObject();
    auto* hand = root->AddComponent<TutHand>();
    // Each name takes the list's size before the append, which gives point0 to point2. From the
    // first point, the second lies 180 up and the third 180 to the right.
    for (const Vector2 point : {Vector2{300, 380}, Vector2{300, 560}, Vector2{480, 380}})
        hand->listTransPoint.emplace_back(
            layout::Element("point" + std::to_string(hand->listTransPoint.size()), root->transform(), At(kBottomLeft, point, {10, 10}))
                ->transform());
    // Starts on the first point of the path.
    hand->transHands = Hand("transHands", root->transform(), At(kBottomLeft, {300, 380}, kHand), true)->transform();
    root->SetActive(false);
    tutorial.TutHand = hand;
}

}  // namespace

Tutorial* BuildTutorial(UiController& registry) {
    Transform* canvas = registry.transform();
    GameObject* root = layout::Overlay("Tutorial", canvas, kTutorialOrder)->gameObject();
    auto* tutorial = root->AddComponent<Tutorial>();
    BuildSteps(*tutorial);
    BuildHints(*tutorial, registry);
    BuildJoystickHand(*tutorial, canvas);
    root->SetActive(false);
    registry.tutorial = tutorial;
    return tutorial;
}

}  // namespace game
