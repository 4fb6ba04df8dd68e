/*
 * Drives the player's figure on the matching map: stick movement, the two scene gates, and the
 * look of model, skin, labels, wing and pet. Start dresses the figure from the saved data and the
 * manager's current model. After that each frame walks it and runs the gate countdown, which the
 * trigger callbacks start and cancel through two flags and one shared timer.
 */
#include "battles/CharacterMove.h"

#include <cstddef>

#include "battles/MobManager.h"
#include "economy/DataGacha.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Pet.h"
#include "gameplay/PlayerController.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

bool InModels(int model) { return model >= 0 && model < CharacterMove::kModels; }

}  // namespace

void CharacterMove::Start() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    const GameManager* manager = GameManager::Instance;
    if (data) SetName(data->GetDataNameYou());
    const int model = manager ? manager->idModel : 0;
    // The wing's mount depends on the model, so it is chosen before CreateItemSkin hangs the wing
    // on it.
    if (InModels(model)) posItemWing = posItemWings[static_cast<std::size_t>(model)];
    if (data) {
        CreateItemSkin(TypeEquipment::Pet, data->GetIdItemGachaUse(TypeEquipment::Pet));
        CreateItemSkin(TypeEquipment::Wing, data->GetIdItemGachaUse(TypeEquipment::Wing));
    }
    if (!manager) return;
    // SetModel picks the mesh that ChangeSkin paints, so it goes first. It also carries the name
    // set above over to the model's own label.
    SetModel(manager->idModel, manager->blendValue);
    if (!manager->skinLifting.empty()) ChangeSkin(manager->skinLifting);
}

void CharacterMove::Update() {
    Walk();
    UpdateGates();
}

void CharacterMove::Walk() {
    const engine::Vector3 direction = PlayerController::MoveDirection(PlayerController::StickAxes());
    // Input below the threshold neither moves nor turns the figure, and it drops the run
    // animation.
    const bool isRun = direction.magnitude() >= PlayerController::kMinInput;
    if (isRun) PlayerController::Step(*transform(), controller.get(), direction, speed, turnSmooth, turnSmoothTime);
    if (engine::Animator* body = animator.get()) body->SetBool("Run", isRun);
}

void CharacterMove::UpdateGates() {
    if (!isLoadSceneLifting && !isLoadSceneBattle) return;
    timerLoadScene -= engine::Time::deltaTime();
    // The gate opens only once the timer is below zero; leaving the trigger before that clears the
    // flag and cancels it.
    if (timerLoadScene >= 0) return;
    GameManager* manager = GameManager::Instance;
    if (isLoadSceneLifting) {
        // Cleared before the scene load, so later frames do not ask for it again.
        isLoadSceneLifting = false;
        EnterGym();
    } else {
        isLoadSceneBattle = false;
        if (manager) manager->LoadLevelMatching();
    }
}

// Taking the gym gate during the go-to-play guide completes it, with its instruction line.
void CharacterMove::EnterGym() {
    if (MobManager* mobs = MobManager::Instance.get(); mobs && mobs->isTutPlay) {
        tutorial_step::Record(tutorial_step::kUpgradeScreen);
        mobs->isTutPlay = false;
        if (Tutorial* tutorial = Tutorial::Current()) UiSwitch::SetShown(tutorial->txtTut, false);
    }
    if (GameManager* manager = GameManager::Instance) manager->LoadSceneLifting();
}

// Walkers are passed by: the matching map has no challenges to answer.
void CharacterMove::OnTriggerEnter(engine::Collider* other) {
    const MobManager* mobs = MobManager::Instance.get();
    // Both gates are shut during the gacha guide. During the go-to-play guide only the gym gate
    // answers, which leads the player to the step that completes it.
    if (!other || (mobs && mobs->isTutGacha)) return;
    if (other->CompareTag("BoxGate"))
        StartGate(true);
    else if (other->CompareTag("BoxGate2") && !(mobs && mobs->isTutPlay))
        StartGate(false);
}

void CharacterMove::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (other->CompareTag("BoxGate")) isLoadSceneLifting = false;
    if (other->CompareTag("BoxGate2")) isLoadSceneBattle = false;
}

// One flag is set and the other cleared, so the gate entered last wins and its wait starts from
// the full time.
void CharacterMove::StartGate(bool isLifting) {
    timerLoadScene = kGateSeconds;
    isLoadSceneLifting = isLifting;
    isLoadSceneBattle = !isLifting;
}

// Each model has its own animator, mesh and labels. An index out of range changes nothing, and a
// part the model lacks leaves the previous one in use.
void CharacterMove::SetModel(int model, float value) {
    if (!InModels(model)) return;
    const auto at = static_cast<std::size_t>(model);
    for (std::size_t i = 0; i < kModels; ++i)
        if (engine::Animator* variant = animRobBigs[i].get()) variant->gameObject()->SetActive(i == at);
    if (animRobBigs[at]) animator = animRobBigs[at];
    if (skinnedMeshRobs[at]) skinnedMesh = skinnedMeshRobs[at];
    // Only this model takes the body value, as the weight of its first blend shape.
    if (model == kBlendModel && skinnedMesh) skinnedMesh->SetBlendShapeWeight(0, value);
    if (engine::Text* cp = txtCps[at].get()) {
        // The old label's text is copied before the switch, so the new model shows the same CP
        // without another SetCp.
        if (txtCp) cp->text = txtCp->text;
        txtCp = cp;
    }
    if (engine::Text* name = txtNames[at].get()) {
        if (txtName) name->text = txtName->text;
        txtName = name;
    }
}

void CharacterMove::ChangeSkin(const engine::Texture& texture) {
    engine::Texture shown = texture;
    PlayerDataManager* data = PlayerDataManager::Instance;
    // With no texture given, the equipped skin is used; if that is empty too, the current look
    // stays.
    if (shown.empty() && data && data->DataTextureSkin)
        shown = data->DataTextureSkin->GetSkin(data->GetIdEquipSkin(TypeEquipment::Skin));
    if (shown.empty()) return;
    skinBlock.SetTexture("_BaseMap", shown);
    // Covers a call made before SetModel has chosen a mesh.
    if (!skinnedMesh) skinnedMesh = gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (skinnedMesh) skinnedMesh->SetPropertyBlock(skinBlock);
}

void CharacterMove::SetCp(const std::string& cp) {
    if (!txtCp) return;
    txtCp->text = "CP:" + Calculation::FormatValue(cp);
    // The label sits two levels below the object to show, so its grandparent is switched on with
    // the first value.
    if (engine::Transform* parent = txtCp->transform()->parent())
        if (engine::Transform* canvas = parent->parent()) canvas->gameObject()->SetActive(true);
}

void CharacterMove::SetName(const std::string& name) {
    if (txtName) txtName->text = name;
}

void CharacterMove::CreateItemSkin(TypeEquipment type, int id) {
    // Every type other than Wing is handled as a pet.
    if (type != TypeEquipment::Wing) {
        ChangePet(id);
        return;
    }
    DataGacha::WearWing(GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr, itemSkin,
                        posItemWing.get(), id);
    // Kept so that the worn wing's id can be read later.
    WingId = id;
}

void CharacterMove::ChangePet(int id) { game::Pet::Wear(Pet, PetId, *transform(), canHavePet, petOffset, id); }

}  // namespace game
