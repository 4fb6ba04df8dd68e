#include "app/AnalyticsDump.h"

#include <fstream>
#include <string>

#include "app/StateDump.h"
#include "engine/json/Json.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace app {
namespace {

using engine::Json;

// Each line of the event file as "name" or "name(key=value, ...)", the way the ads section
// shows the events sent; a line that is not an event reads as it is.
Json FileEvents() {
    Json lines = Json::array();
    std::ifstream file(sdk::AnalyticsSdk::EventFile());
    for (std::string line; std::getline(file, line);) {
        const auto record = engine::ParseJson(line);
        if (!record || !record->contains("event") || !record->contains("parameters")) {
            lines.push_back(line);
            continue;
        }
        std::string text = engine::ReadString(*record, "event", "");
        bool first = true;
        for (const auto& [key, value] : (*record)["parameters"].items()) {
            text += (first ? "(" : ", ") + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
            first = false;
        }
        lines.push_back(first ? text : text + ")");
    }
    return lines;
}

Json Section(GameHost&) {
    Json properties = Json::object();
    for (const auto& [name, value] : sdk::AnalyticsSdk::UserProperties()) properties[name] = value;
    return {{"collection", sdk::AnalyticsSdk::collectionEnabled()},
            {"userProperties", std::move(properties)},
            {"file", FileEvents()}};
}

}  // namespace

void RegisterAnalyticsDump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateDump::AddSection("analytics", Section);
}

}  // namespace app
