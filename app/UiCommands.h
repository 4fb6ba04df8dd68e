#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiListing.h"

namespace app {

// One visible screen: the object its elements hang under (the nearest screen component, or
// else the top panel of its canvas) and its shown elements, back to front.
struct ScreenListing {
    engine::Ref<engine::GameObject> root;
    std::string name;
    std::vector<engine::UiElement> elements;  // texts that label a button are folded into it
};

// The visible screens in draw order. A screen whose elements are drawn apart appears once per run.
std::vector<ScreenListing> VisibleScreens();
// The number each button and input field gets in a listing of `screens`: 1, 2 ... in order.
std::vector<engine::Ref<engine::GameObject>> NumberedControls(const std::vector<ScreenListing>& screens);

// One line of a listing; a greyed button's line is drawn dim on a terminal.
struct ListingLine {
    std::string text;
    bool greyed = false;
    bool operator==(const ListingLine&) const = default;
};

// The listing `ui` prints and `play` draws: each screen with its texts and its numbered buttons,
// greyed ones marked. Its numbers become the ones commands take.
std::vector<ListingLine> ListScreens(const std::vector<ScreenListing>& screens);
// The same listing as text, one line each.
std::string FormatScreens(const std::vector<ScreenListing>& screens);

// An object named by a command: a number from the last listing, a name, or a path of names
// ("UiMainLobby/btnBattle"). Of several objects by that name the one a tap reaches is taken.
struct Target {
    engine::Ref<engine::GameObject> object;
    std::string error;  // why there is none
};
Target ResolveTarget(const std::string& spec);

// tap, press, release, hold, touch and ui. Safe to call more than once.
void RegisterUiCommands();

}  // namespace app
