/*
 * Reports the tutorial's state as one JSON section of the state dump. TutorialSection gathers the
 * parts from small helpers, each turning one kind of object into JSON. The recorded steps are read
 * without a tutorial object, so they are present in any case; the rest is added when there is a
 * current tutorial. The code only reads game state, and absent objects come out as false or null.
 */
#include "app/TutorialDump.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/StateDump.h"
#include "framework/GameManager.h"
#include "screens/TutAction.h"
#include "screens/TutHand.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiMainLobby.h"

namespace app {
namespace {
using engine::Json;
using Hint = engine::Ref<engine::GameObject> game::Tutorial::*;

// The ids run in ascending order without 7 and 8, so a step recorded under either does not appear
// in the dump.
constexpr std::array kStepIds{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};

// A null object counts as not shown, which lets callers pass unset references directly.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

Json Steps() {
    Json done = Json::array();
    for (int id : kStepIds)
        if (game::tutorial_step::IsDone(id)) done.push_back(id);
    return done;
}

Json Action(const game::TutAction& action) {
    return {{"object", action.name()}, {"shown", Shown(action.gameObject())}, {"idTut", action.idTut},
            {"isTut", action.isTut}, {"isClick", action.isClick}};
}

Json Hints(const game::Tutorial& tutorial) {
    // Pairs each output key with a pointer to the member it reports, so adding a hint takes one
    // more row and a larger array size.
    static constexpr std::array<std::pair<std::string_view, Hint>, 7> kHints{{
        {"objHandGacha", &game::Tutorial::objHandGacha},
        {"objTutHandOut", &game::Tutorial::objTutHandOut},
        {"objTutDoubleHand", &game::Tutorial::objTutDoubleHand},
        {"objTutUpgrade", &game::Tutorial::objTutUpgrade},
        {"objItemUpgrade", &game::Tutorial::objItemUpgrade},
        {"objImgPk", &game::Tutorial::objImgPk},
        {"objTutHandBattle", &game::Tutorial::objTutHandBattle},
    }};
    Json shown = Json::object();
    for (const auto& [name, hint] : kHints) shown[std::string(name)] = Shown((tutorial.*hint).get());
    // Unlike the flags above, this entry holds the text itself, or null while the text is unset or
    // hidden.
    shown["txtTut"] = tutorial.txtTut && Shown(tutorial.txtTut->gameObject()) ? Json(tutorial.txtTut->text) : Json(nullptr);
    return shown;
}

// The lobby HUD's hands of the battle and home buttons.
Json LobbyHands() {
    const game::UiMainLobby* lobby = game::GameManager::Instance ? game::GameManager::Instance->MainLobby() : nullptr;
    if (!lobby) return nullptr;
    return {{"tutHandToPlay", Shown(lobby->tutHandToPlay.get())}, {"objTutHome", Shown(lobby->objTutHome.get())}};
}

Json Hand(const game::TutHand* hand) {
    if (!hand) return nullptr;
    return {{"shown", Shown(hand->gameObject())}, {"isTut", hand->isTut}};
}

Json TutorialSection(GameHost&) {
    Json section = {{"steps", Steps()}};
    const game::Tutorial* tutorial = game::Tutorial::Current();
    // With no tutorial the section holds just "steps", so readers must expect the other keys to be
    // missing.
    if (!tutorial) return section;
    Json actions = Json::array();
    for (const auto& action : tutorial->tutAction)
        if (action) actions.push_back(Action(*action));
    section["shown"] = Shown(tutorial->gameObject());
    section["countTab"] = tutorial->countTab;
    section["actions"] = actions;
    section["hints"] = Hints(*tutorial);
    section["hand"] = Hand(tutorial->TutHand.get());
    section["lobby"] = LobbyHands();
    section["started"] = {{"sell", tutorial->IESell.valid()}, {"gacha", tutorial->IEGacha.valid()},
                          {"play", tutorial->IETutPlay.valid()}, {"popup", tutorial->IEPopup.valid()},
                          {"upgrade", tutorial->IEUpgrade.valid()}};
    return section;
}

}  // namespace

void RegisterTutorialDump() { StateDump::AddSection("tutorial", TutorialSection); }

}  // namespace app
