/*
 * Runs the cross-promotion panel against a real HTTP exchange on the local machine. Record() turns
 * App values into the JSON a test serves at kRecordPath; Open() shows the panel, Settle() runs
 * frames until its downloads are done, and the test then reads the tiles through ShownPackages()
 * and Tile(), or the data folder through Files() and Contents(). The panel's host, port and limits
 * are static, so SetUp() sets them before it builds the first panel, and TearDown() puts the
 * limits back.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/MoreGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AndroidPackageManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/UiController.h"
#include "services/MoreGamePanel.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

namespace game::promo_test {

// The explicit length of 29 keeps the zero bytes: built from a bare C string, the value would end
// at its first one, after 8 bytes.
inline const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x02\0\0\0", 29);
// The literal is split because 'f' is a hex digit and would be read as part of the escape before
// it.
inline const std::string kMp4 = std::string("\0\0\0\x18" "ftypmp42", 12) + std::string(64, '\0');

// One promoted application of a record, as the server writes it.
struct App {
    App(std::string package, int type = 0, int version = 1, int id = 1, std::string creative = "",
        std::string url = "market://details?id=")
        : package(std::move(package)), type(type), version(version), id(id), creative(std::move(creative)), url(std::move(url)) {}
    std::string package;
    int type;  // 0 image, 1 gif, 2 video
    int version;
    int id;
    std::string creative;  // a URL; empty for none
    std::string url;       // the store link; "market://details?id=" is followed by the package
};

inline std::string Record(const std::vector<App>& apps) {
    // Starting from an array keeps "App" a list, [] and not null, when there are no apps.
    engine::Json list = engine::Json::array();
    for (const App& app : apps)
        list.push_back({{"Version", app.version}, {"Id", app.id}, {"PackageName", app.package}, {"Name", app.package + " name"},
                        {"Description", app.package + " text"}, {"Icon", ""}, {"Bonus", ""}, {"Platform", 0},
                        {"Url", app.url == "market://details?id=" ? app.url + app.package : app.url},
                        {"Creative", app.creative}, {"Type", app.type}});
    return engine::ToJsonText({{"PackageName", "server"}, {"Name", ""}, {"Description", ""}, {"Icon", ""}, {"Bonus", ""},
                               {"Platform", 0}, {"Url", ""}, {"App", list}});
}

inline std::string Contents(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run with the cross-promotion panel of the master canvas, its data folder a fresh temporary
// one, and the promotion server a loopback one answering at kRecordPath.
class PromoTest : public gametest::GameTest {
protected:
    static constexpr const char* kRecordPath = "/api/cross_promotion";

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("gymgame-promo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run can leave its folder behind, and old files would look like downloads
        // of this one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::Reset();
        engine::Application::SetPersistentDataPath(folder);
        engine::AndroidPackageManager::SetInstalled({});
        MoreGamePanel::ResetRun();
        MoreGamePanel::serverHost = "127.0.0.1";
        MoreGamePanel::serverPort = server.port();
        MoreGamePanel::recordLimits.timeoutSeconds = 1;
        AppInfoItem::imageLimits.timeoutSeconds = 1;
        AppInfoItem::videoLimits.timeoutSeconds = 1;
        registry = engine::GameObject::Create("UiController")->AddComponent<UiController>();
        registry->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*registry->gameObject());
        NewPanel();
    }
    void TearDown() override {
        engine::Application::Reset();
        MoreGamePanel::ResetRun();
        MoreGamePanel::recordLimits = saved.record;
        AppInfoItem::imageLimits = saved.image;
        AppInfoItem::videoLimits = saved.video;
        std::filesystem::remove_all(folder);
    }

    // A panel as a new run builds it (the run's record forgotten when `newRun`).
    void NewPanel(bool newRun = false) {
        if (newRun) MoreGamePanel::ResetRun();
        // The old panel goes at once, so that two do not stand side by side; references taken
        // through Tile() end with it.
        if (panel) engine::Object::DestroyImmediate(panel->gameObject());
        engine::Runtime::BuildScope scope;
        panel = BuildMoreGamePanel(*registry, registry->transform());
    }

    void Open() {
        panel->Show(true, true);
        Settle();
    }

    // Runs frames until no request has been pending for a few of them.
    void Settle() {
        // Counts five frames in a row with nothing pending. A pending request sets the count back
        // to 0, since one finished download can lead to the next, as the record does to its
        // creatives.
        for (int quiet = 0; quiet < 5;) {
            if (engine::WebRequest::Pending() > 0) {
                quiet = 0;
                // A failed wait ends only Settle(); the calling test goes on.
                ASSERT_TRUE(engine::WebRequest::WaitForWorkers(5));
            } else {
                ++quiet;
            }
            Frames(1);
        }
    }

    // Uses the same path as ServeCreative(), so Creative("a") is the URL of the bytes served as
    // "a".
    std::string Creative(const std::string& name) const { return server.Url("/c/" + name); }
    void ServeCreative(const std::string& name, const std::string& bytes, double delay = 0) {
        server.Serve("/c/" + name, {.body = bytes, .delaySeconds = delay});
    }

    AppInfoItem& Tile(std::size_t index) { return *panel->listGames.at(index); }
    std::vector<std::string> ShownPackages() {
        std::vector<std::string> shown;
        for (const auto& tile : panel->listGames)
            if (tile->gameObject()->activeSelf() && tile->config) shown.push_back(tile->config->PackageName);
        return shown;
    }
    // Every file in the data folder, relative to it.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
        // Directory order is unspecified, so the list is sorted to compare equal from run to run.
        std::sort(files.begin(), files.end());
        return files;
    }

    gametest::LoopbackServer server;
    std::filesystem::path folder;
    UiController* registry = nullptr;
    MoreGamePanel* panel = nullptr;

private:
    // Filled while the fixture is constructed, before SetUp() shortens the limits, so it holds the
    // values TearDown() must restore.
    struct {
        engine::WebRequestLimits record = MoreGamePanel::recordLimits, image = AppInfoItem::imageLimits,
                                 video = AppInfoItem::videoLimits;
    } saved;
};

}  // namespace game::promo_test
