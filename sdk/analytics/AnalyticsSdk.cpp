/*
 * Records what the game reports (events, user properties, session timeout, crash lines) in one
 * function-local state object. The LogEvent overloads each build an AnalyticsEvent and pass it to
 * Record, which writes it to the event file, if one is set, and then stores it. A dependency check
 * is a thread parked on a semaphore; the pump module calls Pump at frame start, which lets a due
 * check go and joins it. The shared state has no lock: a continuation runs while the thread that
 * released it is blocked in join, so the two do not touch the state at once.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/Time.h"

namespace sdk {
namespace {

// A dependency check on its worker thread, held back until the frame after it began.
class PendingCheck {
public:
    // The answer is copied in when the check starts, so a later SetDependencyStatus affects the
    // next check and not this one. The worker captures `this`, which is why the class can't be
    // copied.
    PendingCheck(DependencyStatus answer, AnalyticsSdk::DependencyContinuation continuation)
        : startFrame(Frame()), worker([this, answer, continuation = std::move(continuation)] {
              release.acquire();
              if (continuation) continuation(answer);
          }) {}
    PendingCheck(const PendingCheck&) = delete;
    PendingCheck& operator=(const PendingCheck&) = delete;
    ~PendingCheck() { Finish(); }

    // While no runtime exists both frame numbers are 0, so a check begun then is not due; it ends
    // when it is replaced, reset or destroyed.
    bool Due() const { return Frame() > startFrame; }
    // Blocks until the continuation has returned, so a continuation must not wait for the thread
    // that calls this. After the join the worker is no longer joinable, which makes a second call
    // do nothing.
    void Finish() {
        if (!worker.joinable()) return;
        release.release();
        worker.join();
    }

private:
    static std::int64_t Frame() { return engine::Runtime::Current() ? engine::Time::frameCount() : 0; }

    std::int64_t startFrame;
    std::binary_semaphore release{0};
    std::thread worker;  // last: it starts once the rest is built
};

struct SdkState {
    DependencyStatus status = DependencyStatus::Available;
    bool checkThrows = false;
    bool collectionThrows = false;
    bool collection = false;
    std::chrono::milliseconds sessionTimeout{0};
    std::unique_ptr<PendingCheck> check;
    engine::RecentLog<AnalyticsEvent> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    engine::RecentLog<std::string> crashLog;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Held apart from SdkState so that Reset, which replaces that whole object, leaves the path in
// place.
std::filesystem::path& EventPath() {
    static std::filesystem::path path;
    return path;
}

class AnalyticsSdkPump : public engine::RuntimeModule {
public:
    void OnFrameStart() override { AnalyticsSdk::Pump(); }
};

// The game's unscaled time, to the millisecond.
double GameSeconds() {
    const double seconds = engine::Runtime::Current() ? engine::Time::unscaledTime() : 0.0;
    // For example 1.23456 s becomes 1234.56, rounds to 1235 and is written as 1.235.
    return std::round(seconds * 1000) / 1000;
}

// One line of the event file: when, what, and the parameters in order.
void AppendToFile(const AnalyticsEvent& event) {
    if (EventPath().empty()) return;
    nlohmann::ordered_json line{{"frame", engine::Runtime::Current() ? engine::Time::frameCount() : 0},
                                {"time", GameSeconds()},
                                {"event", event.name}};
    // Starting from an explicit object makes an event without parameters write {} and not null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The visit keeps the type, so numbers are written as JSON numbers and not as quoted text. If
    // a name occurs twice the later value wins in the file, while the stored event keeps both.
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    line["parameters"] = std::move(parameters);
    std::ofstream file(EventPath(), std::ios::app);
    file << line.dump() << '\n';
}

void Record(AnalyticsEvent event) {
    // The file line comes first because the next step moves the event away.
    AppendToFile(event);
    State().events.push_back(std::move(event));
}

}  // namespace

void AnalyticsSdk::SetDependencyStatus(DependencyStatus status) { State().status = status; }
void AnalyticsSdk::SetCheckThrows(bool throws) { State().checkThrows = throws; }
void AnalyticsSdk::SetCollectionThrows(bool throws) { State().collectionThrows = throws; }
void AnalyticsSdk::SetEventFile(std::filesystem::path path) { EventPath() = std::move(path); }
const std::filesystem::path& AnalyticsSdk::EventFile() { return EventPath(); }

void AnalyticsSdk::Reset() {
    SdkState& s = State();
    // Finishing the check first lets its continuation run against the old state; anything it
    // records is then wiped with the rest.
    s.check.reset();
    s = SdkState{};
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyContinuation continuation) {
    SdkState& s = State();
    // Throws before anything changes, so a check already running stays pending.
    if (s.checkThrows) throw std::runtime_error("dependency check could not start");
    if (auto* runtime = engine::Runtime::Current()) runtime->Module<AnalyticsSdkPump>();
    // Ends the earlier check before the new one is built. Its continuation still runs, with its
    // own answer, and this call waits for it.
    s.check.reset();
    s.check = std::make_unique<PendingCheck>(s.status, std::move(continuation));
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    // On a throw the collection flag keeps its former value.
    if (State().collectionThrows) throw std::runtime_error("analytics collection is not available");
    State().collection = enabled;
}

void AnalyticsSdk::LogEvent(std::string_view name) { Record({std::string(name), {}}); }

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Record({std::string(name), {{std::string(parameter), std::string(value)}}});
}

void AnalyticsSdk::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    Record({std::string(name), std::move(parameters)});
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    auto& properties = State().userProperties;
    // A linear search over a vector, not a map, keeps properties in the order they were first set.
    for (auto& [key, current] : properties)
        if (key == name) {
            current = value;
            return;
        }
    properties.emplace_back(name, value);
}

void AnalyticsSdk::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) { State().sessionTimeout = timeout; }

void AnalyticsSdk::CrashLog(std::string_view message) { State().crashLog.push_back(std::string(message)); }

// A check begun in frame 10 is left alone by a call in frame 10 and finished by one in frame 11.
// Destroying the check is what releases and joins its worker.
void AnalyticsSdk::Pump() {
    SdkState& s = State();
    if (!s.check || !s.check->Due()) return;
    s.check.reset();
}

const engine::RecentLog<AnalyticsEvent>& AnalyticsSdk::Events() { return State().events; }
const std::vector<std::pair<std::string, std::string>>& AnalyticsSdk::UserProperties() {
    return State().userProperties;
}
bool AnalyticsSdk::collectionEnabled() { return State().collection; }
std::chrono::milliseconds AnalyticsSdk::sessionTimeout() { return State().sessionTimeout; }
const engine::RecentLog<std::string>& AnalyticsSdk::CrashLogLines() { return State().crashLog; }

}  // namespace sdk
