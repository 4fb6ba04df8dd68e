// The local-notification stand-in: what it keeps across runs, and when a notification counts as delivered.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {

using namespace std::chrono_literals;
using sdk::LocalNotifications;
using sdk::NotificationStatus;

// Moves a device clock by hand and checks how the notification store answers, so hours of waiting
// pass at once. The store is static: the constructor points it at a JSON file in a folder of the
// test's own and registers the "news" channel that the sends need. A reset makes the store read
// that file again, which is how one test plays two runs in a row. The destructor takes the file
// away from the store before the folder is removed.
class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() {
        std::filesystem::create_directories(folder);
        LocalNotifications::SetStorageFile(file);
        engine::DeviceClock::Reset();
        LocalNotifications::RegisterChannel({.id = "news", .name = "News", .description = "", .importance = 3,
                                             .enableLights = false, .enableVibration = false, .canBypassDnd = false,
                                             .canShowBadge = false, .vibrationPattern = {}, .lockScreenVisibility = 0});
    }
    ~LocalNotificationsTest() override {
        LocalNotifications::SetStorageFile({});
        LocalNotifications::Reset();
        engine::DeviceClock::Reset();
        std::filesystem::remove_all(folder);
    }

    // Cuts the current time to whole seconds before adding the wait: at 10:00:00.7 a wait of 1h
    // gives 11:00:00. The clock is read on each call, so the same wait means a later time after an
    // Advance.
    static sdk::LocalNotification In(std::chrono::seconds wait, const std::string& title = "title") {
        const auto now = std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Now());
        return {title, "text", "small", "large", now + wait};
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("gym-notifications-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path file = folder / "notifications.json";
};

TEST_F(LocalNotificationsTest, ANotificationIsScheduledUntilItsTimeThenDeliveredUntilCancelled) {
    const int id = LocalNotifications::Send(In(1h), "news");
    EXPECT_GT(id, 0);
    EXPECT_EQ(LocalNotifications::Status(id), NotificationStatus::Scheduled);
    EXPECT_EQ(LocalNotifications::Status(id + 1), NotificationStatus::Unknown);
    EXPECT_EQ(LocalNotifications::Status(0), NotificationStatus::Unknown) << "0 is never an id";
    EXPECT_EQ(LocalNotifications::Send(In(1h), "no such channel"), 0);

    EXPECT_TRUE(LocalNotifications::Update(id, In(2h, "moved"), "news"));
    // 90 minutes is past the first time of 1h but short of the updated 2h. The hour added below
    // makes 2h30, past both.
    engine::DeviceClock::Advance(90min);
    EXPECT_EQ(LocalNotifications::Status(id), NotificationStatus::Scheduled) << "updated to the later time";
    engine::DeviceClock::Advance(1h);
    EXPECT_EQ(LocalNotifications::Status(id), NotificationStatus::Delivered);
    EXPECT_FALSE(LocalNotifications::Update(id, In(1h), "news")) << "a delivered one is not scheduled any more";

    LocalNotifications::Cancel(id);
    EXPECT_EQ(LocalNotifications::Status(id), NotificationStatus::Unknown);
    // The send to the unknown channel above returned 0 and used up no number, or this id would be
    // higher.
    EXPECT_EQ(LocalNotifications::Send(In(1h), "news"), id + 1) << "an id is never given twice";
}

TEST_F(LocalNotificationsTest, WhatItHoldsOutlivesTheRunAndADamagedRecordReadsAsEmpty) {
    const int kept = LocalNotifications::Send(In(1h, "kept"), "news");
    LocalNotifications::Reset();  // the next run
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "News");
    ASSERT_EQ(LocalNotifications::Notifications().size(), 1u);
    EXPECT_EQ(LocalNotifications::Notifications()[0].notification.title, "kept");
    EXPECT_EQ(LocalNotifications::Notifications()[0].notification.fireTime, In(1h).fireTime);
    // The last id is kept across runs too, otherwise numbering would start over and could meet the
    // kept notification.
    EXPECT_EQ(LocalNotifications::Send(In(1h), "news"), kept + 1);

    // This is valid JSON, but the channel's id is a number instead of text. The test expects no
    // channel and no notification out of it, rather than a half-filled channel.
    std::ofstream(file, std::ios::trunc) << R"({"lastId": 2, "channels": [{"id": 7}]})";
    LocalNotifications::Reset();
    EXPECT_TRUE(LocalNotifications::Channels().empty());
    EXPECT_TRUE(LocalNotifications::Notifications().empty());
}

}  // namespace
