/*
 * Describes the balloon race as JSON, built by one helper for each part: HUD, track, racers, live
 * ranking and result board. The section first makes sure that the loaded level is a balloon race,
 * then passes the objects it finds to the helpers. The live ranking is reached through the HUD and
 * also gives each racer its rank, so without a HUD both are null. The result board is looked up
 * separately and can be reported without it.
 */
#include "app/RaceDump.h"

#include "app/StateDump.h"
#include "battles/Balloon.h"
#include "battles/BxhEndGame.h"
#include "battles/CharacterRacing.h"
#include "battles/MapMove.h"
#include "battles/UiRacing.h"
#include "battles/UiRank.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"

namespace app {
namespace {
using engine::Json;

// Parents count here: a component under an inactive parent is not shown.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }

Json Label(const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); }

// The racer's place in the live ranking from 1, or null when it is not ranked.
Json RankOf(const game::UiRank* rank, const game::CharacterRacing* figure) {
    if (!rank) return nullptr;
    // Matches the figure by identity, not by name, so racers with the same name keep their own
    // ranks. Index 0 gives rank 1.
    for (std::size_t i = 0; i < rank->bxhs.size(); ++i)
        if (rank->bxhs[i].characterRacing.get() == figure) return i + 1;
    return nullptr;
}

// The flags are independent, so several effects can be listed at once, in the fixed order burst,
// slow, ice.
Json Effects(const game::Balloon& balloon) {
    Json effects = Json::array();
    if (balloon.isTap) effects.push_back("burst");
    if (balloon.isSlow) effects.push_back("slow");
    if (balloon.isIceBound) effects.push_back("ice");
    return effects;
}

Json Racer(const game::Balloon& balloon, const game::UiRank* rank) {
    const game::CharacterRacing* figure = balloon.characterRacing.get();
    // The size is read from the balloon's separate body when it has one, otherwise from the
    // balloon's own transform.
    const engine::Transform* body = balloon.obj ? balloon.obj.get() : balloon.transform();
    // "speed" is the tap speed while a tap burst lasts and the current speed otherwise. A racer
    // without a figure still gets an entry, with a null name and label but a distance and box of
    // 0. Effects are listed only in flight, so flags still set on a balloon that is not moving do
    // not show up.
    return {{"name", figure ? Json(figure->name) : Json(nullptr)},
            {"distance", figure ? figure->distance : 0.0f},
            {"label", figure ? Json(figure->distanceString) : Json(nullptr)},
            {"box", figure ? figure->index : 0},
            {"speed", balloon.isTap ? balloon.speedTap : balloon.speed},
            {"speedSetting", balloon.speedSetting},
            {"timeLeft", balloon.timeMove},
            {"flightTime", balloon.timeMoveSetting},
            {"size", body->localScale().x},
            {"flying", balloon.isMove},
            {"done", figure && figure->isRacingDone},
            {"rank", RankOf(rank, figure)},
            {"effects", balloon.isMove ? Effects(balloon) : Json::array()}};
}

Json Hud(const game::UiRacing& hud) {
    // A cooldown is null unless its flag says it is running, so a leftover timer value is not
    // taken for a live one. The notice's text is likewise given only while a notice is up.
    return {{"shown", Shown(&hud)},
            {"racing", hud.isRacing},
            {"boost", std::string(game::TypeShowBuffName(hud.typeBuff))},
            {"boostButton", Shown(hud.btnBuffReward.get())},
            {"tapCooldown", hud.isBuffFree ? Json(hud.timeCooldownFree) : Json(nullptr)},
            {"boostCooldown", hud.isBuffReward ? Json(hud.timeCooldownReward) : Json(nullptr)},
            {"ads", hud.objIconAds && hud.objIconAds->activeSelf()},
            {"notice", hud.isNotify ? Label(hud.txtNotify) : Json(nullptr)},
            {"hand", hud.objHand && hud.objHand->activeSelf()}};
}

Json Ranking(const game::UiRank& rank) {
    Json rows = Json::array();
    for (std::size_t i = 0; i < rank.bxhs.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The label lists can be shorter than the ranking; a row past their end gets null labels
        // instead of reading out of bounds.
        rows.push_back({{"name", at < rank.nameList.size() ? Label(rank.nameList[at]) : Json(nullptr)},
                        {"distance", at < rank.distanceList.size() ? Label(rank.distanceList[at]) : Json(nullptr)},
                        {"player", rank.bxhs[i].isPlayer}});
    }
    return rows;
}

Json Board(const game::BxhEndGame& board) {
    Json rows = Json::array();
    // These rows come from the board's data; the loop below reads what its row images and labels
    // show, so a dump can reveal a difference between the two.
    for (const game::DataRacing& row : board.dataRacings)
        rows.push_back({{"name", row.name}, {"distance", row.distance}, {"player", row.isPlayer}});
    Json shown = Json::array();
    // Hidden rows are skipped but "row" keeps the original index: with image 0 hidden and image 1
    // shown, the first entry has row 1. The player's row is recognised by its background, which
    // carries the same sprite name as bar[0], so bar must not be empty once a row is shown.
    for (std::size_t i = 0; i < board.images.size(); ++i)
        if (Shown(board.images[i].get()))
            shown.push_back({{"row", i},
                             {"name", i < board.txtName.size() ? Label(board.txtName[i]) : Json(nullptr)},
                             {"distance", i < board.txtDistance.size() ? Label(board.txtDistance[i]) : Json(nullptr)},
                             {"player", board.images[i]->sprite.name == board.bar[0].name}});
    return {{"shown", board.obj && board.obj->activeInHierarchy()}, {"rows", std::move(rows)}, {"shownRows", std::move(shown)},
            {"inTop", board.IsInTop()}};
}

Json RaceSection(GameHost&) {
    const game::LevelManager* level = game::LevelManager::Instance();
    const game::BalloonRacingController* battle = level ? level->balloonRacing.get() : nullptr;
    // A level can hold a controller whose map is of another type, so the type is tested as well as
    // the pointer.
    if (!battle || battle->typeMap != game::TypeMap::BalloonRacing) return nullptr;
    const game::UiRacing* hud = game::UiRacing::Find();
    const game::UiRank* rank = hud ? hud->uiRank.get() : nullptr;
    Json racers = Json::array();
    // The player's balloon is added whenever it exists, while the others must have an active
    // figure, which leaves unused opponents out.
    if (const game::Balloon* own = battle->balloonCharacter.get()) racers.push_back(Racer(*own, rank));
    for (const auto& balloon : battle->balloonAi)
        if (balloon && balloon->characterRacing && balloon->characterRacing->gameObject()->activeSelf())
            racers.push_back(Racer(*balloon, rank));
    const game::MapMove* track = battle->MapMove.get();
    const game::BxhEndGame* board = game::BxhEndGame::Find();
    return {{"hud", hud ? Hud(*hud) : Json(nullptr)},
            {"track", track ? Json{{"scrolling", track->isMove}, {"speed", track->speedMove}, {"timeLeft", track->timeMove}}
                            : Json(nullptr)},
            {"racers", std::move(racers)},
            {"ranking", rank ? Ranking(*rank) : Json(nullptr)},
            {"board", board ? Board(*board) : Json(nullptr)},
            {"distanceYou", engine::PlayerPrefs::GetString("DataDistanceYou", "0")}};
}

}  // namespace

void RegisterRaceDump() { StateDump::AddSection("race", RaceSection); }

}  // namespace app
