// The reminder: its channels, its texts and what each start does with the reminder it left.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/DataNotification.h"
#include "services/NotificationManager.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using sdk::LocalNotifications;
using sdk::NotificationStatus;

// Starts the reminder manager repeatedly and checks what it leaves in the notification store. A
// start builds a new manager, hands it texts parsed from JSON and runs one frame, in which the
// channels are registered and the reminder is scheduled, moved or replaced. The reminder's id is
// kept in PlayerPrefs, which is how a later start finds the earlier one. The last test gives the
// text parser malformed tables directly.
constexpr const char* kTexts = R"({"DictDataNoti": {
    "Spin": {"ListTitles": ["Spin title"], "ListContents": ["Spin text A", "Spin text B"]},
    "Open_App": {"ListTitles": ["Open title"], "ListContents": ["Open text"]}}})";

// The text must be valid JSON, since the parse result is dereferenced unchecked. A table that is
// refused fails the test but still returns null, so the caller goes on.
std::shared_ptr<DataNotification> Texts(const char* json) {
    std::string error;
    auto data = DataNotification::FromJson(*engine::ParseJson(json), error);
    EXPECT_NE(data, nullptr) << error;
    return data;
}

class NotificationManagerTest : public gametest::GameTest {
protected:
    NotificationManagerTest() {
        // With no storage file, a reset leaves nothing to be read back. The tests that loop over
        // cases need that to begin each round empty.
        LocalNotifications::SetStorageFile({});
        engine::DeviceClock::Reset();
    }
    ~NotificationManagerTest() override {
        LocalNotifications::Reset();
        engine::DeviceClock::Reset();
    }

    // A start of the game: the master scene's reminder object and its first frame.
    void StartGame(std::shared_ptr<DataNotification> data) {
        // The old manager goes at once, before the new one is created, so two never share a frame.
        // Preferences and scheduled notifications stay, as they would between two runs.
        if (manager) engine::Object::DestroyImmediate(manager->gameObject());
        manager = engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        // Must be set before the frame below, because that is when the manager reads its texts.
        manager->data = std::move(data);
        Frames(1);
    }
    static std::chrono::seconds DueIn(const sdk::ScheduledNotification& n) {
        return n.notification.fireTime - std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Now());
    }
    // 0 stands for no stored reminder, which works because the store never gives 0 as an id.
    static int StoredId() { return engine::PlayerPrefs::GetInt(NotificationManager::kIdentifierKey, 0); }

    // Null until the first StartGame. It points into a game object that the next StartGame
    // destroys, so copies of it must not be kept across starts.
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, BothChannelsAreRegisteredQuietAndTheReminderGoesADayAheadOnOpenApp) {
    StartGame(Texts(kTexts));
    const auto channels = LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, "channel_lucky");
    EXPECT_EQ(channels[0].name, "Spin Channel");
    EXPECT_EQ(channels[0].description, "Spin notifications");
    EXPECT_EQ(channels[1].id, "channel_open_app");
    EXPECT_EQ(channels[1].name, "Open App Channel");
    EXPECT_EQ(channels[1].description, "Open App notifications");
    for (const auto& channel : channels) {
        EXPECT_EQ(channel.importance, 3);
        EXPECT_FALSE(channel.enableLights || channel.enableVibration || channel.canBypassDnd || channel.canShowBadge);
        EXPECT_TRUE(channel.vibrationPattern.empty());
        EXPECT_EQ(channel.lockScreenVisibility, 0);
    }

    const auto held = LocalNotifications::Notifications();
    ASSERT_EQ(held.size(), 1u);
    const sdk::ScheduledNotification& reminder = held[0];
    EXPECT_EQ(reminder.channel, "channel_open_app");
    EXPECT_EQ(reminder.notification.title, "Spin title") << "the Spin texts, never the Open_App ones";
    // The text is picked from two, so either is right. The title list has one entry and can be
    // compared exactly.
    EXPECT_TRUE(reminder.notification.text == "Spin text A" || reminder.notification.text == "Spin text B");
    EXPECT_EQ(reminder.notification.smallIcon, "icon_small");
    EXPECT_EQ(reminder.notification.largeIcon, "icon_large");
    // One second of tolerance, because the clock may pass a full second between scheduling and
    // this check: 86399 to 86401 are accepted.
    EXPECT_NEAR(DueIn(reminder).count(), std::chrono::seconds(24h).count(), 1);
    EXPECT_EQ(LocalNotifications::Status(reminder.id), NotificationStatus::Scheduled);
    EXPECT_EQ(StoredId(), reminder.id);
    EXPECT_EQ(manager->identifierOpenApp, reminder.id);
}

// What a start does with the reminder the last one left: still pending, already shown, or gone.
TEST_F(NotificationManagerTest, EachStartLeavesOnePendingReminderADayAhead) {
    struct Case {
        const char* name;
        std::chrono::hours later;  // between the two starts
        bool cleared;              // the first reminder is gone before the second start
        bool sameId;
    };
    // The reminder is due after 24h. 5h later it is still pending, 25h later it was shown an hour
    // ago, and in the third case it was cancelled although its time had not come.
    for (const Case& c : {Case{"pending", 5h, false, true}, Case{"delivered", 25h, false, false},
                          Case{"unknown to the service", 5h, true, false}}) {
        LocalNotifications::Reset();
        engine::DeviceClock::Reset();
        // Clears the id stored by the previous case, which would otherwise make the first start of
        // this one look like a second.
        engine::PlayerPrefs::DeleteAll();
        StartGame(Texts(kTexts));
        const int first = StoredId();
        // Only the store forgets the reminder. The preference still holds its id, so the second
        // start finds an id that leads nowhere.
        if (c.cleared) LocalNotifications::Cancel(first);
        engine::DeviceClock::Advance(c.later);
        const NotificationStatus left = c.cleared ? NotificationStatus::Unknown
                                        : c.later > 24h ? NotificationStatus::Delivered
                                                        : NotificationStatus::Scheduled;
        // Confirms the starting state before the second start, so a failure further down can be
        // put on the manager and not on the set-up.
        EXPECT_EQ(LocalNotifications::Status(first), left) << c.name;

        StartGame(Texts(kTexts));
        const auto held = LocalNotifications::Notifications();
        ASSERT_EQ(held.size(), 1u) << c.name << ": the old reminder is moved or cleared, never kept beside the new";
        EXPECT_EQ(LocalNotifications::Status(held[0].id), NotificationStatus::Scheduled) << c.name;
        // In the pending case the old reminder had 19h left, so a value near 24h shows that it was
        // moved and not just left alone.
        EXPECT_NEAR(DueIn(held[0]).count(), std::chrono::seconds(24h).count(), 1) << c.name;
        // A pending reminder is updated in place and keeps its id. A delivered one can't be
        // updated, so it and the missing one are replaced under a new id.
        EXPECT_EQ(held[0].id == first, c.sameId) << c.name;
        EXPECT_EQ(StoredId(), held[0].id) << c.name;
    }
}

TEST_F(NotificationManagerTest, WithoutSpinTitlesAndTextsNothingIsScheduled) {
    // The cases are no Spin entry, an empty title list, a missing content list and no table at
    // all. The cast gives the null the same type as the strings, which the braced list needs.
    for (const char* json : {R"({"DictDataNoti": {"Open_App": {"ListTitles": ["t"], "ListContents": ["c"]}}})",
                             R"({"DictDataNoti": {"Spin": {"ListTitles": [], "ListContents": ["c"]}}})",
                             R"({"DictDataNoti": {"Spin": {"ListTitles": ["t"]}}})", static_cast<const char*>(nullptr)}) {
        LocalNotifications::Reset();
        engine::Debug::Clear();
        StartGame(json ? Texts(json) : nullptr);
        EXPECT_TRUE(LocalNotifications::Notifications().empty()) << (json ? json : "no texts");
        // The channels are registered even when there is nothing to remind of.
        EXPECT_EQ(LocalNotifications::Channels().size(), 2u);
        EXPECT_EQ(StoredId(), 0);
        // Stops the test here if nothing was logged, since calling back() on an empty list is
        // undefined.
        ASSERT_FALSE(engine::Debug::Entries().empty());
        EXPECT_NE(engine::Debug::Entries().back().message.find("no reminder"), std::string::npos);
    }
}

TEST(DataNotificationTable, RefusesKindsAndListsTheGameCannotRead) {
    // Each table is wrong one level deeper: the root, the dictionary, an unknown kind, a kind that
    // is no object, a list that is text, and a list with a number among its strings. A missing
    // list is different: it parses, and the manager then schedules nothing.
    for (const char* json : {R"([])", R"({"DictDataNoti": []})", R"({"DictDataNoti": {"Daily": {}}})",
                             R"({"DictDataNoti": {"Spin": []}})", R"({"DictDataNoti": {"Spin": {"ListTitles": "t"}}})",
                             R"({"DictDataNoti": {"Spin": {"ListContents": ["c", 3]}}})"}) {
        std::string error;
        EXPECT_EQ(DataNotification::FromJson(*engine::ParseJson(json), error), nullptr) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

}  // namespace
}  // namespace game
