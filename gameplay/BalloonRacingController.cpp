#include "gameplay/BalloonRacingController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "battles/Matching.h"
#include "battles/PumpBalloon.h"
#include "economy/DataUpgrade.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "framework/ZephyrExtensions.h"
#include "gameplay/Player.h"
#include "gameplay/SetCameraBattle.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiTop.h"

namespace game {
namespace {

constexpr int kPumpTutorialStep = 3;
constexpr int kWalkLayer = 3;
constexpr int kTutUpgradeSeconds = 20;
constexpr float kRevivePause = 0.2f;
constexpr float kReviveClock = 10.0f;
constexpr float kWalkStartDelay = 1.5f;
constexpr float kBuffSeconds = 1.0f;
const engine::Vector3 kBalloonOffset{1.05f, 0.75f, 0.38f};

UiMainLobby* Lobby() {
    GameManager* manager = GameManager::Instance;
    return manager ? manager->MainLobby() : nullptr;
}

// Map objects and HUD parts the scene may leave out are simply not switched.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}

void SetParentShown(const engine::Component* component, bool value) {
    if (!component) return;
    if (engine::Transform* parent = component->transform()->parent()) parent->gameObject()->SetActive(value);
}

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

engine::Animator* AnimatorOf(const Human* figure) { return figure ? figure->GetAnimator() : nullptr; }

void SetWalk(const Human* figure, bool value) {
    if (engine::Animator* animator = AnimatorOf(figure)) animator->SetBool("Walk", value);
}

// The on-screen joystick control: shown and made ready for a new press, or hidden.
void SetJoystick(UiController& ui, bool on) {
    if (!ui.joystickControl) return;
    ui.joystickControl->SetActive(on);
    if (!on) return;
    if (auto* stick = ui.joystickControl->GetComponent<engine::Joystick>()) stick->Activate();
}

void SetPumpTutorial(UiController& ui, bool on) {
    if (!ui.tutorial || static_cast<int>(ui.tutorial->tutAction.size()) <= kPumpTutorialStep) return;
    SetActive(ui.tutorial->tutAction[kPumpTutorialStep], on);
}

void StopTutUpgrade(UiController& ui) {
    if (ui.tutorial) ui.tutorial->StopTutUpgrade();
}

void ClosePkPopups(UiController& ui) {
    SetActive(ui.uiNotifyPk, false);
    SetActive(ui.popupInfoPk, false);
}

void ShowCurrencyBar(UiController& ui) { SetShown(ui.UiTop, true); }

void HideBattleClockAndPicker(UiController& ui) {
    SetActive(ui.UiBattleTime, false);
    SetActive(ui.UiShowBuff, false);
}

void SetMaps(GameManager& manager, bool mapAll, bool mapCity) {
    SetActive(manager.objMapAll, mapAll);
    SetActive(manager.objMapCity, mapCity);
}

}  // namespace

// ---- Set-up ----

void BalloonRacingController::Init() {
    isPump = false;
    gameManager = GameManager::Instance;
    if (!isBattle) InitMap();
}

void BalloonRacingController::InitMap() {
    if (!gameManager || !GameManager::Screens()) {
        engine::Debug::LogError(fmt::format("BalloonRacingController: no game manager or screens to set up {}",
                                            TypeMapName(typeMap)));
        return;
    }
    switch (typeMap) {
        case TypeMap::Lobby: InitMapLobby(); return;
        case TypeMap::Lifting: InitMapLifting(); return;
        case TypeMap::Matching: InitMapMatching(); return;
        case TypeMap::BalloonRacing: InitMapRacing(); return;
        case TypeMap::MapAll: InitMapAll(); return;
    }
}

void BalloonRacingController::InitMapLobby() {
    isInGame = true;
    UiController& ui = *GameManager::Screens();
    if (UiMainLobby* lobby = Lobby()) SetActive(lobby->objGate, false);
    ui.SetLayer(1);
    SetActive(ui.uigacha, false);
    SetJoystick(ui, true);
    ShowCurrencyBar(ui);
    HideBattleClockAndPicker(ui);
    ui.OpenUiRacing(false);
    ui.OpenBxhEndGame(false);
    SetActive(gameManager->objMapCity, false);
    PlaySound(SoundManager::GameSound::Lobby);
}

void BalloonRacingController::InitMapLifting() {
    UiController& ui = *GameManager::Screens();
    UiMainLobby* lobby = Lobby();
    isTutLifting = !(tutorial_step::IsDone(0) && tutorial_step::IsDone(1) && tutorial_step::IsDone(2) && tutorial_step::IsDone(3));
    if (lobby) {
        SetActive(lobby->objHighScore, true);
        SetActive(lobby->objGate, false);
    }
    SetPumpTutorial(ui, false);
    ui.UnPopup();
    ui.UnBubble();
    ui.SetLayer(1);
    SetActive(ui.uigacha, false);
    SetJoystick(ui, false);
    ClosePkPopups(ui);
    ShowCurrencyBar(ui);
    HideBattleClockAndPicker(ui);
    SetMaps(*gameManager, false, true);

    if (lobby) lobby->ChangeUiZone(TypeMap::Lifting);
    if (player) player->Init();
    if (lobby) lobby->SetBgBuy();
    for (const auto& bot : aiPlayers)
        if (bot) bot->Init();
    if (lobby) {
        lobby->TutHandToPlay();
        lobby->Show(true, true);
    }
    isInGame = true;
    if (tutorial_step::IsDone(tutorial_step::kFirstMatch) && PlayerDataManager::Instance)
        isTutUpgrade = PlayerDataManager::Instance->GetTimeTutUpgrade() < kTutUpgradeSeconds;
    if (gameManager->isRevive) {
        StartCoroutine(LoadRevive());
        isBalloonNotExplosion = true;
    }
}

engine::Routine BalloonRacingController::LoadRevive() {
    co_await Yielders::Get(kRevivePause);
    UiController* ui = GameManager::Screens();
    if (!ui) co_return;
    ui->OpenBxhEndGame(false);
    if (UiMainLobby* lobby = Lobby()) lobby->ActiveUiLobby(false);
    ui->OpenFakeMatching(true);
}

void BalloonRacingController::InitMapMatching() {
    SpawnBalloons();
    UiController& ui = *GameManager::Screens();
    if (UiMainLobby* lobby = Lobby()) {
        SetActive(lobby->objHighScore, false);
        SetActive(lobby->objGate, false);
        lobby->ActiveUiLobby(false);
        lobby->gameObject()->SetActive(false);
    }
    ui.UnPopup();
    ui.UnBubble();
    ui.UnloadCooldown();
    ui.SetLayer(1);
    SetActive(ui.uigacha, false);
    SetJoystick(ui, true);
    ClosePkPopups(ui);
    ShowCurrencyBar(ui);
    ui.OpenFakeMatching(true);
    SetMaps(*gameManager, false, true);
    SetActive(gameManager->objMap, true);
    SetActive(gameManager->objFx, true);
    StopTutUpgrade(ui);
    tutorial_step::Record(tutorial_step::kFirstMatch);
}

// 4 to 6 balloons of random size, texture, place and turn over the matching map.
void BalloonRacingController::SpawnBalloons() {
    engine::MaterialPropertyBlock block;
    const int count = engine::Random::Range(4, 7);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* balloon = engine::Object::Instantiate(objBalloon, transform());
        if (!balloon) {
            engine::Debug::LogWarning("BalloonRacingController: no decorative balloon template");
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
        placed->SetPosition({x + 0.11f, y, z + 1.6f});
        const float pitch = engine::Random::Range(0.0f, 360.0f);
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        const float roll = engine::Random::Range(0.0f, 360.0f);
        placed->SetRotation(engine::Quaternion::Euler(pitch, yaw, roll));
    }
}

void BalloonRacingController::InitMapRacing() {
    UiController& ui = *GameManager::Screens();
    UiMainLobby* lobby = Lobby();
    if (lobby) {
        SetActive(lobby->objHighScore, false);
        SetActive(lobby->objGate, false);
    }
    ui.UnPopup();
    ui.UnBubble();
    ui.UnloadCooldown();
    ui.SetLayer(1);
    SetActive(ui.uigacha, false);
    if (lobby) lobby->Show(true, true);
    SetJoystick(ui, false);
    ClosePkPopups(ui);
    ShowCurrencyBar(ui);
    SetActive(gameManager->objTxtTabGrow, false);
    if (lobby) SetParentShown(lobby->txtNumberMuscle.get(), true);
    SetMaps(*gameManager, false, true);
    SetActive(gameManager->objMap, false);
    SetActive(gameManager->objFx, true);

    gameManager->indexsize = 0;
    gameManager->sizeBalloon.clear();
    if (PlayerDataManager::Instance)
        Matching::SetOpponent(*PlayerDataManager::Instance, *this);
    else
        engine::Debug::LogError("BalloonRacingController: no player data to seat the battle");
    if (lobby) {
        SetParentShown(lobby->iconItemUse.get(), true);
        lobby->ActiveUiLobby(false);
    }
    ui.UnloadCooldown();
    ui.UnBubble();
    isPump = true;
    if (gameManager->isRevive) {
        ui.OpenUiBattleTime(kReviveClock, true);
        gameManager->isRevive = false;
        // The lose screen's stored boost is applied here once the lose screen exists.
        gameManager->isReviveRacing = false;
    }
    tutorial_step::Record(tutorial_step::kFirstMatch);
}

void BalloonRacingController::InitMapAll() {
    UiController& ui = *GameManager::Screens();
    if (UiMainLobby* lobby = Lobby()) {
        SetActive(lobby->objHighScore, false);
        SetActive(lobby->objGate, true);
    }
    SetPumpTutorial(ui, false);
    ui.UnPopup();
    ui.UnBubble();
    ui.UnloadCooldown();
    SetJoystick(ui, true);
    ShowCurrencyBar(ui);
    HideBattleClockAndPicker(ui);
    SetMaps(*gameManager, true, false);
    StopTutUpgrade(ui);

    isInGame = true;
    if (player) player->Init();
    for (const auto& bot : aiPlayers)
        if (bot) bot->Init();
    for (const auto& bot : aiPlayerBattles) {
        if (!bot) continue;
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
    if (player) player->UpdateFace();
    if (!isInGame) return;
    switch (typeMap) {
        case TypeMap::Lifting: UpdateLifting(); return;
        case TypeMap::MapAll: UpdateMapAll(); return;
        default: UpdatePump(); return;
    }
}

// The gym: the figure's face runs a second time here. The gym's offers, boosters and upgrade-hint
// timer join this step with the gym's offers.
void BalloonRacingController::UpdateLifting() {
    if (player) {
        player->UpdateLifting();
        player->UpdateFace();
    }
    for (const auto& bot : aiPlayers)
        if (bot) bot->UpdateLifting();
    if (!isTutLifting) UpdateBubble(25.0f, 35.0f, 0, 5);
}

// The open world. The first-battle guide of the bot manager will also hold the bubbles back.
void BalloonRacingController::UpdateMapAll() {
    for (const auto& bot : aiPlayers)
        if (bot) bot->UpdateLifting();
    for (const auto& bot : aiPlayerBattles)
        if (bot) bot->UpdatePump();
    if (!isTutLifting) UpdateBubble(20.0f, 30.0f, 5, 7);
}

void BalloonRacingController::UpdatePump() {
    if (!playerBattle) return;
    playerBattle->UpdatePump();
    playerBattle->UpdateFace();
    for (const auto& bot : aiPlayerBattles)
        if (bot && bot->gameObject()->activeInHierarchy()) bot->UpdatePump();
}

void BalloonRacingController::UpdateBubble(float minWait, float maxWait, int firstBubble, int endBubble) {
    timeShowBubble -= engine::Time::deltaTime();
    if (timeShowBubble >= 0) return;
    timeShowBubble = engine::Random::Range(minWait, maxWait);
    const int bubble = engine::Random::Range(firstBubble, endBubble);
    if (UiController* ui = GameManager::Screens()) ui->ShowBubble(bubble, true);
}

// ---- Pump battle ----

void BalloonRacingController::StartPump() {
    SetLevelBattle();
    PumpBalloon* pump = playerBattle ? PumpBalloon::Of(*playerBattle) : nullptr;
    if (cameraBattle && pump && pump->posTargetCam) {
        engine::Transform* target = pump->posTargetCam.get();
        cameraBattle->Target = target;
        const engine::Vector3 figure = playerBattle->transform()->position();
        const float x = target->parent() ? target->parent()->position().x : target->position().x;
        if (cameraBattle->obj) cameraBattle->obj->SetPosition({x, figure.y, figure.z});
        cameraBattle->SetMoveCamera();
    }
    isBattle = true;
    UiController* ui = GameManager::Screens();
    if (!ui) return;
    if (!tutorial_step::IsDone(tutorial_step::kTapToPump)) {
        isTut = true;
        ui->TutPump();
        return;
    }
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
    if (!playerBattle) return;
    const int level = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataUpgrade("LiftingSpeed") : 0;
    const DataUpgrade* table = GameManager::Instance ? GameManager::Instance->DataUpgrade.get() : nullptr;
    const float interval = table ? table->GetLiftingSpeed().ValueAtLevel(level) : 1.0f;
    playerBattle->ChangeSpeedPump(interval, std::max(level - 1, 0));
}

void BalloonRacingController::Revive() {
    if (PumpBalloon* pump = playerBattle ? PumpBalloon::Of(*playerBattle) : nullptr)
        pump->Revive();
    else
        engine::Debug::LogWarning("BalloonRacingController: no battle balloon to revive");
}

void BalloonRacingController::PeopleBattle(bool isShown) { SetActive(peopleBattle, isShown); }

// ---- Walk to the start line ----

void BalloonRacingController::StartMove() { StartCoroutine(DelayMove()); }

engine::Routine BalloonRacingController::DelayMove() {
    if (indexPath < 0 || indexPath >= static_cast<int>(posRacing.size()) || indexPath >= static_cast<int>(path.size())) {
        engine::Debug::LogError(fmt::format("BalloonRacingController: no start spot or walk path for slot {}", indexPath));
        co_return;
    }
    engine::DollyPath* track = path[static_cast<std::size_t>(indexPath)].get();
    cameraFollow = cameraWalk ? cameraWalk->GetComponent<engine::TrackedDolly>() : nullptr;
    if (cameraFollow) {
        cameraFollow->path = track;
        cameraFollow->positionUnits = engine::PathPositionUnits::Distance;
    }
    disFollow = track ? track->PathLength() : 0.0f;
    const engine::Vector3 target = posRacing[static_cast<std::size_t>(indexPath)].pos;
    disMove = characterLookat ? engine::Vector3::Distance(characterLookat->position(), target) : 0.0f;
    // A walker already on its spot, or a walk of no time, arrives at once with the camera at the
    // path's end rather than dividing by zero.
    ratio = disMove > 0 ? disFollow / disMove : 0.0f;
    speedMove = timeMove > 0 ? disMove / timeMove : std::numeric_limits<float>::max();
    if (cameraBattle) cameraBattle->gameObject()->SetActive(false);
    SetShown(cameraWalk, true);
    auto handOver = [](Human* figure) {
        if (!figure) return;
        PumpBalloon* pump = PumpBalloon::Of(*figure);
        if (engine::Animator* animator = AnimatorOf(figure)) {
            if (pump) animator->SetLayerWeight(pump->GetLayer(), 0.0f);
            animator->SetLayerWeight(kWalkLayer, 1.0f);
        }
        if (pump) pump->SetBeforeWalk();
    };
    for (const auto& bot : aiPlayerBattles) handOver(bot.get());
    handOver(playerBattle.get());
    if (gameManager) SetActive(gameManager->objFx, false);

    co_await Yielders::Get(kWalkStartDelay);
    for (const auto& bot : aiPlayerBattles) {
        if (!bot) continue;
        SetWalk(bot.get(), true);
        bot->isMoveRacing = true;
    }
    SetWalk(playerBattle.get(), true);
    isUpdate = true;
}

void BalloonRacingController::Update() {
    if (!isUpdate) return;
    const engine::Vector3 target = posRacing[static_cast<std::size_t>(indexPath)].pos;
    float remaining = 0;
    if (engine::Transform* walker = characterLookat.get()) {
        const float dt = engine::Time::deltaTime();
        walker->SetPosition(engine::Vector3::MoveTowards(walker->position(), target, speedMove * dt));
        const engine::Vector3 heading = target - walker->position();
        if (heading.sqrMagnitude() > 0)
            walker->SetRotation(engine::Quaternion::Slerp(walker->rotation(), engine::Quaternion::LookRotation(heading), dt * 20));
        remaining = heading.magnitude();
    }
    if (cameraFollow) cameraFollow->pathPosition = disMove > 0 ? (disMove - remaining) * ratio : disFollow;
    if (remaining > 0) return;
    isUpdate = false;
    SetWalk(playerBattle.get(), false);
    if (UiController* ui = GameManager::Screens()) ui->OpenUiRacing(true);
}

// ---- Race ----

void BalloonRacingController::Racing() {
    isPump = false;
    SetShown(cameraFollow, false);
    SetShown(cameraRacing, true);
    if (!balloonCharacter || !characterRacing || !playerBattle || posRacing.empty()) {
        engine::Debug::LogError("BalloonRacingController: the race needs the player's balloon, race figure, battle figure and start spots");
        return;
    }
    const PumpBalloon* pump = PumpBalloon::Of(*playerBattle);
    balloonCharacter->Init();
    if (pump && pump->isDoubleBalloon)
        balloonCharacter->ChangeDoubleSkin();
    else
        balloonCharacter->ChangeSkin(pump ? pump->textureSkin : engine::Texture{});
    characterRacing->SetModel(playerBattle->GetIdModel(), playerBattle->GetBlendValue());
    characterRacing->ChangeSkinOpponent(gameManager ? gameManager->skinLifting : engine::Texture{});
    characterRacing->name = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNameYou() : "Player";
    const std::vector<game::PosRacing> spots = posRacing;
    SeatRacer(*characterRacing, *balloonCharacter, spots.front().pos);

    const int rivals = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNumberAiBattle() : 0;
    for (int i = 0; i < rivals; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool seated = at < balloonAi.size() && balloonAi[at] && at < aiRacing.size() && aiRacing[at] &&
                            at < aiPlayerBattles.size() && aiPlayerBattles[at] && gameManager && at < gameManager->skins.size() &&
                            at < gameManager->nameAi.size() && at + 1 < spots.size();
        if (!seated) {
            engine::Debug::LogError(fmt::format("BalloonRacingController: rival {} of {} has no figure, balloon, skin, name or spot", i, rivals));
            break;
        }
        Balloon& balloon = *balloonAi[at];
        CharacterRacing& figure = *aiRacing[at];
        balloon.Init();
        figure.SetModel(aiPlayerBattles[at]->GetIdModel(), aiPlayerBattles[at]->GetBlendValue());
        figure.ChangeSkinOpponent(gameManager->skins[at].skin);
        balloon.ChangeSkin(gameManager->skins[at].skinBalloon);
        figure.name = gameManager->nameAi[at];
        SeatRacer(figure, balloon, spots[at + 1].pos);
    }

    if (UiMainLobby* lobby = Lobby()) lobby->ActiveUiLobby(false);
    if (UiController* ui = GameManager::Screens(); ui && ui->UiTop) {
        ui->UiTop->gameObject()->SetActive(true);
        SetShown(ui->UiTop->btnSetting, true);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBalloonFly();
}

// The figure at its spot under its balloon, wearing the wing of the balloon's figure.
void BalloonRacingController::SeatRacer(CharacterRacing& figure, Balloon& balloon, const engine::Vector3& spot) {
    if (Human* body = balloon.human.get()) {
        if (engine::GameObject* wing = body->GetItemWing(); wing && figure.posCreateWing) {
            wing->transform()->SetParent(figure.posCreateWing.get());
            wing->transform()->SetLocalPosition(engine::Vector3::zero());
        }
    }
    figure.transform()->SetPosition(spot);
    balloon.transform()->SetPosition(spot + kBalloonOffset);
    if (Human* body = balloon.human.get()) body->transform()->SetLocalScale(engine::Vector3::one());
}

void BalloonRacingController::StartRacing() {
    isBattle = true;
    if (balloonCharacter) balloonCharacter->StartRacing();
    for (const auto& balloon : balloonAi)
        if (balloon) balloon->StartRacing();
}

void BalloonRacingController::BuffSlow() { StartCoroutine(BuffRoutine(false)); }

void BalloonRacingController::BuffIceBound() { StartCoroutine(BuffRoutine(true)); }

engine::Routine BalloonRacingController::BuffRoutine(bool isIce) {
    auto apply = [this, isIce](bool on) {
        for (const auto& balloon : balloonAi) {
            if (!balloon) continue;
            if (isIce)
                balloon->IceBound(on);
            else
                balloon->Slow(on);
        }
    };
    apply(true);
    co_await Yielders::Get(kBuffSeconds);
    apply(false);
}

void BalloonRacingController::BuffMeteorite() {
    Balloon* target = PickTarget();
    if (!target) return;
    if (target->fxMeteorite) target->fxMeteorite->Play();
    target->Explosion();
}

void BalloonRacingController::BuffLightning() {
    Balloon* target = PickTarget();
    if (!target) return;
    if (target->fxSet) target->fxSet->Play();
    target->Explosion();
}

Balloon* BalloonRacingController::PickTarget() const {
    std::vector<engine::Ref<Balloon>> rivals = balloonAi;
    if (rivals.empty()) return nullptr;
    ZephyrExtensions::Shuffle(rivals);
    const float flown = characterRacing ? characterRacing->distance : 0.0f;
    for (const auto& balloon : rivals)
        if (balloon && balloon->characterRacing && balloon->characterRacing->distance >= flown) return balloon.get();
    return rivals[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rivals.size())))].get();
}

}  // namespace game
