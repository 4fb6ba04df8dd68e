/*
 * Runs a figure's pump from stroke to pop to walk. Init picks the pump type, anchor and balloon
 * that the rest relies on. A stroke in ScalePump only sets a target size and raises the pressure;
 * Update then leaks the pressure, tests for a pop and eases the anchor toward the target, so size
 * and pressure are two separate values. isPump gates the strokes and the frame work: Explode
 * clears it, the delayed Revive sets it again, and SetBeforeWalk ends it through handedOver.
 */
#include "battles/PumpBalloon.h"

#include <algorithm>
#include <cmath>

#include "battles/UiBattleTime.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "framework/Calculation.h"
#include "framework/DataColor.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Human.h"
#include "screens/TutorialStep.h"

namespace game {
namespace {

constexpr float kHandOverShowYou = 9999.0f;
constexpr float kReviveDelay = 0.1f;
constexpr float kYouScale = 0.0033f;
constexpr float kTargetShrink = 0.1f;  // per second
constexpr float kMoveRate = 10.0f;     // the anchor moves at the latest growth x this per second
constexpr float kCubeRoot = 0.33333334f;
constexpr float kCarriedScale = 2.0f;
const engine::Vector3 kSecondCarriedAt{-0.13f, 0.038f, -0.05f};
const engine::Vector3 kSecondCarriedTurn{48.392f, 16.675f, -7.466f};
const engine::Vector3 kFirstCarriedAt{0.07f, 0.044f, 0.056f};
const engine::Vector3 kFirstCarriedTurn{-46.053f, -32.499f, 22.21f};

engine::Animator* AnimatorOf(const engine::Ref<Human>& figure) { return figure ? figure->GetAnimator() : nullptr; }

// False when no race controller exists, so callers then act as on neither map.
bool OnMap(TypeMap map) {
    const BalloonRacingController* mode = BalloonRacingController::Current();
    return mode && mode->typeMap == map;
}

// Null for an index outside the list or an empty slot, so a body model without its own label,
// canvas or anchor is skipped by the callers.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

void SetShown(engine::Transform* object, bool shown) {
    if (object) object->gameObject()->SetActive(shown);
}

// A fresh copy of `prefab` under `anchor` at its origin, unscaled and unturned.
engine::GameObject* Attach(const engine::Prefab* prefab, engine::Transform* anchor) {
    engine::GameObject* copy = anchor ? engine::Object::Instantiate(prefab, anchor) : nullptr;
    if (!copy) return nullptr;
    engine::Transform* placed = copy->transform();
    placed->SetLocalPosition(engine::Vector3::zero());
    placed->SetLocalScale(engine::Vector3::one());
    placed->SetLocalRotation(engine::Quaternion::identity());
    return copy;
}

// The texture goes through a property block, which overrides it for this renderer alone; other
// balloons sharing the material keep theirs.
void Paint(engine::SkinnedMeshRenderer* mesh, const engine::Texture& texture) {
    if (!mesh) return;
    engine::MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", texture);
    mesh->SetPropertyBlock(block);
}

// The visible balloon of a battle balloon's body: its first child.
void ShowBody(engine::Rigidbody* body, bool whole) {
    if (!body) return;
    // A kinematic body no longer reacts to forces, so a popped balloon stays at rest until it is
    // whole again.
    body->isKinematic = !whole;
    if (body->transform()->childCount() > 0) body->transform()->GetChild(0)->gameObject()->SetActive(whole);
}

}  // namespace

PumpBalloon* PumpBalloon::Of(const Human& figure) { return figure.gameObject()->GetComponentInChildren<PumpBalloon>(true); }

int PumpBalloon::Model() const { return human ? human->GetIdModel() : 0; }

// ---- Set-up ----

void PumpBalloon::Init() {
    // The integer Range leaves out its upper end, so this gives 0 or 1, hand or leg. The type also
    // picks the balloon anchor and camera target and, plus 1, the animator layer.
    typePump = tutorial_step::IsDone(tutorial_step::kFirstWin) ? static_cast<TypePump>(engine::Random::Range(0, 2)) : TypePump::Pump_Hand;
    const int type = static_cast<int>(typePump);
    layer = type + 1;
    timeClickDownAi = engine::Random::Range(0.1f, 0.3f);
    const bool onBattleMap = OnMap(TypeMap::BalloonRacing);
    if (onBattleMap) {
        txtName = At(txtNames, Model());
        txtPower = At(txtPowers, Model());
    }
    objPump = typePump == TypePump::Pump_Hand ? modelPumpHand : modelPumpLeg;
    if (objPump && objPump->parent()) objPump->parent()->gameObject()->SetActive(true);
    pos = posInitBalloon[static_cast<std::size_t>(type)];
    obj = pos ? pos->gameObject() : nullptr;
    // pos must be chosen before this, as MakeBalloon hangs the copy under it, and ChangeSkin has
    // to come after, as it paints the mesh found here.
    rbBalloon = MakeBalloon(skinnedMesh);
    if (isPlayer) {
        posTargetCam = cameraObj[static_cast<std::size_t>(type)];
        isExplosion = !tutorial_step::IsDone(tutorial_step::kFirstWin);
    }
    ShowName();
    ChangeSkin(false);
    if (UiBattleTime* clock = isPlayer ? UiBattleTime::Find() : nullptr) clock->maxSize = maxSizeBalloon;
    if (engine::Animator* animator = AnimatorOf(human)) {
        animator->SetLayerWeight(layer, 1.0f);
        animator->SetFloat("PumpType", static_cast<float>(type));
    }
    SetPumpBattle();
    if (!onBattleMap) return;
    objCanvas = At(objCanvasRobs, Model());
    // A bot's canvas starts hidden; once the race runs, ShowLabels decides each frame whether it
    // shows.
    if (!isPlayer) SetShown(objCanvas.get(), false);
}

// Returns the body and hands the mesh back through `mesh`, so one routine serves both balloon
// slots. Without a template or anchor it returns null and leaves `mesh` as it was.
engine::Rigidbody* PumpBalloon::MakeBalloon(engine::Ref<engine::SkinnedMeshRenderer>& mesh) {
    engine::GameObject* balloon = Attach(balloonPreabs, pos.get());
    if (!balloon) {
        engine::Debug::LogWarning(gameObject()->name + ": no battle balloon template or anchor");
        return nullptr;
    }
    mesh = balloon->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    return balloon->GetComponent<engine::Rigidbody>();
}

// The player's pump is labelled with the player's name, a bot's with its figure's.
void PumpBalloon::ShowName() {
    std::string name = human ? human->GetName() : "";
    if (isPlayer && PlayerDataManager::Instance) name = PlayerDataManager::Instance->GetDataNameYou();
    if (txtName) txtName->text = name;
    for (const auto& label : txtNames)
        if (label) label->text = name;
}

void PumpBalloon::ChangeSkin(bool isAddBalloon) {
    const PlayerDataManager* data = PlayerDataManager::Instance;
    const DataTextureSkin* skins = data ? data->DataTextureSkin.get() : nullptr;
    if (!skins) return;
    const int id = skins->GetIdSkinBalloon();
    // The texture is stored as well as painted, because the draw is random and CarryBalloons has
    // to show the same one on the carried copy.
    const engine::Texture texture = skins->GetSkinBalloonRandom(id);
    (isAddBalloon ? textureSkin2 : textureSkin) = texture;
    Paint((isAddBalloon ? skinnedMesh2 : skinnedMesh).get(), texture);
    const GameManager* manager = GameManager::Instance;
    const DataColor* palette = manager ? manager->dataColor.get() : nullptr;
    // Without a palette colour for this id the skin stays painted; only the pop effect and the
    // clock keep their previous colour.
    if (!palette || id < 0 || static_cast<std::size_t>(id) >= palette->colors.size()) return;
    const engine::Color color = palette->colors[static_cast<std::size_t>(id)];
    if (engine::ParticleSystem* effect = particle[isAddBalloon ? 1 : 0].get()) effect->startColor = color;
    if (UiBattleTime* clock = isPlayer && !isAddBalloon ? UiBattleTime::Find() : nullptr) clock->SetColorImage(color);
}

void PumpBalloon::SetPowerSize(const std::string& power) {
    const std::string text = "CP:" + Calculation::FormatValue(power);
    if (OnMap(TypeMap::BalloonRacing)) txtPower = At(txtPowers, Model());
    if (txtPower) txtPower->text = text;
    for (const auto& label : txtPowers)
        if (label) label->text = text;
}

void PumpBalloon::SetPumpBattle() {
    if (human) human->SetSpeedPump();
    isPump = true;
}

// ---- Strokes ----

void PumpBalloon::SetPump() {
    // Only the animation starts here, and only for bots; growth and pressure come from ScalePump,
    // and ReleaseBot lifts the pump after the 0.1 to 0.3 s drawn below.
    if (isPlayer || !isPump) return;
    isCooldown = true;
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetTrigger("PumpDown");
    timeClickDownAi = engine::Random::Range(0.1f, 0.3f);
}

void PumpBalloon::ScalePump() {
    if (!isPump || !pos) return;
    // Growth builds on the scale the anchor has reached, not on the earlier target, so an early
    // stroke replaces what was left of the last one.
    const float s = pos->localScale().x;
    // Strokes add volume, not scale: with s = 1, powerSize = 7 and bonus = 0 the new scale is the
    // cube root of 8, so 2, and step is 1. The same stroke from 2 gives the cube root of 15, about
    // 2.47, so a larger balloon grows less visibly.
    const float grown = std::pow(powerSize + s * s * s + bonus, kCubeRoot);
    step = grown - s;
    target = engine::Vector3::one() * grown;
    valueSize += sizeUp;
    if (UiBattleTime* clock = isPlayer ? UiBattleTime::Find() : nullptr) clock->valueSize = valueSize;
    if (engine::Rigidbody* body = rbBalloon.get())
        body->AddForceAtPosition(engine::Vector3::up() * engine::Random::Range(10.0f, 15.0f), pos->localPosition());
}

void PumpBalloon::ReleaseBot() {
    if (!isCooldown) return;
    timeClickDownAi -= engine::Time::deltaTime();
    if (timeClickDownAi > 0) return;
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetTrigger("PumpUp");
    isCooldown = false;
}

// ---- Every frame ----

void PumpBalloon::Update() {
    // Open-world pumpers only animate: neither CheckSizeBalloon nor Deflate runs, so they cannot
    // pop here and their anchor keeps the size it was given.
    if (OnMap(TypeMap::MapAll)) {
        if (!isPump) return;
        ReleaseBot();
        MovePump(false);
        return;
    }
    const BalloonRacingController* mode = BalloonRacingController::Current();
    // isInGame belongs to the race, not to one pump, so clearing it when the player pops freezes
    // the bots' pressure and size too.
    if (!mode || !mode->isInGame || !isPump || handedOver) return;
    ReleaseBot();
    CheckSizeBalloon();
    if (!isPump) return;  // popped this frame
    Deflate();
    ShowLabels();
    MovePump(true);
}

void PumpBalloon::CheckSizeBalloon() {
    const float dt = engine::Time::deltaTime();
    const bool over = valueSize > maxSizeBalloon;
    // The loss is proportional to the pressure: with a limit of 100, a pressure of 120 loses 15
    // per second and one of 80 loses 4. `over` is taken before the leak, so the frame that leaks
    // back to the limit still counts as over.
    const float rate = (over ? kLeakOver : kLeak) * (isDoubleSizeBalloon ? 0.5f : 1.0f);
    valueSize -= valueSize * dt * rate;
    UiBattleTime* clock = isPlayer ? UiBattleTime::Find() : nullptr;
    if (clock) clock->valueSize = valueSize;
    timeCheckExplosion -= dt;
    const float ratio = maxSizeBalloon > 0 ? valueSize / maxSizeBalloon : 0.0f;
    // Rises linearly from 0 at 80% of the limit: at 90% it is (0.9 - 0.8) / 0.2 = 0.5, and at the
    // limit 1. A shield keeps it at 0.
    const float fade = ratio >= kDangerFrom && !isShieldBalloon ? (ratio - kDangerFrom) / (1 - kDangerFrom) : 0.0f;
    if (clock) clock->SetFadeExplosion(fade);
    // A single frame at or under the limit, or with the shield, restarts the full 1.5 s, so only
    // an unbroken stretch above it leads to a pop.
    if (!over || isShieldBalloon) {
        timeCheckExplosion = kExplosionSeconds;
        return;
    }
    if (isPlayer) {
        if (isExplosion) return;
        if (clock) {
            clock->SetExplosion(true);
            clock->Explosion();
        }
        const BalloonRacingController* mode = BalloonRacingController::Current();
        // The warning above still shows under this flag; only the pop is held back.
        if (mode && mode->isBalloonNotExplosion) return;
    }
    if (timeCheckExplosion <= 0) Explode();
}

void PumpBalloon::Explode() {
    // With isPump off, strokes are ignored and Update stops early, so the balloon cannot pop twice
    // before a revive.
    isPump = false;
    SetPopped(true);
    if (human) human->isDie = true;
    if (engine::Animator* animator = AnimatorOf(human)) {
        animator->SetBool("Lose", true);
        animator->SetFloat("LoseType", static_cast<float>(engine::Random::Range(0, 3)));
    }
    if (!isPlayer) {
        // A bot comes back by itself while the race goes on; the player's balloon waits for a call
        // of Revive().
        StartCoroutine(Revive(kBotReviveSeconds));
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::Balloon_Pop);
    if (BalloonRacingController* mode = BalloonRacingController::Current()) mode->isInGame = false;
    if (LevelManager* level = LevelManager::Instance()) level->SetEndGame(LevelResult::Lose);
    if (UiBattleTime* clock = UiBattleTime::Find()) clock->SetUiExplosion(true);
}

// A popped balloon's bodies stand still and hide, with their pop effects; a whole one floats again.
void PumpBalloon::SetPopped(bool popped) {
    ShowBody(rbBalloon.get(), !popped);
    if (popped && particle[0]) particle[0]->Play();
    if (!isDoubleBalloon) return;
    ShowBody(rbBalloon2.get(), !popped);
    if (popped && particle[1]) particle[1]->Play();
}

void PumpBalloon::Deflate() {
    const float dt = engine::Time::deltaTime();
    // The goal itself sinks by 0.1 per second, for example from 2 to 1.9 in one second, and
    // becomes exactly 1 once it is no longer above 1.
    target = target.x > 1 ? target - engine::Vector3::one() * (kTargetShrink * dt) : engine::Vector3::one();
    // step is the last stroke's growth, so a speed of 10 x step per second covers it in about 0.1
    // s, whatever its size. Shrinking is capped by the same speed; before the first stroke step is
    // 0 and the anchor stays put.
    if (pos) pos->SetLocalScale(engine::Vector3::MoveTowards(pos->localScale(), target, step * kMoveRate * dt));
}

void PumpBalloon::ShowLabels() {
    const float size = SizeBalloon();
    const bool big = size > sizeShowYou;
    SetShown(objCanvas.get(), !big);
    if (!isPlayer || !objYou) return;
    SetShown(objYou.get(), big);
    if (big) objYou->SetLocalScale(engine::Vector3::one() * (kYouScale * size));
}

// The pump model follows its layer's press or release: the foot pump squashes, the hand pump's
// handle slides.
void PumpBalloon::MovePump(bool readHold) {
    const engine::Animator* animator = AnimatorOf(human);
    engine::Transform* model = objPump.get();
    if (!animator || !model) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    const bool down = state.IsName("PumpDown");
    // In any other state the model keeps its last pose.
    if (!down && !state.IsName("PumpUp")) return;
    if (readHold) isHold = down;
    // normalizedTime can run past 1, so it is capped to hold the end pose. Press and release meet
    // there: the foot pump goes from 1.3 to 0.4 and back, passing 0.85 at half time, and the hand
    // pump's handle from 1 to 0.8 and back.
    const float n = std::min(1.0f, state.normalizedTime);
    if (typePump == TypePump::Pump_Leg) {
        model->SetLocalScale({1, 1, isHold ? 1.3f - 0.9f * n : 0.4f + 0.9f * n});
        return;
    }
    engine::Vector3 at = model->localPosition();
    at.z = isHold ? 1 - 0.2f * n : 0.8f + 0.2f * n;
    model->SetLocalPosition(at);
}

// ---- Sizes and boosts ----

float PumpBalloon::SizeBalloon() const { return pos ? pos->localScale().x : 1.0f; }

void PumpBalloon::SetSizeBalloon() {
    const float size = static_cast<float>(engine::Random::Range(3, 7));
    if (pos) pos->SetLocalScale(engine::Vector3::one() * size);
}

void PumpBalloon::SetSizeBalloonTut(float size) {
    if (pos) pos->SetLocalScale(engine::Vector3::one() * size);
}

void PumpBalloon::SetX2SizeBalloon() {
    // Keeps a second call from doubling again, say 100 to 200 to 400. The flag also halves the
    // leak in CheckSizeBalloon.
    if (isDoubleSizeBalloon) return;
    maxSizeBalloon *= 2;
    isDoubleSizeBalloon = true;
}

void PumpBalloon::CreateBalloon() {
    if (isDoubleBalloon) return;
    isDoubleBalloon = true;
    const auto type = static_cast<std::size_t>(typePump);
    // Both balloons hang under the same anchor, so one scale sizes them together and they share
    // one pressure.
    pos = posInitBalloon[type];
    obj = pos ? pos->gameObject() : nullptr;
    posTargetCam = cameraObj[type];
    rbBalloon2 = MakeBalloon(skinnedMesh2);
    ChangeSkin(true);
}

void PumpBalloon::SetIcon(const engine::Sprite& sprite) {
    engine::Image* marker = icon.get();
    if (!marker) return;
    marker->gameObject()->SetActive(true);
    marker->sprite = sprite;
    marker->SetNativeSize();
}

// ---- Revive ----

void PumpBalloon::Revive() {
    if (LevelManager* level = LevelManager::Instance()) {
        // The race runs again at once, but this pump stays off until the coroutine below has
        // waited its 0.1 s.
        if (level->balloonRacing) level->balloonRacing->isInGame = true;
        level->Result = LevelResult::NotDecided;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::PickBuff);
    StartCoroutine(Revive(kReviveDelay));
}

float PumpBalloon::ReviveLeft() const { return std::max(0.0f, reviveDue - engine::Time::time()); }

engine::Routine PumpBalloon::Revive(float time) {
    // Stored before the wait so that ReviveLeft can count down to it; afterwards the time lies in
    // the past and ReviveLeft gives 0.
    reviveDue = engine::Time::time() + time;
    co_await Yielders::Get(time);
    if (human) human->isDie = false;
    SetPopped(false);
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetBool("Lose", false);
    // Zero pressure is not over the limit, so the next check puts the pop timer back to 1.5 s.
    // Target and anchor are reset together, otherwise the balloon would ease back toward its size
    // before the pop.
    valueSize = 0;
    target = engine::Vector3::one();
    if (pos) pos->SetLocalScale(target);
    // The walk may have begun during the wait; the pump then has to stay off.
    isPump = !handedOver;
}

// ---- Walk ----

void PumpBalloon::SetBeforeWalk() {
    // Nothing sets this back to false, so the race part of Update is over for this pump and a
    // revive still waiting cannot turn it on again.
    handedOver = true;
    isPump = false;
    posHold = At(posHolds, Model());
    posHold1 = At(posHolds1, Model());
    sizeShowYou = kHandOverShowYou;
    SetShown(objYou.get(), false);
    CarryBalloons();
    OffPump();
}

// The carried balloons in the hand, at half the battle balloon's size; the player's holder stays
// at most 2.5 with the balloons scaled up to keep their look.
void PumpBalloon::CarryBalloons() {
    engine::Transform* hand = posHold.get();
    engine::Transform* holder = hand ? hand->parent() : nullptr;
    if (!holder) {
        engine::Debug::LogWarning(gameObject()->name + ": no hand anchor for the carried balloon");
        return;
    }
    engine::GameObject* first = Attach(balloonPreabsWalk, hand);
    if (!first) return;
    Paint(first->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), textureSkin);
    engine::GameObject* second = isDoubleBalloon ? Attach(balloonPreabsWalk, hand) : nullptr;
    if (second) {
        second->transform()->SetLocalPosition(kSecondCarriedAt);
        second->transform()->SetLocalRotation(engine::Quaternion::Euler(kSecondCarriedTurn));
        Paint(second->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), textureSkin2);
        first->transform()->SetLocalPosition(kFirstCarriedAt);
        first->transform()->SetLocalRotation(engine::Quaternion::Euler(kFirstCarriedTurn));
    }
    holder->SetLocalScale(engine::Vector3::one() * (SizeBalloon() / 2));
    first->transform()->SetLocalScale(engine::Vector3::one() * kCarriedScale);
    // The visible size is holder scale times balloon scale. From a size of 6 the holder would be
    // 3; capped at 2.5, the balloons go from 2 to 2 x 3 / 2.5 = 2.4, and 2.5 x 2.4 is 6, the same
    // as 3 x 2.
    const float size = holder->localScale().x;
    if (isPlayer && size > kHolderMax) {
        holder->SetLocalScale(engine::Vector3::one() * kHolderMax);
        const engine::Vector3 kept = engine::Vector3::one() * (kCarriedScale * (size / kHolderMax));
        first->transform()->SetLocalScale(kept);
        if (second) second->transform()->SetLocalScale(kept);
    }
    if (engine::Transform* cord = posHold1.get()) {
        cord->gameObject()->SetActive(true);
        cord->SetLocalScale({1, holder->localScale().y, 1});
    }
    // Attach left the second copy at scale 1; here it takes the first one's final scale, capped or
    // not.
    if (second) second->transform()->SetLocalScale(first->transform()->localScale());
}

void PumpBalloon::OffPump() {
    // Switches off the object two levels above the hand model, whichever pump type is in use;
    // without the model or those parents nothing happens.
    engine::Transform* rig = modelPumpHand && modelPumpHand->parent() ? modelPumpHand->parent()->parent() : nullptr;
    if (rig) rig->gameObject()->SetActive(false);
}

}  // namespace game
