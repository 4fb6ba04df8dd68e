/*
 * Checks how a script sees and drives the user interface: taps, presses, raw touches, the numbered
 * listing, dumps and expect lines. Most tests build a small scene by hand in this process, send
 * script lines through a script host, and read the outcome from its output and error streams and
 * from a string that collects clicks. A derived fixture adds the game's master canvas and wallet
 * to that setup. The last test runs the whole program instead, with a wallet set through prefs,
 * and looks only at its exit code and printed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/scenes/MasterCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/PlayerDataManager.h"
#include "framework/Profile.h"
#include "screens/UiController.h"
#include "tests/e2e/GymgameRun.h"
#include "tests/e2e/ScriptHost.h"

namespace {
using testing::HasSubstr;
using testing::Not;

// A game host with no scene loaded, a screen canvas to build on and a prompt to type at.
class FrontEndTest : public ::testing::Test {
protected:
    // The running test's name goes into the name of its save folder. The canvas is made in the
    // body because script, and the game host within it, are complete by then.
    FrontEndTest() : script(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*canvas);
    }

    // `at` is an offset from the middle of a full-screen parent, so {0, 0} is the screen's centre.
    // The Image alone is enough to make the box cover a button drawn before it.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
        auto* rect = engine::RectTransform::Of(*object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        return object;
    }
    // A button that counts its clicks, with a label.
    engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 at, const std::string& label = "") {
        // Buttons are 200 by 100, so the tests that stack them 200 or more apart leave a gap and
        // no button covers another.
        engine::GameObject* object = Box(name, parent, at, {200, 100});
        auto* button = object->AddComponent<engine::Button>();
        // The name is captured by value because the parameter is gone when the click comes. Each
        // click appends the name and a space, so the string shows order as well as number: "btnC
        // btnA ".
        button->onClick.AddListener([this, name] { clicks += name + " "; });
        if (!label.empty()) {
            // The label's own name is "txt" plus the button's name, which is the key an expect
            // line uses: btnOk's label is texts.txtbtnOk.
            engine::GameObject* text = engine::GameObject::Create("txt" + name, object->transform());
            engine::RectTransform::Of(*text);
            text->AddComponent<engine::Text>()->text = label;
        }
        return button;
    }
    // Anchors in opposite corners with no extra size stretch the panel over its whole parent. It
    // has no Image, so it blocks nothing: a button on an earlier panel can still be tapped when a
    // later panel lies over it.
    engine::GameObject* Panel(const std::string& name) {
        engine::GameObject* panel = engine::GameObject::Create(name, canvas->transform());
        auto* rect = engine::RectTransform::Of(*panel);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return panel;
    }

    app::CommandResult Run(const std::string& lines) { return script.Run(lines); }
    int line() const { return script.linesRun(); }

    // The references below bind to members of script, so it must stay declared before them.
    e2e::ScriptHost script;
    app::GameHost& host = script.host;
    std::ostringstream& out = script.out;
    std::ostringstream& err = script.err;
    engine::GameObject* canvas = nullptr;
    std::string clicks;
};

TEST_F(FrontEndTest, TapsReachOnlyVisibleInteractableUncoveredButtons) {
    // Measured up from the centre, Cover spans -350 to -50 and hides all of btnUnder (-250 to
    // -150). It only meets the lower edge of btnGrey (-50 to 50), so that one is refused for being
    // greyed and not for being covered.
    engine::GameObject* panel = Panel("Panel");
    Button("btnOpen", panel, {0, 400});
    Button("btnHidden", panel, {0, 200})->gameObject()->SetActive(false);
    Button("btnGrey", panel, {0, 0})->interactable = false;
    Button("btnUnder", panel, {0, -200});
    Box("Cover", panel, {0, -200}, {400, 300});  // later sibling: drawn over btnUnder

    struct Case {
        const char* target;
        const char* failure;  // empty: the tap lands
    };
    // A target may be a bare name or a path. With a path the parent has to match too:
    // Other/btnOpen finds nothing although a btnOpen exists.
    const Case cases[] = {
        {"btnOpen", ""},
        {"Panel/btnOpen", ""},
        {"btnHidden", "'btnHidden' is inactive"},
        {"btnGrey", "'btnGrey' is not interactable"},
        {"btnUnder", "'btnUnder' is covered by 'Cover'"},
        {"btnMissing", "no object named 'btnMissing'"},
        {"Other/btnOpen", "no object named 'Other/btnOpen'"},
    };
    for (const Case& c : cases) {
        // Clicks and errors pile up across Run calls, so both are emptied or one case would pass
        // on the text of another.
        clicks.clear();
        err.str("");
        const int at = line() + 1;
        const app::CommandResult result = Run(std::string("tap ") + c.target);
        if (*c.failure == '\0') {
            EXPECT_EQ(result, app::CommandResult::Ok) << c.target << ": " << err.str();
            // Both landing cases reach the same button, so the path form also records plain
            // btnOpen.
            EXPECT_EQ(clicks, "btnOpen ") << c.target;
        } else {
            EXPECT_EQ(result, app::CommandResult::Error) << c.target;
            EXPECT_THAT(err.str(), HasSubstr("line " + std::to_string(at) + ": tap " + c.target)) << c.target;
            EXPECT_THAT(err.str(), HasSubstr(c.failure)) << c.target;
            EXPECT_EQ(clicks, "") << c.target;
        }
    }
}

TEST_F(FrontEndTest, UiListsScreensInDrawOrderAndTapsTakeItsNumbers) {
    engine::GameObject* back = Panel("Back");
    Button("btnA", back, {0, 400}, "Alpha");
    // A text that is not part of a button is listed without a number, and its line break is
    // printed as \n so that it stays on one row.
    engine::GameObject* title = Box("txtTitle", back, {0, 600}, {300, 80});
    title->AddComponent<engine::Text>()->text = "Hello\nthere";
    engine::GameObject* front = Panel("Front");
    // A greyed button still takes a number, so btnC after it is 3 and not 2.
    Button("btnB", front, {0, 0})->interactable = false;
    Button("btnC", front, {0, -400}, "Gamma");

    ASSERT_EQ(Run("ui"), app::CommandResult::Ok);
    EXPECT_EQ(out.str(),
              "== Back\n"
              "   [1] btnA \"Alpha\"\n"
              "   txtTitle \"Hello\\nthere\"\n"
              "== Front\n"
              "   [2] btnB (greyed)\n"
              "   [3] btnC \"Gamma\"\n");
    EXPECT_EQ(Run("tap 3\ntap 1"), app::CommandResult::Ok);
    EXPECT_EQ(clicks, "btnC btnA ");
    // The two refused taps need a Run each, because the first error would end the script before
    // the second tap.
    EXPECT_EQ(Run("tap 2"), app::CommandResult::Error);
    EXPECT_EQ(Run("tap 4"), app::CommandResult::Error);
    EXPECT_THAT(err.str(), HasSubstr("has no button 4 (it has 3)"));
}

TEST_F(FrontEndTest, PressReleaseHoldAndTouchGoThroughTheEventSystem) {
    engine::GameObject* panel = Panel("Panel");
    engine::Button* button = Button("btnHold", panel, {0, 0});
    // Pressing alone marks the button as pressed without a click; the click comes with the
    // release.
    ASSERT_EQ(Run("press btnHold"), app::CommandResult::Ok);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, "");
    ASSERT_EQ(Run("release btnHold"), app::CommandResult::Ok);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, "btnHold ");

    // The hold moves the game clock by its half second plus one frame. The tolerance takes up the
    // rounding of summed frame times.
    const double before = engine::Runtime::Get().clock.time;
    ASSERT_EQ(Run("hold btnHold 0.5"), app::CommandResult::Ok);
    EXPECT_NEAR(engine::Runtime::Get().clock.time - before, 0.5 + host.frameSeconds(), 1e-6);
    EXPECT_EQ(clicks, "btnHold btnHold ");

    // The canvas is the screen: the button sits at its centre.
    ASSERT_EQ(Run("touch down 540 960\ntouch move 545 960\ntouch up"), app::CommandResult::Ok);
    // The touch starts at 540 960 and moves 5 to the side, well within the half width of 100, so
    // lifting the finger still counts as a click.
    EXPECT_EQ(clicks, "btnHold btnHold btnHold ");
    // A word that touch does not know and a time that is not a number are errors, so a mistyped
    // script stops instead of carrying on.
    EXPECT_EQ(Run("touch sideways"), app::CommandResult::Error);
    EXPECT_EQ(Run("hold btnHold soon"), app::CommandResult::Error);
}

TEST_F(FrontEndTest, DumpHoldsScreensButtonsTextsAndWallet) {
    engine::GameObject* panel = Panel("Panel");
    Button("btnOk", panel, {0, 0}, "OK");
    Button("btnOk", Panel("Other"), {0, 300});  // a second name: keyed by path
    // No PlayerDataManager has been created in this scene, and the wallet prints as null.
    ASSERT_EQ(Run("dump wallet"), app::CommandResult::Ok);
    EXPECT_THAT(out.str(), HasSubstr("null"));
    // The plain key btnOk belongs to the button built first, the one on Panel. The second has no
    // label, so txtbtnOk can only be the first one's.
    ASSERT_EQ(Run("expect buttons.btnOk.number == 1\n"
                  "expect buttons.btnOk.text == OK\n"
                  "expect buttons.btnOk.screen == Panel\n"
                  "expect buttons.Canvas/Other/btnOk.interactable == true\n"
                  "expect texts.txtbtnOk == OK\n"
                  "expect screens.Panel.visible == true"),
              app::CommandResult::Ok)
        << err.str();
}

// A text that shows saved bytes which are not UTF-8 (a name, say) prints with U+FFFD in the dump.
TEST_F(FrontEndTest, TextsThatAreNotUtf8StopNoDumpListingOrExpect) {
    engine::GameObject* name = Box("txtName", Panel("Panel"), {0, 0}, {300, 80});
    // Byte E9 followed by a space is an unfinished UTF-8 sequence, and FF never occurs in UTF-8.
    // Each is replaced by U+FFFD, whose three bytes are EF BF BD.
    name->AddComponent<engine::Text>()->text = "caf\xe9 \xff";
    // The last line carries the same raw bytes in its expected value and has to match the text
    // even so.
    ASSERT_EQ(Run("dump texts\n"
                  "dump\n"
                  "ui\n"
                  "expect texts ~ caf\n"
                  "expect texts.txtName == \"caf\xe9 \xff\""),
              app::CommandResult::Ok)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("\"txtName\": \"caf\xEF\xBF\xBD \xEF\xBF\xBD\""));
}

// The master canvas with the wallet: the registry opens and closes a popup, and the bar follows
// the wallet, as a script sees them.
class MasterCanvasTest : public FrontEndTest {
protected:
    // SetUp runs after the base constructor, so the host and its bare canvas exist already; the
    // wallet's manager and the master canvas are added in one build scope.
    void SetUp() override {
        engine::Runtime::BuildScope scope;
        engine::GameObject::Create("PlayerDataManager")->AddComponent<game::PlayerDataManager>();
        registry = game::BuildMasterCanvas();
    }
    game::UiController* registry = nullptr;
};

TEST_F(MasterCanvasTest, RegistryPopupAndCurrencyBarAsAScriptSeesThem) {
    ASSERT_EQ(Run("frames 1\n"
                  "expect texts.txtGold == 0\n"
                  "expect texts.txtGem == 0\n"
                  "expect screens.LuckyWheel.isShow == false\n"
                  "expect screens.UiTop.visible == true\n"
                  "expect buttons.btnSetting.interactable == true"),
              app::CommandResult::Ok)
        << err.str();

    // The wheel is opened from code, with no tap. From then on the same fact must show in three
    // places: btnSetting is not reachable, the listing marks a button as covered, and a tap on it
    // is refused.
    registry->OpenLuckyWheel();
    // Emptied so that the checks on the text below see this listing alone.
    out.str("");
    ASSERT_EQ(Run("ui\n"
                  "expect screens.LuckyWheel.isShow == true\n"
                  "expect buttons.btnSetting.reachable == false"),
              app::CommandResult::Ok)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("== LuckyWheel\n"));
    EXPECT_THAT(out.str(), HasSubstr("(covered)"));
    EXPECT_EQ(Run("tap btnSetting"), app::CommandResult::Error);
    // The path names the wheel's own close button, whatever other screens call theirs.
    ASSERT_EQ(Run("tap LuckyWheel/Panel/btnClose\nexpect screens.LuckyWheel.isShow == false\nexpect screens.LuckyWheel.active == false"),
              app::CommandResult::Ok)
        << err.str();

    // This local Profile works on the wallet the game itself reads: what is added here shows up in
    // the bar and in the dump.
    game::Profile wallet;
    wallet.AddMoney("1500");
    wallet.AddGem(7);
    wallet.AddKey(1);
    // The bar gets half a second to follow the wallet. Its text is shortened, 1500 to 1.50K, while
    // wallet.money keeps the full figure.
    ASSERT_EQ(Run("wait 0.5\n"
                  "expect texts.txtGold == 1.50K\n"
                  "expect texts.txtGem == 7\n"
                  "expect wallet.money == 1500\n"
                  "expect wallet.gems == 7\n"
                  "expect wallet.keys == 1"),
              app::CommandResult::Ok)
        << err.str();

    registry->OpenLoading(true);
    out.str("");
    Run("ui");
    EXPECT_THAT(out.str(), HasSubstr("== Loading\n   txtLoading \"Loading...\"\n"));
}

// The whole game through the program: the consent popup, the start into the master scene and
// the gym, then the registry's screens and the currency bar as a script reads them.
TEST(UiScript, TheMasterCanvasThroughTheProgram) {
    e2e::TempFolder data("ui-script");
    // The prefs are set before the first frame, so the game starts with this wallet. The first ui
    // lists the consent popup and the second the master scene; both end up in the same output.
    const e2e::RunResult run = e2e::RunGymgame("pref set MONEY string 1500\n"
                                               "pref set GEM int 12\n"
                                               "pref set KEY int 5\n"
                                               "frames 2\n"
                                               "ui\n"
                                               "tap 1\n"  // the consent popup's first button, by number
                                               "wait 8\n"
                                               "ui\n"
                                               "expect gameState == LOBBY\n"
                                               "expect screens.UiTop.visible == true\n"
                                               "expect texts.txtGold == 1.50K\n"
                                               "expect texts.txtGem == 12\n"
                                               "expect wallet.keys == 5\n"
                                               "expect screens.UiWin.isShow == false\n"
                                               "expect screens.LuckyWheel.active == false\n"
                                               "expect buttons.btnSetting.interactable == true\n"
                                               "tap btnFreeSpin\n",  // the wheel is closed
                                               data.path());
    const std::string& output = run.out;
    const std::string& errors = run.err;

    // Since this run is meant to fail, the exit code says nothing about the expect lines; the
    // search for "expect failed" further down covers those.
    EXPECT_EQ(run.exitCode, 2) << errors;  // the last tap is refused
    // The order of the bar's rows is fixed here, but btnSetting's number is left open because it
    // depends on the buttons listed before it.
    EXPECT_THAT(output, testing::ContainsRegex("== UiTop\n   txtGold \"1.50K\"\n   txtGem \"12\"\n   \\[[0-9]+\\] btnSetting\n"));
    EXPECT_THAT(output, HasSubstr("== PopupGDPR\n"));
    // The first listing does contain the popup, so the text is cut at the first UiTop header and
    // only what follows must be free of it.
    EXPECT_THAT(output.substr(output.find("== UiTop")), Not(HasSubstr("PopupGDPR")));
    EXPECT_THAT(errors, Not(HasSubstr("expect failed")));
    // The count includes the pref lines: three of them, then frames, ui and so on up to this tap
    // as the seventeenth.
    EXPECT_THAT(errors, HasSubstr("line 17: tap btnFreeSpin: 'btnFreeSpin' is hidden"));
}

}  // namespace
