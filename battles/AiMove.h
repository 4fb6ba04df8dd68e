#pragma once
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "framework/GameTypes.h"
#include "gameplay/TypeMap.h"

namespace engine {
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class LevelManager;
class Pet;

// A bot walker. In the open world it runs between random points, carries a generated strength and
// answers the player's PK challenge; on the matching map it roams around the map's goal and the
// matching screen dresses it as a drawn bot.
class AiMove : public engine::Component {
public:
    static constexpr int kModels = 4;
    static constexpr float kReachWorld = 2.0f;     // units from its goal at which a world walker stops
    static constexpr float kReachMatching = 0.1f;  // and a matching-map walker
    static constexpr int kAcceptBelow = 30;        // of R(0, 100): three in ten accept
    static constexpr float kFirstAnswerSeconds = 0.2f;

    // Set with the scene.
    TypeMap typeMap = TypeMap::Matching;  // MapAll: the open world; any other: the matching map
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::array<engine::Ref<engine::Animator>, kModels> animRobBigs;
    std::array<engine::Ref<engine::SkinnedMeshRenderer>, kModels> skinnedMeshRenderers;
    std::array<engine::Ref<engine::Text>, kModels> txtNames;
    std::array<engine::Ref<engine::Text>, kModels> txtCps;
    engine::Ref<engine::GameObject> objPk;  // the floating PK button
    engine::Ref<engine::Transform> posItemWing;
    bool isNotMove = false;
    bool canHavePet = true;
    engine::Vector3 petOffset;

    // The current model's parts.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCp;
    engine::Ref<engine::GameObject> itemSkin;  // the worn wing

    bool isStop = true;
    float timeIdle = 0;
    bool isOther = false;
    float timeChangeDir = 0;
    bool isAccept = false;  // a challenge is pending
    float timeAcceptPk = 0;
    bool isTutBattle = false;  // the battle tutorial's walker: it stands
    std::string name;
    std::string cp;  // the CP, a decimal big-number text; kept in the open world only
    int idAir = 0;
    int indexItem = 0;
    int PetId = -1;
    engine::Ref<game::Pet> Pet;
    int WingId = -1;
    int idSkin = 0;
    int idModel = 0;       // the model shown
    float valueBlend = 0;  // and its blend value

    // A fresh identity: on the first frame in the open world; on the matching map at the first
    // activation, so that the matching screen's dressing right after it stays.
    void Init();
    void ShowUiPk(bool isShow);
    // The PK button's tap: the info popup for this walker, unless the figure is at a gacha stand.
    void OnClickInfo();
    // The player's challenge: answered after 0.5 to 1 s, or 0.2 s before the first was answered.
    void SendPk();
    // The answer: the first is always yes, later ones three in ten. A yes stores the one-bot
    // opponent list and loads the battle map. Dropped once the map it was sent on is left.
    void Accept();
    void InitOpponent();

    void SetName(const std::string& value);
    // In the open world it keeps `value`; on the matching map it shows it on the CP label.
    void SetCp(const std::string& value);
    // No texture draws a random body skin (its index in idSkin).
    void ChangeSkin(const engine::Texture& texture);
    // Wing for a wing; any other kind is the pet.
    void CreateItemSkin(TypeEquipment type, int id);
    void ChangePet(int id);
    // Shows model variant `model` only (with blend `value` on variant 1) and makes its parts current.
    void SetModel(int model, float value);
    const std::string& GetName() const { return name; }
    const std::string& GetCp() const { return cp; }
    bool IsWorld() const { return typeMap == TypeMap::MapAll; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Wander();
    void Roam();
    void RunTo(const engine::Vector3& goal);
    void Halt(float idleSeconds);
    void ChooseGoal();
    bool Near(float reach) const;
    void DrawStrength();

    engine::MaterialPropertyBlock skinBlock;
    engine::Ref<LevelManager> sentOn;  // the map the pending challenge was sent on
};

}  // namespace game
