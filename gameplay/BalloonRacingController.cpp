/*
 * Runs a play scene according to its map type. A table pairs each type with a set-up and a
 * per-frame step: Init picks the set-up, OnUpdate the step, and both go through the same lookup.
 * Each set-up applies the map's switches in two passes with its own work before, between or after
 * them. StartPump begins the battle and marks it as running, which makes later Init calls skip the
 * set-up. The revive flags live in the game manager, so they carry a revive from the gym's set-up
 * to the battle's, where they are cleared.
 */
#include "gameplay/BalloonRacingController.h"

#include <algorithm>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/Matching.h"
#include "battles/MobManager.h"
#include "battles/PumpBalloon.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/MapSwitches.h"
#include "gameplay/Player.h"
#include "gameplay/SetCameraBattle.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiLose.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kRevivePause = 0.2f;
constexpr float kReviveClock = 10.0f;

// Null without a game manager, so callers test the result before use.
UiMainLobby* Lobby() {
    GameManager* manager = GameManager::Instance;
    return manager ? manager->MainLobby() : nullptr;
}

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

}  // namespace

// ---- Set-up ----

const BalloonRacingController::Mode* BalloonRacingController::ModeOf(TypeMap map) {
    using C = BalloonRacingController;
    // A new map type needs a row here: without one InitMap logs an error and sets nothing up, and
    // OnUpdate runs no step for it.
    static constexpr Mode kModes[] = {
        {TypeMap::Lobby, &C::InitMapLobby, &C::UpdatePump},
        {TypeMap::Lifting, &C::InitMapLifting, &C::UpdateLifting},
        {TypeMap::Matching, &C::InitMapMatching, &C::UpdatePump},
        {TypeMap::BalloonRacing, &C::InitMapRacing, &C::UpdatePump},
        {TypeMap::MapAll, &C::InitMapAll, &C::UpdateMapAll},
    };
    for (const Mode& mode : kModes)
        if (mode.map == map) return &mode;
    return nullptr;
}

BalloonRacingController* BalloonRacingController::Current() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->balloonRacing.get() : nullptr;
}

void BalloonRacingController::Init() {
    // Cleared even when a running battle skips the set-up; only InitMapRacing sets it again in
    // this class.
    isPump = false;
    gameManager = GameManager::Instance;
    if (!isBattle) InitMap();
}

void BalloonRacingController::InitMap() {
    const Mode* mode = ModeOf(typeMap);
    // The set-ups use gameManager and the screens without testing them (InitMapRacing dereferences
    // both), so they must be reached through this check.
    if (!gameManager || !GameManager::Screens() || !mode) {
        engine::Debug::LogError(fmt::format("BalloonRacingController: no game manager, screens or set-up for map {}",
                                            static_cast<int>(typeMap)));
        return;
    }
    (this->*mode->init)();
}

// Set-ups call this with false first and true second. Work placed between the two calls runs
// before the last switches are applied, so moving it changes which switches it sees and which can
// override it.
void BalloonRacingController::ApplySwitches(bool last) const {
    if (const DataMapSwitches* table = gameManager ? gameManager->dataMapSwitches.get() : nullptr)
        MapSwitches::Apply(*table, typeMap, last);
    else
        engine::Debug::LogError("BalloonRacingController: no map switch table");
}

void BalloonRacingController::InitMapLobby() {
    isInGame = true;
    ApplySwitches(false);
    ApplySwitches(true);
    PlaySound(SoundManager::GameSound::Lobby);
}

void BalloonRacingController::InitMapLifting() {
    UiMainLobby* lobby = Lobby();
    // True while any of steps 0 to 3 is open; it holds back the bubbles in the gym and the open
    // world.
    isTutLifting = !(tutorial_step::IsDone(0) && tutorial_step::IsDone(1) && tutorial_step::IsDone(2) && tutorial_step::IsDone(3));
    ApplySwitches(false);
    if (lobby) lobby->ChangeUiZone(TypeMap::Lifting);
    if (player) player->Init();
    if (lobby) lobby->SetBgBuy();
    for (const auto& bot : aiPlayers)
        if (bot) bot->Init();
    if (lobby) lobby->TutHandToPlay();
    ApplySwitches(true);
    isInGame = true;
    // The hint timer starts only after the first match has been recorded, and only while the saved
    // time is below the limit. Otherwise isTutUpgrade keeps its value.
    if (tutorial_step::IsDone(tutorial_step::kFirstMatch) && PlayerDataManager::Instance)
        isTutUpgrade = PlayerDataManager::Instance->GetTimeTutUpgrade() < GymOffers::kTutUpgradeSeconds;
    // The flag is read but left set, because the battle map still needs it; InitMapRacing clears
    // it.
    if (gameManager->isRevive) {
        StartCoroutine(LoadRevive());
        isBalloonNotExplosion = true;
    }
    InitPopup();
}

engine::Routine BalloonRacingController::LoadRevive() {
    // The screens and lobby are looked up after the wait, so the routine holds no pointer to them
    // across the pause.
    co_await Yielders::Get(kRevivePause);
    UiController* ui = GameManager::Screens();
    if (!ui) co_return;
    ui->OpenBxhEndGame(false);
    if (UiMainLobby* lobby = Lobby()) lobby->ActiveUiLobby(false);
    ui->OpenFakeMatching(true);
}

void BalloonRacingController::InitMapMatching() {
    SpawnBalloons();
    ApplySwitches(false);
    ApplySwitches(true);
    tutorial_step::Record(tutorial_step::kFirstMatch);
}

// 4 to 6 balloons of random size, texture, place and turn over the matching map.
void BalloonRacingController::SpawnBalloons() {
    engine::MaterialPropertyBlock block;
    // The integer Range leaves out its upper bound: (4, 7) gives 4 to 6, and (0, size) below stays
    // a valid index.
    const int count = engine::Random::Range(4, 7);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* balloon = engine::Object::Instantiate(objBalloon, transform());
        if (!balloon) {
            engine::Debug::LogWarning("BalloonRacingController: no decorative balloon template");
            // The template is the same for each balloon, so the first failure ends the loop with a
            // single warning.
            return;
        }
        engine::Transform* placed = balloon->transform();
        placed->SetLocalScale(engine::Vector3::one() * engine::Random::Range(3.0f, 6.0f));
        if (auto* mesh = balloon->GetComponentInChildren<engine::SkinnedMeshRenderer>(true); mesh && !txtBalloons.empty()) {
            block.SetTexture("_BaseMap", txtBalloons[static_cast<std::size_t>(
                                             engine::Random::Range(0, static_cast<int>(txtBalloons.size())))]);
            mesh->SetPropertyBlock(block);
        }
        const float x = engine::Random::Range(-7.5f, 7.5f);
        const float z = engine::Random::Range(-7.5f, 7.5f);
        const float y = engine::Random::Range(3.0f, 4.0f);
        // The offsets shift the square the balloons are spread over: x runs from -7.39 to 7.61 and
        // z from -5.9 to 9.1.
        placed->SetPosition({x + 0.11f, y, z + 1.6f});
        // Drawn into variables to fix the order of the random draws; C++ leaves the evaluation
        // order of function arguments open.
        const float pitch = engine::Random::Range(0.0f, 360.0f);
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        const float roll = engine::Random::Range(0.0f, 360.0f);
        placed->SetRotation(engine::Quaternion::Euler(pitch, yaw, roll));
    }
}

void BalloonRacingController::InitMapRacing() {
    UiController& ui = *GameManager::Screens();
    ApplySwitches(false);
    // The balloon sizes of an earlier battle are dropped before the opponents are seated.
    gameManager->indexsize = 0;
    gameManager->sizeBalloon.clear();
    if (PlayerDataManager::Instance)
        Matching::SetOpponent(*PlayerDataManager::Instance, *this);
    else
        engine::Debug::LogError("BalloonRacingController: no player data to seat the battle");
    ApplySwitches(true);
    isPump = true;
    if (gameManager->isRevive) {
        ui.OpenUiBattleTime(kReviveClock, true);
        // Cleared once used, so that the next battle starts as an ordinary one. The race boost is
        // handed on only as part of a revive.
        gameManager->isRevive = false;
        if (gameManager->isReviveRacing) UiLose::ReiveRacingBuff(gameManager->typeBuffReiveRacing);
        gameManager->isReviveRacing = false;
    }
    tutorial_step::Record(tutorial_step::kFirstMatch);
}

void BalloonRacingController::InitMapAll() {
    ApplySwitches(false);
    ApplySwitches(true);
    isInGame = true;
    if (player) player->Init();
    for (const auto& bot : aiPlayers)
        if (bot) bot->Init();
    for (const auto& bot : aiPlayerBattles) {
        if (!bot) continue;
        // Gives variants 0 to 3, drawn anew at each set-up, as are the muscle scale and the pump
        // value.
        const int variant = engine::Random::Range(0, 4);
        bot->SetScaleMuscle(variant, engine::Random::Range(0.0f, 100.0f));
        bot->Init();
        PumpBalloon* pump = PumpBalloon::Of(*bot);
        if (pump) pump->Init();
        bot->SetPumpBattle(engine::Random::Range(0.1f, 0.3f));
        if (pump) pump->SetSizeBalloon();
    }
    PlaySound(SoundManager::GameSound::Lobby);
}

// ---- Per-frame play step ----

void BalloonRacingController::OnUpdate() {
    // Runs before the isInGame test, so the face is updated even while the play step is held.
    if (player) player->UpdateFace();
    // The matching and battle set-ups do not set this flag themselves, unlike the other three.
    if (!isInGame) return;
    if (const Mode* mode = ModeOf(typeMap)) (this->*mode->update)();
}

// The gym: the figure's face runs a second time here.
void BalloonRacingController::UpdateLifting() {
    CheckShowPopup();
    CheckShowUiBuff();
    if (player) {
        player->UpdateLifting();
        player->UpdateFace();
    }
    for (const auto& bot : aiPlayers)
        if (bot) bot->UpdateLifting();
    CheckTimeTutUpgrade();
    // Picks bubbles 0 to 4; the open world uses 5 and 6. While the tutorial holds this call back,
    // the countdown stands still.
    if (!isTutLifting) UpdateBubble(25.0f, 35.0f, 0, 5);
}

void BalloonRacingController::UpdateMapAll() {
    for (const auto& bot : aiPlayers)
        if (bot) bot->UpdateLifting();
    for (const auto& bot : aiPlayerBattles)
        if (bot) bot->UpdatePump();
    CheckShowPopupLobby();
    if (!isTutLifting && !(mobManager && mobManager->isTutBattle)) UpdateBubble(20.0f, 30.0f, 5, 7);
}

void BalloonRacingController::UpdatePump() {
    // Without the player's figure the contestants do not pump either.
    if (!playerBattle) return;
    playerBattle->UpdatePump();
    playerBattle->UpdateFace();
    for (const auto& bot : aiPlayerBattles)
        if (bot && bot->gameObject()->activeInHierarchy()) bot->UpdatePump();
}

void BalloonRacingController::UpdateBubble(float minWait, float maxWait, int firstBubble, int endBubble) {
    timeShowBubble -= engine::Time::deltaTime();
    // Starting from 15 s, the first bubble comes once the countdown falls below zero; then a fresh
    // random wait replaces the remainder. In the gym that is 25 to 35 s.
    if (timeShowBubble >= 0) return;
    timeShowBubble = engine::Random::Range(minWait, maxWait);
    const int bubble = engine::Random::Range(firstBubble, endBubble);
    if (UiController* ui = GameManager::Screens()) ui->ShowBubble(bubble, true);
}

// ---- Pump battle ----

void BalloonRacingController::StartPump() {
    // Figures and balloons are initialised before the camera is aimed at the player's balloon.
    SetLevelBattle();
    PumpBalloon* pump = playerBattle ? PumpBalloon::Of(*playerBattle) : nullptr;
    if (cameraBattle && pump && pump->posTargetCam) {
        engine::Transform* target = pump->posTargetCam.get();
        cameraBattle->Target = target;
        const engine::Vector3 figure = playerBattle->transform()->position();
        // The camera object takes x from the target's parent, if it has one, and y and z from the
        // figure: a parent at x = 2 and a figure at (5, 0, 8) place it at (2, 0, 8).
        const float x = target->parent() ? target->parent()->position().x : target->position().x;
        if (cameraBattle->obj) cameraBattle->obj->SetPosition({x, figure.y, figure.z});
        cameraBattle->SetMoveCamera();
    }
    // Set ahead of the early returns below, so the battle counts as started whichever of them is
    // taken.
    isBattle = true;
    UiController* ui = GameManager::Screens();
    if (!ui) return;
    // Exactly one opening follows: the pump tutorial goes before a revive, and a revive before the
    // boost offer.
    if (!tutorial_step::IsDone(tutorial_step::kTapToPump)) {
        isTut = true;
        ui->TutPump();
        return;
    }
    // Needs isRevive still set, so on a revive this has to run before InitMapRacing clears it.
    if (gameManager && gameManager->isRevive) {
        ui->OpenUiBattleTime(kReviveClock, true);
        if (UiMainLobby* lobby = Lobby()) lobby->ActiveUiLobby(false);
        Revive();
        isBalloonNotExplosion = true;
        return;
    }
    ui->OpenUiShowBuff(true);
}

void BalloonRacingController::SetLevelBattle() {
    if (playerBattle) {
        playerBattle->Init();
        if (PumpBalloon* pump = PumpBalloon::Of(*playerBattle)) pump->Init();
    }
    for (const auto& bot : aiPlayerBattles) {
        if (!bot) continue;
        bot->Init();
        if (PumpBalloon* pump = PumpBalloon::Of(*bot)) pump->Init();
    }
    // The contestants are ready by now; only the player's pump speed is left, and it needs the
    // figure.
    if (!playerBattle) return;
    const int level = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataUpgrade("LiftingSpeed") : 0;
    const DataUpgrade* table = gameManager ? gameManager->DataUpgrade.get() : nullptr;
    // Without player data the level is 0, and without the upgrade table the interval is 1.
    const float interval = table ? table->GetLiftingSpeed().ValueAtLevel(level) : 1.0f;
    // The second argument is one below the level but not negative: level 3 gives 2, levels 1 and 0
    // both give 0.
    playerBattle->ChangeSpeedPump(interval, std::max(level - 1, 0));
}

void BalloonRacingController::Revive() {
    if (PumpBalloon* pump = playerBattle ? PumpBalloon::Of(*playerBattle) : nullptr)
        pump->Revive();
    else
        engine::Debug::LogWarning("BalloonRacingController: no battle balloon to revive");
}

void BalloonRacingController::PeopleBattle(bool isShown) { UiSwitch::SetActive(peopleBattle, isShown); }

// ---- Walk, race and race boosts ----

void BalloonRacingController::StartMove() { StartCoroutine(walk.DelayMove()); }

void BalloonRacingController::Update() { walk.Update(); }

void BalloonRacingController::Racing() { raceStart.Racing(); }

void BalloonRacingController::StartRacing() { raceStart.StartRacing(); }

// Both held boosts share one routine, told apart by the flag, and need StartCoroutine to run over
// time. The bursting ones below are plain calls whose result is there on return.
void BalloonRacingController::BuffSlow() { StartCoroutine(boosts.Hold(false)); }

void BalloonRacingController::BuffIceBound() { StartCoroutine(boosts.Hold(true)); }

bool BalloonRacingController::BuffMeteorite() { return boosts.Meteorite(); }

bool BalloonRacingController::BuffLightning() { return boosts.Lightning(); }

}  // namespace game
