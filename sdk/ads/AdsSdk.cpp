/*
 * Imitates an advert SDK on top of one static state. Calls change that state at once, while the
 * events they cause go through Enqueue, which stamps each entry with a due time and a running
 * order number. Pump takes the due entries by time and then by number, notes the name in the
 * show's record and runs the entry's function, which reaches the subscribers. A show gets its
 * record first and then queues either a single failure or its whole course from opened to closed.
 * Init has to come before loading or showing can succeed.
 */
#include "sdk/ads/AdsSdk.h"

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace sdk {
namespace {

constexpr int kNoShow = 0;
constexpr const char* kRewardName = "Virtual Item";
constexpr int kRewardAmount = 1;

// The order number settles ties between entries due at the same time. The name is kept as a bare
// pointer, so pass string literals.
struct Queued {
    double due;
    std::uint64_t order;
    int showId;  // the show the event belongs to, kNoShow for others
    const char* name;
    std::function<void()> raise;
};

struct SdkState {
    AdsMode mode = AdsMode::Video;
    AdsSdk::Timings timings;
    bool initialized = false;
    bool trackNetworkState = false;
    bool clientSideCallbacks = false;
    bool paused = false;
    std::optional<bool> consent;
    std::string appKey;
    std::vector<std::string> adUnits;
    bool interstitialLoaded = false;
    bool interstitialLoading = false;
    int loadRequests = 0;
    // The availability last queued for listeners, kept so that only changes are reported.
    bool reportedAvailability = false;
    bool showing = false;
    engine::RecentLog<AdShow> shows;
    std::vector<Queued> queue;
    std::uint64_t nextOrder = 0;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Kept apart from the state so that subscriptions (which hold a reference) survive a Reset.
AdsEvents& EventList() {
    static AdsEvents events;
    return events;
}

// Raises the SDK's events at the start of each frame of the runtime it was made in.
class AdsSdkPump : public engine::RuntimeModule {
public:
    void OnFrameStart() override { AdsSdk::Pump(); }
};

// Unscaled time keeps adverts at real speed when the game slows or stops its own time. Without a
// runtime the clock reads 0.
double Now() { return engine::Runtime::Current() ? engine::Time::unscaledTime() : 0.0; }

void Enqueue(float delay, int showId, const char* name, std::function<void()> raise) {
    // Asked for with each entry, so the runtime current at that moment has a pump. With no runtime
    // the entry still waits in the queue for a call to Pump.
    if (auto* runtime = engine::Runtime::Current()) runtime->Module<AdsSdkPump>();
    SdkState& s = State();
    s.queue.push_back({Now() + delay, ++s.nextOrder, showId, name, std::move(raise)});
}

// Gives null for kNoShow, since ids start at 1, and for a show the log no longer holds, so callers
// must test the result.
AdShow* FindShow(int id) {
    for (AdShow& show : State().shows)
        if (show.id == id) return &show;
    return nullptr;
}

bool ServesInterstitials() { return State().mode == AdsMode::Video || State().mode == AdsMode::Interstitial; }

void ReportAvailability() {
    SdkState& s = State();
    bool available = AdsSdk::IsRewardedVideoAvailable();
    // Starting in Video mode differs from the initial false and queues true; starting in None mode
    // matches it and queues nothing.
    if (!s.initialized || available == s.reportedAvailability) return;
    s.reportedAvailability = available;
    // The value is captured now, so a quick switch from Video to None and back delivers false and
    // then true, not the final value twice.
    Enqueue(0, kNoShow, "availability changed",
            [available] { EventList().rewardedVideoAvailabilityChanged.Invoke(available); });
}

int NewShow(AdKind kind, std::string placement) {
    SdkState& s = State();
    AdShow show;
    // Based on the count of all shows and not on the log's present size, so ids do not repeat when
    // old records drop out.
    show.id = static_cast<int>(s.shows.total()) + 1;
    show.kind = kind;
    show.placement = std::move(placement);
    s.shows.push_back(std::move(show));
    return s.shows.back().id;
}

// Why a show cannot start now, if it cannot.
std::optional<AdError> ShowProblem(bool ready) {
    // The order decides which error is reported. A running interstitial has already used up its
    // loaded flag, so testing readiness first would report no adverts where the cause is the show
    // in progress.
    const SdkState& s = State();
    if (!s.initialized) return AdError{AdError::kNotInitialized, "Show Fail - SDK not initialized"};
    if (s.showing) return AdError{AdError::kShowInProgress, "Show Fail - another advert is showing"};
    if (!ready) return AdError{AdError::kNoAdsToShow, "Show Fail - No ads to show"};
    return std::nullopt;
}

ImpressionData Impression(AdKind kind, const std::string& placement) {
    ImpressionData data;
    data.adNetwork = "demo_network";
    data.adUnit = kind == AdKind::RewardedVideo ? "rewarded_video" : "interstitial";
    data.revenue = kind == AdKind::RewardedVideo ? 0.012 : 0.006;
    data.placement = placement;
    data.country = "US";
    data.instanceName = "Bidding";
    data.encryptedCPM = "demo-ecpm";
    return data;
}

void FinishShow(int id) {
    State().showing = false;
    if (AdShow* show = FindShow(id)) show->finished = true;
}

}  // namespace

void AdsSdk::SetMode(AdsMode mode) {
    SdkState& s = State();
    s.mode = mode;
    engine::Application::SetInternetReachability(mode == AdsMode::Offline
                                                     ? engine::NetworkReachability::NotReachable
                                                     : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A pending load's entry stays in the queue, but it does nothing when it finds the loading
    // flag lowered.
    if (!ServesInterstitials()) {
        s.interstitialLoaded = false;
        s.interstitialLoading = false;
    }
    ReportAvailability();
}

AdsMode AdsSdk::mode() { return State().mode; }

void AdsSdk::SetTimings(const Timings& timings) { State().timings = timings; }

const AdsSdk::Timings& AdsSdk::timings() { return State().timings; }

void AdsSdk::Reset() {
    // The fresh state also empties the queue and starts show ids and order numbers from 1 again.
    State() = SdkState();
    EventList().ClearAll();
}

void AdsSdk::ShouldTrackNetworkState(bool track) { State().trackNetworkState = track; }

void AdsSdk::SetClientSideCallbacks(bool enabled) { State().clientSideCallbacks = enabled; }

void AdsSdk::SetConsent(bool consent) { State().consent = consent; }

void AdsSdk::Init(std::string appKey, std::vector<std::string> adUnits) {
    SdkState& s = State();
    s.appKey = std::move(appKey);
    s.adUnits = std::move(adUnits);
    // A repeated call replaces the key and the units but announces nothing again.
    if (s.initialized) return;
    s.initialized = true;
    Enqueue(0, kNoShow, "initialized", [] { EventList().sdkInitialized.Invoke(); });
    // Must follow the flag, since nothing is reported before initialization. Being queued second,
    // it also reaches listeners after the initialized event.
    ReportAvailability();
}

bool AdsSdk::IsInterstitialReady() { return State().initialized && State().interstitialLoaded; }

void AdsSdk::LoadInterstitial() {
    SdkState& s = State();
    // Counts every request, including those the next line ignores.
    ++s.loadRequests;
    if (!s.initialized || !ServesInterstitials() || s.interstitialLoaded || s.interstitialLoading) return;
    // With no load time the interstitial is ready before this call returns. Neither path tells
    // subscribers, so callers find out through IsInterstitialReady.
    if (s.timings.loadSeconds <= 0) {
        s.interstitialLoaded = true;
        return;
    }
    s.interstitialLoading = true;
    Enqueue(s.timings.loadSeconds, kNoShow, "interstitial loaded", [] {
        SdkState& now = State();
        if (!now.interstitialLoading) return;
        now.interstitialLoading = false;
        now.interstitialLoaded = ServesInterstitials();
    });
}

void AdsSdk::ShowInterstitial(std::string placement) {
    SdkState& s = State();
    // The record is made before the check, so a refused show is logged too.
    int id = NewShow(AdKind::Interstitial, placement);
    if (auto error = ShowProblem(s.interstitialLoaded)) {
        Enqueue(0, id, "show failed", [id, failure = *error] {
            FinishShow(id);
            EventList().interstitialShowFailed.Invoke(failure);
        });
        return;
    }
    // A load serves one show; the next needs another LoadInterstitial.
    s.interstitialLoaded = false;
    s.showing = true;
    Enqueue(0, id, "opened", [] { EventList().interstitialOpened.Invoke(); });
    Enqueue(0, id, "impression",
            [data = Impression(AdKind::Interstitial, placement)] { EventList().impressionDataReady.Invoke(data); });
    Enqueue(s.timings.interstitialSeconds, id, "closed", [id] {
        // Runs before the event, so a handler that starts the next advert is not refused because
        // this one is still marked as showing.
        FinishShow(id);
        EventList().interstitialClosed.Invoke();
    });
}

// Does not look at whether an advert is playing, so it stays true during a show.
bool AdsSdk::IsRewardedVideoAvailable() { return State().initialized && State().mode == AdsMode::Video; }

void AdsSdk::ShowRewardedVideo(std::string placement) {
    SdkState& s = State();
    int id = NewShow(AdKind::RewardedVideo, placement);
    if (auto error = ShowProblem(IsRewardedVideoAvailable())) {
        Enqueue(0, id, "show failed", [id, failure = *error] {
            FinishShow(id);
            EventList().rewardedVideoShowFailed.Invoke(failure);
        });
        return;
    }
    s.showing = true;
    // A 3 second video asked for at time 10 has opened, started and impression due at 10, and
    // ended, rewarded and closed due at 13. Entries sharing a time are raised in the order queued
    // here, so keep the reward ahead of the close.
    const float length = s.timings.videoSeconds;
    Enqueue(0, id, "opened", [] { EventList().rewardedVideoOpened.Invoke(); });
    Enqueue(0, id, "started", [] { EventList().rewardedVideoStarted.Invoke(); });
    Enqueue(0, id, "impression",
            [data = Impression(AdKind::RewardedVideo, placement)] { EventList().impressionDataReady.Invoke(data); });
    Enqueue(length, id, "ended", [] { EventList().rewardedVideoEnded.Invoke(); });
    Enqueue(length, id, "rewarded", [reward = AdPlacement{placement, kRewardName, kRewardAmount}] {
        EventList().rewardedVideoRewarded.Invoke(reward);
    });
    Enqueue(length, id, "closed", [id] {
        FinishShow(id);
        EventList().rewardedVideoClosed.Invoke();
    });
}

void AdsSdk::OnApplicationPause(bool paused) { State().paused = paused; }

AdsEvents& AdsSdk::Events() { return EventList(); }

void AdsSdk::Pump() {
    SdkState& s = State();
    const double now = Now();
    const std::uint64_t last = s.nextOrder;  // events queued while raising wait for the next frame
    while (true) {
        auto due = s.queue.end();
        // The queue is searched afresh for each event, because a handler may add entries and so
        // invalidate iterators. Of entries due at 13 and at 10, the one at 10 goes first even if
        // it was queued later.
        for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
            if (it->due > now || it->order > last) continue;
            if (due == s.queue.end() || std::tie(it->due, it->order) < std::tie(due->due, due->order)) due = it;
        }
        if (due == s.queue.end()) return;
        // Moved out and erased before it is raised, so changes a handler makes to the queue cannot
        // touch the running entry.
        Queued event = std::move(*due);
        s.queue.erase(due);
        // Noted before raising, so a handler that reads Shows() already finds this event there.
        if (AdShow* show = FindShow(event.showId)) show->events.emplace_back(event.name);
        engine::Guard("advert SDK event", event.raise);
    }
}

bool AdsSdk::isInitialized() { return State().initialized; }
// The reference points into the static state, so a later Init or Reset changes what it reads; copy
// the value to keep it.
const std::string& AdsSdk::appKey() { return State().appKey; }
const std::vector<std::string>& AdsSdk::adUnits() { return State().adUnits; }
std::optional<bool> AdsSdk::consent() { return State().consent; }
bool AdsSdk::tracksNetworkState() { return State().trackNetworkState; }
bool AdsSdk::hasClientSideCallbacks() { return State().clientSideCallbacks; }
bool AdsSdk::isPaused() { return State().paused; }
int AdsSdk::interstitialLoadRequests() { return State().loadRequests; }
const engine::RecentLog<AdShow>& AdsSdk::Shows() { return State().shows; }

}  // namespace sdk
