/*
 * Builds a JSON picture of the leaderboard from separate sources: the panel's live components, the
 * player's data object and the list saved in the preferences. Each source is looked up on its own,
 * so a missing one turns its own values into null or false while the others are still reported.
 * The section function is handed to the state dump at registration and reads everything afresh
 * when called.
 */
#include "app/LeaderboardDump.h"

#include "app/StateDump.h"
#include "battles/FakeBxhGlobal.h"
#include "battles/InfiniteScroll.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;
using game::FakeBxhGlobal;

Json Label(const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); }

Json Rows(const FakeBxhGlobal& board) {
    Json rows = Json::array();
    // The index runs over textStt alone, so textName must hold at least as many labels.
    for (std::size_t row = 0; row < board.textStt.size(); ++row)
        rows.push_back({{"rank", Label(board.textStt[row])}, {"name", Label(board.textName[row])}});
    return rows;
}

// Read without the game's warning, so that a dump logs nothing.
Json NextList() {
    // A missing key reads as the text "null", so Parse still gets a string to judge.
    const std::optional<FakeBxhGlobal::Entries> entries = FakeBxhGlobal::Parse(engine::PlayerPrefs::GetString("DataRank", "null"));
    if (!entries) return nullptr;
    Json list = Json::array();
    for (const FakeBxhGlobal::DataBxh& entry : *entries) list.push_back({{"rank", entry.stt}, {"name", entry.name}});
    return list;
}

Json LeaderboardSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const engine::GameObject* panel = ui ? ui->bxhGlobal.get() : nullptr;
    const FakeBxhGlobal* board = panel ? panel->GetComponent<FakeBxhGlobal>() : nullptr;
    const game::InfiniteScroll* scroll = panel ? panel->GetComponent<game::InfiniteScroll>() : nullptr;
    game::PlayerDataManager* data = game::PlayerDataManager::Instance;
    // activeInHierarchy also counts a switched-off parent, so a panel can be found and read here
    // while "shown" is false.
    return {{"shown", panel ? panel->activeInHierarchy() : false},
            {"scrolling", scroll ? scroll->isScroll : false},
            {"timeLeft", scroll ? Json(scroll->timeScroll) : Json(nullptr)},
            {"countRank", board ? Json(board->countRank) : Json(nullptr)},
            {"rows", board ? Rows(*board) : Json(nullptr)},
            {"you", {{"rank", data ? Json(data->GetDataSttYou()) : Json(nullptr)}, {"label", board ? Label(board->sttYou) : Json(nullptr)}}},
            {"next", NextList()}};
}

}  // namespace

void RegisterLeaderboardDump() { StateDump::AddSection("leaderboard", LeaderboardSection); }

}  // namespace app
