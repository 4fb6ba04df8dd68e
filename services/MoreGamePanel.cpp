/*
 * Fills the panel's tiles with a random choice of promoted games that are not installed, and draws
 * again at a fixed interval. The record belongs to the run and is shared by all panels: Start uses
 * it when present, and otherwise fetches it or reads the cache. A readable response is saved to
 * the preferences and read back from there, so fetched and cached records take the same path to
 * HandleData. Start also sets the time from which the intervals are counted.
 */
#include "services/MoreGamePanel.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/BriskConfig.h"
#include "services/PackageUtils.h"

#ifndef GYM_PROMO_HOST
#error "the build sets GYM_PROMO_HOST, the cross-promotion server's host"
#endif

namespace game {

engine::WebRequestLimits MoreGamePanel::recordLimits{10, MoreGamePanel::kMaxRecordBytes};
std::string MoreGamePanel::serverHost = GYM_PROMO_HOST;
int MoreGamePanel::serverPort = MoreGamePanel::kDefaultPort;

namespace {

struct RunRecord {
    std::optional<AppPromotion> data;
    MoreGamePanel::FetchState fetch = MoreGamePanel::FetchState::None;
    std::string error;
};

RunRecord& Run() {
    static RunRecord run;
    return run;
}

// Reads `text` into the run's record; an empty or unreadable text is ignored (false).
bool ReadRecord(const std::string& text) {
    if (text.empty()) return false;
    std::string error;
    std::vector<std::string> dropped;
    std::optional<AppPromotion> record = AppPromotion::Parse(text, error, &dropped);
    for (const std::string& reason : dropped) engine::Debug::LogWarning("a promoted application is dropped: " + reason);
    if (!record) {
        engine::Debug::LogError("cannot read the promotion record: " + error);
        return false;
    }
    // Reached only after a successful parse, so an unreadable text leaves an earlier record in
    // place.
    Run().data = std::move(record);
    return true;
}

}  // namespace

const std::optional<AppPromotion>& MoreGamePanel::data() { return Run().data; }

MoreGamePanel::FetchState MoreGamePanel::fetchState() { return Run().fetch; }

const std::string& MoreGamePanel::fetchError() { return Run().error; }

std::string MoreGamePanel::RequestUrl() {
    return "http://" + serverHost + ":" + std::to_string(serverPort) +
           "/api/cross_promotion?PackageName=" + BriskConfig::package_name() + "&Platform=0";
}

void MoreGamePanel::ResetRun() { Run() = RunRecord(); }

void MoreGamePanel::Awake() {
    // The listeners hold a reference that yields null once the panel is gone, so a late click does
    // nothing.
    engine::Ref<MoreGamePanel> self(this);
    if (btnBack) btnBack->onClick.AddListener([self] {
        if (MoreGamePanel* panel = self.get()) panel->OnClickBack();
    });
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (MoreGamePanel* panel = self.get()) panel->OnClickClose();
    });
}

void MoreGamePanel::Start() {
    started = true;
    type = TypeMoreGamePanel::EndGame_SceneLevel;
    // HandleData shows only the tiles it fills, so with two candidates and five tiles the other
    // three stay hidden.
    for (const auto& tile : listGames)
        if (tile) tile->gameObject()->SetActive(false);
    timerStart = engine::Time::realtimeSinceStartup();
    lastTick = 0;
    if (Run().data) {
        HandleData();
    } else if (Run().fetch != FetchState::None) {
        // Another panel asked this run; a fetch still on the wire fills that panel only.
        if (Run().fetch != FetchState::Sent) LoadCache();
    } else if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        SendFetch();
    } else {
        // Any state but None keeps later panels from fetching, so a run that begins offline stays
        // with the cached record.
        Run().fetch = FetchState::Offline;
        LoadCache();
    }
}

// The reshuffles that fell while the panel was hidden did nothing.
void MoreGamePanel::OnEnable() {
    // Before Start there is no timerStart to measure from. Taking the current tick makes Update
    // wait for the next boundary instead of drawing at once.
    if (started) lastTick = Tick();
}

void MoreGamePanel::Update() {
    const std::int64_t tick = Tick();
    if (tick <= lastTick) return;
    // Jumps to the current tick, so several intervals passed in one long frame cause a single
    // draw.
    lastTick = tick;
    HandleData();
}

std::int64_t MoreGamePanel::Tick() const {
    // The negated comparison catches NaN as well as zero and negative intervals. The 0 it returns
    // cannot exceed lastTick, so the timed draw is off.
    if (!(timeToLoadPromo > 0)) return 0;
    // With an interval of 5 seconds, 12 seconds after Start give floor(2.4) = 2.
    return static_cast<std::int64_t>(std::floor((engine::Time::realtimeSinceStartup() - timerStart) / timeToLoadPromo));
}

void MoreGamePanel::OnClickClose() { Show(false, true); }

void MoreGamePanel::SendFetch() {
    // Set before the request, so that another panel's Start does not send a second one and a
    // callback that ran at once would not have its result overwritten.
    Run().fetch = FetchState::Sent;
    engine::Ref<MoreGamePanel> self(this);
    engine::WebRequest::Get(RequestUrl(), recordLimits, [self](const engine::WebResponse& response) {
        // Begins as the transport's error; when a response arrived but cannot be parsed, Parse
        // puts its own reason here.
        std::string error = response.error;
        // Only a record the game can read replaces the cache.
        if (response.ok && AppPromotion::Parse(response.body, error)) {
            Run().fetch = FetchState::Received;
            // The body was parsed above only as a check. It is stored as text and parsed again
            // when read back, which is when dropped entries are logged.
            engine::PlayerPrefs::SetString(kCacheKey, response.body);
            engine::PlayerPrefs::Save();
        } else {
            Run().fetch = FetchState::Failed;
            Run().error = error;
            engine::Debug::LogError("cannot fetch the promotion record: " + error + "; the cached one is used");
        }
        // The record is the run's even when the panel that asked is gone.
        if (MoreGamePanel* panel = self.get())
            panel->LoadCache();
        else
            ReadRecord(engine::PlayerPrefs::GetString(kCacheKey, ""));
    });
}

void MoreGamePanel::LoadCache() {
    // PromoteDefault stands in when nothing has been cached yet.
    if (ReadRecord(engine::PlayerPrefs::GetString(kCacheKey, PromoteDefault))) HandleData();
}

void MoreGamePanel::HandleData() {
    const std::optional<AppPromotion>& record = Run().data;
    if (!record || record->App.empty()) return;
    // Built anew for each draw, so a game installed since the last one drops out.
    std::vector<const PromotionConfig*> left;
    for (const PromotionConfig& app : record->App)
        if (!PackageUtils::CheckInstalled(app.PackageName)) left.push_back(&app);
    for (const auto& ref : listGames) {
        if (left.empty()) return;
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        const PromotionConfig entry = *left[at];
        // Removing the pick keeps one entry from filling two tiles in a draw: with three
        // candidates and four tiles, the fourth turn finds the list empty and returns.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        if (AppInfoItem* tile = ref.get()) {
            tile->gameObject()->SetActive(true);
            tile->LoadInfo(entry, type);
        }
    }
}

}  // namespace game
