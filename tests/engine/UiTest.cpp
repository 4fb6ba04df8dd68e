// The UI model: rectangle layout, drawing order, hit tests, pointer events and the controls.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageDots.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiListing.h"

namespace {

using namespace enginetest;
using namespace engine;

// Compares field by field within a thousandth of a pixel, since scaling and rotation leave
// rounding errors. The checks are EXPECTs, so one call reports each field that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The null camera selects plain screen-space projection, where one world unit is one pixel. The
// result is unwrapped at once, so use this just for rectangles that have a place on the screen.
Rect ScreenRectOf(const RectTransform& rect) { return RectTransformUtility::ScreenRect(rect, nullptr).value(); }

// Records the pointer events an object receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    explicit PointerProbe(Trace& trace) : trace(trace) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Besides noting the event, sums the per-event deltas, so a test can compare the total with
    // the distance from press to release however many moves lay between.
    void OnDrag(PointerEventData& data) override {
        Note("drag");
        dragged += data.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

    Vector2 dragged;

private:
    // Prefixes the event with the object's name, as in "card.down", so the trace also shows which
    // object in a parent chain got the event.
    void Note(const std::string& event) { trace.Add(name() + "." + event); }
    // Held by reference, so the trace has to outlive the component.
    Trace& trace;
};

// Takes drags only, as a scroll view does.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragProbe(Trace& trace) : trace(trace) {}
    void OnBeginDrag(PointerEventData&) override { trace.Add("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Keeps the x delta alone and drops its fraction, which is enough for the horizontal
        // whole-pixel drags traced here.
        trace.Add("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { trace.Add("end"); }

private:
    Trace& trace;
};

// A 1080 x 1920 screen-space canvas and helpers that place elements in screen pixels.
class UiTest : public EngineTest {
protected:
    UiTest() { canvas = MakeCanvas("Canvas", 0); }

    // Builds a further root canvas. Canvases are stacked by sortingOrder, so a test passes a value
    // below or above the fixture's 0 to put the new one behind or in front.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* object = GameObject::Create(name);
        RectTransform::Of(*object);
        Canvas* made = object->AddComponent<Canvas>();
        made->sortingOrder = sortingOrder;
        return made;
    }

    // A rectangle whose centre sits at `center` in its parent's lower-left based space.
    static RectTransform* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size) {
        RectTransform* rect = RectTransform::Of(*GameObject::Create(name, parent));
        // With both anchors on the parent's lower-left corner the size delta is the full size and
        // the anchored position is the distance from that corner to the pivot. A centre of {540,
        // 300} with size {200, 100} covers x 440 to 640 and y 250 to 350.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return rect;
    }

    // The defaults fill the 1080 x 1920 screen when the parent is the root canvas. Children of
    // such a panel can then be placed in screen pixels too, because its lower-left corner is the
    // screen's.
    static Image* Panel(const std::string& name, Transform* parent, Vector2 center = {540, 960},
                        Vector2 size = {1080, 1920}) {
        return Box(name, parent, center, size)->gameObject()->AddComponent<Image>();
    }

    Button* MakeButton(const std::string& name, Transform* parent, Vector2 center, Vector2 size = {200, 100}) {
        RectTransform* rect = Box(name, parent, center, size);
        // The image is the graphic that hit tests find; the button on the same object then handles
        // the press.
        rect->gameObject()->AddComponent<Image>();
        Button* button = rect->gameObject()->AddComponent<Button>();
        // The name is captured by copy because callers pass temporaries, such as the built
        // "Page_1", that are gone by the time of the click.
        button->onClick.AddListener([this, name] { trace.Add(name + ".onClick"); });
        return button;
    }

    Transform* root() const { return canvas->transform(); }

    // Sends a press and release through the touch input and runs frames so that they are
    // processed. Tests that call events().Pointer skip the input layer and see the result without
    // running a frame.
    void Tap(Vector2 point) {
        Input::InjectTouch(0, TouchPhase::Began, point);
        Input::InjectTouch(0, TouchPhase::Ended, point);
        Frames(2);
    }

    // Turns the hits at a point into "name:tag" strings, keeping RaycastAll's order, topmost
    // first. Objects whose tag was never set read as "Untagged".
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::current().RaycastAll(point))
            names.push_back(hit.gameObject->name + ":" + hit.gameObject->tag);
        return names;
    }

    EventSystem& events() { return EventSystem::current(); }

    Canvas* canvas = nullptr;
};

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on the 1080 x 1920 screen
};

TEST_F(UiTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    // In "top-left corner" the anchor is (0, 1920), so the pivot lands on (20, 1890); the pivot is
    // the rectangle's own top-left corner, so y runs from 1840 to 1890. In "bottom bar" the
    // stretched width is 1080 - 100 = 980, centred on x 540, which starts it at 50, while the
    // unstretched height stays 80.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 50}, {20, 1840, 200, 50}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {10, 0}, {100, 40}, {450, 960, 100, 40}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 80}, {50, 10, 980, 80}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        RectTransform* rect = RectTransform::Of(*GameObject::Create(c.label, root()));
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        // Set last, so the case's position stands whatever the earlier setters did to it.
        rect->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(ScreenRectOf(*rect), c.expected);
        // Reading the value back must give exactly what was set, also for stretched anchors and a
        // pivot off the centre.
        EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(UiTest, NestedRectanglesFollowTheirParentsSizeScaleAndRotation) {
    // The panel covers x 340 to 740 and y 860 to 1060. The child's anchor and pivot are both top
    // right, so its top-right corner sits on (740, 1060) and its lower-left one on (690, 1040).
    RectTransform* panel = Box("panel", root(), {540, 960}, {400, 200});
    RectTransform* corner = RectTransform::Of(*GameObject::Create("corner", panel->transform()));
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 20});
    ExpectRect(ScreenRectOf(*corner), {690, 1040, 50, 20});

    // A parent that grows keeps the child on its anchor: the child's local position moves.
    panel->SetSizeDelta({600, 400});
    // The panel now reaches (840, 1160), 100 further both ways, and the child moves with that
    // corner at an unchanged size.
    ExpectRect(ScreenRectOf(*corner), {790, 1140, 50, 20});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));

    panel->SetLocalScale({2, 2, 1});
    // Scaling by 2 about the panel's centre puts its corner at (540 + 600, 960 + 400), and the
    // child doubles to 100 x 40.
    ExpectRect(ScreenRectOf(*corner), {1040, 1320, 100, 40});
    panel->SetLocalScale({1, 1, 1});
    panel->SetLocalRotation(Quaternion::Euler(0, 0, 90));  // the corner turns about the panel's centre
    // A quarter turn sends the corner offset (300, 200) to (-200, 300), so the child's outer
    // corner is at (340, 1260). Its width and height swap on the screen, giving y 1210 to 1260.
    ExpectRect(ScreenRectOf(*corner), {340, 1210, 20, 50});
}

TEST_F(UiTest, DirectTransformWritesAndAnchoredPositionAgree) {
    RectTransform* rect = Box("label", root(), {100, 100}, {50, 50});
    // The local position counts from the parent's pivot at (540, 960) and the anchored position
    // from its lower-left corner, so -340 and -760 both come out as 200.
    rect->transform()->SetLocalPosition({-340, -760, 0});  // a tween or a game script moving it
    EXPECT_EQ(rect->anchoredPosition(), Vector2(200, 200));
    rect->transform()->SetPosition({900, 300, 0});  // world units are screen pixels
    EXPECT_EQ(rect->anchoredPosition(), Vector2(900, 300));
    rect->SetAnchoredPosition({10, 20});
    EXPECT_EQ(rect->transform()->position(), Vector3(10, 20, 0));
}

TEST_F(UiTest, ScalerFitsTheReferenceLayoutToTheScreen) {
    // Half the 1080 x 1920 layout on both axes, so the scale is 0.5 whichever side is matched.
    Screen::SetResolution(540, 960);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    RectTransform* rect = Box("half", root(), {540, 960}, {1080, 960});
    // The centre (540, 960) maps to (270, 480) and the size to 540 x 480, so the lower-left corner
    // is at (0, 240).
    ExpectRect(ScreenRectOf(*rect), {0, 240, 540, 480});
    EXPECT_EQ(rect->rect().size(), Vector2(1080, 960));  // still in layout units

    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;  // one unit a pixel: the layout overflows
    // The same box at scale 1 spans y 480 to 1440 on a screen 960 high. Changing the mode takes
    // effect without an explicit layout call.
    ExpectRect(ScreenRectOf(*rect), {0, 480, 1080, 960});
}

TEST_F(UiTest, NativeSizeTakesTheSpriteSizeAndPreserveAspectFitsIt) {
    RectTransform* rect = RectTransform::Of(*GameObject::Create("icon", root()));
    // Stretched anchors make the effect of SetNativeSize visible: with a sprite it pulls anchorMax
    // back to anchorMin, so that the size delta becomes the real size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    Image* image = rect->gameObject()->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));

    image->sprite = {"icon_coin", {64, 32}};
    image->SetNativeSize();
    EXPECT_EQ(rect->anchorMax(), Vector2(0, 0));
    EXPECT_EQ(rect->sizeDelta(), Vector2(64, 32));

    rect->SetSizeDelta({100, 100});
    image->preserveAspect = true;
    // A 64 x 32 sprite is twice as wide as high, so in a 100 x 100 box the width is the limit and
    // the height becomes 50. DrawnRect is relative to the centre pivot, hence the negative corner.
    ExpectRect(image->DrawnRect(), {-50, -25, 100, 50});
    // The fill amount is clamped to the range 0 to 1 rather than rejected.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

// ---------------------------------------------------------------- hit tests

TEST_F(UiTest, TapOnAVisibleButtonClicksItOnce) {
    Button* play = MakeButton("btnPlay", root(), {540, 300});
    // Hit answers whether a tap could reach the object and, if so, at which point. For a button
    // nothing covers that is its centre.
    TapCheck check = events().Hit(*play->gameObject());
    // Stops the test here when the button can't be reached, since the point tapped next would mean
    // nothing, and prints the reason given.
    ASSERT_TRUE(check.reachable()) << check.reason;
    EXPECT_EQ(check.point, Vector2(540, 300));
    Tap(check.point);
    EXPECT_EQ(trace.Take(), (Calls{"btnPlay.onClick"}));
    Tap({100, 100});  // beside it
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(UiTest, HiddenButtonsCannotBeHitAndSayWhy) {
    GameObject* screen = Panel("UiShop", root())->gameObject();
    Button* buy = MakeButton("btnBuy", screen->transform(), {540, 300});
    GameObject* target = buy->gameObject();

    // One way to hide the button with the step that undoes it. The closures refer to the test's
    // locals and run while those are alive.
    struct HiddenCase {
        const char* label;
        std::function<void()> hide, show;
        const char* reason;
    };
    // Added before the cases run, so the reachable check after each of them also shows that a
    // group left at its defaults hides nothing.
    auto* group = screen->AddComponent<CanvasGroup>();
    const HiddenCase cases[] = {
        {"screen closed", [&] { screen->SetActive(false); }, [&] { screen->SetActive(true); },
         "'btnBuy' is hidden: 'UiShop' is inactive"},
        {"faded out", [&] { group->alpha = 0; }, [&] { group->alpha = 1; },
         "'btnBuy' is hidden: the canvas group of 'UiShop' has alpha 0"},
        {"canvas off", [&] { canvas->SetEnabled(false); }, [&] { canvas->SetEnabled(true); },
         "'btnBuy' is hidden: the canvas of 'Canvas' is disabled"},
        {"scaled to nothing",
         [&] {
             // The button stays active and opaque, but its screen rectangle shrinks to nothing.
             target->transform()->SetLocalScale({0, 0, 0});
         },
         [&] {
             target->transform()->SetLocalScale({1, 1, 1});
         },
         "'btnBuy' is hidden: it has no size on screen"},
        {"slid off screen",
         [&] {
             // The button is 100 high, so a centre at y -300 puts it between -350 and -250, wholly
             // below the screen.
             buy->GetComponent<RectTransform>()->SetAnchoredPosition({540, -300});
         },
         [&] {
             buy->GetComponent<RectTransform>()->SetAnchoredPosition({540, 300});
         },
         "'btnBuy' is off screen"},
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.hide();
        TapCheck check = events().Hit(*target);
        EXPECT_EQ(check.verdict, TapCheck::Verdict::Hidden);
        EXPECT_EQ(check.reason, c.reason);
        // Taps where the button normally sits, so the verdict from Hit is checked against what a
        // real tap does.
        Tap({540, 300});
        EXPECT_TRUE(trace.Take().empty());
        c.show();
        // Undoing the step must make the button reachable again. This proves that the step was the
        // cause and leaves a clean start for the next case.
        EXPECT_TRUE(events().Hit(*target).reachable());
    }
}

TEST_F(UiTest, ACoveringElementTakesTheTapUntilTheButtonComesToTheFront) {
    GameObject* lobby = Panel("UiLobby", root())->gameObject();
    Button* battle = MakeButton("btnBattle", lobby->transform(), {540, 300});
    // Created after the lobby and as large as the screen, so it is drawn over the button and takes
    // its taps.
    GameObject* popup = Panel("Popup", root())->gameObject();

    TapCheck check = events().Hit(*battle->gameObject());
    EXPECT_EQ(check.verdict, TapCheck::Verdict::Covered);
    EXPECT_EQ(check.reason, "'btnBattle' is covered by 'Popup'");
    // The check also hands back the covering object itself, not just its name in the reason.
    EXPECT_EQ(check.cover.get(), popup);
    Tap({540, 300});
    EXPECT_TRUE(trace.Take().empty());

    lobby->transform()->SetAsLastSibling();  // later siblings draw on top
    EXPECT_TRUE(events().Hit(*battle->gameObject()).reachable());
    // Puts the popup back in front; otherwise the next check would pass without blocksRaycasts
    // having any effect.
    lobby->transform()->SetAsFirstSibling();

    popup->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // seen, but taps go through
    EXPECT_TRUE(events().Hit(*battle->gameObject()).reachable());
    Tap({540, 300});
    EXPECT_EQ(trace.Take(), (Calls{"btnBattle.onClick"}));
}

TEST_F(UiTest, APartlyCoveredButtonIsTappedWhereItShows) {
    Button* wide = MakeButton("btnWide", root(), {540, 300}, {400, 100});
    // The badge covers x 480 to 600 over the button's full height. That leaves 340 to 480 and 600
    // to 740 free.
    Panel("badge", root(), {540, 300}, {120, 100});  // over its middle only
    TapCheck check = events().Hit(*wide->gameObject());
    ASSERT_TRUE(check.reachable()) << check.reason;
    // The centre is under the badge, so Hit has to find another point. Which one is left open; the
    // tap below proves that it works.
    EXPECT_NE(check.point, Vector2(540, 300));
    Tap(check.point);
    EXPECT_EQ(trace.Take(), (Calls{"btnWide.onClick"}));
}

TEST_F(UiTest, NotInteractableButtonsBlockTheTapButDoNotClick) {
    GameObject* screen = Panel("UiWin", root())->gameObject();
    Button* collect = MakeButton("btnCollect", screen->transform(), {540, 300});
    collect->interactable = false;
    TapCheck check = events().Hit(*collect->gameObject());
    // This verdict differs from Covered: the button itself is on top and receives the tap, but
    // ignores it.
    EXPECT_EQ(check.verdict, TapCheck::Verdict::NotInteractable);
    EXPECT_EQ(check.reason, "'btnCollect' is not interactable");
    Tap({540, 300});
    EXPECT_TRUE(trace.Take().empty());

    // The button's own flag is restored, so the ancestor's canvas group is the one remaining cause
    // and has to be named in the reason.
    collect->interactable = true;
    screen->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(events().Hit(*collect->gameObject()).reason,
              "'btnCollect' is not interactable: the canvas group of 'UiWin' blocks input");
    Tap({540, 300});
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(UiTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
    // Created after the root canvas yet sorted below it, so its full-screen pad doesn't cover the
    // button until the order is raised to 1.
    Canvas* joystick = MakeCanvas("JoystickCanvas", -1);
    Panel("pad", joystick->transform());
    Button* lift = MakeButton("btnLift", root(), {540, 300});
    EXPECT_TRUE(events().Hit(*lift->gameObject()).reachable());
    joystick->sortingOrder = 1;
    EXPECT_EQ(events().Hit(*lift->gameObject()).reason, "'btnLift' is covered by 'pad'");

    // A nested canvas that overrides sorting leaves its parent's hierarchy order.
    GameObject* nested = GameObject::Create("Overlay", root());
    // First among its siblings, so by hierarchy order alone the overlay would be drawn below
    // btnLift.
    nested->transform()->SetAsFirstSibling();
    RectTransform::Of(*nested)->SetAnchorMax({1, 1});
    RectTransform::Of(*nested)->SetAnchorMin({0, 0});
    // A zero size delta with anchors at opposite corners gives exactly the parent's size, so the
    // veil placed inside it covers the whole screen.
    RectTransform::Of(*nested)->SetSizeDelta({0, 0});
    Canvas* overlay = nested->AddComponent<Canvas>();
    Panel("veil", nested->transform());
    // Without overrideSorting the nested canvas is sorted with its parent at order 0, so the pad
    // at order 1 stays in front.
    EXPECT_EQ(HitNames({540, 300}).front(), "pad:Untagged");
    overlay->overrideSorting = true;
    overlay->sortingOrder = 2;
    // With its own order of 2 the overlay passes the pad at 1 and the root canvas at 0, although
    // it is the button's first sibling.
    EXPECT_EQ(HitNames({540, 300}), (std::vector<std::string>{"veil:Untagged", "pad:Untagged", "btnLift:Untagged"}));
}

TEST_F(UiTest, RaycastAllListsEveryElementHitTopmostFirstWithTags) {
    GameObject* lobby = Panel("UiMainLobby", root())->gameObject();
    lobby->tag = "UiLobby";
    // Covers x 390 to 690 and y 810 to 1110, so the later probe at (540, 1200) misses it and its
    // children and finds just the lobby.
    GameObject* tag = Panel("tagPk", root(), {540, 960}, {300, 300})->gameObject();
    tag->tag = "UiPk";
    GameObject* label = Panel("label", tag->transform(), {150, 150}, {100, 100})->gameObject();
    label->GetComponent<Image>()->raycastTarget = false;  // drawn, never hit
    // Centred in its parent and drawn after it, so it comes first in the list. The label at the
    // same spot is missing because it is no raycast target.
    Panel("ring", tag->transform(), {150, 150}, {200, 200});

    EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"ring:Untagged", "tagPk:UiPk", "UiMainLobby:UiLobby"}));
    EXPECT_EQ(HitNames({540, 1200}), (std::vector<std::string>{"UiMainLobby:UiLobby"}));
    EXPECT_TRUE(HitNames({-5, 960}).empty());  // off the screen
}

// ---------------------------------------------------------------- pointer events

TEST_F(UiTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Button* a = MakeButton("A", root(), {300, 300});
    MakeButton("B", root(), {800, 300});
    // Pressing A and releasing over B clicks neither, and the reverse gives nothing either. The
    // release still clears A's pressed state, though the pointer is no longer over it.
    events().Pointer(PointerAction::Down, {300, 300});
    EXPECT_TRUE(a->isPressed());
    events().Pointer(PointerAction::Up, {800, 300});
    EXPECT_FALSE(a->isPressed());
    events().Pointer(PointerAction::Down, {800, 300});
    events().Pointer(PointerAction::Up, {300, 300});
    EXPECT_TRUE(trace.Take().empty());

    events().Pointer(PointerAction::Down, {300, 300});
    // A small move that stays on A keeps the click, as nothing in A's parent chain takes drags.
    events().Pointer(PointerAction::Move, {305, 290});
    events().Pointer(PointerAction::Up, {305, 290});
    EXPECT_EQ(trace.Take(), (Calls{"A.onClick"}));
}

TEST_F(UiTest, EventsGoToTheFirstHandlerUpTheParentChain) {
    // The card has no image, so the icon is what gets hit. The icon has no handlers, and the
    // events climb to the card's probe.
    RectTransform* card = Box("card", root(), {540, 960}, {400, 400});
    card->gameObject()->AddComponent<PointerProbe>(trace);
    Panel("icon", card->transform(), {200, 200}, {100, 100});  // a plain image inside the card
    events().Pointer(PointerAction::Down, {540, 960});
    events().Pointer(PointerAction::Up, {540, 960});
    EXPECT_EQ(trace.Take(), (Calls{"card.down", "card.up", "card.click"}));
    events().Pointer(PointerAction::Down, {100, 100});  // nothing there
    events().Pointer(PointerAction::Up, {100, 100});
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(UiTest, DragStartsPastTheThresholdAndCancelsTheClickOfAnotherHandler) {
    GameObject* stage = Panel("stage", root())->gameObject();
    stage->AddComponent<DragProbe>(trace);
    // The button takes the press and the stage behind it takes the drag, so the two belong to
    // different objects and the click can be cancelled.
    MakeButton("cell", stage->transform(), {540, 960});

    events().Pointer(PointerAction::Down, {540, 960});
    events().Pointer(PointerAction::Move, {545, 960});  // within 10 px: no drag yet
    EXPECT_TRUE(trace.Take().empty());
    events().Pointer(PointerAction::Move, {560, 960});
    events().Pointer(PointerAction::Move, {600, 960});
    events().Pointer(PointerAction::Up, {600, 960});
    // Deltas count from the previous pointer position: 560 - 545 = 15, then 600 - 560 = 40. The
    // first 5 px, moved before the drag began, are not reported. There is no "cell.onClick"
    // because the drag took over the press.
    EXPECT_EQ(trace.Take(), (Calls{"begin", "drag 15", "drag 40", "end"}));

    // A handler that takes both the press and the drag keeps its click.
    RectTransform* knob = Box("knob", root(), {200, 200}, {100, 100});
    knob->gameObject()->AddComponent<Image>();
    auto* probe = knob->gameObject()->AddComponent<PointerProbe>(trace);
    events().Pointer(PointerAction::Down, {200, 200});
    // Moves well past the threshold in one step but ends inside the knob, which spans 150 to 250
    // on both axes, so the release can still count as a click.
    events().Pointer(PointerAction::Move, {230, 190});
    events().Pointer(PointerAction::Up, {230, 190});
    // The order is part of the check: up and click come before the end of the drag.
    EXPECT_EQ(trace.Take(), (Calls{"knob.down", "knob.begin", "knob.drag", "knob.up", "knob.click", "knob.end"}));
    // The whole distance from (200, 200) to (230, 190).
    EXPECT_EQ(probe->dragged, Vector2(30, -10));
}

TEST_F(UiTest, AThrowingClickListenerIsLoggedAndTheUiGoesOn) {
    Button* button = MakeButton("btnBoom", root(), {540, 300});
    // Removes the recording listener from MakeButton, so an empty trace below shows that no
    // listener recorded anything.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button->onClick.AddListener([this] { trace.Add("after"); });
    Tap({540, 300});
    EXPECT_TRUE(Logged(LogType::Error, "boom in a UI event handler of 'btnBoom'"));
    EXPECT_TRUE(trace.Take().empty());  // the throw ends the listener list, as the original's did
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { trace.Add("again"); });
    // The same button must work on the next tap: the exception was caught and logged and left no
    // press hanging.
    Tap({540, 300});
    EXPECT_EQ(trace.Take(), (Calls{"again"}));
}

TEST_F(UiTest, InputFieldEndsItsEditWhenLeftAndKeepsItsLimit) {
    RectTransform* rect = Box("inputName", root(), {540, 960}, {400, 80});
    rect->gameObject()->AddComponent<Image>();
    auto* field = rect->gameObject()->AddComponent<InputField>();
    Text* shown = Box("Text", rect->transform(), {200, 40}, {400, 80})->gameObject()->AddComponent<Text>();
    field->textComponent = shown;
    field->characterLimit = 5;
    field->onEndEdit.AddListener([this](const std::string& text) { trace.Add("end:" + text); });

    // Six characters but seven bytes in UTF-8. Cutting at five bytes would give "Zoé1" instead of
    // the expected "Zoé12".
    field->SetText("Zoé123");  // counted in characters, not bytes
    EXPECT_EQ(field->text(), "Zoé12");
    EXPECT_EQ(shown->text, "Zoé12");
    EXPECT_TRUE(trace.Take().empty());  // setting the text is no end of an edit

    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    // Changing the text while the field has focus reports nothing yet; the listener gets the
    // latest text once the focus is lost.
    field->SetText("Bo");
    Tap({100, 100});  // a press elsewhere leaves the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(trace.Take(), (Calls{"end:Bo"}));

    field->ActivateInputField();
    field->SetText("");
    field->DeactivateInputField();
    // The second call finds no edit in progress and must stay silent, so one "end:" is expected.
    // An empty text is still reported.
    field->DeactivateInputField();
    EXPECT_EQ(trace.Take(), (Calls{"end:"}));
}

TEST_F(UiTest, ScrollViewDragMovesItsContentWithinTheViewport) {
    RectTransform* view = Box("viewport", root(), {540, 960}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("content", view->transform(), {200, 200}, {400, 1200});
    // The pivot is moved to the top edge before the position is set, so the position means the
    // content's top. It can run from 400, at the start, to 1200, at the end: content height 1200
    // less viewport height 400 leaves 800 to scroll.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({200, 400});  // its top at the viewport's top
    scroll->content = content;
    scroll->horizontal = false;
    Button* first = MakeButton("item0", content->transform(), {200, 1100});
    Button* last = MakeButton("item9", content->transform(), {200, 100});
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](Vector2 position) { reported.push_back(position.y); });

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_TRUE(events().Hit(*first->gameObject()).reachable());
    // item9 is 1100 below the content's top, at screen y 60. That is still on the screen, so the
    // mask is what hides it.
    EXPECT_EQ(events().Hit(*last->gameObject()).reason, "'item9' is hidden: outside the mask of 'viewport'");

    events().Pointer(PointerAction::Down, {540, 1060});  // on item0
    events().Pointer(PointerAction::Move, {600, 1460});  // up by 400; sideways is locked
    events().Pointer(PointerAction::Up, {600, 1460});
    // The content follows the pointer up from 400 to 800, half of the 800 range, so the normalized
    // position falls from 1 to 0.5. The x part of the move is dropped because horizontal is off.
    EXPECT_EQ(content->anchoredPosition(), Vector2(200, 800));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_TRUE(trace.Take().empty());  // the drag took the press: no click on the item

    events().Pointer(PointerAction::Down, {540, 900});
    events().Pointer(PointerAction::Move, {540, 2000});  // far past the end: held at the bottom
    events().Pointer(PointerAction::Up, {540, 2000});
    // The 1100 px drag would bring the content to 1900, but it is held at 1200. item9 is then at
    // screen y 860, inside the viewport.
    EXPECT_EQ(content->anchoredPosition(), Vector2(200, 1200));
    EXPECT_TRUE(events().Hit(*last->gameObject()).reachable());

    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(content->anchoredPosition(), Vector2(200, 400));
    // One report for each of the two drags, which have a single move each, and one for the
    // position set from code. An ASSERT, because the lines below index the vector.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[0], 0.5f, 1e-5f);
    EXPECT_NEAR(reported[1], 0.0f, 1e-5f);
    EXPECT_NEAR(reported[2], 1.0f, 1e-5f);
}

// A 400 x 400 paged view at the screen's centre with `pages` pages, and its dots.
struct PagedFixture {
    PagedScrollView* view = nullptr;
    RectTransform* content = nullptr;
    PageDots* dots = nullptr;
    std::vector<int> reported;
};

// What differs between the two scroll directions, so the same tests can run for both.
struct PagedCase {
    PagedScrollView::Axis axis;
    Vector2 forward;     // a drag of one page that brings the next page in, in screen pixels
    Vector2 pageOffset;  // where page 1 sits relative to page 0
};

class PagedScrollViewTest : public UiTest, public ::testing::WithParamInterface<PagedCase> {
protected:
    PagedFixture Make(int pages) {
        PagedFixture made;
        RectTransform* port = Box("viewport", root(), {540, 960}, {400, 400});
        port->gameObject()->AddComponent<Image>();
        port->gameObject()->AddComponent<Mask>();
        made.view = port->gameObject()->AddComponent<PagedScrollView>();
        made.view->axis = GetParam().axis;
        // The position and size here are placeholders, as are those of the pages below; Layout is
        // what makes each page fill the viewport. Object names count from 1 while page indexes
        // count from 0, so "Page_2" is page 1.
        made.content = Box("content", port->transform(), {0, 0}, {10, 10});
        made.view->content = made.content;
        for (int i = 0; i < pages; ++i) MakeButton("Page_" + std::to_string(i + 1), made.content->transform(), {0, 0});
        made.dots = Box("dots", root(), {540, 500}, {400, 40})->gameObject()->AddComponent<PageDots>();
        made.dots->currentSprite = Sprite{"dotOn"};
        made.dots->otherSprite = Sprite{"dotOff"};
        // More dots than the tests have pages, so the dots left over have to be switched off.
        for (int i = 0; i < 5; ++i)
            made.dots->dots.push_back(Box("dot" + std::to_string(i), made.dots->transform(), {0, 0}, {20, 20})
                                          ->gameObject()->AddComponent<Image>());
        made.view->Layout();
        made.dots->Follow(*made.view);
        made.view->onPageChanged.AddListener([reported = &made.reported](int page) { reported->push_back(page); });
        return made;
    }

    // Makes the whole drag in a single move and releases at the same spot, so the view sees the
    // full distance at once. By default it starts at the viewport's centre.
    void Drag(Vector2 by, Vector2 from = {540, 960}) {
        events().Pointer(PointerAction::Down, from);
        events().Pointer(PointerAction::Move, from + by);
        events().Pointer(PointerAction::Up, from + by);
    }

    static int ActiveDots(const PageDots& dots) {
        int shown = 0;
        // Looks at each dot's own active flag, which is what decides whether it shows for the
        // current page count.
        for (const auto& dot : dots.dots) shown += dot->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_P(PagedScrollViewTest, PagesLineUpAndDragsSnapToAPage) {
    PagedFixture paged = Make(3);
    const PagedCase& axis = GetParam();
    EXPECT_EQ(paged.view->pageCount(), 3);
    EXPECT_EQ(paged.view->currentPage(), 0);
    EXPECT_EQ(ActiveDots(*paged.dots), 3);
    EXPECT_EQ(paged.dots->shownPage(), 0);
    // Page 0 fills the viewport; page 1 sits one page further along the axis, hidden by the mask.
    ExpectRect(ScreenRectOf(*RectTransform::Of(*GameObject::Find("Page_1"))), Rect(340, 760, 400, 400));
    // The neighbour touches page 0: its corner is at (740, 760) when horizontal and (340, 360)
    // when vertical, right of or below the viewport.
    ExpectRect(ScreenRectOf(*RectTransform::Of(*GameObject::Find("Page_2"))),
               Rect(340 + axis.pageOffset.x, 760 + axis.pageOffset.y, 400, 400));
    EXPECT_FALSE(events().Hit(*GameObject::Find("Page_2")).reachable());

    // 40 px of a 400 px page. The page doesn't change, but the view still has to glide back, hence
    // the snapping state.
    Drag(axis.forward * 0.1f);  // too short: back to where it was
    EXPECT_EQ(paged.view->currentPage(), 0);
    EXPECT_TRUE(paged.view->isSnapping());
    Frames(30);
    EXPECT_FALSE(paged.view->isSnapping());
    EXPECT_NEAR(paged.view->scrollPosition(), 0, 1e-4f);

    // 120 px is past the swipe distance, although rounding 0.3 to the nearest page would give page
    // 0.
    Drag(axis.forward * 0.3f);  // a swipe: the next page, though nearer the first
    EXPECT_EQ(paged.view->currentPage(), 1);
    EXPECT_EQ(paged.dots->shownPage(), 1);  // the dots follow at once, before the snap ends
    Frames(5);
    float midway = paged.view->scrollPosition();
    // The snap starts from where the drag let go, at 0.3, and approaches 1 over several frames, so
    // after five it must be strictly between them.
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 1.0f);
    Frames(30);
    EXPECT_NEAR(paged.view->scrollPosition(), 1, 1e-4f);
    EXPECT_TRUE(events().Hit(*GameObject::Find("Page_2")).reachable());

    Drag(axis.forward * 5.0f);  // far past the end: held on the last page
    Frames(30);
    EXPECT_EQ(paged.view->currentPage(), 2);
    EXPECT_NEAR(paged.view->scrollPosition(), 2, 1e-4f);
    // From page 2 this ends at 2 - 1.6 = 0.4, which rounds to page 0. A long drag goes to the
    // nearest page, not just one page back.
    Drag(axis.forward * -1.6f);  // back one and a half pages: the nearest, page 0
    Frames(30);
    EXPECT_EQ(paged.view->currentPage(), 0);
    // One entry per drag. The leading 0 comes from the short drag, so settling back on the same
    // page is reported as well.
    EXPECT_EQ(paged.reported, (std::vector<int>{0, 1, 2, 0}));
}

TEST_P(PagedScrollViewTest, StepsAndJumpsStayWithinThePagesAndRelayoutKeepsThePage) {
    PagedFixture paged = Make(2);
    paged.view->PreviousPage();  // none before the first
    EXPECT_EQ(paged.view->currentPage(), 0);
    paged.view->NextPage();
    paged.view->NextPage();  // none after the last
    EXPECT_EQ(paged.view->currentPage(), 1);
    Frames(30);
    EXPECT_NEAR(paged.view->scrollPosition(), 1, 1e-4f);
    paged.view->GoToPage(0, false);  // a jump needs no frame
    EXPECT_NEAR(paged.view->scrollPosition(), 0, 1e-4f);
    // An index past the end is clamped to the last page, here 1, instead of being ignored; the
    // view was on page 0 before the call.
    paged.view->GoToPage(7, false);
    EXPECT_EQ(paged.view->currentPage(), 1);

    MakeButton("Page_3", paged.content->transform(), {0, 0});
    // A page added under the content is counted once Layout runs again, and the current page keeps
    // its index.
    paged.view->Layout();
    EXPECT_EQ(paged.view->pageCount(), 3);
    EXPECT_EQ(paged.view->currentPage(), 1);
    EXPECT_EQ(ActiveDots(*paged.dots), 3);
    GameObject::Find("Page_2")->SetActive(false);
    GameObject::Find("Page_3")->SetActive(false);
    // Inactive pages are not counted, so one page remains. The current index 1 no longer exists
    // and drops to 0, and the dots and scroll position follow without a frame being run.
    paged.view->Layout();  // the page shown went: the last one left
    EXPECT_EQ(paged.view->currentPage(), 0);
    EXPECT_EQ(ActiveDots(*paged.dots), 1);
    EXPECT_EQ(paged.dots->shownPage(), 0);
    EXPECT_NEAR(paged.view->scrollPosition(), 0, 1e-4f);
}

// The next page lies opposite to the drag: dragging left brings in the page on the right, dragging
// up the one below.
INSTANTIATE_TEST_SUITE_P(Axes, PagedScrollViewTest,
                         ::testing::Values(PagedCase{PagedScrollView::Axis::Horizontal, {-400, 0}, {400, 0}},
                                           PagedCase{PagedScrollView::Axis::Vertical, {0, 400}, {0, -400}}),
                         [](const auto& info) {
                             // Used as the suffix of the test names, so a failure shows the axis.
                             return info.param.axis == PagedScrollView::Axis::Horizontal ? "Horizontal" : "Vertical";
                         });

// ---------------------------------------------------------------- cameras and world space

TEST_F(UiTest, CameraProjectsPointsInFrontOfItOntoTheScreen) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    Camera* camera = object->AddComponent<Camera>();
    // Ten units in front of the plane z = 0 and level with the point looked at, so that point must
    // land on the screen's centre at depth 10.
    object->transform()->SetPosition({0, 10, -10});
    object->transform()->LookAt({0, 10, 0});
    EXPECT_EQ(Camera::main(), camera);

    Vector3 ahead = camera->WorldToScreenPoint({0, 10, 0});
    EXPECT_NEAR(ahead.x, 540, 1e-3f);
    EXPECT_NEAR(ahead.y, 960, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    // Half the vertical field of view up is the top edge; right is +x.
    float top = 10 * std::tan(30 * Mathf::Deg2Rad);
    // At distance 10 the half height is 10 * tan(30°), about 5.77, and the half width is that
    // times 1080 / 1920, about 3.25. This point is therefore the view's top-right corner.
    Vector3 corner = camera->WorldToScreenPoint({top * 1080.0f / 1920.0f, 10 + top, 0});
    EXPECT_NEAR(corner.x, 1080, 1e-2f);
    EXPECT_NEAR(corner.y, 1920, 1e-2f);
    // A negative z marks a point behind the camera, whose x and y are then no use as a screen
    // position.
    EXPECT_LT(camera->WorldToScreenPoint({0, 10, -20}).z, 0);  // behind

    // A point off the centre on both axes, so a swapped axis or a wrong sign would show up in the
    // round trip.
    Ray ray = camera->ScreenPointToRay({810, 480});
    // Solves origin.z + t * direction.z = 0 for the distance t at which the ray meets the plane z
    // = 0.
    Vector3 onPlane = ray.GetPoint((0 - ray.origin.z) / ray.direction.z);
    Vector3 back = camera->WorldToScreenPoint(onPlane);
    EXPECT_NEAR(back.x, 810, 1e-2f);
    EXPECT_NEAR(back.y, 480, 1e-2f);

    // A disabled camera no longer counts as the main one, even though its tag is unchanged.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(UiTest, ScreenPointsMapIntoTurnedAndScaledRectangles) {
    RectTransform* rect = Box("dial", root(), {540, 960}, {200, 100});
    rect->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    rect->SetLocalScale({2, 2, 1});
    Vector2 local;
    // Turned by 90 degrees and doubled, the 200 x 100 dial covers x 440 to 640 and y 760 to 1160,
    // so this point is on its upper edge. The 200 px are divided by the scale, giving 100 local
    // units.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {540, 1160}, nullptr, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);  // 200 px up is the rectangle's local +x edge
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // 200 px to the right is outside the half width of 100, though the rectangle would reach that
    // far if it were not turned.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {740, 960}));
    // 80 px to the right is inside just because of the scale: it is 40 local units, within the
    // half height of 50.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {620, 960}));
}

TEST_F(UiTest, WorldSpaceCanvasesAreHitThroughTheMainCameraBelowScreenSpaceOnes) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 0, -10});
    // The order of 100 is far above the root canvas's 0, so the later check shows that sorting
    // order doesn't lift a world-space canvas over a screen-space one.
    Canvas* world = MakeCanvas("TagCanvas", 100);
    world->renderMode = RenderMode::WorldSpace;
    RectTransform* tagRect = world->GetComponent<RectTransform>();
    // In world units here, not pixels. The tag sits at the origin, straight ahead of the camera,
    // so the screen's centre hits it.
    tagRect->SetSizeDelta({2, 1});
    world->gameObject()->AddComponent<Image>();
    world->gameObject()->tag = "UiPk";

    EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"TagCanvas:UiPk"}));
    Panel("hud", root(), {540, 960}, {100, 100});
    EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"hud:Untagged", "TagCanvas:UiPk"}));
    // The camera still faces +z, so moving it past the origin leaves the tag behind it, and the
    // tag must not be hit through its mirrored projection.
    eye->transform()->SetPosition({0, 0, 10});  // now the tag is behind the camera
    EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"hud:Untagged"}));
}

// ---------------------------------------------------------------- texts and listing

TEST(TextTest, RichTextTagsStayInTheTextAndLeaveThePlainText) {
    // Known tags are removed whatever their letter case, and <br> turns into a line break. Unknown
    // tags, unclosed ones and bare comparison signs are ordinary text and stay.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#00C1FF>Bob</color> has declined your challenge letter.", "Bob has declined your challenge letter."},
        {"<color=red>Max</color> has been defeated", "Max has been defeated"},
        {"<b>HIGH</b><br><size=40>SCORE</size>", "HIGH\nSCORE"},
        {"<COLOR=\"yellow\">x</COLOR>", "x"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<3 <unknown>tag</unknown>", "<3 <unknown>tag</unknown>"},
        {"open <b", "open <b"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Text::StripRichText(text), plain) << text;
}

TEST_F(UiTest, ListingShowsWhatIsVisibleInDrawOrder) {
    GameObject* top = Panel("UiTop", root())->gameObject();
    Text* gold = Box("txtGold", top->transform(), {200, 1850}, {300, 60})->gameObject()->AddComponent<Text>();
    // The listing gives the text without its tags, "1.5K", and for a button the text of the label
    // inside it.
    gold->text = "<color=#FFD700>1.5K</color>";
    Button* settings = MakeButton("btnSetting", top->transform(), {1000, 1850}, {100, 100});
    Box("Text", settings->transform(), {50, 50}, {100, 100})->gameObject()->AddComponent<Text>()->text = "<b>SET</b>";
    // Fills the screen over UiTop. Elements below it are still listed, since covering doesn't
    // count as hiding, but none of them is marked as reachable.
    GameObject* shop = Panel("ShopCharacter", root())->gameObject();
    MakeButton("btnClose", shop->transform(), {540, 200})->interactable = false;
    // Inactive, so it must be missing from the list, as must the text faded to alpha 0 below.
    // btnClose is listed although it isn't interactable, without the "on" mark.
    MakeButton("btnHidden", shop->transform(), {540, 400})->gameObject()->SetActive(false);
    Box("txtFaded", shop->transform(), {540, 600}, {200, 50})->gameObject()->AddComponent<Text>();
    shop->transform()->Find("txtFaded")->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;

    std::vector<std::string> seen;
    for (const UiElement& e : UiListing::Visible()) {
        std::string kind = e.kind == UiElementKind::Text ? "text" : "button";
        // Flattens each element into one string, so a single comparison checks kind, path, text,
        // both flags and the order.
        seen.push_back(kind + " " + e.path + " '" + e.text + "'" + (e.interactable ? " on" : "") +
                       (e.reachable ? " reach" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "text Canvas/UiTop/txtGold '1.5K'",
                        "button Canvas/UiTop/btnSetting 'SET' on",  // covered by the shop
                        "text Canvas/UiTop/btnSetting/Text 'SET'",
                        "button Canvas/ShopCharacter/btnClose ''",
                    }));
    // Given an object, the listing is limited to what is under it: the gold text, the settings
    // button and its label. The ASSERT guards the index below.
    ASSERT_EQ(UiListing::Visible(top).size(), 3u);
    // The text's centre (200, 1850) less half its 300 x 60 size gives the corner (50, 1820).
    ExpectRect(UiListing::Visible(top)[0].screenRect, {50, 1820, 300, 60});
}

}  // namespace
