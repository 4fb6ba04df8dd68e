// The object pool: reuse order, what a despawn does, and where instances hang.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/PrefabStorage.h"
#include "framework/SimplePool.h"

namespace game::simple_pool_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

int builds = 0;  // the registry outlives each test, so the builder captures nothing

// Notes the pose its object has when it awakes.
class PoseProbe : public engine::Component {
public:
    Vector3 positionAtAwake;
    bool pooledAtAwake = false;
    void Awake() override {
        // Recorded at this moment because a pool that set the pose or added its member after
        // waking the object would look right later, yet the object's own Awake would have seen the
        // wrong state.
        positionAtAwake = transform()->position();
        pooledAtAwake = GetComponent<SimplePool::PoolMember>() != nullptr;
    }
};

class SimplePoolTest : public testing::Test {
protected:
    SimplePoolTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
        builds = 0;
        storage = GameObject::Create("PrefabStorage")->AddComponent<PrefabStorage>();
        // Kept away from the origin, so that a world position mistaken for one local to the
        // storage would end up 100 units off and fail the checks.
        storage->transform()->SetPosition({100, 0, 0});
        // A template of its own per test, so that no pool carries over.
        const std::string path = std::string("Test/Pool/") + testing::UnitTest::GetInstance()->current_test_info()->name();
        prefab = engine::Resources::Register(path, [] {
            ++builds;
            GameObject* root = GameObject::Create("Coin");
            root->AddComponent<PoseProbe>();
            return root;
        });
    }

    GameObject* Spawn(bool isActive = true) { return SimplePool::Spawn(prefab, isActive); }
    void EndFrame() { runtime.RunFrames(1, 1.0 / 60.0); }

    // Built before the constructor's body runs, so it already exists when the storage object is
    // created there.
    engine::Runtime runtime;
    PrefabStorage* storage = nullptr;
    const engine::Prefab* prefab = nullptr;
};

TEST_F(SimplePoolTest, NewInstanceIsPlacedPooledAndHungUnderTheStorage) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    GameObject* coin = SimplePool::Spawn(prefab, position, rotation, true);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "Coin");  // not renamed
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->parent(), storage->transform());
    EXPECT_EQ(coin->transform()->position(), position);
    EXPECT_EQ(coin->transform()->rotation(), rotation);
    // This component is what ties an instance to its pool. Despawn treats an object without a pool
    // differently, as a later test shows.
    const SimplePool::PoolMember* member = coin->GetComponent<SimplePool::PoolMember>();
    ASSERT_NE(member, nullptr);
    EXPECT_NE(member->myPool, nullptr);
    const PoseProbe* probe = coin->GetComponent<PoseProbe>();
    EXPECT_EQ(probe->positionAtAwake, position);
    EXPECT_TRUE(probe->pooledAtAwake);

    GameObject* hidden = Spawn(false);
    EXPECT_FALSE(hidden->activeSelf());
    // World zero although the parent stands at x = 100, so the default position isn't relative to
    // the storage.
    EXPECT_EQ(hidden->transform()->position(), Vector3::zero());
    EXPECT_EQ(builds, 2);
}

// Idle instances form a queue: b is returned before a and so comes out first, although a was built
// first.
TEST_F(SimplePoolTest, IdleInstancesComeBackOldestReturnedFirst) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    // Stays in use throughout, which puts the count at 3. The count moves to 4 when a spawn finds
    // the queue empty.
    Spawn();
    SimplePool::Despawn(b);
    SimplePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    GameObject* again = SimplePool::Spawn(prefab, {5, 0, 0}, Quaternion::identity(), true);
    EXPECT_EQ(again, b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(builds, 3);
    Spawn();
    EXPECT_EQ(builds, 4);
}

// Despawn goes by the active flag. The second call finds the object already inactive and ignores
// it. If it were queued twice, two later spawns would hand the same object to two users. The same
// rule means that an instance spawned inactive doesn't go back to the pool unless it is activated
// first.
TEST_F(SimplePoolTest, OnlyAnActiveInstanceIsQueued) {
    GameObject* inactive = Spawn(false);
    GameObject* twice = Spawn();
    SimplePool::Despawn(twice);
    SimplePool::Despawn(twice);
    SimplePool::Despawn(inactive);

    EXPECT_EQ(Spawn(), twice);
    EXPECT_EQ(builds, 2);
    // The queue held a single entry, so this spawn has to build the third instance.
    GameObject* fresh = Spawn();
    EXPECT_NE(fresh, twice);
    EXPECT_NE(fresh, inactive);
    EXPECT_EQ(builds, 3);
}

// An idle object can be destroyed by others while its pool still lists it. The lost one is at the
// front of the queue here, so the spawn has to step over it to reach the kept one.
TEST_F(SimplePoolTest, DestroyedIdleInstancesAreSkipped) {
    GameObject* lost = Spawn();
    GameObject* kept = Spawn();
    SimplePool::Despawn(lost);
    SimplePool::Despawn(kept);
    engine::Object::Destroy(lost);
    // Destroy takes effect at the end of the frame; until then the object would still count as
    // alive.
    EndFrame();
    EXPECT_EQ(Spawn(), kept);
    EXPECT_EQ(builds, 2);

    SimplePool::Despawn(kept);
    engine::Object::Destroy(kept);
    EndFrame();
    ASSERT_NE(Spawn(), nullptr);  // only destroyed ones were idle: a fresh one
    EXPECT_EQ(builds, 3);
}

// Changing the parent keeps the world position: the holder at (0, 4, 0) and the local (1, 0, 0)
// give (1, 4, 0) before and after, although the storage stands at x = 100.
TEST_F(SimplePoolTest, DespawnHangsTheInstanceBackUnderTheStorageInPlace) {
    GameObject* coin = Spawn();
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({0, 4, 0});
    coin->transform()->SetParent(holder->transform(), false);
    coin->transform()->SetLocalPosition({1, 0, 0});
    SimplePool::Despawn(coin);
    EXPECT_EQ(coin->transform()->parent(), storage->transform());
    EXPECT_EQ(coin->transform()->position(), (Vector3{1, 4, 0}));
}

TEST_F(SimplePoolTest, DespawnOfAnObjectNoPoolMadeDestroysItAtTheEndOfTheFrame) {
    // A Ref compares equal to null once its object is destroyed, so it can still be checked after
    // the frame, when a raw pointer would dangle.
    Ref<GameObject> pet = GameObject::Create("pet");
    SimplePool::Despawn(pet.get());
    EXPECT_NE(pet, nullptr);
    EndFrame();
    EXPECT_EQ(pet, nullptr);
    // Null is accepted and ignored; the check is that the call returns.
    SimplePool::Despawn(nullptr);
}

TEST_F(SimplePoolTest, NullTemplateSpawnsNothing) {
    SimplePool::Init(nullptr, SimplePool::DEFAULT_POOL_SIZE);
    EXPECT_EQ(SimplePool::Spawn(nullptr, true), nullptr);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().type, engine::LogType::Error);
}

// The size passed to Init creates no instances, so the cost of building still falls on the first
// Spawn.
TEST_F(SimplePoolTest, InitBuildsNothingAhead) {
    SimplePool::Init(prefab, 5);
    EXPECT_EQ(builds, 0);
    Spawn();
    EXPECT_EQ(builds, 1);
}

// Doesn't use the fixture, because that already makes a storage, which would then count as the
// first copy.
TEST(PrefabStorage, LookupKeepsTheFirstLoadedCopyAndRemovesTheOthers) {
    engine::Runtime runtime;
    engine::Debug::SetLogEnabled(true);
    engine::Debug::Clear();
    PrefabStorage* first = nullptr;
    Ref<PrefabStorage> second;
    {
        engine::Runtime::BuildScope scope;  // neither has published itself yet
        first = GameObject::Create("first")->AddComponent<PrefabStorage>();
        second = GameObject::Create("second")->AddComponent<PrefabStorage>();
        // Asked while the scope still holds back both Awakes, so the lookup has to find a copy by
        // itself and settle on the one made first.
        EXPECT_EQ(PrefabStorage::Instance(), first);
    }
    runtime.RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(PrefabStorage::Instance(), first);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().front().message, "There shouldn't be more than one PrefabStorage!");
}

}  // namespace game::simple_pool_test
