/*
 * Reports a balloon battle from the search for opponents to the race as one JSON section. The
 * section function reads the stored opponent list from the preferences, the screens from the UI
 * controller, and the seats and race state from the level's battle controller, then puts them side
 * by side. The current phase is not read from one field but worked out from which panels are
 * visible and which flags are set. A part whose object is absent becomes null, so a script can
 * tell a missing screen from one that is merely hidden.
 */
#include "app/BattleDump.h"

#include "app/StateDump.h"
#include "battles/AiPlayer.h"
#include "battles/DataOpponent.h"
#include "battles/PumpBalloon.h"
#include "battles/UiBattleTime.h"
#include "battles/UiMatching.h"
#include "battles/UiShowBuff.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;

Json Record(const game::DataOpponent& record) {
    return {{"name", record.nameOpponent}, {"cp", record.powerSizeText},     {"powerAir", record.powerAir},
            {"powerSize", record.powerSize}, {"limit", record.sizeMaxBalloon}, {"pet", record.PetId},
            {"wing", record.WingId},         {"model", record.idModel},       {"blend", record.valueBlend}};
}

Json Stored() {
    // A missing key falls back to the text `null`, so a list never saved and one saved as `null`
    // both give JSON null, not an empty array.
    const std::string text = engine::PlayerPrefs::GetString("DataOpponent", "null");
    if (text == "null") return nullptr;
    Json records = Json::array();
    for (const std::string_view piece : game::DataOpponent::SplitList(text)) {
        const std::optional<game::DataOpponent> record = game::DataOpponent::FromJson(piece);
        // An unreadable record keeps its place as null, so the later records keep their positions
        // and the `stored` count includes it.
        records.push_back(record ? Record(*record) : Json(nullptr));
    }
    return records;
}

Json Search() {
    const game::UiController* ui = game::GameManager::Screens();
    const game::UiMatching* view = ui ? ui->uiMatching.get() : nullptr;
    if (!view) return nullptr;
    // A label that is not wired gives null, which keeps it apart from a label whose text is empty.
    auto label = [](const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); };
    return {{"shown", view->gameObject()->activeInHierarchy()},
            {"number", view->number},
            {"arrived", view->indexAi},
            {"count", label(view->txtNumberPlayer)},
            {"searching", view->isUpdate},
            {"countingDown", view->isStart},
            {"countdown", label(view->txtStart)},
            {"timeStart", view->timeStart}};
}

// The slot whose seat the figure stands on, or -1.
int SlotOf(const game::BalloonRacingController& battle, const game::Human& figure) {
    const engine::Vector3 at = figure.transform()->position();
    // The first seat whose position equals the figure's wins, so a figure that has left its seat
    // gives -1.
    for (std::size_t slot = 0; slot < battle.posHumanBattle.size(); ++slot)
        if (battle.posHumanBattle[slot] == at) return static_cast<int>(slot);
    return -1;
}

// The battle balloon: its size and volume (size cubed), pressure and limit, boosts, and whether
// it is popped with the seconds until it is whole again.
Json Balloon(const game::Human& figure, const game::PumpBalloon* pump) {
    if (!pump) return nullptr;
    const float size = pump->SizeBalloon();
    // The volume is derived here from the size: a size of 2 gives a volume of 8.
    return {{"size", size},
            {"volume", size * size * size},
            {"pressure", pump->valueSize},
            {"limit", pump->maxSizeBalloon},
            {"pumping", pump->isPump},
            {"shield", pump->isShieldBalloon},
            {"double", pump->isDoubleBalloon},
            {"doubleSize", pump->isDoubleSizeBalloon},
            {"popped", figure.isDie},
            {"reviveIn", pump->ReviveLeft()}};
}

Json Seat(const game::BalloonRacingController& battle, const game::Human& figure, const std::string& name) {
    // A figure without a pump is still listed: its numbers read 0, its label is empty and its
    // `balloon` entry is null.
    const game::PumpBalloon* pump = game::PumpBalloon::Of(figure);
    return {{"name", name},
            {"slot", SlotOf(battle, figure)},
            {"scale", figure.transform()->localScale().x},
            {"model", figure.GetIdModel()},
            {"pet", figure.PetId},
            {"wing", figure.idWing},
            {"sizeUp", pump ? pump->sizeUp : 0.0f},
            {"powerSize", pump ? pump->powerSize : 0.0f},
            {"limit", pump ? pump->maxSizeBalloon : 0.0f},
            {"label", pump && !pump->txtNames.empty() && pump->txtNames.front() ? pump->txtNames.front()->text : ""},
            {"balloon", Balloon(figure, pump)}};
}

Json Seats() {
    const game::LevelManager* level = game::LevelManager::Instance();
    const game::BalloonRacingController* battle = level ? level->balloonRacing.get() : nullptr;
    // Null means there is no battle map, while an empty array means a battle map on which nobody
    // is seated.
    if (!battle || battle->typeMap != game::TypeMap::BalloonRacing) return nullptr;
    Json seats = Json::array();
    if (const game::Player* player = battle->playerBattle.get()) {
        game::PlayerDataManager* data = game::PlayerDataManager::Instance;
        // The player goes in before the bots, so a script finds the player at index 0 whenever
        // there is one.
        seats.push_back(Seat(*battle, *player, data ? data->GetDataNameYou() : ""));
    }
    for (const auto& bot : battle->aiPlayerBattles)
        if (bot && bot->gameObject()->activeSelf()) seats.push_back(Seat(*battle, *bot, bot->GetName()));
    return seats;
}

// A null component counts as not shown, so callers can pass the result of a lookup straight in.
// The hierarchy flag is used so that a panel under a hidden parent counts as hidden too.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }

// Where the battle map's play stands: the picker, the pump phase, the start countdown, the walk
// (or the wait at the start line) and the race; "start" before any of them.
const char* Phase(const game::BalloonRacingController& battle) {
    // The tests run in order and the first match wins, so a visible picker hides whatever the
    // flags below say. The clock panel serves two phases: `isStartRacing` tells the countdown from
    // the pumping before it.
    if (Shown(game::UiShowBuff::Find())) return "picker";
    if (const game::UiBattleTime* clock = game::UiBattleTime::Find(); Shown(clock))
        return clock->isStartRacing ? "countdown" : "pump";
    // `isPump` alone is not enough for the walk: the manager must also hold balloon sizes. With
    // `isPump` set, no sizes, no walk running and no panel visible, the answer falls through to
    // `start`.
    if (battle.walk.isUpdate || (battle.isPump && !game::GameManager::Instance->sizeBalloon.empty())) return "walk";
    if (!battle.isPump && battle.isBattle) return "race";
    return "start";
}

Json Clock() {
    // The clock's values are dumped even while its panel is hidden; `shown` tells a script whether
    // they are on screen.
    const game::UiBattleTime* clock = game::UiBattleTime::Find();
    if (!clock) return nullptr;
    auto label = [](const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); };
    return {{"shown", Shown(clock)},
            {"timeLeft", clock->timeCheck},
            {"time", label(clock->txtTime)},
            {"countingDown", clock->isStartRacing},
            {"startIn", clock->timerStartRacing},
            {"start", label(clock->txtStartRace)},
            {"pressure", clock->valueSize},
            {"limit", clock->maxSize},
            {"bar", clock->imgPower ? Json(clock->imgPower->transform()->localScale().x) : Json(nullptr)},
            {"warning", Shown(clock->txtWarning.get())}};
}

Json Picker() {
    const game::UiShowBuff* picker = game::UiShowBuff::Find();
    if (!picker) return nullptr;
    Json offers = Json::array();
    // The offers are listed by name in the picker's own order, so a script can match an entry to
    // its position.
    for (const game::ItemBuff& offer : picker->itemShowBuffs) offers.push_back(std::string(game::TypeShowBuffName(offer.typeShowBuff)));
    return {{"shown", Shown(picker)}, {"offers", std::move(offers)}, {"decline", Shown(picker->btnNoTks.get())}};
}

Json Sizes(const game::GameManager& manager) {
    Json sizes = Json::array();
    // Entries keep the manager's order and are not merged by name, so a name recorded twice
    // appears twice.
    for (const game::SizeBalloon& entry : manager.sizeBalloon) sizes.push_back({{"name", entry.nameCharacter}, {"size", entry.balloon}});
    return sizes;
}

Json BattleSection(GameHost&) {
    const game::LevelManager* level = game::LevelManager::Instance();
    const game::BalloonRacingController* battle = level ? level->balloonRacing.get() : nullptr;
    const game::GameManager* manager = game::GameManager::Instance;
    Json opponents = Stored();
    Json seats = Seats();
    // Phase() uses the game manager without testing it for null, so the manager is part of this
    // condition and Phase() must be called only when it holds.
    const bool onBattleMap = battle && manager && battle->typeMap == game::TypeMap::BalloonRacing;
    // Counts an array and passes null on: three records give 3, no list gives null rather than 0.
    auto count = [](const Json& list) { return list.is_array() ? Json(list.size()) : Json(nullptr); };
    // Braced lists are evaluated from left to right, so `stored` and `seated` must stay ahead of
    // the entries that move their lists away. Swapped round, they would count a list that has
    // already been moved from.
    return {{"search", Search()},
            {"numberAi", engine::PlayerPrefs::GetInt("NumberAi", 0)},
            {"stored", count(opponents)},
            {"opponents", std::move(opponents)},
            {"nameAi", manager ? Json(manager->nameAi) : Json(nullptr)},
            {"seated", count(seats)},
            {"seats", std::move(seats)},
            {"indexPath", battle ? Json(battle->indexPath) : Json(nullptr)},
            {"phase", onBattleMap ? Json(Phase(*battle)) : Json(nullptr)},
            {"inGame", battle ? Json(battle->isInGame) : Json(nullptr)},
            {"result", level ? Json(game::LevelResultName(level->Result)) : Json(nullptr)},
            {"clock", Clock()},
            {"picker", Picker()},
            {"sizes", manager ? Sizes(*manager) : Json(nullptr)},
            {"maxSize", manager ? Json(manager->maxSizeBalloon) : Json(nullptr)}};
}

}  // namespace

void RegisterBattleDump() { StateDump::AddSection("battle", BattleSection); }

}  // namespace app
