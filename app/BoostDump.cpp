/*
 * Reports the gym's boosts and the offers for them as one JSON section. The mode controller
 * supplies the figure, the flags and the timers, and the UI controller supplies what is on screen.
 * Both must exist or the whole section is null; the figure alone may be absent, and the helpers
 * that take it handle that themselves. Comparing the controller's timers with the panels on screen
 * shows whether an offer is pending or already up.
 */
#include "app/BoostDump.h"

#include <algorithm>

#include "app/StateDump.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/GymBoosts.h"
#include "gameplay/Player.h"
#include "gameplay/PopupBuff.h"
#include "gameplay/UiBooster.h"
#include "gameplay/UiBubbleReward.h"
#include "gameplay/UiCooldown.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;
using game::GymBoosts;

bool Shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }

// Every boost with its seconds left, 0 for one that does not run.
Json Running(const game::Player* figure) {
    Json running = Json::object();
    // The loop goes over the kinds and not over the running boosts, so the keys are the same in
    // each dump, even without a figure, when they all read 0.
    for (std::size_t i = 0; i < GymBoosts::kKinds; ++i) {
        const auto kind = static_cast<GymBoosts::Kind>(i);
        running[std::string(GymBoosts::Name(kind))] = figure ? figure->Boosts().TimeLeft(kind) : 0.0f;
    }
    return running;
}

// What the boosts change on the figure.
Json Figure(const game::Player* figure) {
    if (!figure) return nullptr;
    const engine::Animator* animator = figure->GetAnimator();
    // The weight index is clamped before the lookup: -1 reads slot 0, and an index of kVariants or
    // more reads slot kVariants - 1. Without an animator only `speedLifting` becomes null.
    return {{"liftsPerRequest", figure->LiftsPerRequest()},
            {"autoLift", figure->isAutoClick},
            {"leftHandWeight", static_cast<bool>(figure->itemWeights2[static_cast<std::size_t>(std::clamp(figure->indexRobBig, 0, game::Human::kVariants - 1))])},
            {"speedLifting", animator ? Json(animator->GetFloat("SpeedLifting")) : Json(nullptr)},
            {"gainPerLift", figure->GetMuscleUp()}};
}

// The `isBuff` flags and the `isShow_Icon` flags are kept under separate names, so a script can
// check a boost and its icon apart.
Json Flags(const game::BalloonRacingController& scene) {
    return {{"doubleHand", scene.isBuff_Double_Hand},       {"fiveClick", scene.isBuff_X5_Click},
            {"x2Click", scene.isBuff_X2_Click},             {"speed", scene.isBuff_X5_Speed},
            {"weights", scene.isBuff_X5_Item},              {"shownDoubleHand", scene.isShow_Icon_Double_Hand},
            {"shownAutoClick", scene.isShow_Icon_Auto_Click}, {"shownX2Click", scene.isShow_Icon_X2_Click},
            {"shownGem", scene.isShow_Icon_Gem},            {"isShowPopup", scene.isShowPopup},
            {"isTut", scene.isTut},                         {"isTutUpgrade", scene.isTutUpgrade}};
}

Json Timers(const game::BalloonRacingController& scene) {
    // These are the controller's raw values, copied without rounding or clamping, so a script
    // should compare them with ranges rather than exact numbers.
    return {{"indexPopup", scene.indexPopup},
            {"indexUiBuff", scene.indexUiBuff},
            {"checkShowPopup", scene.time_check_show_popup},
            {"doubleHand", scene.time_Check_Show_Double_Hand},
            {"autoClick", scene.time_Check_Show_Auto_Click},
            {"x2Click", scene.time_Check_Show_X3_Click},
            {"gem", scene.time_Check_Show_Gem},
            {"nextLuckOrGem", scene.checkTimeShowPopup},
            {"checkShowBuff", scene.time_check_show_buff},
            {"boosterFiveClick", scene.time_show_buff_x5_autoclick},
            {"boosterSpeed", scene.time_show_buff_x5_speed},
            {"bubble", scene.timeShowBubble},
            {"tutUpgrade", scene.timeTutUpgrade}};
}

Json Offers(const game::UiController& ui) {
    Json popup = nullptr;
    // There is room for one popup name, so if several panels are active the last one in the list
    // is reported; with none active it stays null.
    for (const auto& panel : ui.BuffClick)
        if (panel && panel->activeInHierarchy()) popup = panel->name;
    Json booster = nullptr;
    for (const auto& panel : ui.booster)
        if (const auto* shown = panel ? panel->GetComponent<game::UiBooster>() : nullptr; Shown(shown))
            booster = {{"kind", game::TypeBuffName(shown->typeBuff)}, {"timeLeft", shown->timer}};
    Json bubbles = Json::array();
    // Hidden bubbles are skipped, so an index in this array is not an index into the controller's
    // list.
    for (const auto& bubble : ui.uiBubbleRewards)
        if (Shown(bubble.get())) {
            const engine::Vector2 at = bubble->Position();
            bubbles.push_back({{"kind", game::TypeBuffName(bubble->typeBuff)},
                               {"position", {at.x, at.y}},
                               {"flying", bubble->isMoveToClick},
                               {"leaving", bubble->isMoveToOutCamera}});
        }
    Json icons = Json::object();
    // Icons are keyed by their slot number as text, so hidden ones leave gaps: with slots 0 and 3
    // shown the keys are `0` and `3`.
    for (std::size_t i = 0; i < ui.uiCooldown.size(); ++i)
        if (const game::UiCooldown* icon = ui.uiCooldown[i].get(); Shown(icon))
            icons[std::to_string(i)] = icon->txtTime ? Json(icon->txtTime->text) : Json(nullptr);
    // This is true only for a popup that exists, so testing it first keeps the text lookup below
    // from following a null reference.
    const bool luckShown = Shown(ui.popX2Luck.get());
    return {{"popup", popup},
            {"luck", luckShown && ui.popX2Luck->txtX2Luck ? Json(ui.popX2Luck->txtX2Luck->text) : Json(nullptr)},
            {"booster", booster},
            {"bubbles", bubbles},
            {"icons", icons}};
}

Json BoostSection(GameHost&) {
    const game::BalloonRacingController* scene = game::BalloonRacingController::Current();
    const game::UiController* ui = game::GameManager::Screens();
    // Off the play maps one null replaces the section, so a script should test for that before it
    // reads a key.
    if (!scene || !ui) return nullptr;
    return {{"running", Running(scene->player.get())},
            {"figure", Figure(scene->player.get())},
            {"flags", Flags(*scene)},
            {"timers", Timers(*scene)},
            {"offers", Offers(*ui)}};
}

}  // namespace

void RegisterBoostDump() { StateDump::AddSection("boosts", BoostSection); }

}  // namespace app
