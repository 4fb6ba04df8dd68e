/*
 * Runs the player's figure: each lift adds to the muscle count and raises the body's target scale,
 * a sale turns the muscle into money and sends the body back to slim, and a purchase puts a
 * heavier weight in hand. Init must come first, since it fetches the player data, binds the
 * buttons and restores the saved body for the current map. After that the lifts and sales only set
 * scaleTarget, timers and flags, and UpdateLifting eases the body and the camera towards them
 * frame by frame. The height labels and record markers are worked out from scaleTarget, so they
 * run ahead of the body on screen.
 */
#include "gameplay/Player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Calculation.h"
#include "framework/DataSize.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleSetting.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/HeightText.h"
#include "gameplay/UiMuscleUp.h"
#include "screens/TutAction.h"
#include "screens/Tutorial.h"
#include "screens/UiController.h"
#include "screens/UiHighScore.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {

namespace {

constexpr float kHeightCountSeconds = 0.3f;
constexpr float kLiftClipSeconds = 0.567f;  // the lift clip's length: its speed is this over the interval
// Two-handed lifting takes half the interval for one clip, so the clip plays twice as fast.
constexpr float kDoubleHandPace = 0.5f;
constexpr float kFadedAlpha = 50.0f / 255.0f;

void SetColor(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* picture = image.get()) picture->color = color;
}

// A missing point reads as the origin, so the height formula then works with y = 0 instead of
// failing.
engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& point) {
    const engine::Transform* target = point.get();
    return target ? target->position() : engine::Vector3::zero();
}

}  // namespace

// ---- Set-up ----

void Player::Init() {
    playerData = PlayerDataManager::Instance;
    if (playerData) {
        isTutDone = playerData->IsIdTutLifting(0);
        indexItem = playerData->GetDataIdItemUse();
    }
    GameManager* manager = GameManager::Instance;
    if (manager && manager->objTxtTabGrow) {
        // Ends a pulse left from an earlier Init, so that two looping tweens never drive the
        // hint's scale together.
        tween.Kill();
        // Swings between the hint's present scale and 1. OnDisable leaves the hint at 1.2, which
        // gives the next pulse its range.
        tween = engine::TransformTweens::DOScale(manager->objTxtTabGrow->transform(), 1.0f, 1.0f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::Linear);
        tween.Rewind();
        tween.Play();
    }
    Human::Init();
    const TypeMap map = balloonRacing ? balloonRacing->typeMap : TypeMap::Lobby;
    // The sale checks and the text arithmetic work on digits, so in the gym an unset count becomes
    // a written zero.
    if (map == TypeMap::Lifting && _muscle.empty()) _muscle = "0";
    BindButtons();
    _timeClickCooldown = _timeClick;
    if (manager) {
        imgCooldown = manager->imgCooldown;
        uiMainLobby = manager->MainLobby();
    }
    ShowMuscle();
    timeSell = 0;
    maxUi = 30;
    // Texts collected here count towards the limit of 30, so ShowMuscleUp creates only as many as
    // are still lacking.
    uiMuscleUps = game::UiMuscleUp::Spawned(uiMainLobby ? uiMainLobby->posSpawn.get() : nullptr);
    indexUi = 0;
    ApplyLiftUpgrades();
    if (pointHighScore) PlaceRecordMarker();
    if (mainCamera && cameraMove) cameraMove->SetPosition(mainCamera->transform()->position());
    if (map == TypeMap::Lifting) SetUpGymBody();
    else if (map == TypeMap::MapAll || map == TypeMap::BalloonRacing) SetUpTravelBody();
    // Pet and wing come after the body set-up, when the variant that wears them has been chosen.
    if (playerData) {
        ChangePet(playerData->GetIdItemGachaUse(TypeEquipment::Pet), false);
        ChangeItemWing(playerData->GetIdItemGachaUse(TypeEquipment::Wing), false);
    }
    // Placed a second time because the gym set-up loads _numberFt from the save, and SetModel may
    // have switched pointHighScore to another variant's anchor.
    if (pointHighScore) PlaceRecordMarker();
    if (objFt) {
        // The parent's scale moves objFt in the world, and GetHighScore reads that position next,
        // so the scale has to be set first.
        if (engine::Transform* parent = objFt->parent()) parent->SetLocalScale(transform()->localScale());
        tmpFt = GetHighScore();
        if (uiMainLobby) UiSwitch::SetText(uiMainLobby->txtHighScore, HeightText::Label(tmpFt));
        SetUiHighScore(tmpFt);
    }
}

void Player::BindButtons() {
    GameManager* manager = GameManager::Instance;
    if (!manager) return;
    // The listeners hold a Ref and test it at each click, so a click that comes when the figure no
    // longer resolves does nothing.
    engine::Ref<Player> self(this);
    if (engine::Button* sell = manager->btnSellMuscle.get())
        sell->onClick.AddListener([self] {
            if (Player* player = self.get()) player->OnClickSellMuscle();
        });
    if (engine::Button* lift = manager->btnWeightLifting.get())
        lift->onClick.AddListener([self] {
            if (Player* player = self.get()) player->OnClickWeightLifting(false);
        });
}

// Turns the saved upgrade levels into the lift interval and the muscle multiplier. Without player
// data the level is 0, and without the upgrade table both values fall back to 1.
void Player::ApplyLiftUpgrades() {
    const GameManager* manager = GameManager::Instance;
    const DataUpgrade* table = manager ? manager->DataUpgrade.get() : nullptr;
    const int speedLevel = playerData ? playerData->GetDataUpgrade("LiftingSpeed") : 0;
    const float interval = table ? table->GetLiftingSpeed().ValueAtLevel(speedLevel) : 1.0f;
    ChangeSpeedLifting(interval);
    // The pump gets the speed level less one, held at 0: level 3 passes 2, while levels 1 and 0
    // both pass 0.
    ChangeSpeedPump(interval, std::max(speedLevel - 1, 0));
    const int airLevel = playerData ? playerData->GetDataUpgrade("Air") : 0;
    value_x_muscle = table ? table->GetXAir().ValueAtLevel(airLevel) : 1.0f;
}

// Restores the saved body in full, with scale, variant, blend, tier and skin, or builds the slim
// default when nothing is saved.
void Player::SetUpGymBody() {
    GameManager* manager = GameManager::Instance;
    const std::optional<DataSize> saved = playerData ? playerData->GetDataSize() : std::nullopt;
    DataSize record;
    if (saved) {
        record = *saved;
        indexRobBig = record.indexModel;
        blendShapeValue = record.valueBlend;
        transform()->SetLocalScale(engine::Vector3::one() * record.size);
        // Target and actual scale are set alike, so UpdateLifting finds no gap to ease and the
        // body does not visibly grow or shrink on entry.
        scaleTarget = engine::Vector3::one() * record.size;
        // Init copied the camera position before the body was scaled, so it is copied again now.
        if (mainCamera && cameraMove) cameraMove->SetPosition(mainCamera->transform()->position());
        indexMuscleTarget = record.idLevel;
        // Valid tiers run from -1, meaning none, to Count() - 1. Anything else, or any tier
        // without a table, becomes -1, which keeps the GetMuscleUpSize call below within the
        // table. Only a tier other than -1 is worth a warning.
        if (!muscleUp || indexMuscleTarget < -1 || indexMuscleTarget >= muscleUp->Count()) {
            if (indexMuscleTarget != -1) engine::Debug::LogWarning(fmt::format("Saved growth tier {} is unknown", indexMuscleTarget));
            indexMuscleTarget = -1;
        }
        idSkinNoob = record.idSkin;
        SetModel(indexRobBig, false);
        if (manager) {
            // A grown tier decides the skin and replaces what the manager carried over. With tier
            // -1 the manager's skin stays in force, and only if that is empty is the equipped skin
            // worn.
            if (indexMuscleTarget != -1 && muscleUp) manager->skinLifting = muscleUp->GetMuscleUpSize(indexMuscleTarget).skinUp;
            if (!manager->skinLifting.empty()) ChangeSkin(manager->skinLifting);
            else WearEquippedSkin();
            manager->idModel = indexRobBig;
            manager->blendValue = blendShapeValue;
        }
        // Only variant 1 takes the blend weight; the other variants keep the value stored but
        // unused.
        if (indexRobBig == 1 && skinnedMesh) skinnedMesh->SetBlendShapeWeight(0, blendShapeValue);
        // Lets UpdateLifting move the camera, which it leaves alone until this flag is set.
        isTime = true;
    } else {
        indexRobBig = 0;
        transform()->SetLocalScale(engine::Vector3::one());
        SetModel(0, false);
        idSkinNoob = DataTextureSkin::kDefaultSkin;
        const PlayerDataManager* gateway = PlayerDataManager::Instance;
        if (gateway && gateway->DataTextureSkin) ChangeSkin(gateway->DataTextureSkin->GetSkin(DataTextureSkin::kDefaultSkin));
    }
    // Without a save, record is still default-built, so the record height starts from DataSize's
    // own default.
    _numberFt = record.highScoreTarget;
    if (uiMainLobby) UiSwitch::SetText(uiMainLobby->txtHighScoreRecord1, HeightText::RecordLabel(_numberFt));
}

// Takes variant, blend, tier and skin id from the save. Unlike the gym set-up it sets neither the
// scale nor the record height, and it changes the skin of a saved body only when the manager
// carries a lifting skin.
void Player::SetUpTravelBody() {
    GameManager* manager = GameManager::Instance;
    const std::optional<DataSize> saved = playerData ? playerData->GetDataSize() : std::nullopt;
    if (!saved) {
        indexRobBig = 0;
        SetModel(0, false);
        indexMuscleTarget = 0;
        idSkinNoob = DataTextureSkin::kDefaultSkin;
        const PlayerDataManager* gateway = PlayerDataManager::Instance;
        if (gateway && gateway->DataTextureSkin) ChangeSkin(gateway->DataTextureSkin->GetSkin(DataTextureSkin::kDefaultSkin));
        return;
    }
    indexRobBig = saved->indexModel;
    blendShapeValue = saved->valueBlend;
    indexMuscleTarget = saved->idLevel;
    idSkinNoob = saved->idSkin;
    SetModel(indexRobBig, false);
    if (manager) {
        manager->idModel = indexRobBig;
        manager->blendValue = blendShapeValue;
        if (!manager->skinLifting.empty()) ChangeSkin(manager->skinLifting);
    }
    if (indexRobBig == 1 && skinnedMesh) skinnedMesh->SetBlendShapeWeight(0, blendShapeValue);
}

// ---- Lifting ----

void Player::OnClickWeightLifting(bool isAuto) {
    // isClick is the lock between requests: it is set here and cleared by UpdateLifting or
    // UpdatePump once _timeClickCooldown runs out, so faster taps are dropped rather than queued.
    if (isClick || isOutGym) return;
    isCooldown = true;
    isClick = true;
    if (imgCooldown) imgCooldown->SetFillAmount(0);
    if (!isGymer) return;  // a pump stroke, which the balloon battle's pump makes
    const int lifts = LiftsPerRequest();
    for (int i = 0; i < lifts; ++i) {
        SingleLift();
        // Lifts made by the idle timer stay silent; for a tap, vibration and sound repeat with
        // each lift of the request.
        if (!isAuto) {
            Vibra::Vibrate(30);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::Lifting);
        }
    }
}

// The buffs do not multiply: with both running the five-fold one wins and a request makes 5 lifts,
// not 10.
int Player::LiftsPerRequest() const {
    const BalloonRacingController* controller = balloonRacing.get();
    if (controller && controller->isBuff_X5_Click) return 5;
    if (controller && controller->isBuff_Double_Hand) return 2;
    return 1;
}

void Player::SingleLift() {
    if (animatorUse) animatorUse->SetTrigger("Lifting");
    ScaleLifting();
    std::string shown = MuscleGain();
    if (balloonRacing && balloonRacing->isBuff_X2_Click) shown = Calculation::Multiply(shown, "2");
    ShowMuscleUp(shown);
    if (muscleUp) muscleUp->SetLevelUp(*this);
    isTime = true;
}

// The multiplication is done on decimal text, as the muscle total is text too. The counter and the
// pop-up both start from this amount.
std::string Player::MuscleGain() const {
    return Calculation::MultiplyDecimal(_numberMuscleUp, Helper::FormatGeneral(value_x_muscle));
}

// The counter grows by exact text arithmetic, while the body uses a float of the same gain. A
// weight of "20" with a multiplier of 1.5 gives a gain of 30: GetScale receives 0.3, and a blend
// weight of 80 drops to 50.
void Player::ScaleLifting() {
    _muscle = Calculation::Addition(_muscle, MuscleGain());
    const float gain = std::strtof(_numberMuscleUp.c_str(), nullptr) * value_x_muscle;
    SetScaleTarget(GetScale(gain / 100));
    if (isTutSellDone && uiMainLobby && uiMainLobby->btnSellX3) uiMainLobby->btnSellX3->gameObject()->SetActive(true);
    if (blendShapeValue > 0 && indexRobBig == 1) {
        // Held at 0, so a gain larger than the remaining blend cannot make the weight negative.
        // The manager gets a copy so that its blendValue agrees with the mesh.
        blendShapeValue = std::max(blendShapeValue - gain, 0.0f);
        if (GameManager* manager = GameManager::Instance) manager->blendValue = blendShapeValue;
        if (skinnedMesh) skinnedMesh->SetBlendShapeWeight(0, blendShapeValue);
    }
    ShowMuscle();
    // The marker's parent jumps straight to the target scale while the body still eases, so
    // SetHighScore on the next line reads the height the body will reach.
    if (objFt && objFt->parent()) objFt->parent()->SetLocalScale(scaleTarget);
    SetHighScore();
    LiftCamera();
}

void Player::ShowMuscle() {
    if (!uiMainLobby) return;
    const std::string counter = Calculation::FormatValue(_muscle);
    UiSwitch::SetText(uiMainLobby->txtNumberMuscle, counter);
    UiSwitch::SetText(uiMainLobby->txtGetMoney, "Get " + counter);
}

// Shows a gain in a pop-up text, creating new ones until maxUi exist and then reusing them in
// turn.
void Player::ShowMuscleUp(const std::string& number) {
    // Destroyed texts are dropped first, so the size compared below counts only live ones and
    // replacements can be created.
    std::erase_if(uiMuscleUps, [](const engine::Ref<game::UiMuscleUp>& text) { return !text; });
    if (static_cast<int>(uiMuscleUps.size()) < maxUi) {
        engine::Transform* anchor = uiMainLobby ? uiMainLobby->posSpawn.get() : nullptr;
        engine::GameObject* made = engine::Object::Instantiate(UiMuscleUp, anchor);
        game::UiMuscleUp* text = made ? made->GetComponent<game::UiMuscleUp>() : nullptr;
        if (!text) return;
        text->SetUiMuscleUp(number);
        uiMuscleUps.emplace_back(text);
        return;
    }
    // Here the list holds at least maxUi entries, so an index from 0 to maxUi - 1 is in range.
    // With 30 texts the turn after 29 is 0, the slot reused longest ago.
    indexUi = std::clamp(indexUi, 0, maxUi - 1);
    if (game::UiMuscleUp* text = uiMuscleUps[static_cast<std::size_t>(indexUi)].get()) {
        text->gameObject()->SetActive(true);
        text->SetUiMuscleUp(number);
    }
    indexUi = (indexUi + 1) % maxUi;
}

// Hands the view to the moving camera and holds it still for `timer` seconds; UpdateLifting then
// eases it to mainCamera's position. mainCamera is switched off but its transform still serves as
// the goal.
void Player::LiftCamera() {
    isTime = true;
    timeCameraMove = timer;
    if (cameraMove) cameraMove->gameObject()->SetActive(true);
    if (mainCamera) mainCamera->SetActive(false);
}

// Adds to the base class's model change whatever hangs on the variant: height anchors, weights,
// lift animation and wing.
void Player::SetModel(int index, bool isLifting) {
    Human::SetModel(index, true);
    if (!pointHighScores.empty()) {
        const std::size_t variant = static_cast<std::size_t>(indexRobBig);
        // A variant without an entry of its own keeps the previous anchor, and the two lists are
        // checked apart because their lengths may differ.
        if (variant < pointHighScores.size()) pointHighScore = pointHighScores[variant];
        if (variant < objFts.size()) objFt = objFts[variant];
        AnchorMarkers();
    }
    // In the balloon race the change ends here, without weights, smoke or wing.
    if (balloonRacing && balloonRacing->typeMap == TypeMap::BalloonRacing) return;
    if (GameManager* manager = GameManager::Instance; manager && manager->DataMuscleUp)
        InitItemWeight(*manager->DataMuscleUp, indexItem);
    if (animatorUse) {
        if (isDoubleHand && data) InitItemWeightHandLeft(*data);
        RefreshLiftAnimation();
        if (isLifting) animatorUse->SetTrigger("Lifting");
    }
    if (fxSmoke) fxSmoke->Play();
    // The wing moves to the new variant's anchor.
    if (playerData) ChangeItemWing(playerData->GetIdItemGachaUse(TypeEquipment::Wing), false);
}

// Replaces the left-hand weight of the current variant. The item index is held at the table's last
// row, so index 15 in a table of 12 rows uses row 11.
void Player::InitItemWeightHandLeft(const DataMuscleUp& table) {
    const int variant = VariantIndex(indexRobBig);
    engine::Ref<engine::GameObject>& slot = itemWeights2[static_cast<std::size_t>(variant)];
    if (engine::GameObject* old = slot.get()) engine::Object::Destroy(old);
    const int weight = std::min(indexItem, table.Count() - 1);
    const std::size_t anchor = static_cast<std::size_t>(variant);
    slot = CreateItemWeight(table, weight, anchor < posItemWeightLefts.size() ? posItemWeightLefts[anchor].get() : nullptr);
}

// Clears only the slot of the variant worn now; weights in other variants' slots stay.
void Player::RemoveItemWeightHandLeft() {
    engine::Ref<engine::GameObject>& slot = itemWeights2[static_cast<std::size_t>(VariantIndex(indexRobBig))];
    if (engine::GameObject* old = slot.get()) engine::Object::Destroy(old);
    slot = {};
}

// Seconds per lift. A running speed boost reads the entry four places beyond the level, held at
// the last one: level 3 in a list of 6 entries takes index 5. Without the tables or player data it
// is the current click time.
float Player::LiftInterval() const {
    const GameManager* manager = GameManager::Instance;
    PlayerDataManager* gateway = PlayerDataManager::Instance;
    if (!manager || !manager->DataUpgrade || !gateway) return _timeClick;
    const UpgradeItem& speed = manager->DataUpgrade->GetLiftingSpeed();
    const int level = gateway->GetDataUpgrade("LiftingSpeed");
    // Testing for an empty list here also protects the size() - 1 below, which would wrap around
    // on an unsigned zero.
    if (!boosts.IsRunning(GymBoosts::Kind::Speed) || speed.value.empty()) return speed.ValueAtLevel(level);
    const std::size_t boosted = std::min(static_cast<std::size_t>(std::max(level, 0)) + 4, speed.value.size() - 1);
    return speed.value[boosted];
}

void Player::RefreshLiftAnimation() {
    engine::Animator* animator = animatorUse.get();
    if (!animator) return;
    const float interval = LiftInterval();
    animator->SetFloat("LiftingType", isDoubleHand ? 1.0f : 0.0f);
    // Fits the clip to the interval: at 0.9 seconds the speed is 0.567 / 0.9 = 0.63, and with both
    // hands 0.567 / 0.45 = 1.26.
    animator->SetFloat("SpeedLifting", kLiftClipSeconds / (isDoubleHand ? interval * kDoubleHandPace : interval));
}

// Despite its name this rebuilds the left-hand weight, and only during the double-hand buff.
// BuyNext calls it after renewing the main weight so that both hands show the same item.
void Player::ReloadItemHandRight() {
    if (balloonRacing && balloonRacing->isBuff_Double_Hand && data) InitItemWeightHandLeft(*data);
}

// ---- Per frame ----

void Player::UpdateLifting() {
    // Body scaling and camera easing run first and continue outside the gym; the cooldown, the
    // click lock and the idle lifts after them stop there.
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = transform();
    if (uiHighScoreRecord) uiHighScoreRecord->SetHighScore(pointHighScoreRecord, tmpFt, _numberFt);
    if (isSell) {
        timeSell += dt;
        // The pull strengthens as the sale goes on: at 60 frames a second the factor equals
        // timeSell, so half a second in, each frame closes half the remaining gap. Afterwards the
        // normal easing takes over, with the target already at slim.
        body->SetLocalScale(engine::Vector3::Lerp(body->localScale(), engine::Vector3::one(),
                                                  engine::Mathf::Clamp01(timeSell * 60 * dt)));
        if (timeSell >= kSellShrinkSeconds) {
            timeSell = 0;
            isSell = false;
        }
    } else {
        // Closes 7% of the gap per frame at 60 frames a second and 14% at 30, which keeps the pace
        // similar. The clamp stops a long frame from overshooting the target.
        body->SetLocalScale(engine::Vector3::Lerp(body->localScale(), scaleTarget, engine::Mathf::Clamp01(dt * 60 * 0.07f)));
    }
    if (isTime) {
        // The wait set by LiftCamera; every lift renews it, so the camera moves only after the
        // lifting pauses for that long.
        timeCameraMove -= dt;
        if (timeCameraMove <= 0 && cameraMove && mainCamera)
            cameraMove->SetPosition(engine::Vector3::Lerp(cameraMove->position(), mainCamera->transform()->position(),
                                                          engine::Mathf::Clamp01(dt * 3.6f)));
    }
    if (isOutGym) return;
    if (isCooldown) {
        _timeFillAmount += dt;
        if (_timeFillAmount >= _timeClick) {
            _timeFillAmount = 0;
            isCooldown = false;
        }
        // Written after the reset above, so the frame that ends the cooldown shows an empty fill.
        if (imgCooldown) imgCooldown->SetFillAmount(_timeFillAmount / _timeClick);
    }
    if (isClick) {
        _timeClickCooldown -= dt;
        if (_timeClickCooldown <= 0) {
            isClick = false;
            _timeClickCooldown = _timeClick;
        }
        // Returns even on the frame that releases the lock, so the next automatic lift comes a
        // frame later at the earliest and the idle timer stands still while locked.
        return;
    }
    // With auto-click off, the figure still lifts by itself once the idle timer runs out, though
    // not during a sale. With it on, a lift follows as soon as the lock opens.
    if (!isAutoClick) {
        _timeAutoClick -= dt;
        if (_timeAutoClick > 0 || isSell) return;
    }
    _timeClickCooldown = _timeClick;
    _timeAutoClick = _timeAutoClickSetting;
    OnClickWeightLifting(true);
    isCooldown = true;
}

// The pump's counterpart to UpdateLifting, with no strokes of its own: it only runs the cooldown
// fill and the click lock. The frame that ends the cooldown returns early, so the lock does not
// count that frame.
void Player::UpdatePump() {
    if (isDie) return;
    const float dt = engine::Time::deltaTime();
    if (isCooldown) {
        _timeFillAmount += dt;
        if (_timeFillAmount >= _timeClick) {
            _timeFillAmount = 0;
            isCooldown = false;
            if (imgCooldown) imgCooldown->SetFillAmount(0);
            return;
        }
        if (imgCooldown) imgCooldown->SetFillAmount(_timeFillAmount / _timeClick);
    }
    if (isClick) {
        _timeClickCooldown -= dt;
        if (_timeClickCooldown <= 0) {
            isClick = false;
            _timeClickCooldown = _timeClick;
        }
    }
}

// ---- Selling and buying ----

void Player::OnClickSellMuscle() {
    // With no muscle there is nothing to sell, and stopping here also keeps the tutorial from
    // being told of a sale.
    if (_muscle == "0" || _muscle.empty()) return;
    Sell(Calculation::Addition(_numberMoney, _muscle));
    if (Tutorial* tutorial = Tutorial::Current())
        if (TutAction* step = tutorial->Action(Tutorial::kSellAction)) step->OnClickSell();
}

// Credits five times the muscle, whatever the name says: "40" adds "200". The tutorial is not told
// of this sale.
void Player::OnClickSellMuscleX3() {
    if (_muscle == "0" || _muscle.empty()) return;
    Sell(Calculation::Addition(_numberMoney, Calculation::Multiply(_muscle, "5")));
}

// Takes the finished money total, so callers must work it out while _muscle still holds the amount
// sold.
void Player::Sell(const std::string& newMoney) {
    // The money and the emptied body commit together, so that a kill cannot sell the muscle twice.
    PlayerDataManager::Group group;
    GameManager* manager = GameManager::Instance;
    if (manager) {
        if (manager->isCreateCoin) manager->SetCoinMove();
        else manager->CreateCoinMove();
        // Emptied so that later set-ups do not put the grown body's skin on the slim one.
        manager->skinLifting = {};
    }
    scaleTarget = engine::Vector3::one();
    indexMuscleTarget = -1;
    _timeAutoClick = _timeAutoClickSetting;
    SetModel(0, false);
    ChangeEmoij();
    // Worn after SetModel, on the variant just chosen; the id is kept because SaveBody stores it.
    idSkinNoob = WearEquippedSkin();
    ResetDisplay();
    if (uiMainLobby) {
        UiSwitch::SetText(uiMainLobby->txtNumberMuscle, "0");
        UiSwitch::SetText(uiMainLobby->txtGetMoney, "Get 0");
        if (uiMainLobby->btnSellX3) uiMainLobby->btnSellX3->gameObject()->SetActive(false);
    }
    SetMoney(newMoney);
    // Switches UpdateLifting to its faster shrink; the transform itself is still at its grown size
    // at this point.
    isSell = true;
    // Must come before SaveBody, which writes _muscle to the save.
    _muscle = "0";
    if (manager) manager->Profile.AddMoney(_numberMoney, "Money");
    // Saves the target of 1 rather than the transform's scale, which has not begun to shrink.
    SaveBody(scaleTarget.x);
    isTime = true;
    timeCameraMove = timer;
    if (uiMainLobby) uiMainLobby->SetBgBuy();
    Vibra::Vibrate(60);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::Sell);
}

// Puts on the equipped skin and returns its id. A negative id, also the result without player
// data, leaves the present skin on and is returned as it is.
int Player::WearEquippedSkin() {
    const int equipped = playerData ? playerData->GetIdEquipSkin(TypeEquipment::Skin) : -1;
    const PlayerDataManager* gateway = PlayerDataManager::Instance;
    if (equipped >= 0 && gateway && gateway->DataTextureSkin) ChangeSkin(gateway->DataTextureSkin->GetSkin(equipped));
    return equipped;
}

bool Player::OnClickBuy() { return BuyNext(true); }

void Player::OnClickBuyVideo() { BuyNext(false); }

// Shared by the paid and the free purchase: `pay` decides whether money is checked, taken and
// reported. It returns false before anything has changed if the tables are missing or the money is
// short.
bool Player::BuyNext(bool pay) {
    if (!data || !playerData) return false;
    // The row after the owned one, held at the last: in a table of 20 rows, owning row 19 yields
    // 19 again.
    const int next = std::min(playerData->GetDataIdItemWeight() + 1, data->Count() - 1);
    const DataMuscleUp::ItemWeight& weight = data->GetItemWeight(next);
    // Paying more than is held would wrap the money's digits around.
    if (pay && !IsMoneyBuy(weight.moneyBuy)) return false;
    PlayerDataManager::Group group;  // the price and the weight commit together
    const std::size_t variant = static_cast<std::size_t>(VariantIndex(indexRobBig));
    if (engine::GameObject* held = itemWeights[variant].get()) engine::Object::Destroy(held);
    if (pay) {
        std::string left = Calculation::Subtraction(_numberMoney, weight.moneyBuy);
        // An empty difference is stored as "0", so the money is always written as a number.
        SetMoney(left.empty() ? "0" : std::move(left));
    }
    _numberMuscleUp = weight.numberMuscleUp;
    GameManager* manager = GameManager::Instance;
    if (pay && manager) manager->Profile.AddMoney(_numberMoney, "Money");
    playerData->SetDataIdItemWeight(next);
    playerData->SetDataIdItemWeightUse(next);
    // Read back after both ids are stored, so the weight put in hand is the one the save names as
    // in use.
    indexItem = playerData->GetDataIdItemUse();
    InitItemWeight(*data, indexItem);
    if (UiController* screens = GameManager::Screens()) screens->OpenFxPhao();
    ReloadItemHandRight();
    return true;
}

// ---- Saving and the slim body ----

void Player::SaveData() { SaveBody(transform()->localScale().x); }

// Writes muscle, size and body record as one group. The size is passed in because SaveData wants
// the scale on screen and Sell the one being shrunk to; the height in the record comes from
// scaleTarget in both cases.
void Player::SaveBody(float size) {
    PlayerDataManager* gateway = playerData ? playerData : PlayerDataManager::Instance;
    if (!gateway) return;
    PlayerDataManager::Group group;
    gateway->SetDataMuscle(_muscle);
    gateway->SetDataSizeMuscle(size);
    DataSize record;
    record.size = size;
    record.valueBlend = blendShapeValue;
    record.indexModel = indexRobBig;
    record.highScore = GetHighScore();
    record.highScoreTarget = _numberFt;
    record.idSkin = idSkinNoob;
    record.idLevel = indexMuscleTarget;
    gateway->SetDataSize(record.ToJson());
}

// Plays the shrink on returning to the gym. The flag is cleared at once, so further calls do
// nothing until it is raised again. The grown variant from the manager is shown first, and
// DelayScale replaces it.
void Player::ModelScaleMin() {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->isChangeToMapLifting) return;
    manager->isChangeToMapLifting = false;
    manager->skinLifting = {};
    SetModel(manager->idModel, true);
    // Stops a swap still waiting, so that only the newest one fires.
    StopCoroutine(delayScale);
    delayScale = StartCoroutine(DelayScale());
}

// After the delay it changes to the slim variant and clears the tier. It sets only scaleTarget and
// leaves the shrinking itself to UpdateLifting; nothing is sold or saved.
engine::Routine Player::DelayScale() {
    co_await Yielders::Get(kSellShrinkSeconds);
    SetModel(0, true);
    indexMuscleTarget = -1;
    scaleTarget = engine::Vector3::one();
    if (playerData) idSkinNoob = playerData->GetIdEquipSkin(TypeEquipment::Skin);
    if (GameManager* manager = GameManager::Instance) {
        manager->idModel = 0;
        manager->isScaleMin = false;
    }
    const PlayerDataManager* gateway = PlayerDataManager::Instance;
    if (gateway && gateway->DataTextureSkin) ChangeSkin(gateway->DataTextureSkin->skinDefault);
    ResetDisplay();
}

// ---- Height display ----

float Player::GetHighScore() const {
    // Thirteen per unit of target scale, plus the marker's world y rounded to hundredths, less
    // 10.4. Scale 1 at y 0 gives 2.6; scale 2 at y 1.234 gives 26 + 1.23 - 10.4 = 16.83.
    const float y = WorldPosition(objFt).y;
    return scaleTarget.x * 1.3f * 10.0f + static_cast<float>(engine::Mathf::RoundToInt(y * 100.0f)) * 0.01f - 10.4f;
}

// Fills both the plain and the record label; SetUiHighScore decides which of them is seen.
void Player::WriteHeight(float ft) {
    if (!uiMainLobby) return;
    UiSwitch::SetText(uiMainLobby->txtHighScore, HeightText::Label(ft));
    if (engine::Text* record = uiMainLobby->txtHighScoreRecord.get()) HeightText::WriteRecordLabel(record->text, ft);
}

void Player::SetHighScore() {
    const float ft = GetHighScore();
    WriteHeight(ft);
    const engine::Vector3 point = WorldPosition(pointHighScore);
    pointHighScoreRecord = {point.x, highReal, point.z};
    // tmpFt follows the number on display, so a lift during the count goes on from there: a count
    // from 2.6 to 5.2 interrupted at 4.0 restarts at 4.0. The tween is kept alive after finishing
    // so that later lifts can reuse it.
    if (!tweenerFt.IsActive()) {
        tweenerFt = engine::Tweens::Counter<float>(tmpFt, ft, kHeightCountSeconds, [this](float value) {
                        tmpFt = value;
                        WriteHeight(value);
                    })
                        .SetAutoKill(false)
                        .SetTarget(this);
    } else {
        tweenerFt.ChangeValues(tmpFt, ft);
        tweenerFt.Restart();
    }
    SetUiHighScore(ft);
}

void Player::SetUiHighScore(float high) {
    if (!uiMainLobby) return;
    const engine::Vector3 point = WorldPosition(pointHighScore);
    // Equalling the record counts as setting it. With a record of 20, a height of 20 turns the
    // image green and hides the separate record marker, while 19.9 shows both, with the height
    // image faded.
    if (high >= _numberFt) {
        _numberFt = high;
        UiSwitch::SetShown(uiMainLobby->imgHighScoreRecord, false);
        UiSwitch::SetShown(uiMainLobby->txtHighScore, false);
        UiSwitch::SetShown(uiMainLobby->txtHighScoreRecord, true);
        SetColor(uiMainLobby->imgHighScore, engine::Color(0, 1, 0, 1));
        pointHighScoreRecord = {point.x, highReal, point.z};
    } else {
        UiSwitch::SetShown(uiMainLobby->imgHighScoreRecord, true);
        UiSwitch::SetShown(uiMainLobby->txtHighScore, true);
        UiSwitch::SetShown(uiMainLobby->txtHighScoreRecord, false);
        SetColor(uiMainLobby->imgHighScore, engine::Color(1, 1, 1, kFadedAlpha));
    }
}

// Puts the marker at the record's own value as world y and takes it as the starting highReal. The
// anchors are assigned first because that is where uiHighScoreRecord is found.
void Player::PlaceRecordMarker() {
    AnchorMarkers();
    const engine::Vector3 point = WorldPosition(pointHighScore);
    pointHighScoreRecord = {point.x, _numberFt, point.z};
    highReal = _numberFt;
    if (uiHighScoreRecord) uiHighScoreRecord->SetHighScore(pointHighScoreRecord, GetHighScore(), _numberFt);
}

// Both lobby height markers follow the shown variant's anchor; the record one is this figure's.
void Player::AnchorMarkers() {
    if (!uiMainLobby) return;
    const auto marker = [](const engine::Ref<engine::Image>& image) {
        return image ? image->GetComponent<UiHighScore>() : nullptr;
    };
    if (UiHighScore* height = marker(uiMainLobby->imgHighScore)) height->highScore = pointHighScore;
    uiHighScoreRecord = marker(uiMainLobby->imgHighScoreRecord);
    if (uiHighScoreRecord) uiHighScoreRecord->highScore = pointHighScore;
}

// Returns the height display to the slim state while the record stays as it was. Sell and
// DelayScale both end their change of body with it.
void Player::ResetDisplay() {
    // highReal can only rise here: at 30 it stays 30 when the anchor stands at 25.
    highReal = std::max(highReal, WorldPosition(pointHighScore).y);
    pointHighScoreRecord.y = highReal;
    if (objFt && objFt->parent()) objFt->parent()->SetLocalScale(engine::Vector3::one());
    // A count still running would write its own value over the slim label set below.
    tweenerFt.Pause();
    tmpFt = HeightText::kSlimHeight;
    if (uiMainLobby) {
        UiSwitch::SetText(uiMainLobby->txtHighScoreRecord1, HeightText::RecordLabel(_numberFt));
        UiSwitch::SetShown(uiMainLobby->txtHighScoreRecord, false);
        if (uiMainLobby->txtHighScore) uiMainLobby->txtHighScore->color = engine::Color::white();
        SetColor(uiMainLobby->imgHighScore, engine::Color(1, 1, 1, kFadedAlpha));
        UiSwitch::SetShown(uiMainLobby->imgHighScoreRecord, true);
        UiSwitch::SetText(uiMainLobby->txtHighScore, std::string(HeightText::kSlimLabel));
        UiSwitch::SetShown(uiMainLobby->txtHighScore, true);
    }
    if (uiHighScoreRecord) uiHighScoreRecord->SetHighScore(pointHighScoreRecord, tmpFt, _numberFt);
}

// ---- Small operations ----

void Player::TapGrow(bool isZoomIn) {
    // Zooming in stops the pulse at its start and settles the hint at 1. Otherwise the hint grows
    // to 1.2 and the pulse resumes when that is done, provided the figure still resolves.
    GameManager* manager = GameManager::Instance;
    engine::GameObject* hint = manager ? manager->objTxtTabGrow.get() : nullptr;
    if (!hint) return;
    if (isZoomIn) {
        tween.Rewind();
        engine::TransformTweens::DOScale(hint->transform(), 1.0f, 0.1f);
        return;
    }
    engine::Ref<Player> self(this);
    engine::TransformTweens::DOScale(hint->transform(), 1.2f, 0.25f).OnComplete([self] {
        if (Player* player = self.get()) {
            player->tween.Rewind();
            player->tween.Play();
        }
    });
}

// Affects the weights of the current variant only, in both hands; an empty slot is passed over.
void Player::SetActiveItem(bool isActive) {
    const std::size_t variant = static_cast<std::size_t>(VariantIndex(indexRobBig));
    if (engine::GameObject* right = itemWeights[variant].get()) right->SetActive(isActive);
    if (engine::GameObject* left = itemWeights2[variant].get()) left->SetActive(isActive);
}

void Player::SetFollowCamera() {
    // With no wait left, the next UpdateLifting starts easing the camera at once.
    timeCameraMove = 0;
    isTime = true;
}

void Player::SettingCamLifting() {
    // Jumps to the camera's place without easing, and in local coordinates, unlike the world
    // positions copied elsewhere.
    if (cameraMove && mainCamera) cameraMove->SetLocalPosition(mainCamera->transform()->localPosition());
}

// Stops what would otherwise go on without the figure, the endless pulse and the pending change to
// the slim body, and leaves the hint at its large size.
void Player::OnDisable() {
    tween.Kill();
    GameManager* manager = GameManager::Instance;
    if (manager && manager->objTxtTabGrow) manager->objTxtTabGrow->transform()->SetLocalScale(engine::Vector3::one() * 1.2f);
    StopCoroutine(delayScale);
}

}  // namespace game
