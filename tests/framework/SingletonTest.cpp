// How a service component is found, built from its template, kept and recreated.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/Singleton.h"

namespace game::singleton_test {

using engine::GameObject;
using engine::Ref;

// Found only in the loaded scenes.
class SceneService : public Singleton<SceneService> {
public:
    int awakeCalls = 0;
    bool sawItselfDuplicate = false;

protected:
    // Copies the base's duplicate flag, because a duplicate is gone by the end of the frame and
    // tests need to know what it saw while waking.
    void OnAwake() override {
        ++awakeCalls;
        sawItselfDuplicate = isDestroy;
    }
};

// Built from a template when none is loaded; kept across loads when found.
class TemplateService : public Singleton<TemplateService> {
public:
    // The second argument is the keep flag: a copy found in a scene is moved to where scene loads
    // don't remove it.
    static constexpr SingletonAttribute singletonAttribute{"Test/TemplateService", true};
};

// Names a template that no test registers, so the lookup gets as far as building and fails there.
class UnregisteredService : public Singleton<UnregisteredService> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Test/NotRegistered"};
};

class EmptyNameService : public Singleton<EmptyNameService> {
public:
    static constexpr SingletonAttribute singletonAttribute{""};
};

// Its template does get registered, but the object it builds lacks this component.
class HollowTemplateService : public Singleton<HollowTemplateService> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Test/HollowTemplate"};
};

constexpr int kFirstScene = 9101;
constexpr int kSecondScene = 9102;
constexpr double kFrame = 1.0 / 60.0;
int builds = 0;  // template builds; the registry outlives each test, so no captures

class SingletonTest : public testing::Test {
protected:
    SingletonTest() {
        // The log is static and keeps entries from earlier tests. LoggedError searches all of it,
        // so an old error could pass for a new one.
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
    }

    template <class T>
    static T* Place(const std::string& name) {
        // Outside a BuildScope the component has already awoken when this returns; inside one,
        // Awake waits until the scope closes.
        return GameObject::Create(name)->AddComponent<T>();
    }

    static bool LoggedError(std::string_view part) {
        for (const auto& entry : engine::Debug::Entries())
            if (entry.type == engine::LogType::Error && entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Runtime runtime;
};

TEST_F(SingletonTest, ResolvesTheLoadedCopyOnce) {
    EXPECT_FALSE(SceneService::Instantiated());
    SceneService* placed = Place<SceneService>("service");
    EXPECT_EQ(SceneService::Instance(), placed);
    EXPECT_TRUE(SceneService::Instantiated());
    // The lookup found the copy after it had awoken and must not wake it a second time.
    EXPECT_EQ(placed->awakeCalls, 1);
    EXPECT_EQ(placed->gameObject()->scene(), engine::SceneManager::GetActiveScene());  // no attribute: not kept
}

// The lookup itself removes the extra copy, and immediately: second is null before the scope
// closes. A copy that turns up after the lookup goes more slowly, as the next test shows.
TEST_F(SingletonTest, FirstUseKeepsTheFirstCopyAndDestroysTheOthersAtOnce) {
    Ref<GameObject> first, second;
    {
        // Both copies exist before either has awoken, as when a scene's objects are built.
        engine::Runtime::BuildScope scope;
        first = Place<SceneService>("first")->gameObject();
        second = Place<SceneService>("second")->gameObject();
        EXPECT_EQ(SceneService::Instance(), first->GetComponent<SceneService>());
        EXPECT_EQ(second, nullptr);
    }
    // Gives the surviving copy time to wake and finish its frames. It must not mistake itself for
    // the duplicate and disappear as well.
    runtime.RunFrames(2, kFrame);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->GetComponent<SceneService>()->sawItselfDuplicate);
    EXPECT_EQ(SceneService::Instance(), first->GetComponent<SceneService>());
}

TEST_F(SingletonTest, ALaterCopyDestroysItselfAtTheEndOfTheFrame) {
    SceneService* original = Place<SceneService>("original");
    // Resolving first is what makes the next copy a latecomer: it finds Instance taken when it
    // wakes.
    ASSERT_EQ(SceneService::Instance(), original);
    SceneService* copy = Place<SceneService>("copy");
    // Taken while the copy still exists, as the raw pointer can't be checked after the frame that
    // destroys it.
    Ref<GameObject> copyObject = copy->gameObject();
    EXPECT_TRUE(copy->sawItselfDuplicate);  // OnAwake still ran, seeing the flag
    EXPECT_EQ(copy->awakeCalls, 1);
    EXPECT_EQ(SceneService::Instance(), original);
    runtime.RunFrames(1, kFrame);
    EXPECT_EQ(copyObject, nullptr);
    EXPECT_EQ(SceneService::Instance(), original);
    EXPECT_EQ(engine::FindObjectsOfType<SceneService>().size(), 1u);
}

TEST_F(SingletonTest, FoundCopyWithTheKeepFlagSurvivesASingleLoad) {
    engine::SceneManager::RegisterScene(kFirstScene, "first", [](engine::Scene&) { Place<TemplateService>("kept"); });
    engine::SceneManager::RegisterScene(kSecondScene, "second", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync(kFirstScene);
    // The load is asynchronous, so the scene's objects don't exist until a frame has run.
    runtime.RunFrames(1, kFrame);
    TemplateService* found = TemplateService::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), "kept");  // a found copy keeps its name
    // Being in this separate scene is what carries the object through the single load that
    // follows, which removes the first scene's objects.
    EXPECT_EQ(found->gameObject()->scene(), &runtime.dontDestroyScene());

    engine::SceneManager::LoadSceneAsync(kSecondScene);
    runtime.RunFrames(1, kFrame);
    EXPECT_EQ(TemplateService::Instance(), found);
    EXPECT_EQ(engine::FindObjectsOfType<TemplateService>().size(), 1u);
}

// Instance builds from the template when no copy is loaded, and renames the result from
// TemplateRoot to the full type name. The keep flag doesn't move a built copy, unlike a found one.
TEST_F(SingletonTest, BuildsTheTemplateOnceAndAgainAfterItIsDestroyed) {
    builds = 0;
    engine::Resources::Register("Test/TemplateService", [] {
        ++builds;
        GameObject* root = GameObject::Create("TemplateRoot");
        root->AddComponent<TemplateService>();
        return root;
    });
    TemplateService* built = TemplateService::Instance();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "game::singleton_test::TemplateService");
    EXPECT_NE(built->gameObject()->scene(), &runtime.dontDestroyScene());  // built copies belong to the active scene
    EXPECT_EQ(TemplateService::Instance(), built);
    EXPECT_EQ(builds, 1);

    Ref<GameObject> first = built->gameObject();
    engine::Object::Destroy(built->gameObject());
    runtime.RunFrames(1, kFrame);
    ASSERT_EQ(first, nullptr);
    // Destroying the service also clears the resolution, so the next use builds a second copy
    // instead of returning a dead pointer.
    EXPECT_FALSE(TemplateService::Instantiated());
    TemplateService* rebuilt = TemplateService::Instance();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(rebuilt->name(), "game::singleton_test::TemplateService");
}

// A failed lookup isn't remembered. Instantiated stays false, and the same call that gave null
// finds the service once one has been placed.
TEST_F(SingletonTest, NothingToFindOrBuildGivesNullAndTriesAgain) {
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_EQ(EmptyNameService::Instance(), nullptr);
    EXPECT_EQ(UnregisteredService::Instance(), nullptr);
    EXPECT_FALSE(UnregisteredService::Instantiated());
    EXPECT_TRUE(LoggedError("\"Test/NotRegistered\""));

    SceneService* placed = Place<SceneService>("late");
    EXPECT_EQ(SceneService::Instance(), placed);
}

// Here the null is remembered, in contrast to a template that can't be found. Instantiated reports
// true while Instance is null, so a true answer is no promise of a usable pointer.
TEST_F(SingletonTest, TemplateWithoutTheComponentResolvesToNullForGood) {
    builds = 0;
    engine::Resources::Register("Test/HollowTemplate", [] {
        ++builds;
        return GameObject::Create("hollow");
    });
    EXPECT_EQ(HollowTemplateService::Instance(), nullptr);
    EXPECT_TRUE(HollowTemplateService::Instantiated());
    EXPECT_LE(builds, 1);  // built once in the run: the resolution outlives each runtime
    // If the test is repeated in one process, the earlier resolution still holds and the count
    // stays 0. The last check therefore compares with the count so far and not with 1.
    const int built = builds;
    EXPECT_EQ(HollowTemplateService::Instance(), nullptr);
    EXPECT_EQ(builds, built);
}

}  // namespace game::singleton_test
