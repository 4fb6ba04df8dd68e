#pragma once
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "framework/GameTypes.h"

namespace engine {
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class Pet;

// The player's walking figure on the matching map. It walks with the joystick "Movement"; standing
// half a second in the gym gate ("BoxGate") loads the gym, in the battle gate ("BoxGate2") a new
// matching. The matching screen and the collection screen dress it.
class CharacterMove : public engine::Component {
public:
    static constexpr int kModels = 4;
    static constexpr int kBlendModel = 1;  // the variant whose blend shape 0 takes the blend value
    static constexpr float kGateSeconds = 0.5f;

    // Set with the scene.
    engine::Ref<engine::CharacterController> controller;
    float speed = 5.0f;
    float turnSmoothTime = 0.1f;
    std::array<engine::Ref<engine::Animator>, kModels> animRobBigs;
    std::array<engine::Ref<engine::SkinnedMeshRenderer>, kModels> skinnedMeshRobs;
    std::array<engine::Ref<engine::Text>, kModels> txtNames;
    std::array<engine::Ref<engine::Text>, kModels> txtCps;
    std::array<engine::Ref<engine::Transform>, kModels> posItemWings;
    bool canHavePet = true;
    engine::Vector3 petOffset;
    // The model and blend value the player's matching card takes; set with the scene, never by code.
    int idModel = 0;
    float blendValue = 0;

    // The current model's parts.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCp;
    engine::Ref<engine::Transform> posItemWing;
    engine::Ref<engine::GameObject> itemSkin;  // the worn wing
    int PetId = -1;
    engine::Ref<game::Pet> Pet;
    int WingId = -1;

    float turnSmooth = 0;  // the turn's running velocity
    // A gate is being entered: the seconds left and which one.
    float timerLoadScene = 0;
    bool isLoadSceneLifting = false;
    bool isLoadSceneBattle = false;

    // Shows variant `model` only (with `value` on the blend variant) and makes its parts current,
    // without storing either; its labels take the current texts.
    void SetModel(int model, float value);
    // No texture is the equipped skin (nothing when none is equipped).
    void ChangeSkin(const engine::Texture& texture);
    void SetCp(const std::string& cp);
    void SetName(const std::string& name);
    // Wing for a wing; any other kind is the pet. Id -1 takes the worn one off.
    void CreateItemSkin(TypeEquipment type, int id);
    void ChangePet(int id);
    int GetIdModel() const { return idModel; }
    float GetValueBlend() const { return blendValue; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Walk();
    void UpdateGates();
    void EnterGym();
    void StartGate(bool isLifting);

    engine::MaterialPropertyBlock skinBlock;
};

}  // namespace game
