/*
 * Turns hex colour text into a table of engine colours, in list order. The JSON is parsed, each
 * string goes through ParseHex, and ParseHex hands two digits at a time to Channel. A failure
 * comes back as nullopt and ends in Fallback, which logs the reason and returns a copy of the
 * built-in table, so a caller gets either the whole parsed list or the whole built-in one.
 */
#include "framework/DataColor.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

namespace game {
namespace {

std::optional<float> Channel(std::string_view hex) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing must use up both characters: "4G" reads 4 and stops at G, so it is refused. "99"
    // gives 153, which becomes 0.6 below.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> ParseHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    // Alpha stays 1 for seven characters, where the loop runs for i = 0 to 2; nine characters add
    // i = 3.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto channel = Channel(text.substr(1 + i * 2, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// The same entries as content/data/DataColor.json.
constexpr std::string_view kBuiltInColors[] = {
    "#EF4444", "#FF9933", "#FFD740", "#90DB42", "#34BC66", "#2EBBB2",
    "#47C1F3", "#3D6EE9", "#8E5BDE", "#F472B6", "#D9339C", "#F5F5F5",
};

DataColor Fallback(std::string_view why) {
    engine::Debug::LogError(std::string("DataColor: ") + std::string(why) + "; using the built-in colours");
    return DataColor::BuiltIn();
}

}  // namespace

const DataColor& DataColor::BuiltIn() {
    static const DataColor table = [] {
        DataColor built;
        // The result is dereferenced unchecked, so every literal in kBuiltInColors has to be
        // well-formed.
        for (std::string_view hex : kBuiltInColors) built.colors.push_back(*ParseHex(hex));
        return built;
    }();
    return table;
}

DataColor DataColor::FromJson(std::string_view text) {
    std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return Fallback("the table is not a JSON object");
    auto list = json->find("colors");
    if (list == json->end() || !list->is_array()) return Fallback("no \"colors\" list");
    DataColor table;
    for (const engine::Json& entry : *list) {
        std::optional<engine::Color> color = entry.is_string() ? ParseHex(entry.get<std::string>()) : std::nullopt;
        if (!color) return Fallback("an entry is not a #RRGGBB or #RRGGBBAA colour: " + entry.dump());
        table.colors.push_back(*color);
    }
    return table;
}

}  // namespace game
