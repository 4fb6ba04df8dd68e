#include "app/ScreenView.h"

#include <fmt/format.h>

#include "app/GameHost.h"
#include "app/StateDump.h"
#include "app/UiCommands.h"

namespace app {
namespace {

// A dump value as a person reads it: texts without quotes, "-" when the game has none yet.
std::string Value(const engine::Json& dump, std::string_view path) {
    const engine::Json* value = StateDump::Find(dump, path);
    if (!value || value->is_null()) return "-";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

std::string ScreenView(GameHost& host) {
    const engine::Json dump = StateDump::Build(host, {"map", "gameState", "wallet"});
    std::string view = fmt::format("== map: {}   gameState: {}\n", Value(dump, "map"), Value(dump, "gameState"));
    view += fmt::format("== wallet: money {}   gold {}   gems {}   keys {}\n", Value(dump, "wallet.money"),
                        Value(dump, "wallet.gold"), Value(dump, "wallet.gems"), Value(dump, "wallet.keys"));
    return view + FormatScreens(VisibleScreens(), true);
}

}  // namespace app
