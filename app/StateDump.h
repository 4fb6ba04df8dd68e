#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace app {

class GameHost;

// The game's state as one JSON object, for `dump` and `expect`. Each subsystem adds the
// sections a tester needs to see.
class StateDump {
public:
    using Section = std::function<engine::Json(GameHost&)>;

    static engine::Json Build(GameHost& host);
    // Only the named sections (in dump order), for views that need a few values each frame.
    static engine::Json Build(GameHost& host, const std::vector<std::string_view>& names);
    static void AddSection(std::string name, Section section);
    // A dump value as JSON text; bytes that are not UTF-8 (from a saved key or value) print as
    // U+FFFD instead of stopping the dump. `indent` < 0: one line.
    static std::string Text(const engine::Json& value, int indent = -1);
    // A value inside a dump by a dotted path ("scenes.0.name", "prefs.GOLD"); null when absent.
    static const engine::Json* Find(const engine::Json& dump, std::string_view path);
};

}  // namespace app
