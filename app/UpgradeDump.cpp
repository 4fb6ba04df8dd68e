/*
 * Reports the upgrade panel as plain data in the state dump. UpgradeSection finds the panel
 * through the screens, turns each filled row into an object with Row and adds Figure for the
 * player. It reads live objects and changes none of them.
 */
#include "app/UpgradeDump.h"

#include "app/StateDump.h"
#include "economy/ItemUpgrade.h"
#include "economy/UiUpgrade.h"
#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "framework/GameManager.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"

namespace app {
namespace {
using engine::Json;

// The affordable flag compares the sprite on the money button with the row's first icon, so it
// tells what the button shows and does no sum with the price. Without a button or image it is
// false.
Json Row(const game::ItemUpgrade& row) {
    const engine::Image* buy = row.btnBuyMoney ? row.btnBuyMoney->GetComponent<engine::Image>() : nullptr;
    return {{"kind", static_cast<int>(row.typeItemUpgrade)},
            {"label", row.txtContent ? Json(row.txtContent->text) : Json(nullptr)},
            {"price", row.moneyBuy},
            {"max", row.IsMax()},
            {"affordable", buy && buy->sprite == row.iconMoneys[0]}};
}

Json Figure() {
    const auto* player = engine::FindObjectOfType<game::Player>(true);
    if (!player) return nullptr;
    const engine::Animator* animator = player->GetAnimator();
    return {{"liftInterval", player->GetTimeClick()},
            {"speedLifting", animator ? Json(animator->GetFloat("SpeedLifting")) : Json(nullptr)}};
}

Json UpgradeSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const game::UiUpgrade* panel = ui ? ui->UiUpgrade.get() : nullptr;
    if (!panel) return nullptr;
    Json rows = Json::array();
    // Empty slots are skipped, so with slot 1 of three empty, rows[1] is slot 2; tell rows apart
    // by kind, not by position.
    for (const auto& row : panel->itemUpgrades)
        if (row) rows.push_back(Row(*row));
    const game::UiMainLobby* lobby = ui->UiMainLobby.get();
    const engine::GameObject* dot = lobby ? lobby->objIconNotify.get() : nullptr;
    return {{"shown", panel->gameObject()->activeInHierarchy()},
            {"moneyMin", panel->moneyMin},
            {"isTutUpgrade", panel->isTutUpgrade},
            {"notice", dot ? Json(dot->activeInHierarchy()) : Json(nullptr)},
            {"rows", rows},
            {"figure", Figure()}};
}

}  // namespace

void RegisterUpgradeDump() { StateDump::AddSection("upgrades", UpgradeSection); }

}  // namespace app
