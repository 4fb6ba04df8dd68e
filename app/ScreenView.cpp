/*
 * Builds the text view of the game: two header lines read from a partial state dump, then the
 * listing of the visible screens.
 */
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
    // A path that is absent and a value that is null both read "-".
    if (!value || value->is_null()) return "-";
    return value->is_string() ? value->get<std::string>() : StateDump::Text(*value);
}

}  // namespace

std::vector<ListingLine> ScreenView(GameHost& host) {
    // Only these sections are run; a path used below must start with one of these names, or it
    // reads "-".
    const engine::Json dump = StateDump::Build(host, {"map", "gameState", "wallet"});
    std::vector<ListingLine> view = {
        {fmt::format("== map: {}   gameState: {}", Value(dump, "map"), Value(dump, "gameState"))},
        {fmt::format("== wallet: money {}   gold {}   gems {}   keys {}", Value(dump, "wallet.money"),
                     Value(dump, "wallet.gold"), Value(dump, "wallet.gems"), Value(dump, "wallet.keys"))}};
    for (ListingLine& line : ListScreens(VisibleScreens())) view.push_back(std::move(line));
    return view;
}

}  // namespace app
