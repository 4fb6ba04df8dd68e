/*
 * Checks how Profile changes the player's currencies, and the Action event list it reports
 * through. A change goes through PlayerDataManager into the preference store and, depending on
 * currency and amount, raises an event on actionUITop, which the fixture records. The Action tests
 * at the end need neither profile nor store: they fix the calling order, removal by token and what
 * happens when a handler edits the list during a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/Action.h"
#include "framework/PlayerDataManager.h"
#include "framework/Profile.h"
#include "tests/support/GameFixture.h"

namespace game::profile_test {

using Events = std::vector<TypeItem>;

class ProfileTest : public gametest::GameTest {
protected:
    void SetUp() override {
        data = AddPlayerData();
        // Subscribed before any change is made, so events holds everything a test raises, in
        // order.
        data->actionUITop.Add([this](TypeItem item) { events.push_back(item); });
    }

    PlayerDataManager* data = nullptr;
    Profile profile;
    Events events;
};

struct EventCase {
    const char* what;
    std::function<void(Profile&)> change;
    Events expected;
};

TEST_F(ProfileTest, EachChangeRaisesItsCurrencyEvent) {
    // Gold, gems and money report each change tried here, even a loss of gems. Of the key amounts,
    // adding exactly one reports, while 3, -1 and 0 stay silent.
    const EventCase cases[] = {
        {"gold", [](Profile& p) { p.AddGold(5, "gift_box"); }, {TypeItem::Coin}},
        {"gems", [](Profile& p) { p.AddGem(-5); }, {TypeItem::Gem}},
        {"money", [](Profile& p) { p.AddMoney("12", "end_game"); }, {TypeItem::Coin}},
        {"one key", [](Profile& p) { p.AddKey(1); }, {TypeItem::Key}},
        {"three keys are silent", [](Profile& p) { p.AddKey(3); }, {}},
        {"taking keys is silent", [](Profile& p) { p.AddKey(-1); }, {}},
        {"no keys is silent", [](Profile& p) { p.AddKey(0); }, {}},
    };
    for (const EventCase& c : cases) {
        // The recorded events alone are reset. The balances carry on from case to case, which does
        // no harm as no case reads them.
        events.clear();
        c.change(profile);
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

// Spending more than there is isn't refused or stopped at zero: 5 - 8 leaves -3. A caller that
// needs cover has to check the balance first.
TEST_F(ProfileTest, AmountsFollowTheSumWithoutBounds) {
    profile.AddGold(5);
    profile.AddGold(-8);
    EXPECT_EQ(profile.GetGold(), -3);
    profile.AddKey(3);
    profile.AddKey(-3);
    profile.AddKey(-1);
    EXPECT_EQ(profile.GetKey(), -1);
    profile.AddGem(7);
    profile.AddGem(0);
    EXPECT_EQ(profile.GetGem(), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GEM"), 7);
}

// Sums stop at the end of the range, since overflow of an int is undefined: kMax - 1 plus 3 gives
// kMax, and kMin minus 1 stays kMin.
TEST_F(ProfileTest, ASumPastTheIntsRangeStaysAtItsEnd) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    engine::PlayerPrefs::SetInt("GEM", kMax);
    engine::PlayerPrefs::SetInt("KEY", kMin);
    engine::PlayerPrefs::SetInt("GOLD", kMax - 1);
    profile.AddGem(5);
    profile.AddKey(-1);
    profile.AddGold(3);
    EXPECT_EQ(profile.GetGem(), kMax);
    EXPECT_EQ(profile.GetKey(), kMin);
    EXPECT_EQ(profile.GetGold(), kMax);
    // The part cut off isn't remembered, so adding 5 and taking 5 ends at kMax - 5 and not at
    // kMax.
    profile.AddGem(-5);
    EXPECT_EQ(profile.GetGem(), kMax - 5);
}

// The text given replaces the balance, so callers pass the new total and not a difference: 15
// after the long number leaves 15. That number has 20 digits and is too large for a 64-bit
// integer, which is why money is text.
TEST_F(ProfileTest, MoneyIsStoredAsGivenEvenWhenSmaller) {
    profile.AddMoney("98765432109876543210");
    EXPECT_EQ(profile.GetMoney(), "98765432109876543210");
    profile.AddMoney("15");
    EXPECT_EQ(profile.GetMoney(), "15");
    profile.AddMoney("");
    EXPECT_EQ(profile.GetMoney(), "0");
    EXPECT_EQ(events, Events(3, TypeItem::Coin));
}

TEST_F(ProfileTest, GemFlashShowsTheSign) {
    EXPECT_EQ(Profile::GemFlashText(0), "+0");
    EXPECT_EQ(Profile::GemFlashText(5), "+5");
    EXPECT_EQ(Profile::GemFlashText(-5), "-5");
}

// Getters fall back to zero, and changes are dropped with an error in the log instead of going
// through a null Instance.
TEST_F(ProfileTest, WithoutTheGatewayNothingChangesAndTheCallIsLogged) {
    engine::Object::DestroyImmediate(data->gameObject());
    ASSERT_EQ(PlayerDataManager::Instance, nullptr);
    profile.AddGold(5);
    EXPECT_EQ(profile.GetGold(), 0);
    EXPECT_EQ(profile.GetMoney(), "0");
    EXPECT_EQ(engine::PlayerPrefs::All().size(), 0u);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().type, engine::LogType::Error);
}

TEST(ActionTest, HandlersRunInOrderAndLeaveByToken) {
    Action<int> action;
    std::vector<std::string> calls;
    const auto first = action.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    action.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    action.Invoke(1);
    EXPECT_TRUE(action.Remove(first));
    EXPECT_FALSE(action.Remove(first));
    // No handler has the token 0, so a variable set to 0 can stand for not subscribed.
    EXPECT_FALSE(action.Remove(0));
    action.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(ActionTest, ChangesDuringACallTakeEffectOnTheNextCall) {
    Action<> action;
    int selfRemoving = 0, added = 0;
    // Declared ahead of Add because the handler captures it by reference: the token isn't known
    // until Add returns, and the handler reads it later, when it is invoked.
    Action<>::Token self = 0;
    self = action.Add([&] {
        ++selfRemoving;
        action.Remove(self);
        action.Add([&] { ++added; });
    });
    // The handler removes itself and adds another while the list is being called. It still
    // finishes, and the new one waits, so the counts are 1 and 0 now and 1 and 1 after the second
    // call.
    action.Invoke();
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0);
    action.Invoke();
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(action.Count(), 1u);
}

}  // namespace game::profile_test
