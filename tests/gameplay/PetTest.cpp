// The pet on its own (follow speed, roaming, size, collisions) and the preview dresser (skin,
// hat, mask, the kinds it rejects, the preview pet's actions).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/ContentData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Pet.h"
#include "gameplay/ShopSkinChangerSample.h"
#include "tests/support/GameFixture.h"

namespace game::pet_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// This searches the whole log for a piece of text, so clear the log before the action under test,
// or an older entry could satisfy it.
bool Logged(std::string_view part) {
    for (const auto& entry : engine::Debug::Entries())
        if (entry.message.find(part) != std::string::npos) return true;
    return false;
}

// Height is left out, so a pet standing higher or lower than its owner does not count as farther
// away.
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A pet following an owner figure, both on the open ground, from the cosmetic templates.
class PetTest : public gametest::GameTest {
protected:
    PetTest() {
        RegisterContent();
        owner = GameObject::Create("Owner")->transform();
        pet = engine::Object::Instantiate(engine::Resources::Load("Pets/Pet00"))->GetComponent<Pet>();
        // The owner and offset are set by hand because the pet is instantiated directly and not
        // through Pet::Spawn.
        pet->owner = owner;
        pet->ownerOffset = {1, 0, 0};
    }

    // The pet resting where it is, its target at the owner: only its speed and size are worked out.
    void Hold(const Vector3& at) {
        pet->transform()->SetPosition(at);
        pet->target = owner->position();
        // A next move time this far off keeps the pet from picking a roaming target during a test,
        // which would replace the one set above.
        pet->nextMoveTime = 1e6f;
    }

    engine::Transform* owner = nullptr;
    Pet* pet = nullptr;
};

struct FollowCase {
    float ownerScale;
    float distance;
    float speed;
};

class FollowSpeedTest : public PetTest, public testing::WithParamInterface<FollowCase> {};

// The order matters. The scale is set first and given 1.1 s to reach the once-a-second rescale;
// the pet is then placed again, as it may have moved meanwhile, and a single frame computes the
// speed from the exact distance.
TEST_P(FollowSpeedTest, GrowsWithTheSquaredDistanceUpToTheOwnersScaledCap) {
    owner->SetLocalScale(Vector3::one() * GetParam().ownerScale);
    Hold({0, 0, 0});
    Seconds(1.1);  // the distances and speeds follow the owner's size once a second
    Hold({GetParam().distance, 0, 0});
    Frames(1);
    EXPECT_NEAR(pet->speedScale, GetParam().speed, 1e-3f);
}

// The values fit 2 + 0.2 × distance²: 5 gives 2 + 5 = 7 and 9 gives 2 + 16.2 = 18.2. The cap is 20
// times the owner's scale, so at scale 2 a distance of 10 keeps its 22, while 20 would give 82 and
// is held at 40.
INSTANTIATE_TEST_SUITE_P(Distances, FollowSpeedTest,
                         testing::Values(FollowCase{1, 0, 2}, FollowCase{1, 5, 7}, FollowCase{1, 9, 18.2f},
                                         FollowCase{1, 10, 20},  // 22 capped at 20 × 1
                                         FollowCase{2, 10, 22}, FollowCase{2, 20, 40}));

TEST_F(PetTest, RoamsBesideItsOwnerWithinTheScaledDistanceAndCatchesUpWhenLeftBehind) {
    owner->SetLocalScale(Vector3::one() * 1.5f);
    Seconds(1.1);
    const float roam = pet->maxDistanceFromOwner * 1.5f;
    ASSERT_FLOAT_EQ(pet->maxDistanceScale, roam);
    Vector3 last = pet->target;
    int targets = 0;
    // Opposite extremes, so the first target measured replaces both.
    float nearest = 1e9f, farthest = 0;
    // One minute of frames, watched one by one so that no change of target is missed.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frames(1);
        if (pet->target == last) continue;
        last = pet->target;
        if (pet->target == pet->transform()->position()) continue;  // a wall ended the walk
        ++targets;
        // The ring is centred on the owner's position plus the offset, not on the owner itself.
        const float from = Flat(pet->target, owner->position() + pet->ownerOffset);
        nearest = std::min(nearest, from);
        farthest = std::max(farthest, from);
    }
    // This count gives the next checks their meaning: with no targets, nearest would still be 1e9
    // and farthest 0, and both limits would hold with nothing measured.
    EXPECT_GT(targets, 10);
    EXPECT_GE(nearest, Pet::kMinRoam - 1e-3f);
    EXPECT_LE(farthest, roam + 1e-3f);
    EXPECT_GT(farthest - nearest, 1.0f) << "targets spread over the ring";

    owner->SetPosition({60, 0, 0});
    Seconds(8);
    // The extra 1.5 leaves room for the one-unit offset of the ring's centre and a little more.
    EXPECT_LT(Flat(pet->transform()->position(), owner->position()), roam + 1.5f) << "it ran after its owner";
}

TEST_F(PetTest, KeepsItsOwnersSizeEveryFrameAndRescalesItsDistancesOnceASecond) {
    Hold({2, 0, 0});
    // This passes the first rescale while the owner still has size 1, leaving most of a second
    // before the next.
    Seconds(1.1);
    owner->SetLocalScale(Vector3::one() * 2);
    // In one frame the body already follows the new size, while the distances keep their old
    // values.
    Frames(1);
    EXPECT_FLOAT_EQ(pet->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(pet->maxDistanceScale, pet->maxDistanceFromOwner) << "not before its second";
    // A full second is sure to contain the next rescale, which doubles the distance and the speed
    // cap together.
    Seconds(1);
    EXPECT_FLOAT_EQ(pet->size, 2);
    EXPECT_FLOAT_EQ(pet->maxDistanceScale, pet->maxDistanceFromOwner * 2);
    EXPECT_FLOAT_EQ(pet->speedScaleFollowMax, pet->speedFollowMax * 2);
}

TEST_F(PetTest, AWallEndsItsWalkButAnotherPetIsPassedBy) {
    pet->transform()->SetPosition({0, 0, 0});
    pet->target = {4, 0, 0};
    GameObject* other = GameObject::Create("OtherPet");
    other->tag = "Pet";
    engine::ControllerColliderHit hit;
    hit.collider = other->AddComponent<engine::BoxCollider>();
    // The contact is at height 0.5, where a wall would count, so the "Pet" tag alone has to
    // explain why the target stays.
    hit.point = {0.3f, 0.5f, 0};
    pet->OnControllerColliderHit(hit);
    EXPECT_EQ(pet->target, Vector3(4, 0, 0));

    hit.collider = GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    hit.point = {0.3f, -0.1f, 0};
    pet->OnControllerColliderHit(hit);
    EXPECT_EQ(pet->target, Vector3(4, 0, 0)) << "the ground under it";
    // Contact height separates floor from wall. The pet stands at height 0: a point at -0.1 is
    // below it and ignored, while one at exactly 0 already counts as a wall.
    hit.point = {0.3f, 0.0f, 0};
    pet->OnControllerColliderHit(hit);
    // A walk is ended by making the pet's own position its target, which is also the sign the
    // roaming test looks for.
    EXPECT_EQ(pet->target, pet->transform()->position());
}

// Raising the speed alone would not be enough, since the follow cap of 20 at normal size would cut
// 710 down.
TEST_F(PetTest, TheRaceSetsTheFollowSpeedAndItsCapTogether) {
    pet->SetSpeedFollow(710);
    EXPECT_FLOAT_EQ(pet->speedFollow, 710);
    EXPECT_FLOAT_EQ(pet->speedFollowMax, 710);
}

TEST_F(PetTest, AnIdOutsideTheCatalogueSpawnsNothing) {
    engine::Debug::Clear();
    EXPECT_EQ(Pet::Spawn(owner, {}, 1, 99), nullptr);
    EXPECT_TRUE(Logged("No pet 99"));
}

// The shop's preview figure, dressed from the content's skin table.
class DresserTest : public gametest::GameTest {
protected:
    DresserTest() {
        RegisterContent();
        skins = ContentData::Load<DataTextureSkin>("skins.json");
        GameObject* figure = GameObject::Create("Preview");
        GameObject* body = GameObject::Create("Body", figure->transform());
        mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
        // Two material slots: the tests read the skin texture from slot 0 and the number texture
        // from slot 1.
        mesh->materials.resize(2);
        engine::Transform* bone = body->transform();
        // Each bone becomes the parent of the next, so the loop builds one chain and leaves bone
        // at "head".
        for (const char* name : {"Armature", "body_d", "body_u", "neck", "head"}) bone = GameObject::Create(name, bone)->transform();
        // The hats hang under the head, switched off and named as in the table, so wearing one can
        // be checked by name and active state.
        for (const std::string& hat : skins->Hats) GameObject::Create(hat, bone)->SetActive(false);
        head = bone;
        dresser = figure->AddComponent<ShopSkinChangerSample>();
        dresser->dataTextureSkin = skins;
        dresser->renderers.emplace_back(mesh);
        dresser->transPets = GameObject::Create("transPets", figure->transform())->transform();
        figure->SetActive(false);
        figure->SetActive(true);  // awoken with its fields set
    }

    std::shared_ptr<DataTextureSkin> skins;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    engine::Transform* head = nullptr;
    ShopSkinChangerSample* dresser = nullptr;
};

TEST_F(DresserTest, SkinMinusOneShowsSkinZeroAndHatsAndMasksComeOffWithMinusOne) {
    // The head is reached through the bone chain; without it the hat and mask checks would say
    // nothing.
    ASSERT_EQ(dresser->hatTransform.get(), head);
    dresser->Change(TypeEquipment::Skin, -1);
    EXPECT_EQ(dresser->TypeSkin, 0);
    EXPECT_EQ(mesh->GetShownTexture("_BaseMap", 0), skins->skinTextures[0]);
    EXPECT_EQ(mesh->GetShownTexture("_BaseMap", 1), skins->numberTextures[0]);
    EXPECT_EQ(dresser->Number, 0);

    dresser->Change(TypeEquipment::Hat, 3);
    ASSERT_NE(dresser->hat.get(), nullptr);
    EXPECT_EQ(dresser->hat->name, skins->Hats[3]);
    EXPECT_TRUE(dresser->hat->activeSelf());
    // The pointer is kept because taking the hat off clears dresser->hat. Reading it afterwards
    // shows that the hat object is hidden and not destroyed.
    engine::GameObject* worn = dresser->hat.get();
    dresser->Change(TypeEquipment::Hat, -1);
    EXPECT_EQ(dresser->hat.get(), nullptr);
    EXPECT_FALSE(worn->activeSelf());

    dresser->Change(TypeEquipment::Mask, 2);
    ASSERT_NE(dresser->mask.get(), nullptr);
    EXPECT_EQ(dresser->mask->transform()->parent(), head);
    dresser->Change(TypeEquipment::Mask, static_cast<int>(skins->masks.size()));  // past the list: none
    EXPECT_EQ(dresser->mask.get(), nullptr);
}

TEST_F(DresserTest, AWingOrABalloonSkinIsRejectedAndChangesNothing) {
    // Skin 4 and hat 1 differ from the 2 passed below, so a rejected kind that was applied anyway
    // would show.
    dresser->Change(TypeEquipment::Skin, 4);
    dresser->Change(TypeEquipment::Hat, 1);
    for (TypeEquipment kind : {TypeEquipment::Wing, TypeEquipment::SkinBalloon}) {
        // Cleared for each kind, so the second cannot pass on the first one's log entry.
        engine::Debug::Clear();
        dresser->Change(kind, 2);
        EXPECT_TRUE(Logged("typeEquipment")) << TypeEquipmentName(kind);
        EXPECT_EQ(dresser->TypeSkin, 4);
        EXPECT_EQ(mesh->GetShownTexture("_BaseMap", 0), skins->skinTextures[4]);
        EXPECT_EQ(dresser->hat->name, skins->Hats[1]);
    }
}

TEST_F(DresserTest, ThePreviewPetStandsOnItsPlinthAndActsEveryFiveSecondsFromTenSeconds) {
    Pet* shown = engine::Object::Instantiate(engine::Resources::Load("Pets/Pet01"))->GetComponent<Pet>();
    dresser->pet = shown;
    shown->CanMove = false;
    dresser->gameObject()->SetActive(false);
    dresser->gameObject()->SetActive(true);  // the preview is shown again: its clock starts afresh
    Frames(1);
    const auto acting = [&] { return shown->animator->GetCurrentStateName(0) == "Action"; };
    // Measured from the restart, the checks fall at about 9.8, 10.1, 12.1 and 15.1 s: before the
    // first action, during it, after it has ended, and during the second.
    Seconds(9.8);
    EXPECT_FALSE(acting());
    Seconds(0.3);
    EXPECT_TRUE(acting());
    Seconds(2);
    EXPECT_FALSE(acting());
    Seconds(3.0);
    EXPECT_TRUE(acting()) << "5 s after the first";
    EXPECT_EQ(shown->transform()->position(), Vector3::zero()) << "it never walks";
}

}  // namespace
}  // namespace game::pet_test
