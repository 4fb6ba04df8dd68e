#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class Scene;

struct RuntimeOptions {
    std::uint32_t seed = 0;
    float fixedDeltaTime = 0.02f;
};

// The running engine: scenes, objects, the frame loop, the clock and the routine scheduler.
// One exists at a time; the static facades (Time, SceneManager, Object::Destroy ...) act on it.
// Each frame: main-thread work, scene loads, Start calls, fixed steps, Update, routines,
// modules, LateUpdate, end-of-frame routines, then pending destroys.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();
    static Runtime& Get();  // throws when no runtime exists

    // Runs one frame of `realDeltaSeconds` wall or manual time (capped at a third of a second).
    void Step(double realDeltaSeconds);
    void RunFrames(int count, double deltaSeconds);

    void SetApplicationPause(bool paused);
    // Calls OnApplicationQuit on every component and unloads everything; asked for during a
    // frame, it happens when that frame ends.
    void Quit();
    bool hasQuit() const { return quit; }

    template <class T>
    T& Module();

    // Counts the changes to what the object trees hold: objects made, moved, activated or
    // destroyed, components added, enabled, disabled or destroyed, scenes loaded or unloaded.
    // Whoever saw the same count may keep what it worked out from the trees.
    std::uint64_t treeChanges() const { return treeChangeCount; }
    // Counts the changes to which objects and components the scenes hold, and in what order:
    // objects made, moved between scenes or freed, components added or freed. Activation and
    // enabling leave it alone.
    std::uint64_t structureChanges() const { return structureChangeCount; }

    // Creation of object trees without life-cycle calls; Awake and OnEnable run when the
    // outermost scope ends, in creation order (as a scene or template is loaded).
    class BuildScope {
    public:
        explicit BuildScope(Scene* target = nullptr);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene* previousTarget;
    };

    // Every scene in call order: the kept-objects scene first, then loaded scenes in load order.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return sceneList; }
    Scene& dontDestroyScene() { return *sceneList.front(); }

    // Clock state, read through Time.
    struct Clock {
        std::int64_t frameCount = 0;
        double time = 0, unscaledTime = 0, fixedTime = 0, fixedAccumulator = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
        bool inFixedStep = false;
        std::int64_t endOfFramePass = 0;
    };
    Clock clock;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct RoutineEntry {
        Component* owner;
        Routine::Handle root;
        std::uint64_t id;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedDestroy {
        double dueTime;
        Ref<Object> target;
    };

    // Objects and components.
    GameObject* CreateObject(std::string name, Transform* parent);
    void Adopt(Scene& scene, std::unique_ptr<GameObject> object);
    void OnComponentAdded(Component& component);
    void ActivateHierarchy(GameObject& object);
    void DeactivateHierarchy(GameObject& object);
    void AwakeAndEnable(GameObject& object);
    void Wake(Component& component);  // Awake if not yet, then OnEnable if enabled and active
    // OnEnable (and a Start to come), OnDisable: always in pairs, whatever the order of events.
    void SendEnable(Component& component);
    void SendDisable(Component& component);
    void QueueStart(Component& component);
    void MoveToScene(GameObject& object, Scene& target);
    void RequestDestroy(Object& object, float delaySeconds);
    void DestroyNow(Object& object);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroys();
    void CompactScenes();

    // Scenes.
    Scene* ActiveScene() const;
    Scene* LoadedScene(int buildIndex) const;
    std::shared_ptr<AsyncOperation> QueueLoad(int buildIndex, LoadSceneMode mode, bool unload);
    void ProcessLoads();
    void LoadNow(const PendingLoad& load);
    void UnloadNow(Scene& scene);

    // Frame passes.
    void RunStarts();
    // Calls `call` on each live component that has its own `hook`.
    void ForEachComponent(FrameHook hook, void (*call)(Component&));
    void ForEachAwoken(const char* what, const std::function<void(Component&)>& call);
    void RunFixedSteps();

    template <class F>
    void ForEachModule(F&& call);

    // Routines.
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Component& owner);
    void ResumeRoutines(bool endOfFrame);
    void ResumeEntry(std::size_t index, bool endOfFrame);
    void RunEntry(std::size_t index, std::coroutine_handle<> step);
    bool IsReady(const WaitState& wait, bool endOfFrame) const;
    void CompactRoutines();

    void TreeChanged() { ++treeChangeCount; }
    void StructureChanged() {
        ++structureChangeCount;
        TreeChanged();
    }

    // A list of objects lent to one walk of a tree, kept for its buffer: activating or
    // deactivating an object is frequent, and the hooks one walk calls may start another.
    struct ObjectList {
        explicit ObjectList(Runtime& runtime);
        ~ObjectList();
        ObjectList(const ObjectList&) = delete;
        ObjectList& operator=(const ObjectList&) = delete;
        Runtime& runtime;
        std::vector<Ref<GameObject>>& objects;
    };
    std::vector<Ref<GameObject>>& LendList();
    std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> spareLists;
    std::size_t listsLent = 0;

    std::uint64_t treeChangeCount = 0;
    std::uint64_t structureChangeCount = 0;
    std::vector<std::unique_ptr<Scene>> sceneList;
    FrameHookLists hookLists{sceneList};
    int hookPasses = 0;  // frame-hook passes under way
    Scene* activeScene = nullptr;
    Scene* buildTarget = nullptr;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> pendingAwake;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::deque<PendingLoad> pendingLoads;
    std::vector<RoutineEntry> routines;
    std::uint64_t nextRoutineId = 1;
    bool routinesDirty = false;
    bool scenesDirty = false;
    bool quit = false;
    bool stepping = false;       // inside Step: a Quit waits for the frame to end
    bool quitRequested = false;
    // A module class's place in `moduleSlots`, the same in every runtime.
    static std::size_t NewModuleSlot();
    void AddModule(std::size_t slot, std::unique_ptr<RuntimeModule> module);

    std::vector<std::unique_ptr<RuntimeModule>> modules;  // in the order they were made
    std::vector<RuntimeModule*> moduleSlots;               // by slot; null until made
};

template <class T>
T& Runtime::Module() {
    // A number per class rather than a hash of its name: some modules are asked for on every
    // read of the screen size.
    static const std::size_t slot = NewModuleSlot();
    if (slot < moduleSlots.size() && moduleSlots[slot]) return static_cast<T&>(*moduleSlots[slot]);
    auto created = std::make_unique<T>();  // it may make the modules it needs first
    T& module = *created;
    AddModule(slot, std::move(created));
    return module;
}

}  // namespace engine
