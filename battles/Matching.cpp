/*
 * Draws a battle's contestants on one screen and seats them later on the battle map, with the
 * saved text list and GameManager's skins carrying them across. InitOpponent builds one Draw,
 * makes the bot records and the player's record from it and saves them with the player last.
 * SetOpponent reads that text back, cuts the number to what can be seated, then dresses the
 * figures, deals the slots, wakes the bots and starts the pump, in that order. Position ties it
 * together: bot i uses body i, skin i and name i, but card i + 1, because card 0 is the player's.
 */
#include "battles/Matching.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/Balloon.h"
#include "battles/CharacterMove.h"
#include "battles/DataOpponent.h"
#include "battles/PumpBalloon.h"
#include "battles/UiMatching.h"
#include "battles/UiPeople.h"
#include "economy/DataGacha.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "framework/SaveData.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Player.h"

namespace game {
namespace {

constexpr int kFewestBots = 3;
constexpr int kMostBots = 5;
constexpr int kExtraLevelChance = 30;  // percent: a bot may also draw the level above the window
constexpr int kNoneAbove = 50;         // a draw above this leaves the pet or wing off
constexpr int kModels = 4;
constexpr int kBlendModel = 1;
constexpr int kRedraws = 11;  // of the player's slot while it lands on slot 2 or 5
constexpr float kBattleScale = 2.0f;
constexpr float kGachaPowerUnit = 10000.0f;


// The centre of a window of levels: one above the player's level, kept two below the table's end.
int WindowCentre(int level, int levels) { return std::min(level + 1, levels - 2); }

const DataGacha* Gacha() { return GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr; }

float GachaBonus(TypeEquipment kind, int id, TypeOption option) {
    const DataGacha* gacha = Gacha();
    return gacha ? gacha->GetParamItem(kind, id, option) : 0.0f;
}

// Worn at 51 %: a draw above 50 of [0, 100) leaves it off.
int DrawWorn(int count) { return engine::Random::Range(0, 100) > kNoneAbove ? -1 : engine::Random::Range(0, count); }

// What every bot of one drawing is drawn from.
struct Draw {
    // The tables and the view are held by reference, so a Draw must not outlive them. Only the
    // names belong to it, and TakeName shrinks them as bots are drawn.
    const std::vector<float>& air;  // the XAir multipliers
    const DataMuscleUp& weights;
    const DataTextureSkin* skins;
    UiMatching& view;
    int airCentre;
    int sizeCentre;
    int weightInUse;
    std::vector<std::string> names;  // a copy of the bot names, cut
};

TextureSkin DrawSkin(const DataTextureSkin* skins) {
    TextureSkin drawn;
    if (!skins) return drawn;
    int id = 0;
    drawn.skin = skins->GetSkinRandom(id);
    drawn.skinBalloon = skins->GetSkinBalloonRandom(skins->GetIdSkinBalloon());
    return drawn;
}

// A name of the copy, taken out of it so that no two bots of a drawing share one.
std::string TakeName(std::vector<std::string>& names) {
    // Once the copy is used up, names come from the generator directly, and nothing here checks
    // those for repeats.
    if (names.empty()) return NameGenerator::GetName();
    const auto at = names.begin() + engine::Random::Range(0, static_cast<int>(names.size()));
    std::string name = std::move(*at);
    names.erase(at);
    return name;
}

DataOpponent DrawBot(Draw& draw, int index) {
    // Pushed once per bot in drawing order, so that skins[i] belongs to record i when StartBots
    // looks it up.
    if (GameManager* manager = GameManager::Instance) manager->skins.push_back(DrawSkin(draw.skins));
    DataOpponent bot;
    bot.nameOpponent = TakeName(draw.names);
    draw.view.SetName(bot.nameOpponent, index);
    const int extra = engine::Random::Range(0, 100) < kExtraLevelChance ? 1 : 0;
    // The upper bound is exclusive: with airCentre 5 the entry is 4 or 5, and with the extra level
    // 4, 5 or 6. In a table of 10 levels the centre stops at 8, so the extra level reaches at most
    // entry 9, the last one.
    bot.powerAir = Matching::ValueAt(draw.air, engine::Random::Range(draw.airCentre - 1, draw.airCentre + 1 + extra));
    // The exclusive bound keeps bots below the player's step. With sizeCentre 3 a bot gets step 0,
    // 1 or 2, a limit of 370, 380 or 390, while PlayerRecord uses step 3 and gets 400.
    bot.sizeMaxBalloon = Matching::GetSizeMaxBalloon(engine::Random::Range(0, draw.sizeCentre));
    const DataGacha* gacha = Gacha();
    bot.PetId = DrawWorn(gacha ? gacha->CountPets() : 0);
    bot.WingId = DrawWorn(gacha ? gacha->CountWings() : 0);
    bot.idModel = engine::Random::Range(0, kModels);
    // The blend is drawn for this one model; a bot with another model keeps the record's default.
    if (bot.idModel == kBlendModel) bot.valueBlend = engine::Random::Range(0.0f, 100.0f);
    const DataMuscleUp::ItemWeight& weight = draw.weights.GetItemWeight(UiMatching::GetIndexOpponent(draw.weightInUse));
    // A missing card costs only the display: the record is filled independently of it.
    if (UiPeople* card = draw.view.Card(index + 1)) {
        card->power = weight.numberMuscleUp;
        card->powerSize = weight.sizeBalloon;
        card->PetId = bot.PetId;
        card->WingId = bot.WingId;
        card->idModel = bot.idModel;
        card->valueBlend = bot.valueBlend;
    }
    // The text value is the plain muscle-up number, while powerSize below is the growth after the
    // air multiplier. Both are stored because the pump takes them separately.
    bot.powerSizeText = weight.numberMuscleUp;
    bot.powerSize = Matching::GetRoundToIndex(weight.sizeBalloon * bot.powerAir, 2);
    return bot;
}

// The player's card and record: the weight in use, the level's own multiplier, the limit one step
// above every bot's, the equipped pet and wing, and the matching figure's model.
DataOpponent PlayerRecord(const Draw& draw, PlayerDataManager& data, int airLevel) {
    const DataMuscleUp::ItemWeight& weight = draw.weights.GetItemWeight(draw.weightInUse);
    const LevelManager* level = LevelManager::Instance();
    // Without a level, a race controller or its figure this stays null, and the record falls back
    // to model 0 with blend 0.
    const CharacterMove* figure = level && level->balloonRacing ? level->balloonRacing->characterMove.get() : nullptr;
    DataOpponent player;
    // Levels count from 1 and table entries from 0, so level 4 reads entry 3; level 0 also reads
    // entry 0.
    player.powerAir = Matching::GetRoundToIndex(Matching::ValueAt(draw.air, std::max(airLevel - 1, 0)), 2);
    player.sizeMaxBalloon = Matching::GetSizeMaxBalloon(draw.sizeCentre);
    player.powerSize = Matching::GetRoundToIndex(weight.sizeBalloon * player.powerAir, 2);
    player.powerSizeText = weight.numberMuscleUp;
    player.PetId = data.GetIdItemGachaUse(TypeEquipment::Pet);
    player.WingId = data.GetIdItemGachaUse(TypeEquipment::Wing);
    player.idModel = figure ? figure->GetIdModel() : 0;
    player.valueBlend = figure ? figure->GetValueBlend() : 0.0f;
    if (UiPeople* card = draw.view.Card(0)) {
        card->name = data.GetDataNameYou();
        card->power = weight.numberMuscleUp;
        card->powerSize = weight.sizeBalloon;
        card->idModel = player.idModel;
        card->valueBlend = player.valueBlend;
    }
    return player;
}

// ---- Seating ----

struct StoredList {
    std::vector<DataOpponent> bots;  // the readable records before the first unreadable one
    std::optional<DataOpponent> player;
};

StoredList ReadList(PlayerDataManager& data) {
    StoredList list;
    const std::optional<std::string> text = data.GetDataOpponent();
    if (!text) return list;
    const std::vector<std::string_view> pieces = DataOpponent::SplitList(*text);
    if (pieces.empty()) return list;
    // InitOpponent writes the player last, so the final piece is read as the player and the loop
    // below stops one short of it. Reading it first keeps the player's record even when a bot's is
    // unreadable.
    list.player = SaveData::LoadFromJsonDataOpponent<DataOpponent>(pieces.back());
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        std::optional<DataOpponent> bot = SaveData::LoadFromJsonDataOpponent<DataOpponent>(pieces[i]);
        if (!bot) {
            engine::Debug::LogWarning(fmt::format("Matching: opponent record {} is unreadable", i));
            // Stopping here, rather than skipping the record, keeps the remaining bots at their
            // drawn positions. A skipped record would shift later bots onto the wrong skins.
            break;
        }
        list.bots.push_back(std::move(*bot));
    }
    return list;
}

// As many bots as the list, the bodies and the seats (one each, and one for the player) allow.
int SeatCount(const StoredList& list, const BalloonRacingController& battle, int stored) {
    // Counts bodies only up to the first empty reference. The seating code dereferences bodies 0
    // to count - 1 without a check and relies on this.
    const auto bodies = std::ranges::find_if(battle.aiPlayerBattles, [](const auto& body) { return !body; }) -
                        battle.aiPlayerBattles.begin();
    // A slot needs both a pump place and a racing place, so the shorter list decides. With 6 and 5
    // places there are 4 bot seats; with an empty list the result is -1, which the max below turns
    // into 0.
    const int seats = static_cast<int>(std::min(battle.posHumanBattle.size(), battle.posRacing.size())) - 1;
    return std::max(0, std::min({stored, static_cast<int>(list.bots.size()), static_cast<int>(bodies), seats}));
}

float PumpPower(const DataOpponent& record) {
    return Matching::GetPowerSize(GachaBonus(TypeEquipment::Pet, record.PetId, TypeOption::POWER),
                                  GachaBonus(TypeEquipment::Wing, record.WingId, TypeOption::POWER), record.powerSize);
}

float RaceSpeed(const DataOpponent& record) {
    return GachaBonus(TypeEquipment::Pet, record.PetId, TypeOption::SPEED) +
           GachaBonus(TypeEquipment::Wing, record.WingId, TypeOption::SPEED);
}

void Dress(Human& figure, const DataOpponent& record) {
    figure.ChangePet(record.PetId, false);
    figure.ChangeItemWing(record.WingId, false);
    figure.SetScaleMuscle(record.idModel, record.valueBlend);
}

void SeatPlayer(BalloonRacingController& battle, const DataOpponent& record) {
    // Set before the figure is looked for, so the balloon gets its speed even when there is no
    // player figure.
    if (Balloon* balloon = battle.balloonCharacter.get()) balloon->speedGacha = RaceSpeed(record);
    Player* figure = battle.playerBattle.get();
    if (!figure) return;
    if (PumpBalloon* pump = PumpBalloon::Of(*figure)) {
        pump->SetSizeUp(record.powerAir);
        pump->SetPowerSize(record.powerSizeText);
        pump->maxSizeBalloon = record.sizeMaxBalloon;
        pump->powerSize = PumpPower(record);
    }
    Dress(*figure, record);
}

// Needs an index below SeatCount's result, since the body is not checked. The air multiplier and
// the pressure limit are not set here: StartBots sets them after the body is switched on.
void SeatBot(BalloonRacingController& battle, int index, const DataOpponent& record) {
    const auto at = static_cast<std::size_t>(index);
    AiPlayer& bot = *battle.aiPlayerBattles[at];
    bot.SetName(record.nameOpponent);
    PumpBalloon* pump = PumpBalloon::Of(bot);
    if (pump) pump->SetPowerSize(record.powerSizeText);
    Dress(bot, record);
    if (pump) pump->powerSize = PumpPower(record);
    if (at < battle.balloonAi.size() && battle.balloonAi[at]) battle.balloonAi[at]->speedGacha = RaceSpeed(record);
    // Names are added in seating order to a list SetOpponent has just cleared, so nameAi[i] is bot
    // i.
    if (GameManager* manager = GameManager::Instance) manager->nameAi.push_back(record.nameOpponent);
}

int TakeSlot(std::vector<int>& free, int at) {
    // The slot is read before the erase moves later entries down. Taking it out of the list is
    // what stops two contestants from sharing a place.
    const int slot = free[static_cast<std::size_t>(at)];
    free.erase(free.begin() + at);
    return slot;
}

int DrawFree(const std::vector<int>& free) { return engine::Random::Range(0, static_cast<int>(free.size())); }

// Slots 0 to count: the player's first (never 2 or 5 unless every redraw lands there), then the bots'.
void DrawSlots(BalloonRacingController& battle, int count) {
    // One slot more than there are bots, for the player. SeatCount has made sure that both
    // position lists hold at least count + 1 entries.
    std::vector<int> free(static_cast<std::size_t>(count) + 1);
    std::iota(free.begin(), free.end(), 0);
    int pick = 0;
    // Against a single bot the player takes slot 0 and the bot slot 1, with no draw for the
    // player.
    if (count != 1) {
        // Nothing has been taken yet, so index and slot number are still equal. The redraws are
        // capped so the loop ends even if the draws keep hitting 2 or 5; with count 3 only slot 2
        // has to be avoided.
        pick = DrawFree(free);
        for (int redraw = 0; redraw < kRedraws && (free[static_cast<std::size_t>(pick)] == 2 || free[static_cast<std::size_t>(pick)] == 5); ++redraw)
            pick = DrawFree(free);
    }
    battle.indexPath = TakeSlot(free, pick);
    if (battle.playerBattle) battle.playerBattle->transform()->SetPosition(battle.posHumanBattle[static_cast<std::size_t>(battle.indexPath)]);
    for (int i = 0; i < count; ++i) {
        // The same slot number picks the pump place and the racing place, so the two stay matched.
        // The last bot gets whatever slot is left.
        const auto slot = static_cast<std::size_t>(TakeSlot(free, DrawFree(free)));
        AiPlayer& bot = *battle.aiPlayerBattles[static_cast<std::size_t>(i)];
        bot.transform()->SetPosition(battle.posHumanBattle[slot]);
        bot.SetPosRacing(battle.posRacing[slot]);
    }
}

void StartBots(BalloonRacingController& battle, const StoredList& list, int count) {
    const GameManager* manager = GameManager::Instance;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const DataOpponent& record = list.bots[at];
        AiPlayer& bot = *battle.aiPlayerBattles[at];
        bot.SetName(record.nameOpponent);
        bot.gameObject()->SetActive(true);
        // Fewer skins than bots, or no manager, gives an empty texture instead of a read past the
        // list.
        bot.ChangeSkin(manager && at < manager->skins.size() ? manager->skins[at].skin : engine::Texture{});
        PumpBalloon* pump = PumpBalloon::Of(bot);
        if (pump) pump->SetSizeUp(record.powerAir);
        bot.SetPumpBattle(engine::Random::Range(0.1f, 0.3f));
        if (pump) pump->maxSizeBalloon = record.sizeMaxBalloon;
    }
}

engine::Routine BackToGym() {
    co_await Yielders::Get(0);
    // The manager is looked up after the wait, as it may have gone in the meantime.
    if (GameManager* manager = GameManager::Instance) manager->LoadSceneLifting();
}

}  // namespace

void Matching::OnEnable() { OnMatching(); }

void Matching::OnMatching() {
    if (!PlayerDataManager::Instance || !uiMatching) {
        engine::Debug::LogError("Matching: no player data or search view to draw the opponents");
        return;
    }
    InitOpponent(*PlayerDataManager::Instance);
    // Runs after the drawing, so the number, the names and the cards are in place when the search
    // view starts. It also runs when InitOpponent gave up early.
    uiMatching->Init();
}

void Matching::InitOpponent(PlayerDataManager& dataManager) {
    // Replaces the previous battle's list before anything can fail, so an early return cannot
    // leave old opponents to be seated.
    dataManager.SetDataOpponent("null");
    const GameManager* manager = GameManager::Instance;
    if (!uiMatching || !manager || !manager->DataUpgrade || !manager->DataMuscleUp) {
        engine::Debug::LogError("Matching: no search view, upgrade table or weights table to draw the opponents");
        return;
    }
    // The + 1 is needed because the upper bound is exclusive: the draw gives 3, 4 or 5.
    const int count = engine::Random::Range(kFewestBots, kMostBots + 1);
    uiMatching->SetNumber(count);
    dataManager.SetDataNumberAiBattle(count);
    const DataUpgrade& upgrades = *manager->DataUpgrade;
    const int airLevel = dataManager.GetDataUpgrade("Air");
    Draw draw{upgrades.GetXAir().value,
              *manager->DataMuscleUp,
              dataManager.DataTextureSkin.get(),
              *uiMatching,
              WindowCentre(airLevel, upgrades.GetCountXAir()),
              WindowCentre(dataManager.GetDataUpgrade("MaxSizeBalloon"), upgrades.GetCountMaxSizeBalloon()),
              dataManager.GetDataIdItemUse(),
              NameGenerator::ListClone()};
    const DataOpponent player = PlayerRecord(draw, dataManager, airLevel);

    // Leftover skins from an earlier drawing would shift the new ones away from their bots'
    // positions.
    GameManager::Instance->skins.clear();
    std::string list;
    // A separator follows each bot and none follows the player, so three bots give four pieces
    // with the player as the fourth.
    for (int i = 0; i < count; ++i) list += SaveData::GetToJsonDataOpponent(DrawBot(draw, i)) + DataOpponent::kSeparator;
    list += SaveData::GetToJsonDataOpponent(player);
    dataManager.SetDataOpponent(list);
}

void Matching::SetOpponent(PlayerDataManager& dataManager, BalloonRacingController& racingController) {
    const StoredList list = ReadList(dataManager);
    if (GameManager* manager = GameManager::Instance) manager->nameAi.clear();
    const int stored = dataManager.GetDataNumberAiBattle();
    // Without a readable player record nobody is seated, however many bots could be read.
    const int count = list.player ? SeatCount(list, racingController, stored) : 0;
    if (count == 0) {
        engine::Debug::LogError("Matching: no stored opponents to seat; back to the gym");
        // This method is static and has no component of its own, so the race controller runs the
        // routine.
        racingController.StartCoroutine(BackToGym());
        return;
    }
    if (count != stored) {
        engine::Debug::LogWarning(fmt::format("Matching: {} of {} opponents seated", count, stored));
        // The saved number must match the bots really present, for whatever reads it after the
        // seating.
        dataManager.SetDataNumberAiBattle(count);
    }
    // Bots are dressed and given their slots before StartBots switches them on, and the pump
    // starts only after all of that.
    for (int i = 0; i < count; ++i) SeatBot(racingController, i, list.bots[static_cast<std::size_t>(i)]);
    SeatPlayer(racingController, *list.player);
    DrawSlots(racingController, count);
    StartBots(racingController, list, count);
    racingController.PeopleBattle(true);
    racingController.StartPump();
    if (racingController.playerBattle) racingController.playerBattle->transform()->SetLocalScale(engine::Vector3::one() * kBattleScale);
    // Goes over all bodies, including those beyond the seated count, which may be empty
    // references; hence the check.
    for (const auto& bot : racingController.aiPlayerBattles)
        if (bot) bot->transform()->SetLocalScale(engine::Vector3::one() * kBattleScale);
}

float Matching::GetRoundToIndex(float number, int index) {
    const float scale = std::pow(10.0f, static_cast<float>(index));
    // With index 2 the scale is 100: 1.875 becomes 187.5, rounds to the even 188 and returns as
    // 1.88.
    return static_cast<float>(engine::Mathf::RoundToInt(number * scale)) / scale;
}

float Matching::GetPowerSize(float petPower, float wingPower, float powerSize) {
    // Each bonus is rounded on its own before the sum: 25000 and 35000 give 2.5 and 3.5, which
    // round to 2 and 4, so a powerSize of 1.5 becomes 7.5.
    return static_cast<float>(engine::Mathf::RoundToInt(petPower / kGachaPowerUnit) +
                              engine::Mathf::RoundToInt(wingPower / kGachaPowerUnit)) +
           powerSize;
}

float Matching::GetSizeMaxBalloon(int step) { return 10.0f + static_cast<float>(step + 36) * 10.0f; }

float Matching::ValueAt(const std::vector<float>& values, int index) {
    // Must come before the clamp, whose upper limit would be -1 for an empty table, below its
    // lower one. With 10 entries, index -1 reads entry 0 and index 12 reads entry 9.
    if (values.empty()) return 0;
    return values[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

}  // namespace game
