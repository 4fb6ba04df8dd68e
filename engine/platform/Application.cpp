/*
 * Holds the platform's answers in one process-wide state that the setters change and the getters
 * read. The data path is worked out from the environment at each call until one is set; nothing
 * here creates the folder.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct ApplicationState {
    std::optional<std::filesystem::path> dataPath;
    std::vector<std::string> openedUrls;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

// The XDG rule: a relative $XDG_DATA_HOME is ignored.
std::filesystem::path DefaultDataPath() {
    std::filesystem::path base = EnvironmentPath("XDG_DATA_HOME");
    // An unset variable comes back as an empty path, which is not absolute, so it takes this
    // branch too.
    if (!base.is_absolute()) base = EnvironmentPath("HOME") / ".local" / "share";
    return base / "gymgame";
}

}  // namespace

std::filesystem::path Application::persistentDataPath() {
    const auto& set = State().dataPath;
    // Tests whether a path was set, not whether it has text, so an empty path that was set still
    // wins over the default.
    return set ? *set : DefaultDataPath();
}

void Application::SetPersistentDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }

void Application::OpenURL(std::string_view url) { State().openedUrls.emplace_back(url); }

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

NetworkReachability Application::internetReachability() { return State().reachability; }

void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

void Application::Reset() { State() = ApplicationState(); }

}  // namespace engine
