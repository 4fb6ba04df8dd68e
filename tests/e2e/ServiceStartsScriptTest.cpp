// What each start of `gymgame run` on one save folder does with the services left by the last:
// the reminder moves instead of piling up, one already shown is followed by a new one, and a
// game killed while the consent popup is up asks again at its next start.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {

// Each Run is a new start of the program on the same folder, so a script finds what the one before
// it saved.
class ServiceStartsScriptTest : public testing::Test {
protected:
    e2e::RunResult Run(const std::string& script) { return e2e::RunGymgame(script, data.path()); }

    e2e::TempFolder data{"service-starts"};
};

TEST_F(ServiceStartsScriptTest, TwoStartsLeaveOnePendingReminderADayAhead) {
    // A day is 86400 seconds; the lower bound of 86000 leaves 400 for the time that passes between
    // scheduling and the check.
    const e2e::RunResult first = Run(R"(frames 1
tap btnAgree
wait 7
expect notifications.pending == 1
expect notifications.channels.0.id == channel_lucky
expect notifications.channels.1.id == channel_open_app
expect notifications.list.0.channel == channel_open_app
expect notifications.list.0.status == scheduled
expect notifications.list.0.smallIcon == icon_small
expect notifications.list.0.largeIcon == icon_large
expect notifications.list.0.dueIn > 86000
expect notifications.list.0.dueIn <= 86400
dump notifications
)");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // The id has to be a real integer before it is pasted into the next script, or the comparison
    // there would mean nothing.
    const engine::Json id = e2e::LastDump(first.out)["list"][0]["id"];
    ASSERT_TRUE(id.is_number_integer()) << first.out;

    // No tap on the popup this time, since the first start saved the answer. The raw string is
    // split so that the id goes in as plain JSON text.
    const e2e::RunResult second = Run(R"(wait 7
expect gameState == LOBBY
expect notifications.pending == 1
expect notifications.list.0.dueIn > 86000
expect prefs.identifierOpenApp == )" + id.dump() + R"(
dump notifications
)");
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    const engine::Json list = e2e::LastDump(second.out)["list"];
    ASSERT_EQ(list.size(), 1u) << second.out;
    EXPECT_EQ(list[0]["id"], id) << "the same reminder, moved to a day after this start";
}

TEST_F(ServiceStartsScriptTest, AReminderShownBeforeTheNextStartIsFollowedByANewOne) {
    const e2e::RunResult first = Run(R"(frames 1
tap btnAgree
wait 7
dump notifications
)");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const engine::Json id = e2e::LastDump(first.out)["list"][0]["id"];
    ASSERT_TRUE(id.is_number_integer()) << first.out;

    // 90000 seconds is an hour past the 86400 of the first reminder, so that one is already due
    // and cannot simply be moved.
    const e2e::RunResult later = Run(R"(clock advance 90000
wait 7
expect notifications.pending == 1
expect notifications.list.0.status == scheduled
expect notifications.list.0.dueIn > 86000
expect prefs.identifierOpenApp != )" + id.dump() + R"(
dump notifications
)");
    ASSERT_EQ(later.exitCode, 0) << later.out << later.err;
    const engine::Json list = e2e::LastDump(later.out)["list"];
    ASSERT_EQ(list.size(), 1u) << "the one shown is cleared\n" << later.out;
    EXPECT_NE(list[0]["id"], id);
}

TEST_F(ServiceStartsScriptTest, AGameKilledDuringTheConsentPopupAsksAgainAtItsNextStart) {
    // The long wait keeps the script from ending by itself, so the exit code tells of the kill:
    // 137 is 128 plus 9, the number of SIGKILL.
    const e2e::RunResult killed = e2e::RunGymgameKilled(R"(frames 1
expect screens.PopupGDPR.isShow == true
wait 100000
)",
                                                        data.path(), 4);
    ASSERT_EQ(killed.exitCode, 137) << "killed while the popup waits for an answer\n" << killed.out << killed.err;

    // The killed run saved no answer, so the popup is back. Refusing also counts as an answer:
    // showGDPR becomes 1 as after agreeing, but agreeGDPR is 2 instead of 1.
    const e2e::RunResult next = Run(R"(frames 1
expect screens.PopupGDPR.isShow == true
tap btnNoAgree
wait 7
expect gameState == LOBBY
expect prefs.showGDPR == 1
expect prefs.agreeGDPR == 2
)");
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;

    // A third start shows that the refusal was kept: the game reaches the lobby with no tap at
    // all.
    const e2e::RunResult answered = Run(R"(frames 1
expect screens.PopupGDPR.isShow == false
wait 7
expect gameState == LOBBY
)");
    EXPECT_EQ(answered.exitCode, 0) << answered.out << answered.err;
}

}  // namespace
