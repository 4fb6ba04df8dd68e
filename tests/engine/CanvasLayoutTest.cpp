// The frame's layout: after each frame the transforms match the rectangles, whatever changed
// since the last one, and queries made between frames see the objects as they stand.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using namespace enginetest;
using namespace engine;

// The members are public because the step table's lambdas reach them through a plain
// CanvasLayoutTest reference, which protected access would not allow from the test's derived
// class.
class CanvasLayoutTest : public EngineTest {
public:
    CanvasLayoutTest() {
        GameObject* object = GameObject::Create("Canvas");
        RectTransform::Of(*object);
        canvas = object->AddComponent<Canvas>();
        scaler = object->AddComponent<CanvasScaler>();
        // On the 1080 x 1920 screen the corner's centre is (1080 - 50, 1920 - 50) = (1030, 1870).
        // Its lower left is then (980, 1820), and the inner element, anchored there, has its
        // centre at (990, 1830).
        corner = Element("corner", canvas->transform(), {1, 1}, {-50, -50});
        inner = Element("inner", corner->transform(), {0, 0}, {10, 10});
        EventSystem::current();
        Frames(3);
    }

    // A 100 x 100 element anchored at `anchor` of its parent, its centre `offset` from there.
    static RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset) {
        RectTransform* rect = RectTransform::Of(*GameObject::Create(name, parent));
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(offset);
        return rect;
    }

    static void ExpectAt(const Transform& t, Vector2 expected) {
        EXPECT_NEAR(t.position().x, expected.x, 1e-3f);
        EXPECT_NEAR(t.position().y, expected.y, 1e-3f);
    }

    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* inner = nullptr;
};

TEST_F(CanvasLayoutTest, EachFrameLaysTheCanvasOutAgainAfterAnyChange) {
    ExpectAt(*corner->transform(), {1030, 1870});
    ExpectAt(*inner->transform(), {990, 1830});
    struct Step {
        const char* label;
        void (*change)(CanvasLayoutTest&);
        Vector2 corner, inner;  // world positions after the next frame
    };
    // The steps build on each other. Turned to 1920 x 1080 with a factor of 2, the corner sits 100
    // in from the edges at (1820, 980). Moving or scaling the canvas itself changes nothing,
    // because the next layout puts it back. The child moved to (-20, -20) keeps that place as an
    // offset of 30 from the parent's lower left, so when the parent grows to 200 it follows that
    // corner: 1820 - 200 + 60 = 1680.
    const Step steps[] = {
        {"nothing", [](CanvasLayoutTest&) {}, {1030, 1870}, {990, 1830}},
        {"the screen turns", [](CanvasLayoutTest&) { Screen::SetResolution(1920, 1080); }, {1870, 1030}, {1830, 990}},
        {"the scaler's factor is set", [](CanvasLayoutTest& t) { t.scaler->scaleFactor = 2; }, {1820, 980}, {1740, 900}},
        {"the canvas is moved off the screen",
         [](CanvasLayoutTest& t) { t.canvas->transform()->SetPosition({0, 0, 0}); }, {1820, 980}, {1740, 900}},
        {"the canvas is scaled", [](CanvasLayoutTest& t) { t.canvas->transform()->SetLocalScale({1, 1, 1}); },
         {1820, 980}, {1740, 900}},
        {"a child is moved directly",
         [](CanvasLayoutTest& t) { t.inner->transform()->SetLocalPosition({-20, -20, 0}); }, {1820, 980}, {1780, 940}},
        {"the parent grows", [](CanvasLayoutTest& t) { t.corner->SetSizeDelta({200, 200}); }, {1820, 980}, {1680, 840}},
        {"the scaler is switched off", [](CanvasLayoutTest& t) { t.scaler->SetEnabled(false); }, {1870, 1030}, {1800, 960}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change(*this);
        Frames(1);
        ExpectAt(*corner->transform(), step.corner);
        ExpectAt(*inner->transform(), step.inner);
        // Two more frames without a change catch a layout that drifts or applies the same
        // correction again.
        Frames(2);  // and stays there
        ExpectAt(*corner->transform(), step.corner);
        ExpectAt(*inner->transform(), step.inner);
    }
}

// The holder's moves must not reach the canvas: its centre stays at half of 1080 x 1920, and its
// children stay with it.
TEST_F(CanvasLayoutTest, ACanvasUnderAMovingObjectStaysOnTheScreen) {
    GameObject* holder = GameObject::Create("holder");
    canvas->transform()->SetParent(holder->transform());
    for (float x : {100.0f, -300.0f}) {
        holder->transform()->SetPosition({x, 50, 0});
        Frames(1);
        ExpectAt(*canvas->transform(), {540, 960});
        ExpectAt(*corner->transform(), {1030, 1870});
    }
}

TEST_F(CanvasLayoutTest, QueriesBetweenFramesSeeTheObjectsAsTheyStand) {
    // Asks afresh on each call, at the corner's centre, and lists the names in the order the hits
    // come back, front-most first. No frame runs in this test after the fixture's own, so a result
    // kept from the last layout would show up as a wrong list.
    auto names = [] {
        std::vector<std::string> hit;
        for (const RaycastResult& result : EventSystem::current().RaycastAll({1030, 1870})) hit.push_back(result.gameObject->name);
        return hit;
    };
    EXPECT_TRUE(names().empty()) << "nothing there takes taps yet";
    corner->gameObject()->AddComponent<Image>();
    EXPECT_EQ(names(), (std::vector<std::string>{"corner"}));
    // Same place and size as the corner but a later sibling, so it lies on top and comes first.
    GameObject* cover = Element("cover", canvas->transform(), {1, 1}, {-50, -50})->gameObject();
    cover->AddComponent<Image>();
    EXPECT_EQ(names(), (std::vector<std::string>{"cover", "corner"}));
    // Local zero is the canvas centre, (540, 960). The cover is 100 wide, so it no longer reaches
    // the tapped point and the corner is alone there.
    cover->transform()->SetLocalPosition({0, 0, 0});  // moved away directly, before any frame
    EXPECT_EQ(names(), (std::vector<std::string>{"corner"}));
    // The inner element has no Image, so with the corner inactive nothing at this point takes the
    // tap.
    corner->gameObject()->SetActive(false);
    EXPECT_TRUE(names().empty());
    const TapCheck check = EventSystem::current().Hit(*cover);
    EXPECT_TRUE(check.reachable()) << check.reason;
    EXPECT_EQ(check.point, Vector2(540, 960)) << "a tap lands where it was moved";
}

}  // namespace
