// The cross-promotion panel through the program, against a loopback promotion server: tiles and
// cached creatives, the next run from the cache with the server stopped, and servers that are
// slow, fail, answer garbage or huge bodies or hostile names, which neither crash the game nor
// write anything outside the creative cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"
#include "tests/support/LoopbackServer.h"

namespace {
using gametest::LoopbackServer;
using testing::HasSubstr;

constexpr const char* kRecordPath = "/api/cross_promotion";
// The explicit length keeps the zero bytes: read as a plain C string, the literal would stop at
// the first one, after 8 of its 29 bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x02\0\0\0", 29);
// The literal is split because "\x18f" would be read as one longer hex escape, f being a hex
// digit. Length 12 keeps the leading zeros, and 64 more zero bytes make 76 in all.
const std::string kMp4 = std::string("\0\0\0\x18" "ftypmp42", 12) + std::string(64, '\0');

// Looks in the promo folder beside this source file, so the source tree has to be present when the
// test runs. A file that cannot be opened gives an empty text.
std::string ScriptText(const std::string& name) {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "promo" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One entry of the promotion record. The package name also goes into Name and Url, so a hostile
// one such as "../../evil" reaches the game through three fields. Name carries markup as well.
engine::Json App(const std::string& package, int type, int version, int id, const std::string& creative) {
    return {{"Version", version}, {"Id", id}, {"PackageName", package}, {"Name", "<color=red>" + package + "</color>"},
            {"Description", "Try it"}, {"Icon", ""}, {"Bonus", ""}, {"Platform", 0},
            {"Url", "market://details?id=" + package}, {"Creative", creative}, {"Type", type}};
}

// The record the server answers with: its own fields are blank, and the entries sit in the App
// array.
std::string Record(const std::vector<engine::Json>& apps) {
    return engine::ToJsonText({{"PackageName", ""}, {"Name", ""}, {"Description", ""}, {"Icon", ""}, {"Bonus", ""},
                               {"Platform", 0}, {"Url", ""}, {"App", apps}});
}

// What a run may leave in its save folder: the store, the stand-ins' files, the creative cache.
void ExpectOnlyKnownFiles(const std::filesystem::path& folder, const std::string& what) {
    const std::vector<std::string> known{"prefs.sqlite", "gymgame.lock", "remote_config.json", "notifications.json",
                                         "analytics_events.jsonl"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        const std::string file = std::filesystem::relative(entry.path(), folder).generic_string();
        // Both prefixes are 19 characters long, so the search for a slash starts right after them:
        // "AppPromotion/Image/a" passes, "AppPromotion/Image/a/b" does not. A leftover .tmp file
        // fails too.
        const bool cached = (file.starts_with("AppPromotion/Image/") || file.starts_with("AppPromotion/Video/")) &&
                            file.find('/', 19) == std::string::npos && !file.ends_with(".tmp");
        // The prefix test also admits files whose names extend that of the store, such as the
        // journal SQLite puts beside its database.
        EXPECT_TRUE(cached || std::find(known.begin(), known.end(), file) != known.end() || file.starts_with("prefs.sqlite"))
            << what << ": " << file;
    }
    // The walk above sees only what is inside the folder, so names that climb out of it are looked
    // for next to it.
    for (const auto& outside : {folder.parent_path() / "evil", folder.parent_path() / "evil1"})
        EXPECT_FALSE(std::filesystem::exists(outside)) << what << ": " << outside;
}

class PromoScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests of this fixture need no
        // check of their own.
        if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    }
    e2e::RunResult Run(const std::string& script, const std::string& dataDir, int port) {
        return e2e::RunGymgame(script, dataDir, "--promo-server 127.0.0.1:" + std::to_string(port));
    }
};

TEST_F(PromoScriptTest, TilesAndCachedCreativesThenTheNextRunFromTheCacheWithTheServerStopped) {
    const e2e::TempFolder folder("promo-cache");
    // Declared outside the block so that the second run gets the same address after the server is
    // gone.
    int port = 0;
    {
        // The server lives only in this block; its end is what stops it before the cached run.
        LoopbackServer server;
        port = server.port();
        server.Serve("/c/image.png", {.body = kPng});
        server.Serve("/c/video.mp4", {.body = kMp4});
        server.Serve(kRecordPath, {.body = Record({App("com.image.game", 0, 2, 5, server.Url("/c/image.png")),
                                                   App("com.video.game", 2, 3, 1, server.Url("/c/video.mp4")),
                                                   App("com.installed.game", 0, 1, 1, server.Url("/c/image.png")),
                                                   App("../../evil", 0, 1, 1, server.Url("/c/image.png"))})});
        const e2e::RunResult online = Run(ScriptText("online.gym"), folder.path(), port);
        ASSERT_EQ(online.exitCode, 0) << online.out << online.err;
        // Three entries of the record name this image, yet it may be requested only once.
        EXPECT_EQ(server.Hits("/c/image.png"), 1);
        EXPECT_EQ(server.Hits("/c/video.mp4"), 1);
    }
    const e2e::RunResult cached = Run(ScriptText("cached.gym"), folder.path(), port);
    ASSERT_EQ(cached.exitCode, 0) << cached.out << cached.err;
    ExpectOnlyKnownFiles(folder.path(), "cache");
}

TEST_F(PromoScriptTest, ServersThatFailOrAnswerHostileRecordsNeitherCrashTheGameNorWriteOutsideTheCache) {
    constexpr const char* kOpen = "preset tutorial-done\nframes 1\ntap btnAgree\nwait 7\ntap btnMoreGame\n";
    LoopbackServer server;
    server.Serve("/c/image.png", {.body = kPng});
    server.Serve("/c/page", {.body = "<html>not an image</html>"});
    // 9u << 20 is 9,437,184 bytes of filler after a valid start, so the opening bytes alone do not
    // give the body away.
    server.Serve("/c/huge.png", {.body = kPng + std::string(9u << 20, 'x')});
    server.Serve("/c/slow.png", {.body = kPng, .delaySeconds = 2});
    // Eight entries: four have package names shaped like paths, the other four have plain names
    // but a bad or odd creative address. The "hostile" case expects promo.entries == 4, so an
    // entry added here may change that number.
    const std::string hostile =
        Record({App("../../evil", 0, 1, 1, server.Url("/c/image.png")), App("/tmp/evil", 0, 1, 1, server.Url("/c/image.png")),
                App("..", 2, 1, 1, server.Url("/c/image.png")), App("a\\..\\..\\evil", 0, 1, 1, server.Url("/c/image.png")),
                App("com.file.game", 0, 1, 1, "file:///etc/passwd"), App("com.page.game", 0, 1, 1, server.Url("/c/page")),
                App("com.huge.game", 0, 1, 1, server.Url("/c/huge.png")),
                App("com.ok.game", 0, 1, 1, server.Url("/c/../../../evil1"))});
    // One answer to the record request and the script lines that must hold afterwards. The "huge"
    // body is 3,145,728 opening brackets sent in chunks, so no total length is announced ahead of
    // it.
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        std::string expect;  // after the panel opened and the requests settled
    } cases[] = {
        {"error", {.status = 503, .body = "busy"}, "expect promo.fetch == failed\nexpect promo.tiles.0.shown == false\n"},
        {"garbage", {.body = "\x89\x01garbage{{{"}, "expect promo.fetch == failed\nexpect promo.entries == 0\n"},
        {"huge", {.body = std::string(3u << 20, '['), .chunked = true}, "expect promo.fetch == failed\n"},
        {"hostile", {.body = hostile},
         "expect promo.fetch == received\nexpect promo.entries == 4\n"},
        {"slow", {.body = Record({App("com.slow.game", 0, 1, 1, server.Url("/c/slow.png"))}), .delaySeconds = 2},
         "expect promo.fetch == received\nexpect promo.tiles.0.state == Playing\n"},
    };
    // The server is shared by the cases; each round puts its own answer on the record path before
    // the game starts.
    for (const Case& c : cases) {
        server.Serve(kRecordPath, c.answer);
        // A new folder per case, so a record or creative cached in one round cannot satisfy the
        // next.
        const e2e::TempFolder folder(std::string("promo-") + c.name);
        // The game keeps running while the server takes its time.
        const std::string script = std::string(kOpen) + "frames 3\nexpect promo.shown == true\nnet wait 30\n" + c.expect +
                                   "expect promo.pending == 0\ntap MoreGamePanel/Panel/btnClose\nwait 1\n";
        // In the script, `net wait 30` comes before the case's expectations, since they describe
        // the state once the answers are in. Closing the panel last shows that the game still
        // responds.
        const e2e::RunResult run = Run(script, folder.path(), server.port());
        // EXPECT rather than ASSERT, so one failing case does not hide the others.
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out << run.err;
        ExpectOnlyKnownFiles(folder.path(), c.name);
    }
}

// The list covers port 0, a port above 65535, a scheme, a slash in the host, an empty text and a
// port that is not a number.
TEST_F(PromoScriptTest, AServerAddressThatIsNoHostAndPortIsABadCommandLine) {
    for (const char* server : {"127.0.0.1:0", "127.0.0.1:70000", "http://x", "a/b:80", "", "host:port"}) {
        // The single quotes keep the empty address as an argument of its own; without them the
        // shell would drop it and `run` would follow the option directly.
        const e2e::RunResult run = e2e::RunGymgameWith(std::string("--promo-server '") + server + "' run -");
        EXPECT_EQ(run.exitCode, 2) << server << ": " << run.err;
    }
}

}  // namespace
