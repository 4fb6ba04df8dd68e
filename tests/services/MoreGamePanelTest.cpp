// The cross-promotion panel against a loopback promotion server: the record fetched once and
// cached, the cache when the server fails or the device is offline, installed and unsafe entries
// dropped, tiles with cached creatives, reshuffles on real time, and the store link.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AppPromotion.h"
#include "services/BriskConfig.h"
#include "services/CreativeCache.h"
#include "tests/services/PromoFixture.h"

namespace game::promo_test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using State = AppInfoItem::State;

// Runs the promotion panel against a loopback server and follows a record from its request through
// the tiles to the files and preferences it leaves. Answers are served before the panel opens;
// then shown packages, hit counts, cached files and stored versions are compared. The record
// belongs to the run and not to one panel, so NewPanel() goes on with it, while NewPanel(true)
// makes the next panel obtain its record anew. A package with no stored version reads as "0".
std::string VersionOf(const std::string& package) {
    return std::to_string(engine::PlayerPrefs::GetInt(CreativeCache::VersionKey(package), 0));
}

TEST_F(PromoTest, TheFetchedRecordFillsTheTilesCachesItsCreativesAndIsKept) {
    ServeCreative("one.png", kPng);
    ServeCreative("two.mp4", kMp4);
    // One entry for each outcome: an image, a video, an installed app, two names that would act as
    // paths, and a GIF. The fourth member becomes part of the image's file name, so 7 gives
    // com.one7.
    const std::string record = Record({{"com.one", 0, 3, 7, Creative("one.png")},
                                       {"com.two", 2, 5, 1, Creative("two.mp4")},
                                       {"com.installed", 0, 1, 1, Creative("one.png")},
                                       {"../escape", 0, 1, 1, Creative("one.png")},
                                       {"a/b", 0, 1, 1, Creative("one.png")},
                                       {"com.gif", 1, 1, 1, Creative("one.png")}});
    server.Serve(kRecordPath, {.body = record});
    engine::AndroidPackageManager::SetInstalled({"com.installed"});
    Open();

    EXPECT_EQ(server.LastQuery(kRecordPath), "PackageName=" + BriskConfig::package_name() + "&Platform=0");
    EXPECT_EQ(MoreGamePanel::fetchState(), MoreGamePanel::FetchState::Received);
    // The cache holds the answer exactly as received, including entries that are dropped, so
    // filtering has to happen again whenever it is read.
    EXPECT_EQ(engine::PlayerPrefs::GetString(MoreGamePanel::kCacheKey), record);
    ASSERT_TRUE(MoreGamePanel::data());
    // The four are com.one, com.two, com.installed and com.gif. The installed app stays in the
    // record and is left out only when tiles are filled, which leaves three to show.
    EXPECT_EQ(MoreGamePanel::data()->App.size(), 4u) << "the unsafe names are dropped";
    EXPECT_THAT(ShownPackages(), UnorderedElementsAre("com.one", "com.two", "com.gif"));
    EXPECT_FALSE(Tile(3).gameObject()->activeSelf()) << "a tile with no entry left stays hidden";
    for (const auto& tile : panel->listGames) {
        // A tile without an entry has no config, and a GIF tile never reaches Playing: it
        // downloads nothing and adds no file to the list below.
        if (!tile->config || tile->config->Type == CreativeType::Gif) continue;
        EXPECT_EQ(tile->nowState, State::Playing) << tile->config->PackageName;
        EXPECT_TRUE(tile->Name->gameObject()->activeSelf());
        EXPECT_FALSE(tile->Name->richText) << "a server name is not markup";
    }
    EXPECT_THAT(Files(), ElementsAre("AppPromotion/Image/com.one7", "AppPromotion/Video/com.two.mp4"));
    EXPECT_EQ(Contents(folder / "AppPromotion/Image/com.one7"), kPng);
    EXPECT_EQ(VersionOf("com.one"), "3");
    EXPECT_EQ(VersionOf("com.two"), "5");

    // The next showing in this run uses the record it has; nothing is fetched again.
    panel->Show(false, true);
    NewPanel();
    Open();
    EXPECT_EQ(server.Hits(kRecordPath), 1);
    EXPECT_EQ(server.Hits("/c/one.png"), 1) << "a current cached image is not downloaded again";
}

// One bad answer and its name. The name becomes the suffix of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct ServerFault {
    const char* name;
    gametest::LoopbackServer::Answer answer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ServerFault. Without it a failure would print the struct's raw bytes.
void PrintTo(const ServerFault& fault, std::ostream* out) { *out << fault.name; }

class PromoServerFaultTest : public PromoTest, public testing::WithParamInterface<ServerFault> {};

TEST_P(PromoServerFaultTest, LeavesTheCacheAsItWasAndTheTilesComeFromIt) {
    // Type 1 is a GIF, which is shown without a download, so the result depends on the record
    // alone.
    const std::string cached = Record({{"com.cached", 1}});
    engine::PlayerPrefs::SetString(MoreGamePanel::kCacheKey, cached);
    server.Serve(kRecordPath, GetParam().answer);
    Open();
    EXPECT_EQ(MoreGamePanel::fetchState(), MoreGamePanel::FetchState::Failed);
    EXPECT_NE(MoreGamePanel::fetchError(), "");
    EXPECT_EQ(engine::PlayerPrefs::GetString(MoreGamePanel::kCacheKey), cached);
    // The faulty answers that carry a package name com.error or com.slow, so the package shown
    // tells which record was used.
    EXPECT_THAT(ShownPackages(), ElementsAre("com.cached"));
}

// Each answer is wrong in one way. "error" carries a good record under status 500, and "huge" is
// valid JSON that only its size rules out. "hugeChunked" is one byte over the limit and is sent
// without a length up front, so the bytes must be counted as they arrive. "slow" answers after 3
// seconds, longer than the panel waits.
INSTANTIATE_TEST_SUITE_P(
    Faults, PromoServerFaultTest,
    testing::Values(ServerFault{"error", {.status = 500, .body = Record({{"com.error"}})}},
                    ServerFault{"garbage", {.body = "<html>not json"}},
                    ServerFault{"notARecord", {.body = "[1,2,3]"}},
                    ServerFault{"appNotAList", {.body = "{\"App\":\"com.x\"}"}},
                    ServerFault{"huge", {.body = "{\"App\":[],\"x\":\"" + std::string(MoreGamePanel::kMaxRecordBytes, 'x') + "\"}"}},
                    ServerFault{"hugeChunked", {.body = std::string(MoreGamePanel::kMaxRecordBytes + 1, ' '), .chunked = true}},
                    ServerFault{"slow", {.body = Record({{"com.slow"}}), .delaySeconds = 3}}),
    [](const testing::TestParamInfo<ServerFault>& info) { return info.param.name; });

TEST_F(PromoTest, OfflineTheCacheIsUsedAndWithoutOneNoTileShows) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // A good record is ready on the server, so an empty panel and zero hits prove that no request
    // was made.
    server.Serve(kRecordPath, {.body = Record({{"com.server", 1}})});
    Open();
    EXPECT_EQ(MoreGamePanel::fetchState(), MoreGamePanel::FetchState::Offline);
    EXPECT_THAT(ShownPackages(), IsEmpty());
    EXPECT_FALSE(MoreGamePanel::data());

    engine::PlayerPrefs::SetString(MoreGamePanel::kCacheKey, "{\"App\":[{\"PackageName\":");  // a damaged cache
    NewPanel(true);
    Open();
    EXPECT_THAT(ShownPackages(), IsEmpty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(MoreGamePanel::kCacheKey), "{\"App\":[{\"PackageName\":") << "kept as it was";

    engine::PlayerPrefs::DeleteKey(MoreGamePanel::kCacheKey);
    NewPanel(true);
    // Set on the new panel before it opens. This built-in record is the last resort, used when
    // there is neither an answer nor a cache.
    panel->PromoteDefault = Record({{"com.default", 1}});
    Open();
    EXPECT_THAT(ShownPackages(), ElementsAre("com.default"));
    EXPECT_EQ(server.Hits(kRecordPath), 0);
}

TEST_F(PromoTest, AReshuffleOnRealTimeRedrawsEveryShownTileAndNoneWhileHidden) {
    // Six entries for four tiles, so a reshuffle has something to choose from. Each has its own
    // creative, which lets the downloads be counted one by one.
    std::vector<App> apps;
    for (int i = 1; i <= 6; ++i) {
        ServeCreative(std::to_string(i) + ".png", kPng);
        apps.push_back({"com.app" + std::to_string(i), 0, 1, i, Creative(std::to_string(i) + ".png")});
    }
    server.Serve(kRecordPath, {.body = Record(apps)});
    Open();
    // Puts a texture on each tile that no load produces. A reshuffle may give a tile the same
    // entry again, so comparing packages would not prove a redraw, but a lost mark does.
    auto markStale = [&] {
        for (const auto& tile : panel->listGames) tile->Icon->texture = "stale";
    };
    auto stale = [&] {
        int count = 0;
        for (const auto& tile : panel->listGames) count += tile->Icon->texture == "stale";
        return count;
    };
    EXPECT_EQ(ShownPackages().size(), 4u);
    std::vector<std::string> first = ShownPackages();
    std::sort(first.begin(), first.end());
    // Sorting brings equal names together, and std::unique returns the end only if it found no
    // equal neighbours.
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end()) << "no entry twice";

    markStale();
    engine::Time::SetTimeScale(0);  // real time goes on
    // Half the interval must change nothing. The second half with 0.1 seconds on top then carries
    // the total just past it.
    Seconds(panel->timeToLoadPromo * 0.5);
    EXPECT_EQ(stale(), 4) << "not yet";
    Seconds(panel->timeToLoadPromo * 0.5 + 0.1);
    Settle();
    EXPECT_EQ(stale(), 0);

    markStale();
    panel->Show(false, true);
    // One and a half intervals, so at least one reshuffle falls due while the panel is hidden.
    // Showing the panel again must not redraw the tiles either.
    Seconds(panel->timeToLoadPromo * 1.5);
    panel->Show(true, true);
    Settle();
    EXPECT_EQ(stale(), 4) << "the reshuffle while hidden did nothing";
    // Which entries were drawn is random, so the hits are compared with the number of files: four
    // entries give 4 and 4, all six give 6 and 6. A repeated download would raise only the hits.
    EXPECT_EQ(server.Hits("/c/1.png") + server.Hits("/c/2.png") + server.Hits("/c/3.png") + server.Hits("/c/4.png") +
                  server.Hits("/c/5.png") + server.Hits("/c/6.png"),
              static_cast<int>(Files().size()))
        << "each creative was downloaded once";
}

TEST_F(PromoTest, ARecordAnsweredAfterItsPanelIsGoneIsTheRunsAndTheNextPanelShowsIt) {
    server.Serve(kRecordPath, {.body = Record({{"com.late", 1}}), .delaySeconds = 0.3});
    panel->Show(true, true);
    // One frame lets the request go out. Its answer takes 0.3 seconds, so the panel that asked is
    // replaced before it arrives.
    Frames(1);
    NewPanel();
    Open();
    ASSERT_TRUE(MoreGamePanel::data());
    EXPECT_EQ(server.Hits(kRecordPath), 1) << "asked once a run";
    // The record may land after the new panel has filled its tiles. Waiting one full interval lets
    // the next reshuffle pick it up.
    Seconds(panel->timeToLoadPromo + 0.1);
    EXPECT_THAT(ShownPackages(), ElementsAre("com.late"));
}

TEST_F(PromoTest, ARaisedVersionIsDownloadedAgainAndABrokenCachedFileIsReplaced) {
    ServeCreative("one.png", kPng);
    server.Serve(kRecordPath, {.body = Record({{"com.one", 0, 1, 7, Creative("one.png")}})});
    Open();
    EXPECT_EQ(server.Hits("/c/one.png"), 1);

    // Bytes added after the image data leave it acceptable as a PNG while making the two versions
    // distinguishable.
    const std::string newer = kPng + "v2";
    ServeCreative("one.png", newer);
    // Only the version goes from 1 to 2. The file name is built from the package and the 7, so the
    // new image replaces the old file instead of lying beside it.
    server.Serve(kRecordPath, {.body = Record({{"com.one", 0, 2, 7, Creative("one.png")}})});
    NewPanel(true);
    Open();
    EXPECT_EQ(server.Hits("/c/one.png"), 2);
    EXPECT_EQ(Contents(folder / "AppPromotion/Image/com.one7"), newer);
    EXPECT_EQ(VersionOf("com.one"), "2");

    // The stored version is still 2 and matches the record, so only the failure to load this file
    // can cause the third download.
    std::ofstream(folder / "AppPromotion/Image/com.one7", std::ios::trunc) << "<html>truncated";
    NewPanel(true);
    Open();
    EXPECT_EQ(server.Hits("/c/one.png"), 3) << "the file that did not load is fetched again";
    EXPECT_EQ(Contents(folder / "AppPromotion/Image/com.one7"), newer);
    EXPECT_EQ(Tile(0).nowState, State::Playing);
}

TEST_F(PromoTest, AVideoStreamsFirstThenPlaysFromItsFileAndABrokenFileStreamsAgain) {
    ServeCreative("v.mp4", kMp4);
    server.Serve(kRecordPath, {.body = Record({{"com.video", 2, 4, 1, Creative("v.mp4")}})});
    Open();
    // The first showing plays from the web address while the file is being stored for later. The
    // single hit checked below is that download.
    EXPECT_EQ(Tile(0).videoPlayer->url(), Creative("v.mp4"));
    EXPECT_TRUE(Tile(0).videoPlayer->isPlaying());
    EXPECT_EQ(Contents(folder / "AppPromotion/Video/com.video.mp4"), kMp4);

    NewPanel(true);
    Open();
    EXPECT_EQ(Tile(0).videoPlayer->file(), folder / "AppPromotion/Video/com.video.mp4");
    EXPECT_EQ(Tile(0).nowState, State::Playing);
    EXPECT_EQ(server.Hits("/c/v.mp4"), 1);

    // Version 4 is still current, so it is the file failing to open that sends the tile back to
    // the address and replaces the copy.
    std::ofstream(folder / "AppPromotion/Video/com.video.mp4", std::ios::trunc) << "not a video";
    NewPanel(true);
    Open();
    EXPECT_EQ(Tile(0).videoPlayer->url(), Creative("v.mp4"));
    EXPECT_EQ(Tile(0).nowState, State::Playing);
    EXPECT_EQ(server.Hits("/c/v.mp4"), 2);
    EXPECT_EQ(Contents(folder / "AppPromotion/Video/com.video.mp4"), kMp4);
}

TEST_F(PromoTest, ACreativeThatCannotBeDownloadedLeavesTheTileBareAndNothingKept) {
    // Each creative fails for its own reason: a good image under status 500, a page instead of an
    // image, an answer after 3 seconds, and an image that begins correctly but runs past the size
    // limit.
    server.Serve("/c/error.png", {.status = 500, .body = kPng});
    ServeCreative("page.png", "<html>a page</html>");
    ServeCreative("slow.png", kPng, 3);
    ServeCreative("huge.png", kPng + std::string(AppInfoItem::kMaxImageBytes, 'x'));
    for (const char* name : {"error.png", "page.png", "slow.png", "huge.png"}) {
        server.Serve(kRecordPath, {.body = Record({{"com.bad", 0, 1, 1, Creative(name)}})});
        NewPanel(true);
        Open();
        EXPECT_EQ(Tile(0).nowState, State::None) << name;
        EXPECT_FALSE(Tile(0).Name->gameObject()->activeSelf()) << name;
        EXPECT_THAT(Files(), IsEmpty()) << name;
        // A version stored without its file would claim a current copy that does not exist.
        EXPECT_EQ(VersionOf("com.bad"), "0") << name;
    }
}

TEST_F(PromoTest, ASupersededDownloadIsKeptButLeavesTheTileToItsNewEntry) {
    ServeCreative("slow.png", kPng, 0.3);
    ServeCreative("fast.png", kPng);
    server.Serve(kRecordPath, {.body = Record({{"com.slow", 0, 1, 1, Creative("slow.png")}})});
    // Show is used without waiting for the loads, because the download has to be still under way
    // when the tile gets its new entry.
    panel->Show(true, true);
    // Ends once the server has seen the request. The answer is then still up to 0.3 seconds away,
    // which leaves room for the swap.
    while (server.Hits("/c/slow.png") == 0) {
        engine::WebRequest::WaitForWorkers(0.05);
        Frames(1);
    }
    std::string error;
    const auto fast = AppPromotion::Parse(Record({{"com.gif", 1}}), error);
    Tile(0).LoadInfo(fast->App[0], TypeMoreGamePanel::EndGame_SceneLevel);
    Settle();
    EXPECT_EQ(Tile(0).config->PackageName, "com.gif");
    EXPECT_EQ(Tile(0).nowState, State::None);
    // The late image must not switch on the icon of a tile that now belongs to another entry.
    EXPECT_FALSE(Tile(0).Icon->gameObject()->activeSelf());
    EXPECT_THAT(Files(), ElementsAre("AppPromotion/Image/com.slow1"));
}

TEST_F(PromoTest, ATileOpensItsStoreLinkWithAttributionAndNoOtherKindOfLink) {
    ServeCreative("one.png", kPng);
    server.Serve(kRecordPath, {.body = Record({{"com.one", 0, 1, 1, Creative("one.png")}})});
    Open();
    Tile(0).btnOpen->onClick.Invoke();
    // The address carries the game's own package as c, the place of the panel as af_adset and the
    // type of creative as af_ad.
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre("market://details?id=com.one&c=" + BriskConfig::package_name() +
                            "&af_adset=EndGame_SceneLevel&af_ad=Image"));
    EXPECT_EQ(AppInfoItem::LastOpenedLink(), engine::Application::OpenedUrls().back());

    for (const char* link : {"file:///etc/passwd", "intent://x#Intent;end", "javascript:alert(1)", "market://", ""}) {
        server.Serve(kRecordPath, {.body = Record({{"com.one", 0, 1, 1, Creative("one.png"), link}})});
        NewPanel(true);
        Open();
        Tile(0).OnOpenButtonClick();
        EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u) << link;
    }
}

TEST(PromotionConfig, OnlyPlainPackageIdentifiersNameFiles) {
    // The last name is exactly as long as allowed. The refused list below ends with one a single
    // character longer, so both sides of the limit are covered.
    for (const std::string& name : std::vector<std::string>{"com.example.game", "A_b.9", std::string(PromotionConfig::kMaxPackageName, 'a')})
        EXPECT_TRUE(PromotionConfig::IsSafePackageName(name)) << name;
    // The name becomes part of a file path, so separators, dot names, blanks, control characters,
    // percent escapes and non-ASCII letters are all refused.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", "a b", "a\nb", "a:b", "%2e%2e", "é",
                                   std::string(PromotionConfig::kMaxPackageName + 1, 'a')})
        EXPECT_FALSE(PromotionConfig::IsSafePackageName(name)) << name;

    std::string error;
    std::vector<std::string> dropped;
    // The first entry is kept although two of its members are unusable, as those fall back to
    // their defaults. The second has a path for a name and the third is not an object, which makes
    // the two dropped.
    const auto record = AppPromotion::Parse(
        R"({"App":[{"PackageName":"ok","Creative":"file:///etc/passwd","Version":"x"},{"PackageName":"../x"},7]})", error, &dropped);
    ASSERT_TRUE(record) << error;
    ASSERT_EQ(record->App.size(), 1u);
    EXPECT_EQ(record->App[0].Creative, "") << "only a web address is a creative";
    EXPECT_EQ(record->App[0].Version, 0) << "a member of another type keeps its default";
    EXPECT_EQ(dropped.size(), 2u);
}

}  // namespace
}  // namespace game::promo_test
