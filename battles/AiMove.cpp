/*
 * Drives a walking bot and settles the challenge a player sends it. Init gives it a name and, in
 * the open world, a skin, extras and a strength near the player's level. Update then switches
 * between standing for timeIdle seconds and running to a goal, by Wander in the open world or Roam
 * elsewhere. SendPk starts a countdown that Update runs down to Accept, which on a yes has
 * InitOpponent store both fighters before the battle map loads. The name, cp, idAir, indexItem and
 * idSkin held by the walker are what InitOpponent builds the bot from.
 */
#include "battles/AiMove.h"

#include <algorithm>

#include "battles/DataOpponent.h"
#include "battles/Matching.h"
#include "battles/MobManager.h"
#include "battles/PopupInfoPk.h"
#include "battles/UiMatching.h"
#include "economy/DataGacha.h"
#include "gameplay/Pet.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/LevelManager.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "framework/SaveData.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/PlayerController.h"
#include "screens/UiController.h"
#include "screens/TutorialStep.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr int kWornAtMost = 32;  // of R(0, 100): a pet or wing is worn at 33 %
constexpr int kWindow = 5;
constexpr int kStraightAbove = 94;  // of R(0, 100): a matching walker heads straight for its goal
constexpr int kBlendModel = 1;
constexpr float kRoamRadius = 25.0f;
constexpr engine::Vector3 kRoamCentre{2.17f, 0, -6.33f};
constexpr const char* kRun = "Run";
constexpr const char* kNameColour = "<color=#00C1FF>";

// A level drawn near `level` of a table of `levels`: five low ones, five around it, or the top five.
int DrawWindow(int level, int levels) {
    // The upper bound is excluded: with 20 levels, level 3 draws 0 to 4, level 8 draws 3 to 12 and
    // level 17 draws 15 to 19.
    if (level <= kWindow) return engine::Random::Range(0, kWindow);
    if (level + kWindow < levels) return engine::Random::Range(level - kWindow, level + kWindow);
    return engine::Random::Range(levels - kWindow, levels);
}

const std::vector<float>* XAirValues() {
    const GameManager* manager = GameManager::Instance;
    return manager && manager->DataUpgrade ? &manager->DataUpgrade->GetXAir().value : nullptr;
}

const DataMuscleUp* Weights() {
    const GameManager* manager = GameManager::Instance;
    return manager ? manager->DataMuscleUp.get() : nullptr;
}

bool FirstChallengeDone() { return tutorial_step::IsDone(tutorial_step::kFirstChallenge); }

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

bool OnBattleMap() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->balloonRacing && level->balloonRacing->typeMap == TypeMap::BalloonRacing;
}

}  // namespace

// ---- Identity ----

void AiMove::OnEnable() { isAccept = false; }

// typeMap must be set before Awake, since it picks which of Awake and Start runs Init; a change
// between the two would run it twice or not at all.
void AiMove::Awake() {
    if (!IsWorld()) Init();
}

void AiMove::Start() {
    if (IsWorld()) Init();
}

void AiMove::Init() {
    PetId = WingId = -1;
    isStop = true;
    const GameManager* manager = GameManager::Instance;
    // Walkers set up while a level is loading wait longer before their first move, 7 to 12 s
    // instead of 1 to 2 s.
    timeIdle = manager && manager->IsLevelLoading() ? engine::Random::Range(7.0f, 12.0f) : engine::Random::Range(1.0f, 2.0f);
    SetName(NameGenerator::GetName());
    if (IsWorld()) DrawStrength();
}

void AiMove::DrawStrength() {
    ChangeSkin(engine::Texture{});
    const DataGacha* gacha = GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr;
    const int pets = gacha ? gacha->CountPets() : 0, wings = gacha ? gacha->CountWings() : 0;
    // The chance is drawn before the count is tested, so an empty table still uses up one random
    // number.
    if (engine::Random::Range(0, 100) <= kWornAtMost && pets > 0) CreateItemSkin(TypeEquipment::Pet, engine::Random::Range(0, pets));
    if (engine::Random::Range(0, 100) <= kWornAtMost && wings > 0) CreateItemSkin(TypeEquipment::Wing, engine::Random::Range(0, wings));
    PlayerDataManager* data = PlayerDataManager::Instance.get();
    const DataMuscleUp* weights = Weights();
    const std::vector<float>* air = XAirValues();
    if (!data || !weights || !air) {
        engine::Debug::LogError("AiMove: no player data, weights or upgrade table to draw a strength");
        return;
    }
    // DrawWindow can step outside a short table: with 4 weights and item 2 in use it may give 4,
    // which becomes 3 here.
    indexItem = std::clamp(DrawWindow(data->GetDataIdItemUse(), weights->Count()), 0, std::max(weights->Count() - 1, 0));
    idAir = DrawWindow(data->GetDataUpgrade("Air"), static_cast<int>(air->size()));
    cp = Calculation::MultiplyDecimal(weights->GetItemWeight(indexItem).numberMuscleUp, Helper::FormatGeneral(Matching::ValueAt(*air, idAir)));
}

void AiMove::SetName(const std::string& value) {
    name = value;
    if (txtName) txtName->text = value;
}

void AiMove::SetCp(const std::string& value) {
    if (IsWorld()) {
        cp = value;
        return;
    }
    if (txtCp) txtCp->text = "CP:" + Calculation::FormatValue(value);
}

// An empty texture asks for a random skin, and idSkin then holds the index that InitOpponent reads
// later; a texture passed in leaves idSkin as it was. The block is put only on the mesh that is
// current at the call.
void AiMove::ChangeSkin(const engine::Texture& texture) {
    engine::Texture shown = texture;
    if (shown.empty() && PlayerDataManager::Instance && PlayerDataManager::Instance->DataTextureSkin)
        shown = PlayerDataManager::Instance->DataTextureSkin->GetSkinRandom(idSkin);
    skinBlock.SetTexture("_BaseMap", shown);
    if (skinnedMesh) skinnedMesh->SetPropertyBlock(skinBlock);
}

void AiMove::CreateItemSkin(TypeEquipment type, int id) {
    if (type != TypeEquipment::Wing) {
        ChangePet(id);
        return;
    }
    DataGacha::WearWing(GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr, itemSkin,
                        posItemWing.get(), id);
    WingId = id;
}

void AiMove::ChangePet(int id) { game::Pet::Wear(Pet, PetId, *transform(), canHavePet, petOffset, id); }

void AiMove::SetModel(int model, float value) {
    idModel = model;
    valueBlend = value;
    // An out-of-range number has been recorded by now, but no part changes. In range, a part with
    // no reference for this variant keeps the one from before.
    if (model < 0 || model >= kModels) return;
    const auto at = static_cast<std::size_t>(model);
    for (std::size_t i = 0; i < kModels; ++i)
        if (engine::Animator* variant = animRobBigs[i].get()) variant->gameObject()->SetActive(i == at);
    if (animRobBigs[at]) animator = animRobBigs[at];
    if (skinnedMeshRenderers[at]) skinnedMesh = skinnedMeshRenderers[at];
    if (txtNames[at]) txtName = txtNames[at];
    if (txtCps[at]) txtCp = txtCps[at];
    if (model == kBlendModel && skinnedMesh) skinnedMesh->SetBlendShapeWeight(0, value);
    // The label's grandparent is switched on too, since a label under an inactive parent isn't
    // drawn; on the battle map it is left as it is.
    const engine::Transform* holder = txtCp ? txtCp->transform()->parent() : nullptr;
    if (holder && holder->parent() && !OnBattleMap()) holder->parent()->gameObject()->SetActive(true);
}

// ---- Walking ----

void AiMove::Update() {
    // The answer is counted down before the movement checks, so a walker that may not move, or has
    // no agent, still replies.
    if (isAccept) {
        timeAcceptPk -= engine::Time::deltaTime();
        if (timeAcceptPk <= 0) Accept();
    }
    if (isNotMove || !navMeshAgent) return;
    if (IsWorld())
        Wander();
    else
        Roam();
}

void AiMove::Wander() {
    if (isTutBattle) return;
    if (isStop) {
        timeIdle -= engine::Time::deltaTime();
        if (timeIdle <= 0 && MobManager::Instance) RunTo(MobManager::Instance->GetPointRandom());
    } else if (Near(kReachWorld)) {
        Halt(engine::Random::Range(20.0f, 40.0f));
    }
}

void AiMove::Roam() {
    if (isStop) {
        timeIdle -= engine::Time::deltaTime();
        if (timeIdle <= 0) ChooseGoal();
    } else if (Near(kReachMatching)) {
        Halt(engine::Random::Range(2.0f, 5.0f));
    }
    // This runs while the walker stands as well. With 0.3 s left in timeChangeDir on arrival, it
    // sets off again after 0.3 s although Halt gave it 2 to 5 s; a walker with isOther false
    // stands for its whole rest.
    if (isOther) {
        timeChangeDir -= engine::Time::deltaTime();
        if (timeChangeDir <= 0) ChooseGoal();
    }
}

void AiMove::ChooseGoal() {
    // Draws of 95 to 99 pass, five in a hundred. Such a walker keeps its goal until it gets there;
    // the others pick a new one after 0.5 to 1 s.
    const bool straight = engine::Random::Range(0, 100) > kStraightAbove;
    isOther = !straight;
    if (isOther) timeChangeDir = engine::Random::Range(0.5f, 1.0f);
    engine::NavMeshHit hit;
    // The random point lies inside a sphere, so it may be above or below the ground; sampling
    // looks for a walkable spot within 25 units of it.
    engine::NavMesh::SamplePosition(kRoamCentre + engine::Random::insideUnitSphere() * kRoamRadius, hit, kRoamRadius,
                                    MobManager::kWalkableArea);
    RunTo(hit.position);
}

// A goal off the mesh gives no path: the walker stands again on its next frame.
void AiMove::RunTo(const engine::Vector3& goal) {
    isStop = false;
    if (animator) animator->SetBool(kRun, true);
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(goal);
}

void AiMove::Halt(float idleSeconds) {
    if (animator) animator->SetBool(kRun, false);
    navMeshAgent->isStopped = true;
    isStop = true;
    timeIdle = idleSeconds;
}

// Measures the straight line to the destination, not the path left to walk. navMeshAgent isn't
// checked here: Update returns early without one, and the moving methods are reached only through
// it.
bool AiMove::Near(float reach) const {
    return engine::Vector3::Distance(transform()->position(), navMeshAgent->destination()) <= reach;
}

// ---- The challenge ----

void AiMove::ShowUiPk(bool isShow) { UiSwitch::SetActive(objPk, isShow); }

void AiMove::OnClickInfo() {
    const MobManager* mobs = MobManager::Instance.get();
    if (mobs && mobs->character && mobs->character->isOpenGacha) return;
    UiController* screens = GameManager::Screens();
    engine::GameObject* popup = screens ? screens->popupInfoPk.get() : nullptr;
    PopupInfoPk* info = popup ? popup->GetComponent<PopupInfoPk>() : nullptr;
    if (!info) return;
    info->SetInfo(this);
    popup->SetActive(true);
}

void AiMove::SendPk() {
    // A second call before the answer restarts the countdown and takes the current map as the one
    // to answer on.
    isAccept = true;
    timeAcceptPk = FirstChallengeDone() ? engine::Random::Range(0.5f, 1.0f) : kFirstAnswerSeconds;
    sentOn = LevelManager::Instance();
}

void AiMove::Accept() {
    // Cleared before any return, or Update would call Accept again on each following frame.
    isAccept = false;
    GameManager* manager = GameManager::Instance;
    PlayerDataManager* data = PlayerDataManager::Instance.get();
    if (!manager || !data || manager->IsLevelLoading() || !sentOn || sentOn.get() != LevelManager::Instance()) return;
    PlayerDataManager::Group group;
    // The first challenge skips the draw and is recorded as done here, so the next one is left to
    // chance.
    if (!FirstChallengeDone()) {
        if (MobManager::Instance) MobManager::Instance->DoneTutBattle();
        tutorial_step::Record(tutorial_step::kFirstChallenge);
    } else if (engine::Random::Range(0, 100) >= kAcceptBelow) {
        // Reached with a draw of 30 to 99, while 0 to 29 goes on to the fight. A refusal writes no
        // opponent data.
        if (UiController* screens = GameManager::Screens())
            screens->ShowNotifyPk(kNameColour + name + "</color> has declined your challenge letter.");
        PlaySound(SoundManager::GameSound::PkFail);
        return;
    }
    InitOpponent();
    manager->LoadLevelRacing();
}

void AiMove::InitOpponent() {
    GameManager* manager = GameManager::Instance;
    PlayerDataManager* data = PlayerDataManager::Instance.get();
    const DataMuscleUp* weights = Weights();
    const std::vector<float>* air = XAirValues();
    if (!manager || !data || !weights || !air || !manager->DataUpgrade) {
        engine::Debug::LogError("AiMove: no player data, weights or upgrade table for the opponent list");
        return;
    }
    PlayerDataManager::Group group;
    UiController* screens = GameManager::Screens();
    if (screens && screens->uiMatching) screens->uiMatching->SetNumber(2);
    data->SetDataOpponent("null");
    data->SetDataNumberAiBattle(1);
    // With r = 7 the player gets size level 7 below and the bot one of 0 to 6, so the bot's size
    // level stays under the player's.
    const int r = DrawWindow(data->GetDataUpgrade("MaxSizeBalloon"), manager->DataUpgrade->GetCountMaxSizeBalloon());

    // Emptied first, so the list holds no skins from an earlier fight; the bot's body skin is
    // looked up by its idSkin.
    manager->skins.clear();
    if (const DataTextureSkin* skins = data->DataTextureSkin.get())
        manager->skins.push_back({skins->GetSkin(idSkin), skins->GetSkinBalloonRandom(skins->GetIdSkinBalloon())});

    DataOpponent bot;
    bot.nameOpponent = name;
    bot.powerAir = Matching::ValueAt(*air, idAir);
    bot.powerSize = weights->GetItemWeight(indexItem).sizeBalloon;
    bot.powerSizeText = cp;
    bot.PetId = PetId;
    bot.WingId = WingId;
    bot.sizeMaxBalloon = Matching::GetSizeMaxBalloon(engine::Random::Range(0, r));

    const DataMuscleUp::ItemWeight& inUse = weights->GetItemWeight(data->GetDataIdItemUse());
    DataOpponent player;
    player.sizeMaxBalloon = Matching::GetSizeMaxBalloon(r);
    // The saved air level is shifted down by one: level 4 reads entry 3, and levels 0 and 1 both
    // read entry 0. powerSize multiplies this rounded value, so it has to be worked out after it.
    player.powerAir = Matching::GetRoundToIndex(Matching::ValueAt(*air, std::max(data->GetDataUpgrade("Air") - 1, 0)), 2);
    player.powerSize = Matching::GetRoundToIndex(inUse.sizeBalloon * player.powerAir, 2);
    player.powerSizeText = inUse.numberMuscleUp;
    player.PetId = data->GetIdItemGachaUse(TypeEquipment::Pet);
    player.WingId = data->GetIdItemGachaUse(TypeEquipment::Wing);
    // The bot comes first and the player last, with one separator between them; this replaces the
    // "null" text written above.
    data->SetDataOpponent(SaveData::GetToJsonDataOpponent(bot) + DataOpponent::kSeparator + SaveData::GetToJsonDataOpponent(player));

    if (screens && screens->UiMainLobby) UiSwitch::SetShown(screens->UiMainLobby->btnPush, true);
    if (engine::Joystick* stick = PlayerController::MovementJoystick()) stick->DisableJoystick();
}

}  // namespace game
