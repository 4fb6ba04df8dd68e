// The small scene components (auto destructors, UV scroller, spinner, preset pose),
// the extension helpers and the framework loggers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/AutoDestructor.h"
#include "framework/AutoDestructorFX.h"
#include "framework/AutoScrollUV.h"
#include "framework/DebugCustom.h"
#include "framework/Logger.h"
#include "framework/PrefabStorage.h"
#include "framework/PresetPositioner.h"
#include "framework/SimplePool.h"
#include "framework/Spinner.h"
#include "framework/ZephyrExtensions.h"

namespace game::small_components_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// A runtime on the manual clock with a storage for pooled objects.
class ComponentTest : public testing::Test {
protected:
    // The runtime member is built before this body runs, so the objects created here already have
    // a runtime to live in. Clearing the log lets a test count the entries it caused itself, as
    // the AutoScrollUV test does.
    ComponentTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
        GameObject::Create("PrefabStorage")->AddComponent<PrefabStorage>();
    }

    // One frame is a sixtieth of a second, so 60 frames make one second of unscaled time and 30
    // make half a second.
    void Frames(int count) { runtime.RunFrames(count, 1.0 / 60.0); }

    // A template registered under this test's own name.
    static const engine::Prefab* Template(std::function<GameObject*()> build) {
        // The test info is null outside a running test, so call this from a test body. In a
        // parameterized test both names carry their prefix or index, for example
        // "ActsWhenItsTimeIsUp/0", which gives each parameter its own path and keeps one mode's
        // template from standing in for another's.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        return engine::Resources::Register(std::string("Test/Small/") + test->test_suite_name() + "/" + test->name(),
                                           std::move(build));
    }

    engine::Runtime runtime;
};

// ---------------------------------------------------------------- AutoDestructor

AutoDestructor::TypeDestroy destroyMode = AutoDestructor::TypeDestroy::Disable;

// The builder takes its mode from the file-level destroyMode, since a template function has no
// arguments. A test must set destroyMode before it registers and spawns the template, or it gets
// the mode left by an earlier test.
GameObject* BuildTimedObject() {
    GameObject* root = GameObject::Create("Fx");
    root->AddComponent<AutoDestructor>()->typeDestroy = destroyMode;
    return root;
}

class AutoDestructorModes : public ComponentTest, public testing::WithParamInterface<AutoDestructor::TypeDestroy> {};

TEST_P(AutoDestructorModes, ActsWhenItsTimeIsUp) {
    destroyMode = GetParam();
    const engine::Prefab* prefab = Template(BuildTimedObject);
    // A Ref rather than a raw pointer, because in Destroy mode the object is gone by the time of
    // the checks and the Ref then compares equal to null.
    Ref<GameObject> fx = SimplePool::Spawn(prefab, true);
    Frames(89);  // 1.5 s is 90 frames
    // One frame short of the limit the object must still be active. Together with the single frame
    // that follows, this pins the action to frame 90 exactly.
    ASSERT_TRUE(fx->activeSelf());
    Frames(1);
    using Type = AutoDestructor::TypeDestroy;
    // Disable and PutToPool both leave an inactive object behind, so activeSelf cannot tell them
    // apart. A second Spawn can: it hands back the same object if that was pooled and a different
    // one if it was just switched off.
    switch (GetParam()) {
        case Type::Disable:
            ASSERT_NE(fx, nullptr);
            EXPECT_FALSE(fx->activeSelf());
            EXPECT_NE(SimplePool::Spawn(prefab, true), fx.get());  // deactivated, not pooled
            break;
        case Type::PutToPool:
            ASSERT_NE(fx, nullptr);
            EXPECT_FALSE(fx->activeSelf());
            EXPECT_EQ(SimplePool::Spawn(prefab, true), fx.get());
            break;
        case Type::Destroy:
            EXPECT_EQ(fx, nullptr);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, AutoDestructorModes,
                         testing::Values(AutoDestructor::TypeDestroy::Disable, AutoDestructor::TypeDestroy::PutToPool,
                                         AutoDestructor::TypeDestroy::Destroy));

TEST_F(ComponentTest, AutoDestructorRestartsItsTimerOnEachEnable) {
    destroyMode = AutoDestructor::TypeDestroy::PutToPool;
    const engine::Prefab* prefab = Template(BuildTimedObject);
    GameObject* fx = SimplePool::Spawn(prefab, true);
    Frames(90);
    // Getting the same pointer back proves that the object was pooled at frame 90, and the spawn
    // enables it again. The next 89 frames must then pass without effect, which fails if the timer
    // went on from its old value.
    ASSERT_EQ(SimplePool::Spawn(prefab, true), fx);  // reused at 1.5 s
    Frames(89);
    EXPECT_TRUE(fx->activeSelf());
    Frames(1);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ComponentTest, DisablingAutoDestructorCancelsThePendingAction) {
    GameObject* fx = GameObject::Create("fx");
    AutoDestructor* destructor = fx->AddComponent<AutoDestructor>();
    Frames(60);
    destructor->SetEnabled(false);
    // With the 60 frames before it this makes 180 frames, or 3 s, twice the delay. A timer that
    // was still pending would have fired by now.
    Frames(120);
    EXPECT_TRUE(fx->activeSelf());
    destructor->SetEnabled(true);  // a fresh 1.5 s from now
    Frames(89);
    EXPECT_TRUE(fx->activeSelf());
    Frames(1);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ComponentTest, AutoDestructorFollowsScaledTime) {
    GameObject* fx = GameObject::Create("fx");
    fx->AddComponent<AutoDestructor>();
    // At half speed 180 frames are 3 s of real time but 1.5 s of scaled time, so the action falls
    // on frame 180 instead of frame 90.
    engine::Time::SetTimeScale(0.5f);
    Frames(179);
    EXPECT_TRUE(fx->activeSelf());
    Frames(1);
    EXPECT_FALSE(fx->activeSelf());
}

// ---------------------------------------------------------------- AutoDestructorFX

GameObject* BuildParticleFx() {
    // The effect is given a one-second run without looping, so it ends by itself after 60 frames.
    // Looping has to be switched off here: the test with looping particles leaves the flag at its
    // default and expects endless play.
    GameObject* root = GameObject::Create("Burst");
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 1.0f;
    particles->loop = false;
    root->AddComponent<AutoDestructorFX>();
    return root;
}

TEST_F(ComponentTest, ParticleEffectGoesBackToThePoolWhenItStops) {
    const engine::Prefab* prefab = Template(BuildParticleFx);
    GameObject* fx = SimplePool::Spawn(prefab, true);
    auto* particles = fx->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(particles->isPlaying());
    Frames(59);
    EXPECT_TRUE(fx->activeSelf());
    Frames(1);  // the one-second run ends
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(fx->activeSelf());

    // The pool returns the same object, so the particles pointer taken before the first run still
    // belongs to it and can be used for the second run.
    ASSERT_EQ(SimplePool::Spawn(prefab, true), fx);
    EXPECT_TRUE(particles->isPlaying());  // plays again when reused
    particles->Stop();
    // No frame runs between Stop and this check, so the object has to be deactivated within the
    // Stop call itself. The spawn after it shows that it went to the pool as well.
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(SimplePool::Spawn(prefab, true), fx);
}

TEST_F(ComponentTest, LoopingParticlesNeverStopByThemselves) {
    GameObject* fx = GameObject::Create("loop");
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.5f;
    fx->AddComponent<AutoDestructorFX>();
    // 120 frames are 2 s, four times the duration of 0.5 s, so several loop ends pass without
    // counting as a stop.
    Frames(120);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(fx->activeSelf());
}

// ---------------------------------------------------------------- AutoScrollUV

TEST_F(ComponentTest, AutoScrollUVMovesTheChosenTextureFromItsOffset) {
    GameObject* belt = GameObject::Create("belt");
    auto* renderer = belt->AddComponent<engine::Renderer>();
    // Two materials, so that slot 0 can show that the scroller leaves the slots it was not given
    // alone. The "_Other" offset does the same for a second texture in the chosen slot.
    renderer->materials.resize(2);
    renderer->materials[1].SetTextureOffset("_MainTex", {0.5f, 0.25f});
    renderer->materials[1].SetTextureOffset("_Other", {7, 7});
    auto* scroll = belt->AddComponent<AutoScrollUV>();
    scroll->targetMaterialSlot = 1;
    scroll->scrollSpeed = {1.0f, -2.0f};
    Frames(30);
    // Half a second at speed (1, -2) adds (0.5, -1) to the starting offset (0.5, 0.25), which
    // gives (1, -0.75). The result is neither wrapped into the range 0 to 1 nor restarted from
    // zero.
    EXPECT_EQ(renderer->materials[1].GetTextureOffset("_MainTex"), (Vector2{1.0f, -0.75f}));
    EXPECT_EQ(renderer->materials[1].GetTextureOffset("_Other"), (Vector2{7, 7}));
    EXPECT_EQ(renderer->materials[0].GetTextureOffset("_MainTex"), Vector2::zero());
}

TEST_F(ComponentTest, AutoScrollUVWithoutItsMaterialLogsAndDoesNothing) {
    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<AutoScrollUV>()->scrollSpeed = {1, 1};
    GameObject* short_ = GameObject::Create("short");
    short_->AddComponent<engine::Renderer>()->materials.resize(1);
    auto* scroll = short_->AddComponent<AutoScrollUV>();
    // Slot 3 lies past the end of a list with one material. This is the second way to have no
    // target; the first object has no renderer at all.
    scroll->targetMaterialSlot = 3;
    Frames(5);
    int errors = 0;
    // The comparison adds 1 for an error entry and 0 for other types. Logging on every frame would
    // give 10 errors over the 5 frames, not 2.
    for (const auto& entry : engine::Debug::Entries()) errors += entry.type == engine::LogType::Error;
    EXPECT_EQ(errors, 2);  // once each, not every frame
}

// ---------------------------------------------------------------- Spinner

TEST_F(ComponentTest, SpinnerTurnsFromItsEnabledAngles) {
    GameObject* coin = GameObject::Create("coin");
    // The angles are set before the spinner is added, because it starts from the angles it finds
    // when it is enabled. Its default speed takes y from 30 to 90 in half a second, which is 120
    // degrees per second.
    coin->transform()->SetEulerAngles({0, 30, 0});
    coin->AddComponent<Spinner>();
    Frames(30);
    EXPECT_EQ(coin->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(ComponentTest, SpinnerAccumulatesAnglesPastTheirWrap) {
    GameObject* wheel = GameObject::Create("wheel");
    wheel->AddComponent<Spinner>()->rotationSpeed = {120, 0, 0};
    Frames(60);  // through x = 90, where read-back angles would flip
    EXPECT_EQ(wheel->transform()->rotation(), Quaternion::Euler(120, 0, 0));
}

// ---------------------------------------------------------------- PresetPositioner

class PresetPositionerTest : public ComponentTest {
protected:
    // The parent is moved and turned so that local and world values of the child differ and a
    // mix-up of the two shows. The child is inactive before the positioner is added, which delays
    // the enable until a test has set its flags and calls SetActive(true).
    PresetPositionerTest() {
        parent = GameObject::Create("parent");
        parent->transform()->SetPosition({10, 0, 0});
        parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        child = GameObject::Create("child", parent->transform());
        child->transform()->SetLocalPosition({1, 1, 1});
        child->SetActive(false);
        positioner = child->AddComponent<PresetPositioner>();
        positioner->presetPosition = {0, 2, 0};
        positioner->presetRotation = Quaternion::Euler(0, 0, 45);
        positioner->presetScale = {2, 2, 2};
    }

    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    PresetPositioner* positioner = nullptr;
};

TEST_F(PresetPositionerTest, AppliesThePresetLocallyWhenEnabled) {
    positioner->canSet = true;
    child->SetActive(true);
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(child->transform()->localRotation(), Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(child->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(PresetPositionerTest, AppliesThePresetInWorldSpaceWhenNotLocal) {
    positioner->canSet = true;
    positioner->isLocally = false;
    child->SetActive(true);
    EXPECT_EQ(child->transform()->position(), (Vector3{0, 2, 0}));
    EXPECT_EQ(child->transform()->rotation(), Quaternion::Euler(0, 0, 45));
    // The scale is checked as a local one here too: the preset scale goes to localScale in both
    // modes, while position and rotation switch to world space.
    EXPECT_EQ(child->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(PresetPositionerTest, LeavesThePoseAloneUnlessAskedAndCapturesIt) {
    // canSet is left at its default here, and enabling then keeps the pose from the fixture.
    child->SetActive(true);
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{1, 1, 1}));
    positioner->isLocally = false;
    // Despite its name SetPosition does not move the object: it copies the current pose into the
    // preset fields. With isLocally off it reads world values, so the rotation is the parent's 90
    // degrees about y, as the child has no turn of its own.
    positioner->SetPosition();
    EXPECT_EQ(positioner->presetPosition, child->transform()->position());
    EXPECT_EQ(positioner->presetRotation, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(positioner->presetScale, Vector3::one());
}

// ---------------------------------------------------------------- ZephyrExtensions

TEST(ZephyrExtensions, ShuffleOfEmptyAndSingleListsChangesNothing) {
    std::vector<int> empty;
    ZephyrExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    ZephyrExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ZephyrExtensions, ShuffleSwapsEachPlaceWithAnyPlaceOfTheList) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::InitState(7);
    ZephyrExtensions::Shuffle(list);

    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::InitState(7);
    // This replays the shuffle from the same seed, with one draw for each index in rising order.
    // Each draw covers all 8 places, including those already visited, so a shuffle that narrows
    // its range as it goes would give another order and fail here.
    for (std::size_t i = 0; i < expected.size(); ++i) std::swap(expected[i], expected[engine::Random::Range(0, 8)]);
    EXPECT_EQ(list, expected);
}

TEST(ZephyrExtensions, SetReplacesOnlyTheGivenComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(ZephyrExtensions::Set(v), v);
    // A missing component is nullopt, not zero: the 0.0f here overwrites y, while x and z keep
    // their values.
    EXPECT_EQ(ZephyrExtensions::Set(v, std::nullopt, 0.0f), (Vector3{1, 0, 3}));
    EXPECT_EQ(ZephyrExtensions::Set(v, 9.0f, std::nullopt, -1.0f), (Vector3{9, 2, -1}));
    EXPECT_EQ(ZephyrExtensions::ToVectorXZ({4, 5}), (Vector3{4, 0, 5}));
}

// ---------------------------------------------------------------- loggers

TEST(Loggers, OnlyLoggerLogReachesTheCrashLogSink) {
    // These are plain tests without the fixture, so the log has to be enabled and cleared here. If
    // it stayed disabled, the empty log at the end would prove nothing.
    engine::Debug::SetLogEnabled(true);
    engine::Debug::Clear();
    Logger::Log("dropped: no sink yet");
    std::vector<std::string> crashLog;
    // The message arrives as a view, so the sink copies it into a string of its own. The lambda
    // refers to the local crashLog, which is why the sink must be removed before the test returns.
    Logger::SetSink([&crashLog](std::string_view message) { crashLog.emplace_back(message); });
    Logger::Log("Material Id is out of range, using material index 0");
    Logger::LogWarning("warning");
    Logger::LogError("error");
    DebugCustom::Log("value", 3, 2.5f);
    DebugCustom::LogError();
    Logger::SetSink({});
    Logger::Log("dropped again");
    EXPECT_EQ(crashLog, std::vector<std::string>{"Material Id is out of range, using material index 0"});
    // The engine log was enabled the whole time and is still empty, so none of these loggers
    // writes to it, not even for warnings and errors.
    EXPECT_TRUE(engine::Debug::Entries().empty());
}

}  // namespace game::small_components_test
