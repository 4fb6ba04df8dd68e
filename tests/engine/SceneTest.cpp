// Scenes by build index, objects kept across loads, and object templates.
#include "EngineFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using namespace enginetest;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::SceneManager;

// Builders are registered for the whole process: each test uses its own build indexes.
class SceneTest : public EngineTest {
protected:
    // A scene whose builder makes one recorder object per label, setting a field after adding it.
    void Register(int buildIndex, const std::string& name, std::vector<std::string> labels) {
        // The builder runs only when the scene is loaded, so it keeps its own copy of the labels
        // and a pointer to this fixture. An index must therefore be loaded only while the test
        // that registered it is running. The value 3 is written after Spawn has returned, so a
        // recorder that sees 3 in Awake shows that Awake waited for the builder.
        SceneManager::RegisterScene(buildIndex, name, [this, labels](engine::Scene&) {
            for (const auto& label : labels) Spawn(label)->value = 3;
        });
    }
};

TEST_F(SceneTest, LoadsCompleteOnTheNextFrame) {
    Register(300, "First", {"a"});
    Register(301, "Second", {"b"});
    auto first = SceneManager::LoadSceneAsync(300);
    bool completed = false;
    first->OnCompleted([&](engine::AsyncOperation& op) { completed = op.isDone(); });
    // Asking for a load builds nothing yet: until a frame has run, the operation is open and the
    // scene cannot be looked up.
    EXPECT_FALSE(first->isDone());
    EXPECT_LT(first->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(300), nullptr);

    Frames(1);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(first->progress(), 1.0f);
    engine::Scene* scene = SceneManager::GetSceneByBuildIndex(300);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "First");
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(trace.Take(), (Calls{"a.Awake", "a.OnEnable", "a.Start"}));
    // Had Awake run inside AddComponent, it would have seen the value from before the builder's
    // assignment instead of 3.
    EXPECT_EQ(GameObject::Find("a")->GetComponent<Recorder>()->valueSeenInAwake, 3);

    auto second = SceneManager::LoadSceneAsync(301, LoadSceneMode::Additive);
    EXPECT_FALSE(second->isDone());
    Frames(1);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene alone; the new scene only takes the next position,
    // 1.
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name, "Second");
    EXPECT_EQ(GameObject::Find("b")->scene(), SceneManager::GetSceneAt(1));
}

TEST_F(SceneTest, SingleLoadUnloadsTheOthersButKeepsMarkedObjects) {
    Register(310, "Menu", {"menuItem", "keeper"});
    Register(311, "Extra", {"extra"});
    Register(312, "Game", {"player"});
    // Both loads are requested before any frame runs and both finish in the same one. The additive
    // scene has to come second, since a load in the default mode unloads the scenes before it.
    SceneManager::LoadSceneAsync(310);
    SceneManager::LoadSceneAsync(311, LoadSceneMode::Additive);
    Frames(1);
    GameObject* keeper = GameObject::Find("keeper");
    Object::DontDestroyOnLoad(keeper);
    // The child is made after its parent was marked, so it must pick up the parent's scene and not
    // the active one.
    GameObject* keptChild = GameObject::Create("keptChild", keeper->transform());
    // A Ref compares equal to null once its object is destroyed. A raw pointer would not show
    // that, so the two objects expected to go are held this way.
    Ref<GameObject> menuItem = GameObject::Find("menuItem"), extra = GameObject::Find("extra");
    // Drops the calls from the first loads, so that the later comparison covers the scene change
    // alone.
    trace.Take();

    SceneManager::LoadSceneAsync(312);
    // The old scenes stay whole until the frame that brings in the new one.
    EXPECT_NE(menuItem, nullptr);
    Frames(1);
    EXPECT_EQ(menuItem, nullptr);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(keeper->scene()->name, "DontDestroyOnLoad");
    EXPECT_EQ(keptChild->scene(), keeper->scene());
    // The scene that holds the kept objects is not counted, so only "Game" remains.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Game");
    // the later scene goes first, while what it may lean on is still there
    EXPECT_EQ(trace.Take(), (Calls{"extra.OnDisable", "extra.OnDestroy", "menuItem.OnDisable", "menuItem.OnDestroy",
                                   "player.Awake", "player.OnEnable", "player.Start"}));

    // A child cannot be kept on its own: the call logs a warning and the object stays in its
    // parent's scene.
    GameObject* player = GameObject::Find("player");
    GameObject* hand = GameObject::Create("hand", player->transform());
    Object::DontDestroyOnLoad(hand);  // only roots can be kept
    EXPECT_TRUE(Logged(engine::LogType::Warning, "root GameObjects"));
    EXPECT_EQ(hand->scene(), player->scene());
}

TEST_F(SceneTest, UnloadCompletesOnTheNextFrame) {
    Register(320, "Base", {"base"});
    Register(321, "Overlay", {"overlay"});
    SceneManager::LoadSceneAsync(320);
    SceneManager::LoadSceneAsync(321, LoadSceneMode::Additive);
    Frames(1);
    Ref<GameObject> overlay = GameObject::Find("overlay");
    trace.Take();

    auto unload = SceneManager::UnloadSceneAsync(321);
    // As with loading, the request only queues the work, and the scene's objects live on until the
    // next frame.
    EXPECT_FALSE(unload->isDone());
    EXPECT_NE(overlay, nullptr);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(overlay, nullptr);
    EXPECT_EQ(trace.Take(), (Calls{"overlay.OnDisable", "overlay.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(321), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Base");
}

TEST_F(SceneTest, AnObjectMovedToAnotherSceneGoesAwayWithIt) {
    Register(325, "Base", {"base"});
    Register(326, "Level", {"level"});
    SceneManager::LoadSceneAsync(325);
    SceneManager::LoadSceneAsync(326, LoadSceneMode::Additive);
    Frames(1);
    engine::Scene* level = SceneManager::GetSceneByBuildIndex(326);
    // A new root object goes into the active scene, here "Base". It has to start outside "Level",
    // or the move would prove nothing.
    Ref<GameObject> follower = GameObject::Create("follower");
    Ref<GameObject> child = GameObject::Create("child", follower->transform());
    ASSERT_EQ(follower->scene(), SceneManager::GetActiveScene());
    EXPECT_FALSE(SceneManager::MoveGameObjectToScene(child.get(), level)) << "only a root object moves";
    // Refused moves, for a child or for a null scene, return false.
    EXPECT_FALSE(SceneManager::MoveGameObjectToScene(follower.get(), nullptr));

    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(follower.get(), level));
    EXPECT_EQ(follower->scene(), level);
    // Moving the root takes its children along, so unloading "Level" must destroy both objects.
    EXPECT_EQ(child->scene(), level);
    SceneManager::UnloadSceneAsync(326);
    Frames(1);
    EXPECT_EQ(follower, nullptr);
    EXPECT_EQ(child, nullptr);
    EXPECT_NE(GameObject::Find("base"), nullptr);
}

// An unknown index still gives back an operation, already done, so a caller can query it without a
// null check. The frame at the end shows that nothing was left queued: the scene count stays 0.
TEST_F(SceneTest, BadIndexesAreLoggedAndDone) {
    auto load = SceneManager::LoadSceneAsync(399);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(Logged(engine::LogType::Error, "399"));
    // Empties the log so the second check sees only what the unload wrote.
    engine::Debug::Clear();
    auto unload = SceneManager::UnloadSceneAsync(398);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(Logged(engine::LogType::Error, "398"));
    Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(SceneTest, TemplateAwakesAfterItsBuilderSetItsFields) {
    // The builder outlives this test in the registry but is only run here.
    const engine::Prefab* prefab = engine::Resources::Register("Tests/Enemy", [this] {
        GameObject* root = GameObject::Create("Enemy");
        Recorder* enemy = root->AddComponent<Recorder>("enemy", trace);
        GameObject::Create("Weapon", root->transform())->AddComponent<Recorder>("weapon", trace);
        // Set last, after the child exists too, so a 9 seen in Awake means that the whole template
        // was built first.
        enemy->value = 9;
        return root;
    });
    EXPECT_EQ(engine::Resources::Load("Tests/Enemy"), prefab);
    EXPECT_EQ(engine::Resources::Load("Tests/Nothing"), nullptr);

    GameObject* parent = GameObject::Create("parent");
    GameObject* made = Object::Instantiate(prefab, parent->transform());
    ASSERT_NE(made, nullptr);
    // Parent before child, with Awake and OnEnable paired on each object. No Start is listed
    // because no frame has run.
    EXPECT_EQ(trace.Take(), (Calls{"enemy.Awake", "enemy.OnEnable", "weapon.Awake", "weapon.OnEnable"}));
    EXPECT_EQ(made->GetComponent<Recorder>()->valueSeenInAwake, 9);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_NE(made->transform()->Find("Weapon"), nullptr);

    parent->SetActive(false);
    EXPECT_EQ(trace.Take(), (Calls{"enemy.OnDisable", "weapon.OnDisable"}));
    // A copy made under an inactive parent gets no calls at all until the parent is switched on.
    Object::Instantiate(prefab, parent->transform());
    EXPECT_TRUE(trace.Take().empty());
    parent->SetActive(true);
    // The first copy has been awake before and gets only OnEnable; the second gets its delayed
    // Awake as well.
    EXPECT_EQ(trace.Take(), (Calls{"enemy.OnEnable", "weapon.OnEnable", "enemy.Awake", "enemy.OnEnable", "weapon.Awake",
                                   "weapon.OnEnable"}));

    EXPECT_EQ(Object::Instantiate(nullptr), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "instantiate is null"));
}

}  // namespace
