// The figure base on its own: the growth rule, raising the target, affordability, model
// variants, skin and face.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Human.h"
#include "gameplay/RagdollScripts.h"
#include "gameplay/HeightText.h"
#include "gameplay/Player.h"

namespace game::human_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A bare figure with `variants` bodies, each an animator object with a mesh and a face.
class HumanTest : public testing::Test {
protected:
    // Logging is switched on and emptied through static calls, so entries written by an earlier
    // test in the same process do not carry into this one.
    HumanTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
    }

    // Index i means the same body in all three lists: animator i, mesh i and face i belong to one
    // "RobBig" object. SetModel and the skin and face tests rely on that match, so a new list has
    // to be filled in this loop too. The face sits on a child object, which lets it be hidden
    // while its body stays visible.
    Human* Figure(int variants) {
        auto* human = GameObject::Create("Figure")->AddComponent<Human>();
        for (int i = 0; i < variants; ++i) {
            GameObject* body = GameObject::Create("RobBig" + std::to_string(i), human->transform());
            human->animtorRobBigs.emplace_back(body->AddComponent<engine::Animator>());
            human->skinnedMeshRobBig.emplace_back(body->AddComponent<engine::SkinnedMeshRenderer>());
            human->faceRenders.emplace_back(GameObject::Create("Face", body->transform())->AddComponent<engine::MeshRenderer>());
        }
        return human;
    }

    // As a member it is built before the constructor's body runs and destroyed after the test, so
    // it outlives each use of the figure in a test.
    engine::Runtime runtime;
};

struct GrowthCase {
    float scale;
    float scaleUp;
    float expected;
};

class GrowthRuleTest : public HumanTest, public testing::WithParamInterface<GrowthCase> {};

// The rule adds to the cube of the scale and takes the cube root again: new = cbrt(scale³ + 2.5 ×
// scaleUp). From 1.0 with 0.02 that is cbrt(1.05) = 1.0164. The y and z checks are exact because
// one result has to fill all three axes.
TEST_P(GrowthRuleTest, GrowsTheVolumeByTwoAndAHalfTimesTheScaleUp) {
    Human* human = Figure(1);
    human->transform()->SetLocalScale(Vector3::one() * GetParam().scale);
    const Vector3 grown = human->GetScale(GetParam().scaleUp);
    EXPECT_NEAR(grown.x, GetParam().expected, 1e-4f);
    EXPECT_EQ(grown.x, grown.y);
    EXPECT_EQ(grown.x, grown.z);
}

// Worked through: 8 + 1 = 9 gives 2.0801, 1.728 + 1.5 = 3.228 gives 1.4779, and a scaleUp of 0
// gives the starting scale back.
INSTANTIATE_TEST_SUITE_P(Examples, GrowthRuleTest,
                         testing::Values(GrowthCase{1.0f, 0.02f, 1.0164f}, GrowthCase{2.0f, 0.4f, 2.0801f},
                                         GrowthCase{1.2f, 0.6f, 1.4779f}, GrowthCase{3.0f, 0.0f, 3.0f}));

TEST_F(HumanTest, TheGrowthRuleWorksInSinglePrecision) {
    Human* human = Figure(1);
    human->transform()->SetLocalScale(Vector3::one() * 1.1f);
    const float s = 1.1f;
    // Each operand is a float, so the float overload of pow runs, and the comparison has no
    // tolerance. Doing the sum in double, or changing the exponent's last digit, could alter the
    // final bits and fail here although the value still looks like 1.3115.
    EXPECT_EQ(human->GetScale(0.37f).x, std::pow(s * s * s + 2.5f * 0.37f, 0.33333334f));
}

TEST_F(HumanTest, TheTargetIsOnlyEverRaised) {
    Human* human = Figure(1);
    human->scaleTarget = Vector3::one() * 2.0f;
    human->SetScaleTarget(Vector3::one() * 1.5f);
    // Only x decides: it equals the present 2.0, so the larger y and z are dropped along with it.
    human->SetScaleTarget({2.0f, 9.0f, 9.0f});
    EXPECT_EQ(human->scaleTarget, Vector3::one() * 2.0f) << "an x that is not larger changes nothing";
    human->SetScaleTarget(Vector3::one() * 2.5f);
    EXPECT_FLOAT_EQ(human->GetScaleTarget(), 2.5f);
}

TEST_F(HumanTest, AffordabilityNeedsMoneyAtLeastThePrice) {
    Human* human = Figure(1);
    struct Case {
        const char* money;
        const char* price;
        bool canPay;
    };
    // Amounts compare as numbers, not as text: "1000" pays 999 although it sorts before it, and
    // "99" does not pay 100 although it sorts after it. Equal amounts pay. Empty or unreadable
    // money cannot pay even a price of 0, and "12a" is not read as 12, which would cover the 5.
    for (const Case c : {Case{"", "0", false}, Case{"", "5", false}, Case{"0", "0", true}, Case{"0", "5", false},
                         Case{"100", "100", true}, Case{"99", "100", false}, Case{"1000", "999", true},
                         Case{"é中💪", "0", false}, Case{"12a", "5", false}}) {
        human->SetMoney(c.money);
        EXPECT_EQ(human->IsMoneyBuy(c.price), c.canPay) << "money '" << c.money << "', price " << c.price;
    }
}

TEST_F(HumanTest, AModelShowsOneBodyAndAnUnknownOneFallsBackToTheSlimBody) {
    Human* human = Figure(3);
    human->SetModel(2, false);
    EXPECT_EQ(human->indexRobBig, 2);
    EXPECT_EQ(human->GetIdModel(), 2);
    // The index, the animator and the current mesh have to move together; if one lagged behind,
    // later calls would act on a hidden body.
    EXPECT_EQ(human->GetAnimator(), human->animtorRobBigs[2].get());
    EXPECT_EQ(human->skinnedMesh.get(), human->skinnedMeshRobBig[2].get());
    EXPECT_FALSE(human->animtorRobBigs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(human->animtorRobBigs[2]->gameObject()->activeSelf());

    // Valid indices are 0 to 2, so 3 is the first one out of range. It selects body 0 instead of
    // keeping body 2 from the call above.
    human->SetModel(3, false);  // the figure has three bodies
    EXPECT_EQ(human->indexRobBig, 0);
    EXPECT_TRUE(human->animtorRobBigs[0]->gameObject()->activeSelf());
}

TEST_F(HumanTest, TheBlendValueChangesOnlyOnTheSecondBody) {
    Human* human = Figure(2);
    // One named shape gives the mesh a slot 0, which the weight check below reads.
    human->skinnedMeshRobBig[1]->blendShapeNames = {"Bulk"};
    // SetModel is not called in this test, so the index passed in decides: 0 leaves the value at
    // 0, while 1 stores 40 both in the figure and in that mesh's first shape.
    human->SetScaleMuscle(0, 40.0f);
    EXPECT_EQ(human->GetBlendValue(), 0.0f);
    human->SetScaleMuscle(1, 40.0f);
    EXPECT_EQ(human->GetBlendValue(), 40.0f);
    EXPECT_EQ(human->skinnedMeshRobBig[1]->GetBlendShapeWeight(0), 40.0f);
}

TEST_F(HumanTest, ASkinIsAnOverrideOfTheShownBodysBaseMap) {
    Human* human = Figure(2);
    human->skinnedMeshRobBig[0]->materials.emplace_back().SetTexture("_BaseMap", {"material_skin"});
    // The body has to be chosen before ChangeSkin, which writes its override to the body being
    // shown.
    human->SetModel(0, false);
    human->ChangeSkin({"skin_07"});
    EXPECT_EQ(human->skinnedMeshRobBig[0]->GetShownTexture("_BaseMap").name, "skin_07");
    EXPECT_EQ(human->skinnedMeshRobBig[0]->materials[0].GetTexture("_BaseMap").name, "material_skin")
        << "the material itself is shared and stays";
    EXPECT_FALSE(human->skinnedMeshRobBig[1]->HasPropertyBlock()) << "callers re-apply the skin after a change of body";
}

TEST_F(HumanTest, TheFaceShowsOnlyOnTheDefaultSkinAndItsEmojiChangesAfterFiveSeconds) {
    Human* human = Figure(1);
    human->SetModel(0, false);
    // With a single emoji in the list, the next face can only be "emoji_a".
    human->faceEmoijs = {{"emoji_a"}};
    engine::MeshRenderer* face = human->faceRenders[0].get();
    for (int skin : {0, 14, 16}) {
        human->idSkinNoob = skin;
        human->UpdateFace();
        EXPECT_FALSE(face->gameObject()->activeSelf()) << "skin " << skin;
    }
    human->idSkinNoob = Human::kSkinWithFace;
    human->UpdateFace();
    EXPECT_TRUE(face->gameObject()->activeSelf());
    // Until the first change there is no override, so the face shows its material's own texture.
    EXPECT_FALSE(face->HasPropertyBlock());
    // Zeroing the timer makes the change due at the next UpdateFace, without running any frames.
    human->timeChangeEmoij = 0.0f;
    human->UpdateFace();
    EXPECT_EQ(face->GetShownTexture("_BaseMap").name, "emoji_a");
    EXPECT_FLOAT_EQ(human->timeChangeEmoij, 10.0f);
}

TEST_F(HumanTest, TheRagdollFallsUnderPhysicsAndReturnsToTheAnimation) {
    GameObject* figure = GameObject::Create("Figure");
    GameObject* arm = GameObject::Create("Arm", figure->transform());
    auto* collider = arm->AddComponent<engine::BoxCollider>();
    auto* body = arm->AddComponent<engine::Rigidbody>();
    // The arm is switched off before the search, so a search limited to active objects would
    // return nothing.
    arm->SetActive(false);
    auto* ragdoll = figure->AddComponent<RagdollScripts>();
    ragdoll->FindRagdoll();
    ASSERT_EQ(ragdoll->colliders.size(), 1u) << "inactive parts are found too";
    // After FindRagdoll the parts are at rest: a trigger collider pushes nothing and a kinematic
    // body ignores gravity. OnRagdoll has to flip both, since a falling body with a trigger
    // collider would drop through the floor.
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_TRUE(body->isKinematic);
    ragdoll->OnRagdoll();
    EXPECT_FALSE(collider->isTrigger);
    EXPECT_FALSE(body->isKinematic);
}

struct FtCase {
    float ft;
    const char* text;
};

class FormatFtTest : public testing::TestWithParam<FtCase> {};

TEST_P(FormatFtTest, TwoDecimalsAndNoForcedIntegerDigit) { EXPECT_EQ(HeightText::FormatFt(GetParam().ft), GetParam().text); }

// A value below 1 loses its leading zero (".50", ".00"), rounding may carry into a new digit
// (99.999 becomes "100.00"), thousands get no separator and a minus sign is kept.
INSTANTIATE_TEST_SUITE_P(Heights, FormatFtTest,
                         testing::Values(FtCase{5.53f, "5.53"}, FtCase{0.5f, ".50"}, FtCase{5.38f, "5.38"},
                                         FtCase{12.0f, "12.00"}, FtCase{5.385f, "5.39"}, FtCase{99.999f, "100.00"},
                                         FtCase{0.004f, ".00"}, FtCase{1234.5f, "1234.50"}, FtCase{-2.25f, "-2.25"}));

}  // namespace
}  // namespace game::human_test
