/*
 * Keeps the list of named section functions and runs them to build the state dump. Subsystems add
 * theirs through AddSection, after which Build calls all of them or a chosen few. Find and Text
 * then read a finished dump, by path and as text.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <charconv>

#include "app/GameHost.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {
namespace {
using engine::Json;

Json Scenes(GameHost& host) {
    Json scenes = Json::array();
    const auto& all = host.runtime().scenes();
    // Starts at 1, so the runtime's first scene is left out and "scenes.0" is its second.
    for (std::size_t i = 1; i < all.size(); ++i)
        scenes.push_back({{"buildIndex", all[i]->buildIndex}, {"name", all[i]->name}});
    return scenes;
}

Json Prefs(GameHost&) {
    Json prefs = Json::object();
    // Visiting the variant stores each value under its own type, so a number stays a number and is
    // not turned into text.
    for (const auto& entry : engine::PlayerPrefs::All())
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    return prefs;
}

Json Log(GameHost&) {
    Json log = Json::array();
    for (const auto& entry : engine::Debug::Entries())
        log.push_back({{"type", engine::ToString(entry.type)}, {"message", entry.message}});
    return log;
}

// A static inside the function exists from the first call on, so sections can be added from
// anywhere without depending on start-up order.
std::vector<std::pair<std::string, StateDump::Section>>& Sections() {
    static std::vector<std::pair<std::string, StateDump::Section>> sections = {
        {"frame", [](GameHost&) { return Json(engine::Time::frameCount()); }},
        {"time", [](GameHost&) { return Json(engine::Time::time()); }},
        {"timeScale", [](GameHost&) { return Json(engine::Time::timeScale()); }},
        {"scenes", Scenes},
        {"prefs", Prefs},
        {"log", Log},
    };
    return sections;
}
}  // namespace

Json StateDump::Build(GameHost& host) {
    Json dump = Json::object();
    for (auto& [name, section] : Sections()) dump[name] = section(host);
    return dump;
}

// Sections not named are never run, and names without a section are ignored.
Json StateDump::Build(GameHost& host, const std::vector<std::string_view>& names) {
    Json dump = Json::object();
    for (auto& [name, section] : Sections())
        if (std::find(names.begin(), names.end(), name) != names.end()) dump[name] = section(host);
    return dump;
}

void StateDump::AddSection(std::string name, Section section) {
    for (auto& entry : Sections())
        if (entry.first == name) {
            // Replaced in place, so the section keeps its position and registering twice adds
            // nothing.
            entry.second = std::move(section);
            return;
        }
    Sections().emplace_back(std::move(name), std::move(section));
}

std::string StateDump::Text(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// For "scenes.0.name" the steps are the key "scenes", index 0, then the key "name". An empty path
// gives the dump itself. The result points into the dump, so it must not outlive it. Every dot
// splits, so a key that itself contains a dot cannot be reached.
const Json* StateDump::Find(const Json& dump, std::string_view path) {
    const Json* at = &dump;
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (at->is_object()) {
            auto found = at->find(std::string(step));
            if (found == at->end()) return nullptr;
            at = &*found;
        } else if (at->is_array()) {
            std::size_t index = 0;
            auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be a number inside the array: "1x", "-1" and an index equal to
            // the size all give null.
            if (error != std::errc() || end != step.data() + step.size() || index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            // A text, number or null has nothing inside it for the remaining step to name.
            return nullptr;
        }
    }
    return at;
}

}  // namespace app
