// The matching map's walking figure: walking with the stick, the two gates that load a scene once
// the figure has stood in them for half a second, the guides that hold them back, and dressing.
#include <gtest/gtest.h>

#include "battles/CharacterMove.h"
#include "battles/MobManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "screens/TutorialStep.h"
#include "tests/battles/BattleFixture.h"

namespace game::battles_test {
namespace {
using engine::Vector3;

const Vector3 kOpen{-6, 0, -6};  // clear of both gates and the walkers' triggers

class MatchingFigureTest : public BattleTest {
protected:
    // Each test starts with the matching map loaded and one frame played, so the helpers can count
    // on a controller and its figure being there.
    void SetUp() override {
        Boot();
        SwitchTo(&GameManager::LoadLevelMatching, TypeMap::Matching);
        Frames(1);
    }
    // The destructor also runs when an ASSERT ends a test early, so the stick is let go even if
    // the body never gets to its own release.
    ~MatchingFigureTest() override { engine::Joystick::ReleaseInjectedInput(); }

    static CharacterMove& Figure() { return *Controller()->characterMove; }
    static Vector3 Gate(const char* tag) { return engine::GameObject::FindWithTag(tag)->transform()->position(); }
    // Takes only x and z from the target and puts the figure at height 0. Two frames then pass, so
    // the gate flags can be read right after the call.
    void StandAt(const Vector3& at) {
        Figure().transform()->SetPosition({at.x, 0, at.z});
        Frames(2);
    }
    // The matching map's scenes know no bot manager; a guide test brings one.
    static MobManager& Guides() {
        if (!MobManager::Instance) engine::GameObject::Create("MobManager")->AddComponent<MobManager>();
        return *MobManager::Instance;
    }
    // Asks for the end of loading as well as the map type. From matching to matching the type is
    // the same before and after, so a caller must first see the old scene go, as with
    // FramesUntilGone.
    bool Loads(TypeMap map) {
        return RunUntil([map] { return !GameManager::Instance->IsLevelLoading() && Map() == map; });
    }
    // Frames until the scene of `figure` is gone; -1 when it stays for two seconds.
    int FramesUntilGone(const engine::Ref<CharacterMove>& figure) {
        // Counts from 1, so the result is the number of frames played. The loop relies on the
        // reference testing false once the figure is destroyed.
        for (int frame = 1; frame <= 120; ++frame) {
            Frames(1);
            if (!figure) return frame;
        }
        return -1;
    }
};

TEST_F(MatchingFigureTest, TheStickWalksAndTurnsTheFigureAndRunsItsAnimator) {
    const Vector3 start = Figure().transform()->position();
    ASSERT_TRUE(engine::Joystick::InjectInput(0, -1));
    Seconds(0.5);
    const Vector3 moved = Figure().transform()->position() - start;
    // Half a second at 6 units a second gives 3 units. The slack of 0.3 is worth 0.05 s of
    // walking, or three frames.
    EXPECT_NEAR(moved.z, 3, 0.3f) << "stick down walks along +z at 6 units a second";
    EXPECT_NEAR(moved.x, 0, 0.01f);
    EXPECT_NEAR(Figure().transform()->eulerAngles().y, 0, 1);
    EXPECT_TRUE(Figure().animator->GetBool("Run"));
    engine::Joystick::ReleaseInjectedInput();
    Frames(1);
    EXPECT_FALSE(Figure().animator->GetBool("Run"));
}

TEST_F(MatchingFigureTest, AGateLoadsOnlyAfterHalfASecondInsideAndTheOtherGateReplacesIt) {
    StandAt(Gate("BoxGate"));
    EXPECT_TRUE(Figure().isLoadSceneLifting);
    // With the two frames of StandAt this makes about 0.33 s in the gate, short of the half
    // second.
    Seconds(0.3);
    StandAt(kOpen);
    EXPECT_FALSE(Figure().isLoadSceneLifting) << "left in time: no load";
    // Long enough for a wait that leaving had not cancelled to run out.
    Seconds(1);
    EXPECT_EQ(Map(), TypeMap::Matching);

    StandAt(Gate("BoxGate"));
    Seconds(0.3);
    // Held across the load because the map type stays Matching. The end of this figure is the sign
    // that the scene was replaced.
    const engine::Ref<CharacterMove> before(&Figure());
    StandAt(Gate("BoxGate2"));
    EXPECT_TRUE(Figure().isLoadSceneBattle);
    EXPECT_FALSE(Figure().isLoadSceneLifting);
    const int frames = FramesUntilGone(before);
    // Half a second is 30 frames, and StandAt has already used two of them, which leaves 28. If
    // the 0.3 s in the first gate counted too, only about ten would be left.
    EXPECT_GE(frames, 28) << "the battle gate's own half second, from entering it";
    EXPECT_LE(frames, 32);
    ASSERT_TRUE(Loads(TypeMap::Matching)) << "a new matching";

    StandAt(Gate("BoxGate"));
    Seconds(0.6);
    EXPECT_TRUE(Loads(TypeMap::Lifting));
}

TEST_F(MatchingFigureTest, GuidesHoldTheGatesBackAndTheGymGateEndsTheGoToPlayGuide) {
    MobManager& guides = Guides();
    guides.isTutGacha = true;  // the stand tutorial: every trigger ignored
    StandAt(Gate("BoxGate"));
    EXPECT_FALSE(Figure().isLoadSceneLifting);
    StandAt(kOpen);
    // Cleared before the next guide is set, so what follows depends on isTutPlay alone.
    guides.isTutGacha = false;

    guides.isTutPlay = true;
    StandAt(Gate("BoxGate2"));
    EXPECT_FALSE(Figure().isLoadSceneBattle) << "the go-to-play guide leads to the gym only";
    StandAt(Gate("BoxGate"));
    Seconds(0.6);
    EXPECT_FALSE(guides.isTutPlay);
    EXPECT_TRUE(tutorial_step::IsDone(tutorial_step::kUpgradeScreen));
    EXPECT_TRUE(Loads(TypeMap::Lifting));
}

TEST_F(MatchingFigureTest, DressingShowsOneModelWithItsLabelsAndTakesOffWhatIdMinusOneNames) {
    CharacterMove& figure = Figure();
    figure.SetName("Ana");
    figure.SetCp("1500");
    // Read back from the label instead of spelled out, so the later check is that the text
    // survives a change of model, however SetCp formats it.
    const std::string cp = figure.txtCp->text;
    figure.SetModel(CharacterMove::kBlendModel, 40);
    for (int i = 0; i < CharacterMove::kModels; ++i)
        EXPECT_EQ(figure.animRobBigs[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i == CharacterMove::kBlendModel);
    EXPECT_EQ(figure.animator, figure.animRobBigs[1]);
    EXPECT_EQ(figure.skinnedMesh, figure.skinnedMeshRobs[1]);
    EXPECT_FLOAT_EQ(figure.skinnedMesh->GetBlendShapeWeight(0), 40);
    EXPECT_EQ(figure.txtName->text, "Ana");
    EXPECT_EQ(figure.txtCp->text, cp);
    EXPECT_EQ(figure.GetIdModel(), 0) << "showing a model does not store it";
    // kModels is one past the last index, the smallest id that is too large.
    figure.SetModel(CharacterMove::kModels, 0);
    EXPECT_EQ(figure.animator, figure.animRobBigs[1]) << "an unknown model changes nothing";

    figure.CreateItemSkin(TypeEquipment::Wing, -1);
    EXPECT_EQ(figure.WingId, -1);
    EXPECT_EQ(figure.itemSkin, nullptr);
    figure.CreateItemSkin(TypeEquipment::Pet, -1);
    EXPECT_EQ(figure.PetId, -1);
    // Emptied first, so that the last entry read below comes from ChangePet.
    engine::Debug::Clear();
    figure.ChangePet(1000);
    EXPECT_EQ(figure.PetId, -1);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().message, "characterMove has invalid pet id 1000");
}

}  // namespace
}  // namespace game::battles_test
