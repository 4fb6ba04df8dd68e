/*
 * Turns the stick's axes into walking, trigger contacts into scene changes and bot tags, and a
 * call from the gym into a walk to the door. Each frame Update passes the axes through
 * MoveDirection to Step, which turns and moves the body, while SetRun keeps the animator in step.
 * ExitZone hands on through tween completions: the scaling ends in WalkToDoor, whose move ends in
 * ArriveOutside, where the joystick is enabled again. The static helpers hold no state, so the yaw
 * velocity belongs to the caller and must survive from frame to frame.
 */
#include "gameplay/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battles/AiMove.h"
#include "battles/MobManager.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Player.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// Index into the mode's objZones of the zone that ArriveOutside shows until the first match is
// done.
constexpr std::size_t kZoneToPlay = 1;

// The original engine's angle smoothing: a critically damped spring toward `target` along the
// shorter way round, `velocity` carried between calls.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Repeat brings the difference into 0 to 360, and more than half a turn goes the other way.
    // From 350 to 10 it gives 20, so the target becomes 370; from 10 to 350 it gives 340, then
    // -20, so the target becomes -10.
    float delta = engine::Mathf::Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    target = current + delta;
    // The floor keeps the division below finite when smoothTime is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // overshot: stop on the target
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// The figure's look once it leaves the machine: the equipped skin, or the default one with its face.
void PutOnEquippedSkin(Player& figure) {
    PlayerDataManager* data = PlayerDataManager::Instance;
    const int skin = data ? data->GetIdEquipSkin(TypeEquipment::Skin) : -1;
    // Stored before the texture lookup, so the id is up to date even when there is no skin table
    // and the look stays as it was.
    figure.idSkinNoob = skin;
    const DataTextureSkin* skins = data ? data->DataTextureSkin.get() : nullptr;
    if (!skins) return;
    const engine::Texture texture = skin < 0 ? skins->skinDefault : skins->GetSkin(skin);
    if (!texture.empty()) figure.ChangeSkin(texture);  // an empty one would draw a random skin
    if (skin < 0 && figure.faceRender) figure.faceRender->gameObject()->SetActive(true);
}

}  // namespace

// The figure's Player is disabled (the mode controller drives it) before the first frame's
// set-up starts its tap hint pulse, which a later disable would kill.
void PlayerController::Awake() {
    player = GetComponent<Player>();
    if (player) player->SetEnabled(false);
}

// An empty run equals neither true nor false, so the first SetRun after an enable writes the
// animator bool whatever its value.
void PlayerController::OnEnable() { run.reset(); }

// The smoothing fields are reset here, so a turnSmoothTime assigned before the first frame is
// lost.
void PlayerController::Start() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>();
    turnSmooth = 0.0f;
    turnSmoothTime = kTurnSmoothTime;
    SetName(PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataNameYou() : "Player");
}

void PlayerController::Update() {
    const engine::Vector2 axes = StickAxes();
    horizontal = axes.x;
    vertical = axes.y;
    moveDir = MoveDirection(axes);
    if (moveDir.magnitude() < kMinInput) {
        SetRun(false);
        return;
    }
    Step(*transform(), character.get(), moveDir, speed, turnSmooth, turnSmoothTime);
    SetRun(true);
    // Hidden on every walking frame, so popupInfoPk can stay open only while the figure stands.
    if (UiController* screens = GameManager::Screens()) UiSwitch::SetActive(screens->popupInfoPk, false);
}

void PlayerController::OnTriggerEnter(engine::Collider* other) {
    GameManager* manager = GameManager::Instance;
    if (!other || !manager) return;
    if (other->CompareTag("Human")) {
        MeetBot(*other);
    } else if (other->CompareTag("Gym")) {
        // The tutorial step is closed before the scene load is asked for.
        EndWalkToGym();
        manager->LoadSceneLifting();
        manager->isChangeToMapLifting = true;
    } else if (other->CompareTag("Pump")) {
        manager->LoadLevelMatching();
    }
}

// The open world's first way back to the gym is the walking tutorial's step.
void PlayerController::EndWalkToGym() {
    // Once recorded, later visits to the gym leave the tutorial alone. The step is recorded even
    // when there is no MobManager to tell.
    if (tutorial_step::IsDone(tutorial_step::kWalkToGym)) return;
    if (MobManager* mobs = MobManager::Instance.get()) mobs->DoneMoveToLifting();
    tutorial_step::Record(tutorial_step::kWalkToGym);
}

// Unlike MeetBot, this checks no guide or gacha flag, so a tag opened before such a flag was set
// still closes when the figure walks away.
void PlayerController::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Human")) return;
    if (AiMove* bot = other->gameObject()->GetComponentInParent<AiMove>()) bot->ShowUiPk(false);
}

// A walking bot shows its PK tag; during the first-battle guide only the guide's bot, which also
// holds the figure there.
void PlayerController::MeetBot(engine::Collider& other) {
    const MobManager* mobs = MobManager::Instance.get();
    if (isOpenGacha || isOpenZone || isTut || (mobs && mobs->isTutPlay)) return;
    AiMove* bot = other.gameObject()->GetComponentInParent<AiMove>();
    if (!bot) return;
    if (!mobs || !mobs->isTutBattle) {
        bot->ShowUiPk(true);
        return;
    }
    // In the guide other bots are passed by without a tag, and the figure keeps walking.
    if (bot != mobs->aiMoveTut.get()) return;
    bot->ShowUiPk(true);
    UiSwitch::SetActive(mobs->UiObjTutBattle, true);
    // From here the first check of this method turns away further bots, so the guide's step cannot
    // start twice while the flag stands.
    isOpenZone = true;
    if (engine::Joystick* stick = MovementJoystick()) stick->DisableJoystick();
    SetRun(false);
}

void PlayerController::PK(const std::string& playerName, const std::string& cp, AiMove* ai) {
    UiController* screens = GameManager::Screens();
    if (!screens || (screens->shopGachaCharacter && screens->shopGachaCharacter->activeInHierarchy())) return;
    const LevelManager* level = LevelManager::Instance();
    const BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    // Without a level or a mode the map is unknown, and the popup is allowed to open.
    if (mode && mode->typeMap == TypeMap::Lifting) return;
    screens->OpenShowUiPk(playerName, cp, ai);
}

void PlayerController::SetName(const std::string& name) {
    if (engine::Text* label = txtName.get()) label->text = name;
}

void PlayerController::ExitZone() {
    Player* figure = player.get();
    if (figure) {
        // Set before the sale and the model change, because a Player out of the gym ignores lift
        // requests.
        figure->isOutGym = true;
        figure->SetActiveItem(false);
        figure->OnClickSellMuscle();
        figure->SetModel(0, true);
        // The skin goes on after SetModel, so that it is applied to the model the figure will walk
        // with.
        PutOnEquippedSkin(*figure);
    }
    UiSwitch::SetActive(objUI, true);
    if (figure) {
        // A negative indexRobBig counts as variant 0; cast directly, -1 would become a huge index
        // and no weight would be hidden.
        const std::size_t variant = static_cast<std::size_t>(std::max(0, figure->indexRobBig));
        if (variant < figure->itemWeights.size()) {
            UiSwitch::SetActive(figure->itemWeights[variant], false);
            UiSwitch::SetActive(figure->itemWeights2[variant], false);
        }
        figure->SetEnabled(false);
    }
    if (engine::Joystick* stick = MovementJoystick()) stick->Activate();
    if (UiController* screens = GameManager::Screens(); screens && screens->tutorial) screens->tutorial->StopTutUpgrade();

    // The tween may outlast the figure, so its callback holds a Ref and does nothing once the
    // controller is gone.
    engine::Ref<PlayerController> self(this);
    engine::TransformTweens::DOScale(transform(), 1.0f, kScaleOutSeconds).OnComplete([self] {
        if (PlayerController* walker = self.get()) walker->WalkToDoor();
    });
    // Runs at once, while the scaling tween is still under way.
    if (GameManager* manager = GameManager::Instance) manager->skinLifting = {};
}

void PlayerController::WalkToDoor() {
    SetRun(true);
    // Without posOut the figure moves to where it already stands, so the tween still completes and
    // ArriveOutside still enables the joystick.
    const engine::Vector3 door = posOut ? posOut->position() : transform()->position();
    engine::Ref<PlayerController> self(this);
    engine::TransformTweens::DOMove(transform(), door, kWalkOutSeconds).OnComplete([self] {
        if (PlayerController* walker = self.get()) walker->ArriveOutside();
    });
}

void PlayerController::ArriveOutside() {
    SetRun(false);
    // Comes before the tutorial check, so that players past their first match get the joystick
    // back too.
    if (engine::Joystick* stick = MovementJoystick()) stick->EnableJoystick();
    if (tutorial_step::IsDone(tutorial_step::kFirstMatch)) return;
    if (MobManager* mobs = MobManager::Instance.get()) mobs->StartTutMoveToPlay();
    const LevelManager* level = LevelManager::Instance();
    const BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    if (mode && mode->objZones.size() > kZoneToPlay) UiSwitch::SetActive(mode->objZones[kZoneToPlay], true);
}

// A hidden joystick has not registered its name yet, so the registry's control is asked first.
engine::Joystick* PlayerController::MovementJoystick() {
    const UiController* screens = GameManager::Screens();
    const engine::GameObject* control = screens ? screens->joystickControl.get() : nullptr;
    if (engine::Joystick* stick = control ? control->GetComponentInChildren<engine::Joystick>(true) : nullptr) return stick;
    return engine::Joystick::Get(kJoystickName);
}

engine::Vector2 PlayerController::StickAxes() {
    const engine::Joystick* stick = MovementJoystick();
    return stick ? engine::Vector2{stick->GetHorizontalAxis(), stick->GetVerticalAxis()} : engine::Vector2{0, 0};
}

// Both axes are negated: stick right (1, 0) walks toward -x. Stick (0.3, 0.4) gives (-0.6, 0,
// -0.8), of length 1.
engine::Vector3 PlayerController::MoveDirection(engine::Vector2 axes) { return engine::Vector3(-axes.x, 0, -axes.y).normalized(); }

void PlayerController::Step(engine::Transform& body, engine::CharacterController* controller, const engine::Vector3& direction,
                            float speed, float& turnVelocity, float smoothTime) {
    // With x as the first argument the angle is a yaw measured from +z: direction (1, 0, 0) gives
    // 90 degrees and (0, 0, 1) gives 0.
    const float heading = std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
    const float yaw = SmoothDampAngle(body.eulerAngles().y, heading, turnVelocity, smoothTime, engine::Time::deltaTime());
    body.SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    // SimpleMove takes a velocity in units per second, so deltaTime is not multiplied in. With a
    // missing or inactive controller the body turns on the spot.
    if (controller && controller->isActiveAndEnabled()) controller->SimpleMove(direction * speed);
}

void PlayerController::SetRun(bool isRun) {
    if (run == isRun) return;
    run = isRun;
    if (engine::Animator* body = animator.get()) body->SetBool("Run", isRun);
}

}  // namespace game
