/*
 * Carries a figure's numbers, body and attachments. Init resolves the tables and seeds the weight,
 * the money and muscle texts and the scale target; lifting then adds to the muscle text and raises
 * that target. SetModel picks the animator, mesh and face that the speed, skin, blend and emoji
 * methods act on, so those methods reach whichever variant was selected last. Big amounts stay
 * text and go through Calculation.
 */
#include "gameplay/Human.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/anim/ScaleConstraint.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "economy/DataGacha.h"
#include "economy/DataUpgrade.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Pet.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"

namespace game {

namespace {

constexpr std::string_view kBaseMap = "_BaseMap";
// Draws run from 0 to 50; SetSpeedPump limits them to the rows the speed table really has.
constexpr int kBotPaceDraws = 51;

// Gives null both for an index outside the list and for an empty reference, so callers need one
// check and the variant lists may differ in length.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                         : nullptr;
}

}  // namespace

// The order matters: isPlayer and balloonRacing are read by SetMoney and CreateItemWeight further
// down, and indexItem must be final before its muscle gain is looked up.
void Human::Init() {
    isPlayer = GetComponent<Player>() != nullptr;
    if (GameManager* manager = GameManager::Instance) {
        data = manager->DataMuscleUp;
        if (LevelManager* level = LevelManager::Instance()) balloonRacing = level->balloonRacing;
    }
    // An empty table stands in after the error, because the lookups below dereference data without
    // a check.
    if (!data) {
        engine::Debug::LogError(fmt::format("{} has no weights table", gameObject()->name));
        data = std::make_shared<DataMuscleUp>();
    }
    // A figure with player data holds the item that data names; one without keeps the indexItem it
    // was given.
    if (isGymer) {
        if (playerData) indexItem = playerData->GetDataIdItemUse();
        InitItemWeight(*data, indexItem);
    }
    _numberMuscleUp = data->GetItemWeight(indexItem).numberMuscleUp;
    if (playerData) {
        _muscle = playerData->GetDataMuscle();
        SetMoney(playerData->GetMoney());
    }
    // SetScaleTarget only raises the target, so it has to start at the body's real scale rather
    // than at the default of one.
    scaleTarget = transform()->localScale();
}

// Only the player's money touches the HUD; other figures just store the text.
void Human::SetMoney(std::string newMoney) {
    _numberMoney = std::move(newMoney);
    if (GameManager* manager = isPlayer ? GameManager::Instance : nullptr)
        if (UiMainLobby* hud = manager->MainLobby()) hud->SetNotifyUpgrade();
}

bool Human::IsMoneyBuy(const std::string& moneyBuy) const {
    // Money that is not a number counts as empty, as it does in the arithmetic (the comparison gives 2).
    if (_numberMoney.empty() || Calculation::IsCompareNumber(_numberMoney, "0") == 2) return false;
    // Zero money is settled by text: any price not written exactly "0" is refused before the
    // numeric comparison.
    if (_numberMoney == "0" && moneyBuy != "0") return false;
    return Calculation::IsCompareNumber(_numberMoney, moneyBuy) != -1;
}

// Growth is added to the cube of the scale, so equal gains show less on a bigger body: with
// scaleUp 0.4, scale 1 becomes about 1.26 (cube root of 2), while scale 2 becomes about 2.08 (cube
// root of 9).
engine::Vector3 Human::GetScale(float scaleUp) const {
    const float s = transform()->localScale().x;
    const float r = std::pow(s * s * s + 2.5f * scaleUp, 0.33333334f);
    return {r, r, r};
}

void Human::SetScaleTarget(const engine::Vector3& scaleNew) {
    if (scaleTarget.x < scaleNew.x) scaleTarget = scaleNew;
}

// Returns null, after a warning, when the anchor or the template is missing; the caller stores
// that null as an empty hand.
engine::GameObject* Human::CreateItemWeight(const DataMuscleUp& table, int idItem, engine::Transform* anchor) {
    const DataMuscleUp::ItemWeight& weight = table.GetItemWeight(idItem);
    const engine::Prefab* prefab = engine::Resources::Load(weight.item);
    if (!anchor || !prefab) {
        engine::Debug::LogWarning(fmt::format("{} cannot hold weight {} ('{}')", gameObject()->name, idItem, weight.item));
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prefab, anchor);
    if (!copy) return nullptr;
    engine::Transform* placed = copy->transform();
    // Resetting the local pose puts the copy exactly on the anchor, whatever offset the template
    // was saved with.
    placed->SetLocalPosition(engine::Vector3::zero());
    placed->SetLocalScale(engine::Vector3::one());
    placed->SetLocalRotation(engine::Quaternion::identity());
    auto* constraint = copy->AddComponent<engine::ScaleConstraint>();
    if (BalloonRacingController* controller = balloonRacing.get()) constraint->AddSource({controller->transform(), 1.0f});
    constraint->constraintActive = true;
    // On the open world the player's weight is still created and returned, only inactive, so its
    // slot stays filled.
    if (OnMapAll() && isPlayer) copy->SetActive(false);
    return copy;
}

// Replaces the weight of the current variant only; copies in the other variants' slots are left
// alone. VariantIndex keeps the subscript inside the fixed array.
void Human::InitItemWeight(const DataMuscleUp& table, int idItem) {
    const int variant = VariantIndex(indexRobBig);
    engine::Ref<engine::GameObject>& slot = itemWeights[static_cast<std::size_t>(variant)];
    if (engine::GameObject* old = slot.get()) engine::Object::Destroy(old);
    slot = CreateItemWeight(table, idItem, At(posItemWeightRights, variant));
}

// The gain is added to the muscle as text, and its float form serves only the size: a gain of
// "200" gives scaleUp 0.4, which from scale 1 asks for a target of about 1.26. GetScale starts
// from the current scale, not the target, so lifts made before the body grows do not add up.
void Human::ScaleLifting() {
    const float m = std::strtof(_numberMuscleUp.c_str(), nullptr);
    _muscle = Calculation::Addition(_muscle, _numberMuscleUp);
    SetScaleTarget(GetScale(2 * m / 1000));
}

// `value` is the seconds per lift and must be above zero, as it divides. The animation speeds up
// as the interval shrinks: 1 s plays at 0.567, 0.5 s at 1.134. The running cooldown restarts at
// the new interval too.
void Human::ChangeSpeedLifting(float value) {
    if (engine::Animator* animator = animatorUse.get()) animator->SetFloat("SpeedLifting", 0.567f / value);
    _timeClickCooldown = _timeClick = value;
}

void Human::ChangeSpeedPump(float value, int /*index*/) {
    if (engine::Animator* animator = animatorUse.get()) animator->SetFloat("SpeedPump", 0.483f / value);
    _timeClickCooldown = _timeClick = value;
}

// Picks a random pace from the lifting speed table, or 1 s without one. Draws past the end take
// the last row, which makes it likelier: with 10 rows, draws 9 to 50 all give row 9.
void Human::SetSpeedPump() {
    const int i = engine::Random::Range(0, kBotPaceDraws);
    GameManager* manager = GameManager::Instance;
    const std::vector<float>* paces = manager && manager->DataUpgrade ? &manager->DataUpgrade->GetLiftingSpeed().value : nullptr;
    const float value = paces && !paces->empty() ? (*paces)[std::min(static_cast<std::size_t>(i), paces->size() - 1)] : 1.0f;
    ChangeSpeedPump(value, i);
}

// Checks the slot count and the animator list; the other variant lists are read through At, which
// tolerates a missing entry.
int Human::VariantIndex(int index) const {
    if (index >= 0 && index < kVariants && static_cast<std::size_t>(index) < animtorRobBigs.size()) return index;
    engine::Debug::LogWarning(fmt::format("{} has no model variant {}", gameObject()->name, index));
    return 0;
}

void Human::SetModel(int index, bool /*isLifting*/) {
    index = VariantIndex(index);
    // All variants are hidden before one is shown, so exactly one can remain visible whatever was
    // active before.
    for (const auto& animator : animtorRobBigs)
        if (animator) animator->gameObject()->SetActive(false);
    if (engine::Animator* shown = At(animtorRobBigs, index)) shown->gameObject()->SetActive(true);
    animatorUse = At(animtorRobBigs, index);
    skinnedMesh = At(skinnedMeshRobBig, index);
    indexRobBig = index;
    // Without per-variant faces the faceRender already assigned stays in use.
    if (!faceRenders.empty()) faceRender = At(faceRenders, index);
    idModel = index;
    if (isPlayer) {
        if (engine::ParticleSystem* smoke = fxSmoke.get()) smoke->Play();
        // Only the player's wing anchor follows the variant; other figures keep the anchor they
        // have.
        posCreateWing = At(posCreateWings, index);
    }
}

void Human::SetScaleMuscle(int variant, float valueBlend) {
    SetModel(variant, true);
    // Tests the stored index, not the argument, because SetModel may have fallen back to variant
    // 0. On other variants blendShapeValue keeps its last value.
    if (indexRobBig != 1) return;
    if (engine::SkinnedMeshRenderer* mesh = skinnedMesh.get()) mesh->SetBlendShapeWeight(0, valueBlend);
    blendShapeValue = valueBlend;
}

// Wear removes the old pet in every case, but the event fires only when a new one was spawned. The
// class is written game::Pet because the member Pet hides its name here.
void Human::ChangePet(int id, bool isRandom) {
    if (isRandom) id = engine::Random::Range(0, game::Pet::CatalogueCount());
    if (game::Pet* spawned = game::Pet::Wear(Pet, PetId, *transform(), canHavePet, petOffset, id))
        OnNewPetSpawned.Invoke(this, spawned);
}

void Human::SetPetFollow(float speed) {
    if (game::Pet* pet = Pet.get(); pet && canHavePet) pet->SetSpeedFollow(speed);
}

// An id the catalogue lacks wears nothing; -1 takes the worn wing off, so that an unequipped wing
// does not stay on the figure.
void Human::ChangeItemWing(int id, bool isRandom) {
    const DataGacha* gacha = GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr;
    const int wings = gacha ? gacha->CountWings() : 0;
    // With no wings to draw from, the random choice becomes -1, which also keeps the error below
    // quiet.
    if (isRandom) id = wings > 0 ? engine::Random::Range(0, wings) : -1;
    const bool known = gacha && gacha->GetItemIndex(TypeEquipment::Wing, id);
    if (id != -1 && !known) engine::Debug::LogError(fmt::format("{} has invalid wing id {}", gameObject()->name, id));
    idWing = known ? id : -1;
    DataGacha::WearWing(gacha, itemWing, posCreateWing.get(), idWing);
}

// A random skin updates idSkinNoob, which UpdateFace reads to show or hide the face; a given skin
// leaves that id alone. The block reaches only the current mesh, and SetModel does not apply it to
// the next one.
void Human::ChangeSkin(const engine::Texture& skin) {
    engine::Texture shown = skin;
    if (shown.empty()) {
        const PlayerDataManager* gateway = PlayerDataManager::Instance;
        if (gateway && gateway->DataTextureSkin) shown = gateway->DataTextureSkin->GetSkinRandom(idSkinNoob);
    }
    skinBlock.SetTexture(kBaseMap, shown);
    if (engine::SkinnedMeshRenderer* mesh = skinnedMesh.get()) mesh->SetPropertyBlock(skinBlock);
}

void Human::ChangeEmoij() {
    engine::MeshRenderer* face = faceRender.get();
    if (!face || faceEmoijs.empty()) return;
    // The renderer's own properties are read once, then kept, so later changes replace just the
    // base map.
    if (!faceBlockMade) {
        face->GetPropertyBlock(faceBlock);
        faceBlockMade = true;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(faceEmoijs.size()));
    faceBlock.SetTexture(kBaseMap, faceEmoijs[static_cast<std::size_t>(pick)]);
    face->SetPropertyBlock(faceBlock);
}

void Human::UpdateFace() {
    if (engine::MeshRenderer* face = faceRender.get()) face->gameObject()->SetActive(idSkinNoob == kSkinWithFace);
    // The countdown runs even while the face is hidden. It starts at 5, so the first change comes
    // after 5 s and later ones every 10.
    timeChangeEmoij -= engine::Time::deltaTime();
    if (timeChangeEmoij <= 0) {
        timeChangeEmoij = 10;
        ChangeEmoij();
    }
}

bool Human::OnMapAll() const {
    const BalloonRacingController* controller = balloonRacing.get();
    return controller && controller->typeMap == TypeMap::MapAll;
}

}  // namespace game
