#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/Action.h"

namespace game {

class BalloonRacingController;
class DataMuscleUp;
class Pet;
class PlayerDataManager;
class RagdollScripts;

// The body every lifting, pumping and racing figure shares: muscle and money as big-number
// texts, the lift interval and timers, the scale it grows toward, up to four model variants
// (each with its animator, mesh, face, hand anchors and wing anchor), the weights in its hands,
// its skin and face emoji, and the ids of its pet and wing.
class Human : public engine::Component {
public:
    static constexpr int kVariants = 4;  // the weight slots hold one entry per model variant
    static constexpr int kSkinWithFace = 15;

    // Virtual slots, in order.
    virtual void Init();
    virtual void ScaleLifting();
    virtual void SetSpeedPump();
    virtual void SetModel(int index, bool isLifting);

    // Accessors.
    void SetMuscle(std::string value) { _muscle = std::move(value); }
    const std::string& GetMuscle() const { return _muscle; }
    void SetMuscleUp(std::string value) { _numberMuscleUp = std::move(value); }
    const std::string& GetMuscleUp() const { return _numberMuscleUp; }
    const std::string& GetMoney() const { return _numberMoney; }
    void SetTimeClick(float value) { _timeClick = value; }
    float GetTimeClick() const { return _timeClick; }
    void SetTimeAutoClick(float value) { _timeAutoClickSetting = value; }
    float GetTimeAutoClick() const { return _timeAutoClickSetting; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& GetName() const { return _name; }
    void SetFt(float value) { _numberFt = value; }
    float GetFt() const { return _numberFt; }
    engine::Animator* GetAnimator() const { return animatorUse.get(); }
    int GetIdModel() const { return idModel; }
    float GetBlendValue() const { return blendShapeValue; }
    engine::GameObject* GetItemWing() const { return itemWing.get(); }

    // The money; the lobby refreshes its upgrade badge.
    void SetMoney(std::string newMoney);
    // Whether the figure's money covers `moneyBuy` (never with money "", only "0" with money "0").
    bool IsMoneyBuy(const std::string& moneyBuy) const;
    // The growth rule: r = (s³ + 2.5 × scaleUp)^(1/3) on all axes, s the current scale's x.
    engine::Vector3 GetScale(float scaleUp) const;
    // Raises the target to `scaleNew` when its x is larger; never shrinks it.
    void SetScaleTarget(const engine::Vector3& scaleNew);
    float GetScaleTarget() const { return scaleTarget.x; }
    // Puts weight `idItem` into the right hand of the shown variant (indexItem is left alone).
    void InitItemWeight(const DataMuscleUp& data, int idItem);
    void ChangeSpeedLifting(float value);
    void ChangeSpeedPump(float value, int index);
    // Applies a body skin; none draws a random one (and records its id).
    void ChangeSkin(const engine::Texture& skin);
    void ChangeEmoij();
    // The per-frame face step: the face shows only on the default skin; emoji every 10 s.
    void UpdateFace();
    // Shows a variant and, on variant 1, its blend value.
    void SetScaleMuscle(int indexRobBig, float valueBlend);
    // The gacha pet the figure wears, -1 for none; `isRandom` draws one of the catalogue.
    void ChangePet(int id, bool isRandom);
    // The gacha wing the figure wears at its wing anchor, -1 for none; `isRandom` draws one of the
    // catalogue.
    void ChangeItemWing(int id, bool isRandom);
    // The pet's follow speed (the race's).
    void SetPetFollow(float speed);

    // Figure state.
    std::string _muscle;
    std::string _numberMuscleUp;
    float _numberFt = 0.0f;
    std::string _name;
    std::string _numberMoney = "0";
    float _timeClickCooldown = 1.0f;
    float _timeClick = 1.0f;
    float _timeAutoClick = 1.0f;
    float _timeAutoClickSetting = 5.0f;
    bool isClick = false;
    engine::Vector3 scaleTarget = engine::Vector3::one();
    engine::Ref<BalloonRacingController> balloonRacing;
    std::shared_ptr<DataMuscleUp> data;
    engine::Ref<PlayerDataManager> playerData;

    // Model variants; the arrays are parallel, one entry per variant.
    std::vector<engine::Ref<engine::Animator>> animtorRobBigs;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRobBig;
    std::vector<engine::Ref<engine::MeshRenderer>> faceRenders;  // may be empty
    std::vector<engine::Ref<engine::Transform>> posItemWeightRights;
    std::vector<engine::Ref<engine::Transform>> posItemWeightLefts;
    std::vector<engine::Ref<engine::Transform>> posCreateWings;
    engine::Ref<engine::Animator> animatorUse;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    engine::Ref<engine::MeshRenderer> faceRender;
    engine::Ref<engine::Transform> posCreateWing;
    int indexRobBig = 0;
    int idModel = 0;
    float blendShapeValue = 0.0f;

    // Weights, face, skin and extras.
    int indexItem = 0;
    std::array<engine::Ref<engine::GameObject>, kVariants> itemWeights;
    std::array<engine::Ref<engine::GameObject>, kVariants> itemWeights2;
    std::vector<engine::Texture> faceEmoijs;
    float timeChangeEmoij = 5.0f;
    engine::Ref<engine::GameObject> itemWing;
    int idWing = 0;
    engine::Ref<game::Pet> Pet;
    int PetId = 0;
    bool canHavePet = true;
    engine::Vector3 petOffset;
    Action<Human*, game::Pet*> OnNewPetSpawned;
    int idSkinNoob = 0;
    engine::Ref<RagdollScripts> ragdollScripts;
    engine::Ref<engine::ParticleSystem> fxSmoke;
    bool isGymer = true;
    bool isPlayer = false;
    bool isDie = false;
    bool isMoveRacing = false;
    float scaleAiStart = 0.0f;
    float scaleAiMax = 0.0f;

protected:
    // `index` when every per-variant array the model step reads has it, else the slim body 0.
    int VariantIndex(int index) const;
    // The weight template `idItem` copied into `anchor`, kept at the mode controller's scale.
    engine::GameObject* CreateItemWeight(const DataMuscleUp& data, int idItem, engine::Transform* anchor);
    // The mode controller's map is the open world.
    bool OnMapAll() const;

private:
    engine::MaterialPropertyBlock skinBlock;  // made once, reused
    engine::MaterialPropertyBlock faceBlock;
    bool faceBlockMade = false;
};

}  // namespace game
