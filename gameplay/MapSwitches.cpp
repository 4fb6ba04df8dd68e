/*
 * Turns the named rows of a map's switch table into calls on the HUD and map objects. Apply
 * bundles the manager, screens and lobby into a Scene, walks the map's cells in table order and
 * runs the function each name leads to. One call handles only the cells whose last flag matches,
 * so a full switch takes two calls, one for each value. IsPart searches the same list, so a name
 * it accepts is one Apply can carry out.
 */
#include "gameplay/MapSwitches.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/input/Joystick.h"
#include "framework/GameManager.h"
#include "screens/TutHand.h"
#include "screens/Tutorial.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "screens/UiTop.h"

namespace game {
namespace {

// Built for a single Apply call. The manager and screens are references because Apply has checked
// them; the lobby may be null, so each function that uses it tests it first.
struct Scene {
    GameManager& manager;
    UiController& ui;
    UiMainLobby* lobby;
};

using SwitchFn = void (*)(const Scene&, bool on);

// The on-screen joystick control: shown and made ready for a new press, or hidden.
void SetJoystick(const Scene& s, bool on) {
    // Hiding stops after the object is deactivated; Activate is called only on showing, once the
    // object is active.
    if (!s.ui.joystickControl) return;
    s.ui.joystickControl->SetActive(on);
    if (!on) return;
    if (auto* stick = s.ui.joystickControl->GetComponent<engine::Joystick>()) stick->Activate();
}

// Addresses one tutorial action by its constant; the row's name in the table is only a label for
// it.
void SetPumpTutorial(const Scene& s, bool on) {
    if (s.ui.tutorial) s.ui.tutorial->SetActionShown(Tutorial::kTapToPumpAction, on);
}

void SetTutHand(const Scene& s, bool on) {
    if (s.ui.tutorial) UiSwitch::SetShown(s.ui.tutorial->TutHand, on);
}

// The upgrade hint hidden and stopped (StartTutUpgrade(false, ...) does no more than this).
void StopTutUpgrade(const Scene& s, bool on) {
    if (!on && s.ui.tutorial) s.ui.tutorial->StopTutUpgrade();
}

// The two directions differ: showing goes through the lobby's own Show, while hiding just
// deactivates its object.
void SetLobby(const Scene& s, bool on) {
    if (!s.lobby) return;
    if (on)
        s.lobby->Show(true, true);
    else
        s.lobby->gameObject()->SetActive(false);
}

// Pairs a table name with its action. The action is a plain function pointer, so a lambda used
// here cannot capture and must take all it needs from the Scene.
struct Part {
    std::string_view name;
    SwitchFn apply;
};

// Rows whose cells say "off" for closing a group (popups, bubbles, cooldown icons, the upgrade
// hint) or "on" for a one-way step (the joystick's sorting order) ignore the other value.
const std::array kParts{
    Part{"Tutorial.TutHand", SetTutHand},
    Part{"UiMainLobby.objHighScore", [](const Scene& s, bool on) { if (s.lobby) UiSwitch::SetActive(s.lobby->objHighScore, on); }},
    Part{"UiMainLobby.objGate", [](const Scene& s, bool on) { if (s.lobby) UiSwitch::SetActive(s.lobby->objGate, on); }},
    Part{"Tutorial.tutAction[3]", SetPumpTutorial},
    Part{"UiController.UnPopup", [](const Scene& s, bool on) { if (!on) s.ui.UnPopup(); }},
    Part{"UiController.UnBubble", [](const Scene& s, bool on) { if (!on) s.ui.UnBubble(); }},
    Part{"UiController.UnloadCooldown", [](const Scene& s, bool on) { if (!on) s.ui.UnloadCooldown(); }},
    Part{"UiController.SetLayer(1)", [](const Scene& s, bool on) { if (on) s.ui.SetLayer(1); }},
    Part{"UiController.uigacha", [](const Scene& s, bool on) { UiSwitch::SetActive(s.ui.uigacha, on); }},
    Part{"UiMainLobby", SetLobby},
    Part{"UiMainLobby.ActiveUiLobby", [](const Scene& s, bool on) { if (s.lobby) s.lobby->ActiveUiLobby(on); }},
    Part{"UiController.joystickControl", SetJoystick},
    Part{"UiController.uiNotifyPk", [](const Scene& s, bool on) { UiSwitch::SetActive(s.ui.uiNotifyPk, on); }},
    Part{"UiController.popupInfoPk", [](const Scene& s, bool on) { UiSwitch::SetActive(s.ui.popupInfoPk, on); }},
    Part{"UiController.UiTop", [](const Scene& s, bool on) { UiSwitch::SetShown(s.ui.UiTop, on); }},
    Part{"UiController.UiBattleTime", [](const Scene& s, bool on) { UiSwitch::SetActive(s.ui.UiBattleTime, on); }},
    Part{"UiController.UiShowBuff", [](const Scene& s, bool on) { UiSwitch::SetActive(s.ui.UiShowBuff, on); }},
    Part{"UiController.UiRacing", [](const Scene& s, bool on) { s.ui.OpenUiRacing(on); }},
    Part{"UiController.bxhEndGame", [](const Scene& s, bool on) { s.ui.OpenBxhEndGame(on); }},
    Part{"UiController.OpenFakeMatching", [](const Scene& s, bool on) { s.ui.OpenFakeMatching(on); }},
    Part{"GameManager.objTxtTabGrow", [](const Scene& s, bool on) { UiSwitch::SetActive(s.manager.objTxtTabGrow, on); }},
    Part{"UiMainLobby.txtNumberMuscle", [](const Scene& s, bool on) { if (s.lobby) UiSwitch::SetParentShown(s.lobby->txtNumberMuscle, on); }},
    Part{"UiMainLobby.iconItemUse", [](const Scene& s, bool on) { if (s.lobby) UiSwitch::SetParentShown(s.lobby->iconItemUse, on); }},
    Part{"GameManager.objMapAll", [](const Scene& s, bool on) { UiSwitch::SetActive(s.manager.objMapAll, on); }},
    Part{"GameManager.objMapCity", [](const Scene& s, bool on) { UiSwitch::SetActive(s.manager.objMapCity, on); }},
    Part{"GameManager.objMap", [](const Scene& s, bool on) { UiSwitch::SetActive(s.manager.objMap, on); }},
    Part{"GameManager.objFx", [](const Scene& s, bool on) { UiSwitch::SetActive(s.manager.objFx, on); }},
    Part{"Tutorial.TutUpgrade", StopTutUpgrade},
};

// Matches the whole name, case included, so "UiMainLobby" and "UiMainLobby.objGate" are separate
// rows. The pointer stays valid because kParts is static.
const Part* FindPart(std::string_view name) {
    for (const Part& part : kParts)
        if (part.name == name) return &part;
    return nullptr;
}

}  // namespace

bool MapSwitches::IsPart(std::string_view part) { return FindPart(part) != nullptr; }

void MapSwitches::Apply(const DataMapSwitches& table, TypeMap map, bool last) {
    GameManager* manager = GameManager::Instance;
    UiController* ui = GameManager::Screens();
    // Nothing is switched unless both exist, which avoids a half-applied map. A missing lobby does
    // not stop the rest.
    if (!manager || !ui) {
        engine::Debug::LogError(fmt::format("MapSwitches: no game manager or screens to switch for {}", TypeMapName(map)));
        return;
    }
    const Scene scene{*manager, *ui, manager->MainLobby()};
    // Each cell's name must be one IsPart accepts, since the lookup result is used directly; a new
    // table row therefore needs its Part above. With cells A, B (last) and C, a call with `last`
    // false runs A then C, and one with true runs B.
    for (const DataMapSwitches::Switch& cell : table.Of(map))
        if (cell.last == last) FindPart(cell.part)->apply(scene, cell.on);
}

}  // namespace game
