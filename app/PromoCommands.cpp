/*
 * Lets a script drive and inspect the cross-promotion panel: it waits for web requests, sets which
 * packages count as installed, picks the server and dumps what the panel holds. The start function
 * resets the panel's run state and then applies the chosen server, so it belongs before the frames
 * that fetch the record. The wait command steps the game itself, so answers are handled by the
 * game's own frames while it runs. The dump section reads the panel, the fetched record, the cache
 * folder and the request count without changing them.
 */
#include "app/PromoCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/CommandRunner.h"
#include "app/GameHost.h"
#include "app/StateDump.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AndroidPackageManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "screens/UiController.h"
#include "services/CreativeCache.h"
#include "services/MoreGamePanel.h"

namespace app {
namespace {
using engine::Json;
using game::AppInfoItem;
using game::MoreGamePanel;

constexpr double kDefaultWaitSeconds = 10;
constexpr double kMaxWaitSeconds = 600;
// A request's answer may start another (a creative after the record, a video's file once it
// plays): the wait ends only after this many frames with none pending.
constexpr int kQuietFrames = 5;

// Runs frames until no web request has been pending for a few frames, waiting for the wire
// between them, at most S seconds of wall time.
CommandResult NetWait(CommandRunner& runner, const Command& command) {
    // The first word is read unchecked, so this relies on the runner to enforce the spec's minimum
    // of one argument.
    if (command.args[0] != "wait") return runner.Fail(command, "usage: net wait [S]");
    double seconds = kDefaultWaitSeconds;
    if (command.args.size() == 2) {
        const std::string& text = command.args[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must be a number: "10s" stops at the "s" and is refused. The range test
        // is written as a negated "inside", so that "nan", which from_chars accepts and which
        // fails every comparison, is refused too.
        if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0 && seconds <= kMaxWaitSeconds))
            return runner.Fail(command, "net wait takes seconds above 0 and at most 600, not '" + text + "'");
    }
    using Clock = std::chrono::steady_clock;
    // The cast is needed because the clock counts in whole ticks, while the seconds may have a
    // fraction, such as 0.5.
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The quiet frames must follow one another: a request seen after four of them sets the count
    // back to 0. With nothing pending from the start, five frames still run. A game that quits
    // ends the wait as a success.
    for (int quiet = 0; quiet < kQuietFrames && !runner.host.hasQuit();) {
        if (engine::WebRequest::Pending() > 0) {
            quiet = 0;
            // The deadline is checked only while something is pending, so the quiet frames can run
            // past it. The worker wait gets just the time left, which keeps several waits in a row
            // within one limit.
            const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
            if (left <= 0 || !engine::WebRequest::WaitForWorkers(left))
                return runner.Fail(command, "web requests still pending after " + command.args.back() + " seconds");
        } else {
            ++quiet;
        }
        // A frame follows each wait too, giving the game its chance to take the answer and send a
        // follow-up request, which the next round's check then sees.
        runner.host.StepFrames(1);
    }
    return CommandResult::Ok;
}

CommandResult Installed(CommandRunner&, const Command& command) {
    engine::AndroidPackageManager::SetInstalled(command.args);
    return CommandResult::Ok;
}

const char* FetchName(MoreGamePanel::FetchState state) {
    // There is no default case, so a compiler can warn when a new state lacks its name; the return
    // below covers a value outside the enum.
    switch (state) {
        case MoreGamePanel::FetchState::None: return "none";
        case MoreGamePanel::FetchState::Sent: return "sent";
        case MoreGamePanel::FetchState::Received: return "received";
        case MoreGamePanel::FetchState::Failed: return "failed";
        case MoreGamePanel::FetchState::Offline: return "offline";
    }
    return "none";
}

const char* StateName(AppInfoItem::State state) {
    switch (state) {
        case AppInfoItem::State::None: return "None";
        case AppInfoItem::State::Loading: return "Loading";
        case AppInfoItem::State::Playing: return "Playing";
    }
    return "None";
}

// Looks at the part's own flag only: a part under a hidden parent still counts as shown.
bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }

Json Tile(const AppInfoItem& tile) {
    Json entry = nullptr;
    // A tile without a config keeps a null entry, and its store link is not asked for.
    if (tile.config)
        entry = {{"package", tile.config->PackageName}, {"name", tile.config->Name},
                 {"description", tile.config->Description}, {"type", game::NameOf(tile.config->Type)},
                 {"version", tile.config->Version}, {"link", tile.StoreLink()}};
    const engine::VideoPlayer* video = tile.videoPlayer.get();
    // The icon's texture is given only while the icon is shown, and the video's file by its name
    // alone, which leaves the machine's folders out of the dump.
    return {{"shown", tile.gameObject()->activeSelf()},
            {"state", StateName(tile.nowState)},
            {"entry", entry},
            {"icon", Shown(tile.Icon.get()) ? Json(tile.Icon->texture) : Json(nullptr)},
            {"nameShown", Shown(tile.Name.get())},
            {"adsShown", tile.gAds && tile.gAds->activeSelf()},
            {"video", video ? Json{{"url", video->url()}, {"file", video->file().filename().string()},
                                   {"prepared", video->isPrepared()}, {"playing", video->isPlaying()}}
                            : Json(nullptr)}};
}

// The creative files, as paths under the cache folder, sorted.
Json CachedFiles() {
    Json files = Json::array();
    std::error_code failed;
    const std::filesystem::path root = game::CreativeCache::Root();
    std::vector<std::string> found;
    // The error_code forms turn a missing cache folder into an empty list instead of an exception,
    // and an error on the way ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, failed); !failed && it != std::filesystem::recursive_directory_iterator();
         it.increment(failed))
        if (it->is_regular_file(failed)) found.push_back(std::filesystem::relative(it->path(), root).generic_string());
    // Directory order is unspecified, so without sorting two dumps of the same cache could differ.
    std::sort(found.begin(), found.end());
    for (const std::string& file : found) files.push_back(file);
    return files;
}

Json PromoSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const MoreGamePanel* panel = ui ? ui->MoreGamePanel.get() : nullptr;
    Json tiles = Json::array();
    if (panel)
        for (const auto& tile : panel->listGames)
            if (tile) tiles.push_back(Tile(*tile));
    // Null means that no record is held, while an empty array means a record that lists no
    // applications; "entries" is 0 for both.
    Json record = nullptr;
    if (const auto& data = MoreGamePanel::data()) {
        record = Json::array();
        // Sets each listed package beside the version saved for its cached creative, 0 when none
        // was saved.
        for (const auto& app : data->App)
            record.push_back({{"package", app.PackageName},
                              {"cachedVersion", engine::PlayerPrefs::GetInt(game::CreativeCache::VersionKey(app.PackageName), 0)}});
    }
    return {{"server", MoreGamePanel::RequestUrl()},
            {"fetch", FetchName(MoreGamePanel::fetchState())},
            {"error", MoreGamePanel::fetchError()},
            {"record", record},
            {"entries", record.is_array() ? record.size() : 0},
            {"shown", panel && panel->IsShow()},
            {"tiles", tiles},
            {"cached", CachedFiles()},
            {"installed", engine::AndroidPackageManager::Installed()},
            {"pending", engine::WebRequest::Pending()},
            {"lastLink", AppInfoItem::LastOpenedLink()}};
}

}  // namespace

void RegisterPromoCommands() {
    // Call this once: each call adds the commands and the section again.
    CommandRunner::AddSpec({"net", "net wait [S]",
                            "run frames until no web request is pending (at most S seconds of wall time, default 10)", 1, 2,
                            NetWait});
    CommandRunner::AddSpec({"installed", "installed [PKG ...]",
                            "the applications the device has installed from now on (none: none)", 0, -1, Installed});
    StateDump::AddSection("promo", PromoSection);
}

std::optional<PromoServer> ParsePromoServer(const std::string& text) {
    // Without a colon, rfind gives npos and substr takes the whole text as the host, with the
    // default port. "host:8080" splits into "host" and 8080. In "a:b:80" the last colon splits,
    // and the host "a:b" then fails the character check below.
    const std::size_t colon = text.rfind(':');
    PromoServer server{text.substr(0, colon), MoreGamePanel::kDefaultPort};
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), server.port);
        // Refuses an empty port, trailing characters as in "80x", numbers too big for an int, and
        // values outside the range such as 0 or 70000.
        if (error != std::errc() || end != digits.data() + digits.size() || server.port < 1 || server.port > 65535)
            return std::nullopt;
    }
    // The unsigned char parameter matters: isalnum is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const bool plain = std::all_of(server.host.begin(), server.host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
    // The empty test is needed as well, since all_of is true for an empty host.
    if (server.host.empty() || !plain) return std::nullopt;
    return server;
}

void StartPromoStandIn(const std::string& server) {
    engine::AndroidPackageManager::SetInstalled({});
    // The reset comes before the server is set, so that it cannot undo the choice; text that does
    // not parse leaves the host and port as they are after it.
    MoreGamePanel::ResetRun();
    if (const std::optional<PromoServer> parsed = ParsePromoServer(server)) {
        MoreGamePanel::serverHost = parsed->host;
        MoreGamePanel::serverPort = parsed->port;
    }
}

}  // namespace app
