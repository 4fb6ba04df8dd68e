/*
 * Turns the live state of the advert services into one JSON section that scripts can compare. The
 * section function gathers its parts from small helpers, which read the SDK, the advert object's
 * request log, the popups and the recorded analytics events. Event sequences are flattened to one
 * line of text, while requests and shows stay arrays. Requests are paired with their shows by
 * counting, so the order of both lists matters.
 */
#include "app/AdsDump.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/AdsCommands.h"
#include "app/StateDump.h"
#include "sdk/ads/AdsSdk.h"
#include "services/AdManager.h"
#include "services/Analytics.h"
#include "services/PopupDialogCanvas.h"
#include "services/WaitingCanvas.h"

namespace app {
namespace {

using engine::Json;

// The space goes in only once there is text, so `a` and `b` give `a b` with no space in front.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

Json SdkStart() {
    Json start = {{"initialized", sdk::AdsSdk::isInitialized()},
                  {"appKey", sdk::AdsSdk::appKey()},
                  {"adUnits", sdk::AdsSdk::adUnits()},
                  {"consent", nullptr},
                  {"paused", sdk::AdsSdk::isPaused()}};
    // Consent starts as null and is replaced only when the SDK holds a value, so unset and set
    // read differently.
    if (auto consent = sdk::AdsSdk::consent()) start["consent"] = *consent;
    return start;
}

Json Show(const sdk::AdShow& show) {
    return {{"placement", show.placement}, {"kind", sdk::ToString(show.kind)}, {"events", Joined(show.events)}};
}

// What became of a request. A request that shows an advert makes exactly one show of the SDK,
// so the n-th such request is the n-th show.
std::string Outcome(const game::AdManager::Request& request, const sdk::AdShow* show) {
    // The order decides the answer: the two statuses without an advert settle it first, and `paid`
    // is tested before the show, so a paid request needs no show. Only a finished, unpaid show is
    // searched for its failure event.
    if (request.status == game::RewardAdStatus::NoInternet) return "no internet";
    if (request.status == game::RewardAdStatus::NoVideoNoInterstitialReward) return "no advert";
    if (request.paid) return "paid";
    if (!show || !show->finished) return "showing";
    return std::ranges::find(show->events, "show failed") != show->events.end() ? "show failed" : "unpaid";
}

Json Requests() {
    Json list = Json::array();
    if (!game::AdManager::Instance) return list;
    const auto& shows = sdk::AdsSdk::Shows();
    std::size_t shown = 0;  // requests that showed an advert, matched to the shows in order; the oldest may be gone
    for (const auto& request : game::AdManager::Instance->Requests()) {
        const bool showsAdvert = request.status == game::RewardAdStatus::ShowVideoReward ||
                                 request.status == game::RewardAdStatus::ShowInterstitialReward;
        // With 2 shows dropped and 3 held, counts 0 and 1 have no show left, count 2 maps to index
        // 0 and count 4 to index 2. The first test must come before the subtraction, which would
        // wrap round for a count below the dropped number.
        const bool kept = shown >= shows.dropped() && shown - shows.dropped() < shows.size();
        const sdk::AdShow* show = showsAdvert && kept ? &shows[shown - shows.dropped()] : nullptr;
        // The count moves on even when the show was dropped, or every later request would be
        // paired with the wrong show.
        if (showsAdvert) ++shown;
        Json entry = {{"placement", request.placement},
                      {"status", game::ToString(request.status)},
                      {"outcome", Outcome(request, show)},
                      {"saved", request.saved}};
        if (show) entry["events"] = Joined(show->events);
        list.push_back(std::move(entry));
    }
    return list;
}

Json Dialog() {
    // Instance() is called only when Instantiated() reports a dialog; otherwise the dump gives a
    // hidden one with message -1.
    auto* dialog = game::PopupDialogCanvas::Instantiated() ? game::PopupDialogCanvas::Instance() : nullptr;
    if (!dialog) return {{"shown", false}, {"message", -1}};
    return {{"shown", dialog->isShow}, {"message", dialog->messageId()}};
}

Json Waiting() {
    auto* waiting = game::WaitingCanvas::Instantiated() ? game::WaitingCanvas::Instance() : nullptr;
    if (!waiting) return {{"shown", false}, {"text", ""}, {"timeLeft", 0.0f}};
    return {{"shown", waiting->isShow},
            {"text", waiting->text ? waiting->text->text : ""},
            {"timeLeft", waiting->timeLeft()}};
}

// The analytics events in order, one line: "name" or "name(key=value, ...)".
std::string AnalyticsEvents() {
    std::vector<std::string> names;
    for (const auto& event : game::Analytics::RecordedEvents()) {
        std::string text = event.name;
        for (std::size_t i = 0; i < event.parameters.size(); ++i)
            text += (i == 0 ? "(" : ", ") + event.parameters[i].name + "=" + event.parameters[i].Text();
        // The closing bracket is added only if the loop above opened one.
        names.push_back(event.parameters.empty() ? text : text + ")");
    }
    return Joined(names);
}

Json Section(GameHost&) {
    Json shows = Json::array();
    for (const auto& show : sdk::AdsSdk::Shows()) shows.push_back(Show(show));
    return {{"mode", sdk::ToString(sdk::AdsSdk::mode())},
            {"sdk", SdkStart()},
            {"requests", Requests()},
            {"shows", std::move(shows)},
            {"rewards", Joined(AdsCommandRewards())},
            {"dialog", Dialog()},
            {"waiting", Waiting()},
            {"analytics", AnalyticsEvents()}};
}

}  // namespace

void RegisterAdsDump() { StateDump::AddSection("ads", Section); }

}  // namespace app
