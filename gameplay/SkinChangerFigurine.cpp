/*
 * Swaps the cosmetics of a figure, with Change routing each kind to its own method. Awake finds
 * the head bone that hats and masks need, and Init binds the character that pets are spawned for.
 * Hat, mask and pet changes first take off what is worn, so an id that leads to nothing still
 * clears the old piece. Skins are painted through property blocks instead, and a negative skin id
 * falls back to skin 0.
 */
#include "gameplay/SkinChangerFigurine.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "framework/Logger.h"
#include "framework/SimplePool.h"
#include "gameplay/Character.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Pet.h"

namespace game {
namespace {

// Material slots on a body renderer; ChangeTexture turns to slot 0 when a renderer has too few.
constexpr int kBodyMaterial = 0;
constexpr int kNumberMaterial = 1;

// `id` when a list of `count` items holds it, else -1 (nothing worn).
int Worn(int id, std::size_t count) { return id >= 0 && static_cast<std::size_t>(id) < count ? id : -1; }

}  // namespace

void SkinChangerFigurine::Awake() {
    engine::Transform* body = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    engine::Transform* head = body ? body->Find(kHeadBone) : nullptr;
    // Overwrites both anchors, with null when the first child or the bone is missing; hat and mask
    // changes then only take off.
    hatTransform = maskTransform = head;
    if (!dataTextureSkin || dataTextureSkin->faceRenderer.empty()) return;
    engine::GameObject* face = engine::Object::Instantiate(engine::Resources::Load(dataTextureSkin->faceRenderer), head);
    faceRenderer = face;
    // With no head bone the face was created without a parent, so it is hidden rather than left
    // standing loose in the scene.
    if (face && !face->transform()->parent()) face->SetActive(false);
}

void SkinChangerFigurine::Init() { Init(gameObject()->GetComponent<game::Character>()); }

void SkinChangerFigurine::Init(game::Character* figure) { character = figure; }

void SkinChangerFigurine::Change(TypeEquipment typeEquipment, int id) {
    switch (typeEquipment) {
        case TypeEquipment::Mask: ChangeMask(id); return;
        case TypeEquipment::Hat: ChangeHat(id); return;
        case TypeEquipment::Skin: ChangeSkin(id); return;
        // Virtual, so a subclass can place the pet its own way after the spawn.
        case TypeEquipment::Pet: ChangePet(id); return;
        case TypeEquipment::Item: ChangeItem(id); return;
        default: engine::Debug::LogError("ArgumentOutOfRangeException: typeEquipment"); return;
    }
}

void SkinChangerFigurine::ChangeMask(int id) {
    SimplePool::Despawn(mask.get());
    mask = nullptr;
    engine::Transform* head = maskTransform.get();
    if (!dataTextureSkin || !head) return;
    id = Worn(id, dataTextureSkin->masks.size());
    if (id < 0) return;
    engine::GameObject* worn =
        SimplePool::Spawn(engine::Resources::Load(dataTextureSkin->masks[static_cast<std::size_t>(id)]), false);
    if (!worn) return;
    // Attached before it is activated, so the mask is already on the head when it shows.
    worn->transform()->SetParent(head, false);
    worn->SetActive(true);
    mask = worn;
}

// Hats are not spawned: they already hang under the head bone and are switched on and off. The id
// is used as the child index, so the children must stand in the order of the hat ids.
void SkinChangerFigurine::ChangeHat(int id) {
    if (engine::GameObject* worn = hat.get()) worn->SetActive(false);
    hat = nullptr;
    engine::Transform* head = hatTransform.get();
    if (!dataTextureSkin || !head) return;
    // The id must fit both the table and the children: with 12 hats listed but 8 children, id 9
    // gives -1 and no hat.
    TypeHat = Worn(id, std::min<std::size_t>(dataTextureSkin->Hats.size(), static_cast<std::size_t>(head->childCount())));
    if (TypeHat < 0) return;
    hat = head->GetChild(TypeHat)->gameObject();
    hat->SetActive(true);
}

void SkinChangerFigurine::ChangeSkin(int id) {
    if (id < 0) id = 0;
    TypeSkin = id;
    if (!dataTextureSkin) return;
    engine::Renderer* first = renderers.empty() ? nullptr : renderers.front().get();
    // The number goes on the first renderer only, and before the body skin: if that renderer has a
    // single material, both land in slot 0 and the skin painted last stays.
    if (!dataTextureSkin->numberTextures.empty()) ChangeTexture(first, dataTextureSkin->numberTextures.front(), kNumberMaterial);
    Number = 0;
    if (static_cast<std::size_t>(id) >= dataTextureSkin->skinTextures.size()) return;
    for (const auto& renderer : renderers)
        ChangeTexture(renderer.get(), dataTextureSkin->skinTextures[static_cast<std::size_t>(id)], kBodyMaterial);
}

void SkinChangerFigurine::ChangeTexture(engine::Renderer* renderer, const engine::Texture& texture, int materialId) {
    if (!renderer) return;
    if (materialId >= static_cast<int>(renderer->materials.size())) {
        Logger::Log("Material Id is out of range, using material index 0");
        materialId = 0;
    }
    // The block is shared, so it is first loaded with this renderer's own values; otherwise
    // properties left from the previous renderer would be written here too.
    renderer->GetPropertyBlock(block, materialId);
    block.SetTexture("_BaseMap", texture);
    renderer->SetPropertyBlock(block, materialId);
}

void SkinChangerFigurine::ChangePet(int id) {
    if (Pet* current = pet.get()) SimplePool::Despawn(current->gameObject());
    pet = nullptr;
    if (!canHavePet) return;
    // The size is cast to int so that -1 compares as less and passes on to be stored as "no pet".
    // With 5 pets, id 4 passes and id 5 is refused.
    if (!dataTextureSkin || id >= static_cast<int>(dataTextureSkin->pets.size())) {
        PetId = -1;
        return;
    }
    PetId = id;
    if (id == -1) return;
    engine::Transform* figure = character ? character->transform() : transform();
    pet = Pet::Spawn(figure, petOffset, petMaxDistance, id);
    if (!pet) {
        PetId = -1;  // the gacha catalogue has no such pet
        return;
    }
    // Raised only after a successful spawn, so listeners are not told when a pet is merely taken
    // off.
    OnNewPetSpawned.Invoke(this, pet.get());
}

// Items change nothing on this figure; the empty body keeps Change from logging an error for that
// kind.
void SkinChangerFigurine::ChangeItem(int /*id*/) {}

}  // namespace game
