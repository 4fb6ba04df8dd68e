#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "framework/Action.h"
#include "gameplay/SkinChanger.h"

namespace game {

class Character;
class DataTextureSkin;
class Pet;

// The dresser of a figure built from the skin table: body skin, hat (a child of the head bone),
// mask (a pooled object on the head bone) and pet.
class SkinChangerFigurine : public SkinChanger {
public:
    static constexpr const char* kHeadBone = "Armature/body_d/body_u/neck/head";  // under the figure's first child

    bool canHavePet = true;
    std::shared_ptr<DataTextureSkin> dataTextureSkin;
    std::vector<engine::Ref<engine::Renderer>> renderers;  // the body's
    engine::Vector3 petOffset;
    float petMaxDistance = 5.0f;
    engine::Ref<engine::Transform> maskTransform;
    engine::Ref<engine::Transform> hatTransform;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> faceRenderer;
    engine::Ref<Pet> pet;
    engine::Ref<game::Character> character;
    Action<SkinChangerFigurine*, Pet*> OnNewPetSpawned;
    int TypeSkin = 0;
    int TypeHat = -1;
    int Number = -1;
    int PetId = -1;

    void Awake() override;
    // Binds the figure of this object.
    void Init() override;
    void Change(TypeEquipment typeEquipment, int id) override;

    virtual void Init(game::Character* figure);
    virtual void ChangeSkin(int id);
    virtual void ChangeTexture(engine::Renderer* renderer, const engine::Texture& texture, int materialId);
    virtual void ChangeHat(int id);
    virtual void ChangePet(int id);
    virtual void ChangeItem(int id);
    void ChangeMask(int id);

private:
    engine::MaterialPropertyBlock block;  // shared by every texture change
};

}  // namespace game
