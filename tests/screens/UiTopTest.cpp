/*
 * Drives the top bar and the rising gain text by changing the player's wallet and stepping frames,
 * then reads the texts, sprites, positions and tween count that result. Bar builds the widget by
 * hand, and a frame must run before its start-up work is visible. After that, Profile calls change
 * the stored amounts and make the bar refresh, whereas the plain setters on data change the amount
 * silently. Several tests use that difference to tell a real refresh from a stale text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DataTexture.h"
#include "framework/GameManager.h"
#include "framework/Profile.h"
#include "screens/UiAddMoney.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

class UiTopTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the icon list is then attached to its data object.
        ScreenTest::SetUp();
        auto icons = std::make_shared<DataTexture>();
        icons->ListIconSprKey = {"KeyOn", "KeyOff"};
        data->DataTexture = icons;
    }

    // The bar with every field set; it starts on the next frame.
    UiTop* Bar() {
        engine::GameObject* root = Element("UiTop");
        auto* bar = root->AddComponent<UiTop>();
        engine::GameObject* coin = Element("Coin", root);
        bar->transCoin = Element("transCoin", coin)->transform();
        bar->transGem = Element("transGem", root)->transform();
        bar->txtGold = Element("txtGold", root)->AddComponent<engine::Text>();
        bar->txtGem = Element("txtGem", root)->AddComponent<engine::Text>();
        bar->btnSetting = Element("btnSetting", root)->AddComponent<engine::Button>();
        bar->objKey = engine::RectTransform::Of(*Element("objKey", root));
        // This is the hidden height of the key panel; the slide test expects it to come back to
        // 135 after a visit to -50.
        bar->objKey->SetAnchoredPosition({0, 135});
        for (int i = 0; i < 3; ++i)
            bar->listImgKeys.emplace_back(Element("imgKey" + std::to_string(i), root)->AddComponent<engine::Image>());
        return bar;
    }
    int LitKeys(const UiTop& bar) const {
        int lit = 0;
        // The comparison adds 1 or 0 per slot, and the name must match the first entry of the icon
        // list made in SetUp.
        for (const auto& slot : bar.listImgKeys) lit += slot->sprite.name == "KeyOn";
        return lit;
    }
    // Counts the tweens of the whole runtime, not just the bar's, so tests compare it with a
    // number taken beforehand.
    std::size_t LiveTweens() { return runtime.Module<engine::TweenManager>().ActiveCount(); }

    Profile profile;
};

TEST_F(UiTopTest, StartShowsTheWalletAndLightsAtMostThreeKeys) {
    struct Case {
        int keys;
        int lit;
    };
    // There are three key slots, so 5 keys light 3 and the surplus is not drawn.
    for (const Case c : {Case{5, 3}, Case{2, 2}, Case{0, 0}}) {
        data->SetMoney("1500");
        data->SetGem(12);
        data->SetKey(c.keys);
        UiTop* bar = Bar();
        Frames(1);
        EXPECT_EQ(bar->txtGold->text, "1.50K");
        EXPECT_EQ(bar->txtGem->text, "12");
        EXPECT_EQ(LitKeys(*bar), c.lit) << c.keys << " keys";
        EXPECT_EQ(bar->btnSetting->onClick.listenerCount(), 1u);
        // Removes the bar at once, so that the next case starts with its own bar alone.
        engine::Object::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(UiTopTest, CoinEventsRefreshTheMoneyAndPulseTheIcon) {
    UiTop* bar = Bar();
    Frames(1);
    profile.AddMoney("2500");
    EXPECT_EQ(bar->txtGold->text, "2.50K");
    // The setter leaves the text at 2.50K; the 7 appears only once the gold event makes the bar
    // read the money again.
    data->SetMoney("7");
    profile.AddGold(3);  // gold is never shown, but it refreshes the money
    EXPECT_EQ(bar->txtGold->text, "7");
    Frames(6);  // 0.1 s: the icon at its largest
    EXPECT_NEAR(bar->transCoin->localScale().x, 1.4f, 1e-4f);
    // Ten frames after the event, about 0.17 s, the pulse has finished and the icon is back at its
    // normal scale.
    Frames(4);
    EXPECT_NEAR(bar->transCoin->localScale().x, 1.0f, 1e-4f);

    // The stored amount is changed first, so a refresh caused by the event would show up as
    // something other than 7.
    data->SetMoney("9999");
    data->actionUITop.Invoke(TypeItem::Money);  // nothing on the bar
    EXPECT_EQ(bar->txtGold->text, "7");
}

TEST_F(UiTopTest, GemCounterRollsFromTheLastShownNumberWithOneReusedTween) {
    data->SetGem(10);
    UiTop* bar = Bar();
    Frames(1);
    EXPECT_EQ(bar->txtGem->text, "10");
    // Taken after the bar has started and before any gem is added, so the later difference is due
    // to the additions alone.
    const std::size_t before = LiveTweens();

    // The total becomes 20. A count that began at the 10 on display could not show less than 10
    // one frame later.
    profile.AddGem(10);  // the first count starts from 0, not from the 10 shown
    Frames(1);
    EXPECT_LT(std::stoi(bar->txtGem->text), 10);
    // Nine frames are 0.15 s, half of the 0.3 s roll, so the number must lie strictly between 0
    // and 20.
    Frames(8);
    const int shown = bar->tmpCoin;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20);
    EXPECT_EQ(bar->txtGem->text, std::to_string(shown));

    // The new target is 25. The roll must go on from the number reached, so tmpCoin may not fall
    // below it.
    profile.AddGem(5);  // within 0.3 s: from the number shown now
    Frames(1);
    EXPECT_GE(bar->tmpCoin, shown);
    EXPECT_LT(bar->tmpCoin, 25);
    // Thirty frames are 0.5 s, enough for the roll to reach its target and for the icon pulses to
    // end.
    Frames(30);
    EXPECT_EQ(bar->txtGem->text, "25");
    EXPECT_EQ(bar->tmpCoin, 25);
    EXPECT_EQ(LiveTweens(), before + 1);  // the counter, kept; the pulses are gone

    // A further roll after the counter has come to rest must reuse the same tween, so the live
    // count stays one above the baseline.
    profile.AddGem(1);
    Frames(30);
    EXPECT_EQ(bar->txtGem->text, "26");
    EXPECT_EQ(LiveTweens(), before + 1);
}

TEST_F(UiTopTest, KeyGainSlidesThePanelInAndOut) {
    UiTop* bar = Bar();
    Frames(1);
    profile.AddKey(1);
    EXPECT_EQ(LitKeys(*bar), 1);
    // The panel is sampled at 1, 2 and 3 seconds: it is in place by the first, still held at the
    // second and hidden again by the third.
    Seconds(1.0);
    EXPECT_NEAR(bar->objKey->anchoredPosition().y, -50.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(bar->objKey->anchoredPosition().y, -50.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(bar->objKey->anchoredPosition().y, 135.0f, 1e-3f);
}

TEST_F(UiTopTest, GainTextRisesFromBesideItsAnchorAndHides) {
    engine::GameObject* anchor = Element("anchor");
    anchor->transform()->SetPosition({300, 500, 0});
    engine::GameObject* object = Element("gem");
    auto* rising = object->AddComponent<UiAddMoney>();
    rising->txtMoney = object->AddComponent<engine::Text>();
    rising->point = anchor->transform();
    // Starts hidden so that SetMoney itself has to make the text visible.
    object->SetActive(false);

    rising->SetMoney("+5");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(rising->txtMoney->text, "+5");
    const engine::Vector3 start = object->transform()->position();
    // Only x may differ from the anchor, by up to 50 units; y starts exactly at 500 and the target
    // lies 40 units higher.
    EXPECT_NEAR(start.x, 300.0f, 50.0f);
    EXPECT_FLOAT_EQ(start.y, 500.0f);
    EXPECT_FLOAT_EQ(rising->target.y, 540.0f);

    Seconds(1.0);  // 20 units a second
    EXPECT_NEAR(object->transform()->position().y, 520.0f, 0.5f);
    EXPECT_FLOAT_EQ(object->transform()->position().x, start.x);
    // After 1.9 s the text has climbed 38 of its 40 units. Two are left, which is outside the
    // one-unit limit, so it must still be visible.
    Seconds(0.9);
    EXPECT_TRUE(object->activeSelf());
    Seconds(0.1);  // within a unit of the top
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(UiTopTest, AGemAdditionFlashesItsSignedAmountBesideTheCounter) {
    UiTop* bar = Bar();
    engine::GameObject* gemObject = Element("gem", bar->gameObject());
    auto* rising = gemObject->AddComponent<UiAddMoney>();
    rising->txtMoney = gemObject->AddComponent<engine::Text>();
    rising->point = bar->transGem;
    bar->gem = rising;
    gemObject->SetActive(false);
    // Links GameManager to the registry and the registry to the bar, so that a gem change made
    // through Profile can find the bar's gain text.
    auto* registry = Element("UiController")->AddComponent<UiController>();
    registry->UiTop = bar;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->UiController = registry;

    // A negative amount brings its own minus, while zero and above get a plus. The total is not
    // held at zero, so it ends at -5.
    profile.AddGem(-5);
    EXPECT_EQ(rising->txtMoney->text, "-5");
    EXPECT_TRUE(gemObject->activeSelf());
    profile.AddGem(0);
    EXPECT_EQ(rising->txtMoney->text, "+0");
    EXPECT_EQ(profile.GetGem(), -5);
}

}  // namespace
}  // namespace game::screens_test
