/*
 * Sets the racers up from their battle figures and then releases their balloons. Racing switches
 * the cameras, dresses and seats the player, lets SeatRivals do the same for the rivals, then
 * changes the screens and starts the flight sound. Player and rivals both end in SeatRacer, which
 * places figure and balloon. StartRacing is a separate step that sets the battle flag and starts
 * the balloons. The state lives in the controller, whose rival lists are matched by index.
 */
#include "battles/RaceStart.h"

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "battles/PumpBalloon.h"
#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "screens/UiTop.h"

namespace game {
namespace {

const engine::Vector3 kBalloonOffset{1.05f, 0.75f, 0.38f};

}  // namespace

void RaceStart::Racing() {
    scene.isPump = false;
    UiSwitch::SetShown(scene.walk.cameraFollow, false);
    UiSwitch::SetShown(scene.cameraRacing, true);
    // The objects tested here are dereferenced below without another check, and front() needs a
    // non-empty list. The cameras have already been switched when this returns, but no racer has
    // been dressed or seated.
    if (!scene.balloonCharacter || !scene.characterRacing || !scene.playerBattle || scene.posRacing.empty()) {
        engine::Debug::LogError("RaceStart: the race needs the player's balloon, race figure, battle figure and start spots");
        return;
    }
    Balloon& balloon = *scene.balloonCharacter;
    CharacterRacing& figure = *scene.characterRacing;
    // The battle figure's pump decides the balloon's look: a double balloon has a skin of its own,
    // otherwise the pump's texture is carried over, and without a pump an empty texture is passed.
    const PumpBalloon* pump = PumpBalloon::Of(*scene.playerBattle);
    balloon.Init();
    if (pump && pump->isDoubleBalloon)
        balloon.ChangeDoubleSkin();
    else
        balloon.ChangeSkin(pump ? pump->textureSkin : engine::Texture{});
    figure.SetModel(scene.playerBattle->GetIdModel(), scene.playerBattle->GetBlendValue());
    figure.ChangeSkinOpponent(scene.gameManager ? scene.gameManager->skinLifting : engine::Texture{});
    figure.name = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNameYou() : "Player";
    SeatRacer(figure, balloon, scene.posRacing.front().pos);
    SeatRivals();

    if (GameManager* manager = GameManager::Instance)
        if (UiMainLobby* lobby = manager->MainLobby()) lobby->ActiveUiLobby(false);
    if (UiController* ui = GameManager::Screens(); ui && ui->UiTop) {
        UiSwitch::SetShown(ui->UiTop, true);
        UiSwitch::SetShown(ui->UiTop->btnSetting, true);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBalloonFly();
}

// Rival i takes the figure of battle seat i, the skin and name the matching stored for it, and
// start point i + 1.
void RaceStart::SeatRivals() {
    const std::vector<game::PosRacing> spots = scene.posRacing;
    GameManager* manager = scene.gameManager.get();
    const int rivals = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNumberAiBattle() : 0;
    for (int i = 0; i < rivals; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // One rival number indexes all these lists, and the start spots need an entry more because
        // the first is the player's: 3 rivals use spots 1 to 3, so four must exist. The tests run
        // left to right, so each size is checked before its element is read.
        const bool seated = at < scene.balloonAi.size() && scene.balloonAi[at] && at < scene.aiRacing.size() &&
                            scene.aiRacing[at] && at < scene.aiPlayerBattles.size() && scene.aiPlayerBattles[at] &&
                            manager && at < manager->skins.size() && at < manager->nameAi.size() && at + 1 < spots.size();
        if (!seated) {
            engine::Debug::LogError(fmt::format("RaceStart: rival {} of {} has no figure, balloon, skin, name or spot", i, rivals));
            // Stops at the first incomplete rival: those before it stay seated, those after it are
            // not touched, and Racing still goes on to the screens.
            return;
        }
        Balloon& balloon = *scene.balloonAi[at];
        CharacterRacing& figure = *scene.aiRacing[at];
        const AiPlayer& body = *scene.aiPlayerBattles[at];
        balloon.Init();
        figure.SetModel(body.GetIdModel(), body.GetBlendValue());
        figure.ChangeSkinOpponent(manager->skins[at].skin);
        balloon.ChangeSkin(manager->skins[at].skinBalloon);
        figure.name = manager->nameAi[at];
        SeatRacer(figure, balloon, spots[at + 1].pos);
    }
}

// Moves the wing object itself, not a copy, so it leaves the balloon's figure. Without a wing or a
// mount for it, the racer is only placed.
void RaceStart::SeatRacer(CharacterRacing& figure, Balloon& balloon, const engine::Vector3& spot) {
    if (Human* body = balloon.human.get()) {
        if (engine::GameObject* wing = body->GetItemWing(); wing && figure.posCreateWing) {
            wing->transform()->SetParent(figure.posCreateWing.get());
            wing->transform()->SetLocalPosition(engine::Vector3::zero());
        }
    }
    figure.transform()->SetPosition(spot);
    // The offset is added along fixed axes, whatever way the figure faces: a spot at (2, 0, 10)
    // puts the balloon at (3.05, 0.75, 10.38).
    balloon.transform()->SetPosition(spot + kBalloonOffset);
    if (Human* body = balloon.human.get()) body->transform()->SetLocalScale(engine::Vector3::one());
}

void RaceStart::StartRacing() {
    scene.isBattle = true;
    if (scene.balloonCharacter) scene.balloonCharacter->StartRacing();
    for (const auto& balloon : scene.balloonAi)
        if (balloon) balloon->StartRacing();
}

}  // namespace game
