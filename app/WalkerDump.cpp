/*
 * Gathers the walkers, the guide flags and the challenge windows into one dump section. The
 * registered function calls Walkers, Guides and Challenge, and each looks up its manager or screen
 * again at every dump, so no pointer is held across a map change. Missing objects become null or
 * an empty list.
 */
#include "app/WalkerDump.h"

#include "app/DumpPoint.h"
#include "app/StateDump.h"
#include "battles/AiMove.h"
#include "battles/MobManager.h"
#include "battles/NotifyStatusPk.h"
#include "battles/PopupInfoPk.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/PlayerController.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;
using game::AiMove;

Json Label(const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); }

// The countdown is given only while a challenge is pending, because timeAcceptPk keeps its last
// value after the answer. A walker with 0.8 s left gives answerIn 0.8, and null once Accept has
// run.
Json Walker(const AiMove& walker) {
    const engine::NavMeshAgent* agent = walker.navMeshAgent.get();
    return {{"object", walker.gameObject()->name},
            {"name", walker.name},
            {"cp", walker.cp},
            {"shown", walker.gameObject()->activeInHierarchy()},
            {"position", DumpPoint(walker.transform()->position())},
            {"destination", agent ? DumpPoint(agent->destination()) : Json(nullptr)},
            {"state", walker.isStop ? "standing" : "running"},
            {"idle", walker.timeIdle},
            {"notMove", walker.isNotMove},
            {"tutBattle", walker.isTutBattle},
            {"pkShown", walker.objPk ? walker.objPk->activeSelf() : false},
            {"pending", walker.isAccept},
            {"answerIn", walker.isAccept ? Json(walker.timeAcceptPk) : Json(nullptr)}};
}

// Gives an empty array, not null, when there is no map or racing controller, so a reader can loop
// over it without a check.
Json Walkers() {
    Json list = Json::array();
    const game::LevelManager* level = game::LevelManager::Instance();
    if (!level || !level->balloonRacing) return list;
    for (const auto& walker : level->balloonRacing->aiMoves)
        if (walker) list.push_back(Walker(*walker));
    return list;
}

Json Guides() {
    const game::MobManager* mobs = game::MobManager::Instance.get();
    if (!mobs) return nullptr;
    return {{"figure", mobs->character ? DumpPoint(mobs->character->transform()->position()) : Json(nullptr)},
            {"tutGacha", mobs->isTutGacha}, {"tutPlay", mobs->isTutPlay}, {"tutLifting", mobs->isTutLifting},
            {"tutBattle", mobs->isTutBattle}};
}

// Popup and notice are looked up separately: either is null if its object or component is missing,
// and the other is still reported. The popup's walker is the bot's own name, while name and cp are
// the label texts.
Json Challenge() {
    const game::UiController* ui = game::GameManager::Screens();
    const engine::GameObject* popupObject = ui ? ui->popupInfoPk.get() : nullptr;
    const engine::GameObject* noticeObject = ui ? ui->notifyStatusPk.get() : nullptr;
    const game::PopupInfoPk* popup = popupObject ? popupObject->GetComponent<game::PopupInfoPk>() : nullptr;
    const game::NotifyStatusPk* notice = noticeObject ? noticeObject->GetComponent<game::NotifyStatusPk>() : nullptr;
    Json info = nullptr, status = nullptr;
    if (popup)
        info = {{"shown", popupObject->activeInHierarchy()},
                {"walker", popup->aiMove ? Json(popup->aiMove->name) : Json(nullptr)},
                {"name", Label(popup->txtName)},
                {"cp", Label(popup->txtCp)}};
    if (notice)
        status = {{"shown", noticeObject->activeInHierarchy()},
                  {"text", Label(notice->txtContent)},
                  {"timer", notice->timer},
                  {"changing", notice->IsChanging()}};
    return {{"popup", info}, {"notice", status}};
}

}  // namespace

void RegisterWalkerDump() {
    // The return type is written out because a lambda can't deduce one from a braced list.
    StateDump::AddSection("walkers", [](GameHost&) -> Json {
        return {{"list", Walkers()}, {"guides", Guides()}, {"challenge", Challenge()}};
    });
}

}  // namespace app
