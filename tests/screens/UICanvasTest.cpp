/*
 * Checks how a canvas screen opens, comes to the front, closes and goes away, using small screens
 * built under the fixture's canvas. Each screen's open and close callbacks add a line to a shared
 * list, so a test can compare which callbacks ran and in what order. Stacking is read from the
 * order of the canvas's children, where the last child is in front. The popup test wires a
 * background button by hand and relies on its screen being inactive until the first Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "screens/UICanvas.h"
#include "screens/UICanvasPopup.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

class UICanvasTest : public ScreenTest {
protected:
    // A hidden screen under the canvas that counts its callbacks.
    UICanvas* Screen(const std::string& name) {
        engine::GameObject* object = Element(name);
        auto* screen = object->AddComponent<UICanvas>();
        // The name is captured by value because the callback runs long after this function has
        // returned.
        screen->ActionOpen = [this, name] { calls.push_back(name + ".open"); };
        screen->ActionClose = [this, name, object] {
            // Notes whether the object is still active when the callback runs, which pins the
            // order: the close callback comes before the screen is deactivated or destroyed.
            calls.push_back(name + ".close" + (object->activeSelf() ? "(active)" : "(inactive)"));
        };
        object->SetActive(false);
        return screen;
    }
    static std::vector<std::string> Order(engine::GameObject* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->transform()->childCount(); ++i) names.push_back(parent->transform()->GetChild(i)->name());
        return names;
    }

    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(UICanvasTest, OpeningBringsToFrontAndAShownScreenOnlyMoves) {
    UICanvas* a = Screen("A");
    UICanvas* b = Screen("B");
    Screen("C");
    a->Show(true, true);
    EXPECT_EQ(Order(canvas), (Names{"B", "C", "A"}));
    b->Show(true, true);
    EXPECT_EQ(Order(canvas), (Names{"C", "A", "B"}));
    a->Show(true, false);  // already shown: to the front, nothing else
    EXPECT_EQ(Order(canvas), (Names{"C", "B", "A"}));
    EXPECT_EQ(calls, (Names{"A.open", "B.open"}));
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(a->gameObject()->activeSelf());

    // With the flag off, Show leaves the stacking alone: the order stays C, B, A, where the flag
    // would have given C, A, B.
    b->isAutoSetSortingLayer = false;
    b->Show(true, true);
    EXPECT_EQ(Order(canvas), (Names{"C", "B", "A"}));
}

TEST_F(UICanvasTest, ClosingFollowsTheFlags) {
    struct Case {
        const char* what;
        bool disable, destroy;
        bool destroyed;
    };
    // Destruction happens only with destroy set and disable clear. Every other combination keeps
    // the object and deactivates it.
    const Case cases[] = {
        {"disable", true, false, false},
        {"destroy", false, true, true},
        {"both set: deactivated", true, true, false},
        {"neither: deactivated", false, false, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        UICanvas* screen = Screen(c.what);
        screen->isDisableWhenClosed = c.disable;
        screen->isDestroyWhenClosed = c.destroy;
        // This reference reads as empty once the object is destroyed. The raw screen pointer must
        // not be used after that, which is why it is read only in the branch where the object
        // survives.
        engine::Ref<engine::GameObject> object(screen->gameObject());
        screen->Show(true, true);
        screen->OnBackPressed();
        // Gives a destroyed object a frame to go away before the reference is tested.
        Frames(1);
        EXPECT_EQ(calls, (Names{std::string(c.what) + ".open", std::string(c.what) + ".close(active)"})) << c.what;
        if (c.destroyed) {
            EXPECT_FALSE(object) << c.what;
        } else {
            ASSERT_TRUE(object) << c.what;
            EXPECT_FALSE(object->activeSelf()) << c.what;
            EXPECT_FALSE(screen->IsShow()) << c.what;
        }
    }
}

TEST_F(UICanvasTest, AnActiveScreenNeverOpenedCountsAsHidden) {
    UICanvas* screen = Screen("A");
    screen->gameObject()->SetActive(true);
    // Shown state is kept apart from the object's active flag. Closing a screen that was never
    // opened does nothing, and the next Show still counts as a first opening.
    screen->Show(false, true);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(calls.empty());
    screen->Show(true, true);
    EXPECT_EQ(calls, (Names{"A.open"}));
}

TEST_F(UICanvasTest, PopupClosesOnItsBackground) {
    engine::GameObject* object = Element("Popup");
    engine::GameObject* background = Element("btnBG", object);
    auto* button = background->AddComponent<engine::Button>();
    object->SetActive(false);  // as a scene holds it: the creation hook runs on first activation
    // Added while the object is inactive, so btnBG can be set before the creation hook reads it.
    auto* popup = object->AddComponent<UICanvasPopup>();
    popup->btnBG = button;
    popup->Show(true, true);  // first activation: the creation hook binds the background
    ASSERT_TRUE(object->activeSelf());
    button->onClick.Invoke();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game::screens_test
