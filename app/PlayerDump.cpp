/*
 * Reports the gym figure as JSON, mixing the live object's fields and getters with values saved in
 * the preferences. The section first finds the figure, then passes it to helpers for the nested
 * weights and height parts, which therefore can count on a figure being there.
 */
#include "app/PlayerDump.h"

#include "app/StateDump.h"
#include "engine/core/FindObjects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"

namespace app {
namespace {
using engine::Json;

// The weight in hand comes from the live figure, the best and in-use ones from the saved values,
// so they can differ; a saved value that was never written reads as 0.
Json Weights(const game::Player& player) {
    return {{"inHand", player.indexItem},
            {"best", engine::PlayerPrefs::GetInt("IdItemWeight", 0)},
            {"inUse", engine::PlayerPrefs::GetInt("IdItemWeightUse", 0)},
            {"gainPerLift", player.GetMuscleUp()},
            {"xMuscle", player.GetXMuscle()}};
}

Json Height(const game::Player& player) {
    // Lobby and label can each be missing; then only the label is null and the numbers still come
    // from the figure.
    const game::UiMainLobby* lobby = player.uiMainLobby.get();
    const engine::Text* label = lobby ? lobby->txtHighScore.get() : nullptr;
    return {{"ft", player.GetHighScore()},
            {"label", label ? Json(label->text) : Json(nullptr)},
            {"record", player.GetFt()}};
}

Json PlayerSection(GameHost&) {
    const auto* player = engine::FindObjectOfType<game::Player>(true);  // the walking figure disables it
    if (!player) return nullptr;
    const engine::SkinnedMeshRenderer* mesh = player->skinnedMesh.get();
    // The x axis alone stands for the figure's scale, and a figure without a mesh reports an empty
    // texture name.
    return {{"muscle", player->GetMuscle()},
            {"money", player->GetMoney()},
            {"scale", player->transform()->localScale().x},
            {"scaleTarget", player->GetScaleTarget()},
            {"tier", player->indexMuscleTarget},
            {"model", player->indexRobBig},
            {"weights", Weights(*player)},
            {"height", Height(*player)},
            {"skin", player->idSkinNoob},
            {"skinTexture", mesh ? mesh->GetShownTexture("_BaseMap").name : ""},
            {"cooldown", player->isClick},
            {"selling", player->isSell},
            {"nextAutoLift", player->_timeAutoClick}};
}

}  // namespace

void RegisterPlayerDump() { StateDump::AddSection("player", PlayerSection); }

}  // namespace app
