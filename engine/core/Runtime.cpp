/*
 * Runs the frame loop and owns the scenes, modules and routines. Step fixes the order of a frame:
 * posted work, scene loads, Start, fixed steps, Update, routines, LateUpdate, end-of-frame
 * routines, then queued destroys. Since hooks can create or destroy objects at nearly any point,
 * lists are walked by index or through Refs, and a destroyed object, component or routine leaves
 * an empty slot that is removed at the end of Step. Creation inside a BuildScope puts off Awake
 * until the outermost scope closes.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {
Runtime* current = nullptr;

// Pre-order walk of an object and its children.
template <class F>
void ForSubtree(GameObject& object, F&& visit) {
    visit(object);
    Transform* t = object.transform();
    // The visitor must not change the tree, as children are read by index while the walk goes on.
    // Callers therefore collect or mark here and call hooks afterwards.
    for (int i = 0; i < t->childCount(); ++i) ForSubtree(*t->GetChild(i)->gameObject(), visit);
}

// As Refs, so that a hook destroying part of the tree at once leaves no dangling entry.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& all) {
    ForSubtree(object, [&](GameObject& o) { all.emplace_back(&o); });
}

// A transform goes only with its object; refused before it is marked, so it keeps answering.
bool RefuseTransform(const Object& object) {
    auto* transform = dynamic_cast<const Transform*>(&object);
    if (!transform) return false;
    Debug::LogError("Can't destroy Transform component of '" + transform->gameObject()->name + "'.");
    return true;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    if (current) throw std::logic_error("a Runtime already exists");
    current = this;
    clock.fixedDeltaTime = options.fixedDeltaTime;
    Random::InitState(options.seed);
    // This scene stays at index 0 for the whole run. LoadNow and LoadedScene start at index 1 to
    // pass over it, and UnloadNow empties it without removing it.
    sceneList.push_back(std::make_unique<Scene>(-1, "DontDestroyOnLoad"));
    sceneList.front()->loaded = true;
}

Runtime::~Runtime() {
    // After Quit the scenes are already unloaded. Modules are freed after the scenes and `current`
    // is cleared last, so hooks and component destructors can still reach both through Get.
    if (!quit) {
        for (std::size_t i = sceneList.size(); i-- > 0;) UnloadNow(*sceneList[i]);
    }
    for (auto& entry : routines)
        if (entry.root) entry.root.destroy();
    routines.clear();
    sceneList.clear();
    modules.clear();
    moduleSlots.clear();
    current = nullptr;
}

Runtime* Runtime::Current() { return current; }

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no engine Runtime is running");
    return *current;
}

std::size_t Runtime::NewModuleSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void Runtime::AddModule(std::size_t slot, std::unique_ptr<RuntimeModule> module) {
    // Slots may be filled in any order: slot 3 on an empty table grows it to four entries, with
    // null in 0 to 2.
    if (slot >= moduleSlots.size()) moduleSlots.resize(slot + 1, nullptr);
    moduleSlots[slot] = module.get();
    modules.push_back(std::move(module));
}

// A hook may make a module on first use, so the list is walked by index.
template <class F>
void Runtime::ForEachModule(F&& call) {
    for (std::size_t i = 0; i < modules.size(); ++i) call(*modules[i]);
}

// ---------------------------------------------------------------- frame loop

void Runtime::Step(double realDeltaSeconds) {
    stepping = true;
    // A long stall counts as at most kMaximumDeltaTime, which also bounds the number of fixed
    // steps one frame can run, and a negative delta counts as zero.
    double dt = std::clamp(realDeltaSeconds, 0.0, kMaximumDeltaTime);
    clock.frameCount++;
    clock.unscaledDeltaTime = static_cast<float>(dt);
    clock.deltaTime = static_cast<float>(dt * clock.timeScale);
    clock.time += dt * clock.timeScale;
    clock.unscaledTime += dt;

    MainThread::RunPending();
    // Loads come before RunStarts, so a component made by a scene builder can get its Start and
    // first Update in this same frame.
    ProcessLoads();
    ForEachModule([&](RuntimeModule& module) { module.OnFrameStart(); });
    RunStarts();
    RunFixedSteps();
    ForEachComponent(FrameHook::Update, [](Component& c) { c.Update(); });
    ResumeRoutines(false);
    ForEachModule([&](RuntimeModule& module) { module.OnAfterRoutines(); });
    ForEachComponent(FrameHook::LateUpdate, [](Component& c) { c.LateUpdate(); });
    ForEachModule([&](RuntimeModule& module) { module.OnAfterLateUpdate(); });
    // Raised before the pass, so waits recorded under the old number become ready, while a wait
    // begun during the pass stores the new number and holds until the next frame.
    clock.endOfFramePass++;
    ResumeRoutines(true);
    // Destroys come after the last hooks and routines of the frame, which is why a pending object
    // still answers until then. Compaction follows, when no walk is holding an index into the
    // lists.
    FlushDestroys();
    if (routinesDirty) CompactRoutines();
    if (scenesDirty) CompactScenes();
    stepping = false;
    if (quitRequested) Quit();
}

void Runtime::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count && !quit; ++i) Step(deltaSeconds);
}

void Runtime::RunStarts() {
    // By index, because a Start may enable or create components; those join the end of the queue
    // and are started in this same loop.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Component* component = startQueue[i].get();
        if (!component) continue;
        // Cleared before the checks, so a component skipped here for being inactive or disabled
        // can be queued again when it is next enabled.
        component->startQueued = false;
        if (component->started || component->IsDestroyPending() || component->owner->IsDestroyPending() ||
            !component->isActiveAndEnabled())
            continue;
        // Set before the call, so a Start that disables and re-enables its own component does not
        // queue a second Start.
        component->started = true;
        Guard("Start", [&] { component->Start(); });
    }
    startQueue.clear();
}

void Runtime::ForEachComponent(FrameHook hook, void (*call)(Component&)) {
    const std::vector<FrameHookLists::Entry>& list = hookLists.Of(hook, structureChangeCount);
    // While this count is above zero, DestroyObjectNow and DestroyComponentNow have the hook lists
    // forget what they free. Without that, this walk would reach freed components.
    ++hookPasses;
    const GameObject* current = nullptr;  // the object whose turn it is
    bool currentLive = false;             // it was not being destroyed as its turn began
    for (std::size_t i = 0; i < list.size(); ++i) {
        const FrameHookLists::Entry entry = list[i];
        if (!entry.component) continue;  // freed by a hook earlier in the pass
        if (entry.object != current) {
            current = entry.object;
            // Read once as an object's turn begins: if its first component asks to destroy the
            // object, the components after it still get this call. A component's own pending flag
            // is checked each time.
            currentLive = !current->IsDestroyPending();
        }
        Component* component = entry.component;
        if (!currentLive || !current->activeInHierarchy()) continue;
        if (!component->started || !component->isEnabled || component->IsDestroyPending()) continue;
        Guard("a frame update", [&] { call(*component); });
    }
    --hookPasses;
}

void Runtime::RunFixedSteps() {
    clock.fixedAccumulator += static_cast<double>(clock.deltaTime);
    const double step = clock.fixedDeltaTime;
    // With a step of 0.02 and a frame of 0.05, this runs twice and carries 0.01 over to the next
    // frame. The small slack keeps a sum that rounding left just short of a step from slipping a
    // frame. A step of zero or less runs nothing.
    while (step > 0 && clock.fixedAccumulator + 1e-9 >= step) {
        clock.fixedAccumulator -= step;
        clock.fixedTime += step;
        clock.inFixedStep = true;
        ForEachComponent(FrameHook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
        ForEachModule([&](RuntimeModule& module) { module.OnAfterFixedStep(); });
        clock.inFixedStep = false;
    }
}

void Runtime::ForEachAwoken(const char* what, const std::function<void(Component&)>& call) {
    // By index throughout: a hook may create objects, or the scene to hold them.
    for (std::size_t s = 0; s < sceneList.size(); ++s)
        for (std::size_t o = 0; o < sceneList[s]->objects.size(); ++o) {
            // Destroyed objects leave null slots rather than shifting the list, so the indices
            // hold while hooks run.
            GameObject* object = sceneList[s]->objects[o].get();
            if (!object || !object->activeInHierarchy()) continue;
            for (std::size_t c = 0; c < object->componentList.size(); ++c) {
                object = sceneList[s]->objects[o].get();  // a hook may have destroyed it
                if (!object || c >= object->componentList.size()) break;
                Component* component = object->componentList[c].get();
                // Disabled components are called too; what counts is having been awoken, on an
                // object that was active when its turn began.
                if (component && component->awoken) Guard(what, [&] { call(*component); });
            }
        }
}

void Runtime::SetApplicationPause(bool paused) {
    ForEachAwoken("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quit) return;
    if (stepping) {  // the frame under way still walks the scenes; quit once it is over
        quitRequested = true;
        return;
    }
    ForEachAwoken("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    // Set after the quit hooks have run; from here RunFrames stops and the destructor does not
    // unload again.
    quit = true;
    // Backwards, because UnloadNow erases the scene from the list. The persistent scene at index 0
    // goes last.
    for (std::size_t i = sceneList.size(); i-- > 0;) UnloadNow(*sceneList[i]);
}

// ---------------------------------------------------------------- objects

Runtime::BuildScope::BuildScope(Scene* target) : previousTarget(Runtime::Get().buildTarget) {
    Runtime& runtime = Runtime::Get();
    // A null target keeps the one already in force, so a template instantiated without a parent
    // inside a scene builder lands in the scene being built.
    if (target) runtime.buildTarget = target;
    runtime.buildDepth++;
}

Runtime::BuildScope::~BuildScope() {
    Runtime& runtime = Runtime::Get();
    runtime.buildTarget = previousTarget;
    // Inner scopes just restore the target; the objects they built wait for the outermost scope.
    if (--runtime.buildDepth > 0) return;
    std::vector<Ref<GameObject>> built;
    // Taken out first, so a hook that opens its own scope fills a fresh list instead of the one
    // being walked. An object can appear here several times, once for itself and once for each
    // component added, but AwakeAndEnable skips components already awoken.
    built.swap(runtime.pendingAwake);
    for (auto& ref : built)
        if (GameObject* object = ref.get()) runtime.AwakeAndEnable(*object);
}

Scene* Runtime::ActiveScene() const { return activeScene; }

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    // A parent's scene wins over the build target, and the build target over the active scene.
    Scene* scene = parent ? parent->gameObject()->scene() : (buildTarget ? buildTarget : activeScene);
    if (!scene) {
        // With no scene to hold the object, an unregistered one is made and becomes active, so
        // later objects join it too.
        sceneList.push_back(std::make_unique<Scene>(-1, "Untitled"));
        scene = sceneList.back().get();
        scene->loaded = true;
        activeScene = scene;
    }
    std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
    GameObject* object = created.get();
    auto transform = std::make_unique<Transform>();
    // The transform is wired up by hand instead of through OnComponentAdded. Marking it awoken
    // keeps AwakeAndEnable from sending it Awake or OnEnable.
    transform->owner = object;
    transform->classId = ComponentCast::ClassId(typeid(Transform));
    transform->awoken = true;
    transform->frameHooks = FrameHooksOf<Transform>();
    object->transformComponent = transform.get();
    object->componentList.push_back(std::move(transform));
    Adopt(*scene, std::move(created));
    if (parent) object->transform()->SetParent(parent, false);
    // Outside a scope nothing needs waking yet, as the object holds just its transform; components
    // added later go through OnComponentAdded.
    if (buildDepth > 0) pendingAwake.emplace_back(object);
    return object;
}

void Runtime::Adopt(Scene& scene, std::unique_ptr<GameObject> object) {
    StructureChanged();
    object->ownerScene = &scene;
    scene.objects.push_back(std::move(object));
}

void Runtime::OnComponentAdded(Component& component) {
    StructureChanged();
    GameObject& object = *component.owner;
    if (buildDepth > 0) {
        pendingAwake.emplace_back(&object);  // awoken, in order, when the scope ends
        return;
    }
    // A component on an inactive object stays unawoken until ActivateHierarchy reaches it.
    if (!object.activeInHierarchy()) return;
    Wake(component);
}

void Runtime::Wake(Component& component) {
    Ref<Component> alive = &component;  // a hook may destroy it at once
    if (!component.awoken) {
        // Set before the call, so Awake does not run a second time if the hook itself sets off
        // another wake of this component.
        component.awoken = true;
        Guard("Awake", [&] { component.Awake(); });
    }
    // Checked after Awake because that hook may have destroyed, disabled or deactivated the
    // component. `alive` must come first, since the other tests read the component.
    if (!alive || !component.isEnabled || !component.owner->activeInHierarchy() || component.IsDestroyPending()) return;
    SendEnable(component);
}

void Runtime::SendEnable(Component& component) {
    Ref<Component> alive = &component;
    // Pairs the two hooks: SendDisable does nothing unless this is set, so a component that never
    // got OnEnable gets no OnDisable.
    component.enableSent = true;
    Guard("OnEnable", [&] { component.OnEnable(); });
    if (alive) QueueStart(component);
}

void Runtime::SendDisable(Component& component) {
    if (!component.enableSent) return;
    component.enableSent = false;
    Guard("OnDisable", [&] { component.OnDisable(); });
}

void Runtime::AwakeAndEnable(GameObject& object) {
    Ref<GameObject> alive = &object;
    // Wakes just the components not yet awoken, unlike ActivateHierarchy, which also sends
    // OnEnable again to those that are. The size is read anew each round, as Awake may add
    // components.
    for (std::size_t i = 0; alive && object.activeInHierarchy() && i < object.componentList.size(); ++i)
        if (Component* component = object.componentList[i].get(); component && !component->awoken) Wake(*component);
}

Runtime::ObjectList::ObjectList(Runtime& runtime) : runtime(runtime), objects(runtime.LendList()) {}

Runtime::ObjectList::~ObjectList() {
    // Clearing drops the Refs but keeps the capacity for the next borrower. Lists are given back
    // in the reverse order of lending, which scoped use ensures.
    objects.clear();
    --runtime.listsLent;
}

std::vector<Ref<GameObject>>& Runtime::LendList() {
    // Nested walks each get their own list: the first takes index 0, one begun inside its hooks
    // takes index 1. The vectors are held by pointer, so growing spareLists does not move one
    // already lent.
    if (listsLent == spareLists.size()) spareLists.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
    return *spareLists[listsLent++];
}

void Runtime::ActivateHierarchy(GameObject& object) {
    if (buildDepth > 0) {
        // Inactive children are queued as well; AwakeAndEnable tests the hierarchy when the scope
        // closes.
        ForSubtree(object, [&](GameObject& o) { pendingAwake.emplace_back(&o); });
        return;
    }
    ObjectList subtree(*this);
    // The tree is collected before any hook runs, and activity is tested again before each
    // component, so a hook that deactivates a branch keeps the rest of it from waking.
    CollectSubtree(object, subtree.objects);
    for (const Ref<GameObject>& ref : subtree.objects)
        for (std::size_t i = 0; ref && ref->activeInHierarchy() && i < ref->componentList.size(); ++i)
            if (Component* component = ref->componentList[i].get(); component && component != ref->transformComponent)
                Wake(*component);
}

void Runtime::DeactivateHierarchy(GameObject& object) {
    // Called after the object's flag went off: every object below that was active in the
    // hierarchy (its own flag on) is disabled now.
    ObjectList list(*this);
    std::vector<Ref<GameObject>>& affected = list.objects;
    affected.emplace_back(&object);
    // The list grows as it is walked, one level after another, hence the index. A child whose own
    // flag is off was inactive already, so its whole branch is passed over.
    for (std::size_t k = 0; k < affected.size(); ++k) {
        Transform* t = affected[k]->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (GameObject* child = t->GetChild(i)->gameObject(); child->active) affected.emplace_back(child);
    }
    for (const Ref<GameObject>& ref : affected)
        for (std::size_t i = 0; ref && i < ref->componentList.size(); ++i) {
            Component* component = ref->componentList[i].get();
            if (!component || component == ref->transformComponent || !component->awoken) continue;
            // Deactivation ends these routines for good; ActivateHierarchy does not start them
            // again.
            StopRoutinesOf(*component);
            SendDisable(*component);
        }
}

void Runtime::QueueStart(Component& component) {
    // Both flags are needed: `startQueued` prevents a second entry while one is waiting, and
    // `started` prevents another Start on later enables.
    if (component.started || component.startQueued) return;
    component.startQueued = true;
    startQueue.emplace_back(&component);
}

void Runtime::MoveToScene(GameObject& object, Scene& target) {
    ObjectList subtree(*this);
    CollectSubtree(object, subtree.objects);
    for (const Ref<GameObject>& ref : subtree.objects) {
        GameObject* o = ref.get();
        Scene* from = o->ownerScene;
        if (from == &target) continue;
        auto slot = std::find_if(from->objects.begin(), from->objects.end(),
                                 [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        if (slot == from->objects.end()) continue;
        // Moving out leaves a null slot in the old scene, so walks by index there are not shifted.
        // The object keeps its address, so pointers and Refs to it stay good.
        std::unique_ptr<GameObject> moved = std::move(*slot);
        scenesDirty = true;
        Adopt(target, std::move(moved));
    }
}

void Runtime::RequestDestroy(Object& object, float delaySeconds) {
    if (RefuseTransform(object)) return;
    if (delaySeconds > 0) {
        // A delayed request does not mark the object pending yet. Asked at scaled time 10 with a
        // delay of 2, it falls due at 12, and it waits longer if time is slowed or stopped.
        delayedDestroys.push_back({clock.time + delaySeconds, Ref<Object>(&object)});
        return;
    }
    if (object.destroyPending) return;
    TreeChanged();
    object.destroyPending = true;
    destroyQueue.emplace_back(&object);
}

void Runtime::DestroyNow(Object& object) {
    if (RefuseTransform(object)) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return DestroyObjectNow(*gameObject);
    if (auto* component = dynamic_cast<Component*>(&object)) return DestroyComponentNow(*component);
}

void Runtime::DestroyObjectNow(GameObject& object) {
    StructureChanged();
    std::vector<Ref<GameObject>> subtree;
    // The whole subtree is marked before the first hook, so hooks see all of it as being
    // destroyed, and a later RequestDestroy on part of it is ignored.
    ForSubtree(object, [&](GameObject& o) {
        o.destroyPending = true;
        subtree.emplace_back(&o);
    });
    // OnDisable goes to the whole subtree before the first OnDestroy. Refs and indices are used
    // since a hook may destroy part of the tree itself.
    for (auto& ref : subtree)
        for (std::size_t i = 0; ref && i < ref->componentList.size(); ++i)
            if (Component* c = ref->componentList[i].get()) SendDisable(*c);
    for (auto& ref : subtree) {
        for (std::size_t i = 0; ref && i < ref->componentList.size(); ++i) {
            Component* c = ref->componentList[i].get();
            if (!c) continue;
            StopRoutinesOf(*c);
            // Components that were never awoken get no OnDestroy, just as they got no Awake.
            if (c->awoken && c != ref->transformComponent) Guard("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Just the root is unlinked, because its parent survives and would otherwise keep a pointer to
    // a freed transform; the links below the root vanish with their objects.
    if (GameObject* root = subtree.front().get(); root && root->transform()->parentTransform) {
        auto& siblings = root->transform()->parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform()), siblings.end());
        root->transform()->parentTransform = nullptr;
        root->RefreshActiveBelow();
    }
    for (auto& ref : subtree) {
        GameObject* o = ref.get();
        if (!o) continue;
        auto& objects = o->ownerScene->objects;
        auto slot = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == o; });
        if (hookPasses > 0) hookLists.Forget(*o);
        // Emptied, not erased, so loops further up the stack can go on by index; CompactScenes
        // removes the slot later.
        if (slot != objects.end()) slot->reset();
        scenesDirty = true;
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    Ref<GameObject> owner = component.owner;  // a hook may destroy it, or the component, at once
    Ref<Component> alive = &component;
    StructureChanged();
    component.destroyPending = true;
    StopRoutinesOf(component);
    SendDisable(component);
    if (alive && component.awoken) Guard("OnDestroy", [&] { component.OnDestroy(); });
    // If a hook freed the component, that nested call has already emptied its slot and there is
    // nothing left to do here.
    if (!owner || !alive) return;
    if (hookPasses > 0) hookLists.Forget(component);
    for (auto& slot : owner->componentList)
        if (slot.get() == &component) slot.reset();
    scenesDirty = true;
}

void Runtime::FlushDestroys() {
    for (auto& delayed : delayedDestroys)
        if (clock.time + 1e-6 >= delayed.dueTime) {
            // Due requests join the ordinary queue and are carried out in the loop below, in this
            // same flush.
            if (Object* target = delayed.target.get()) RequestDestroy(*target, 0);
            delayed.target = nullptr;
        }
    // Drops the requests just handled, along with those whose target was destroyed earlier by
    // other means.
    std::erase_if(delayedDestroys, [](const DelayedDestroy& d) { return d.target.get() == nullptr; });
    // An OnDestroy may request further destroys; they are appended and handled in this same loop.
    // Objects already gone with a parent read null and are skipped.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i)
        if (Object* target = destroyQueue[i].get()) DestroyNow(*target);
    destroyQueue.clear();
}

void Runtime::CompactScenes() {
    for (auto& scene : sceneList) {
        std::erase_if(scene->objects, [](const auto& p) { return !p; });
        for (auto& object : scene->objects) std::erase_if(object->componentList, [](const auto& c) { return !c; });
    }
    scenesDirty = false;
}

// ---------------------------------------------------------------- scenes

Scene* Runtime::LoadedScene(int buildIndex) const {
    // Scenes already marked for unloading are passed over. With two copies of scene 3 loaded, two
    // unload requests therefore mark one copy each, and a third is reported as invalid.
    for (std::size_t i = 1; i < sceneList.size(); ++i)
        if (sceneList[i]->buildIndex == buildIndex && sceneList[i]->loaded && !sceneList[i]->unloading)
            return sceneList[i].get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> Runtime::QueueLoad(int buildIndex, LoadSceneMode mode, bool unload) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!unload && !SceneRegistry::Find(buildIndex)) {
        Debug::LogError(fmt::format("Scene with build index: {} couldn't be loaded because it has not been added to the build settings.", buildIndex));
        // A refused request still returns an operation, already completed, so a routine that
        // awaits it is not left hanging.
        operation->Complete();
        return operation;
    }
    if (unload) {
        Scene* scene = LoadedScene(buildIndex);
        if (!scene) {
            Debug::LogError(fmt::format("Scene to unload is invalid: build index {}", buildIndex));
            operation->Complete();
            return operation;
        }
        // Marked at once, although the unloading itself waits for ProcessLoads on a later Step.
        scene->unloading = true;
    }
    operation->progressValue = 0.1f;
    pendingLoads.push_back({buildIndex, mode, unload, operation});
    return operation;
}

void Runtime::ProcessLoads() {
    // The count is taken up front, so loads queued by the builders and hooks run here wait for the
    // next frame.
    for (std::size_t count = pendingLoads.size(); count > 0 && !pendingLoads.empty(); --count) {
        PendingLoad load = std::move(pendingLoads.front());
        pendingLoads.pop_front();
        if (load.unload) {
            for (auto& scene : sceneList)
                if (scene->buildIndex == load.buildIndex && scene->unloading) {
                    UnloadNow(*scene);
                    // Needed because UnloadNow has erased an element of the list this loop is
                    // walking.
                    break;
                }
        } else {
            LoadNow(load);
        }
        // Completed after the work, so whoever waits on the operation finds the scene already
        // built or gone.
        load.operation->Complete();
    }
}

void Runtime::LoadNow(const PendingLoad& load) {
    const SceneRegistry::Entry* entry = SceneRegistry::Find(load.buildIndex);
    if (!entry) return;
    if (load.mode == LoadSceneMode::Single)
        for (std::size_t i = sceneList.size(); i-- > 1;) UnloadNow(*sceneList[i]);
    sceneList.push_back(std::make_unique<Scene>(entry->buildIndex, entry->name));
    Scene& scene = *sceneList.back();
    scene.loaded = true;
    // An additive load leaves the active scene alone unless there is none.
    if (load.mode == LoadSceneMode::Single || !activeScene) activeScene = &scene;
    // Closes as the function returns, so the builder has finished the scene before the first
    // Awake. If the builder throws, Guard logs it and the objects made so far are still awoken.
    BuildScope scope(&scene);
    Guard("a scene builder", [&] { entry->builder(scene); });
}

void Runtime::UnloadNow(Scene& scene) {
    StructureChanged();
    scene.unloading = true;
    ForEachModule([&](RuntimeModule& module) { module.OnSceneUnloading(scene); });
    for (std::size_t o = 0; o < scene.objects.size(); ++o) {
        GameObject* object = scene.objects[o].get();
        // Roots are enough, since DestroyObjectNow takes the children along.
        if (object && !object->transform()->parentTransform) DestroyObjectNow(*object);
    }
    scene.loaded = false;
    if (&scene == sceneList.front().get()) {
        scene.objects.clear();
        return;
    }
    if (activeScene == &scene) activeScene = nullptr;
    // This frees `scene`, so the reference must not be used below. The most recently added
    // remaining scene becomes active; if just the persistent one is left, there is no active
    // scene.
    std::erase_if(sceneList, [&](const auto& s) { return s.get() == &scene; });
    if (!activeScene && sceneList.size() > 1) activeScene = sceneList.back().get();
}

// ---------------------------------------------------------------- routines

Coroutine Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!owner.owner->activeInHierarchy()) {
        // The routine has not been released yet, so its destructor frees the coroutine, and the
        // caller gets an invalid id of 0.
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::uint64_t id = nextRoutineId++;
    routines.push_back({&owner, handle, id});
    // Runs the routine up to its first wait before returning. The entry is stored first so that
    // RunEntry can mark it running and StopRoutinesOf can find it.
    RunEntry(routines.size() - 1, handle);
    return {id};
}

void Runtime::StopRoutine(std::uint64_t id) {
    for (auto& entry : routines)
        if (entry.id == id && entry.root) {
            entry.stopped = true;
            // A coroutine cannot be destroyed while it is executing. One that stops itself, or
            // destroys its owner, is just marked here, and RunEntry destroys it once control comes
            // back.
            if (!entry.running) {
                entry.root.destroy();
                entry.root = {};
                routinesDirty = true;
            }
            return;
        }
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (auto& entry : routines)
        if (entry.owner == &owner && entry.root) StopRoutine(entry.id);
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass have already run to their first wait, so they are first
    // checked in the next pass.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) ResumeEntry(i, endOfFrame);
}

void Runtime::ResumeEntry(std::size_t index, bool endOfFrame) {
    const RoutineEntry& entry = routines[index];
    if (!entry.root || entry.stopped || entry.running) return;
    const std::uint64_t id = entry.id;  // a wait's predicate may start routines and move the entries
    // If A awaits B and B awaits C, C is the leaf: its wait decides, and it is the one resumed. A
    // and B go on when their child ends.
    Routine::Handle leaf = entry.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    bool ready = false;
    try {
        ready = IsReady(leaf.promise().wait, endOfFrame);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{} in a routine's wait", error.what()));
        // A throwing predicate ends the whole routine; the error is logged and not raised inside
        // the coroutine. The id is used because `entry` may no longer refer to a valid element.
        StopRoutine(id);
        return;
    }
    if (!ready) return;
    // Reset before resuming, because the coroutine may record its next wait before control returns
    // here.
    leaf.promise().wait = {};
    RunEntry(index, leaf);
}

void Runtime::RunEntry(std::size_t index, std::coroutine_handle<> step) {
    routines[index].running = true;
    step.resume();
    RoutineEntry& entry = routines[index];  // the vector may have grown meanwhile
    entry.running = false;
    // The root is tested, not the handle that was resumed: a finished child hands control to its
    // parent, so the root may have ended or may be waiting again.
    if (entry.root.done()) {
        if (auto error = entry.root.promise().error) {
            // Rethrown just so that Guard can log it. An error from a child arrives here if no
            // routine above it caught it.
            Guard("a routine", [&] { std::rethrow_exception(error); });
        }
        entry.stopped = true;
    }
    if (entry.stopped) {
        entry.root.destroy();
        entry.root = {};
        routinesDirty = true;
    }
}

bool Runtime::IsReady(const WaitState& wait, bool endOfFrame) const {
    using Kind = WaitState::Kind;
    if (wait.kind == Kind::EndOfFrame) return endOfFrame && clock.endOfFramePass > wait.frame;
    // The end-of-frame pass serves end-of-frame waits alone, so the other kinds are checked once a
    // frame, after Update.
    if (endOfFrame) return false;
    constexpr double kSlack = 1e-6;
    switch (wait.kind) {
        case Kind::NextFrame: return clock.frameCount > wait.frame;
        // The frame test keeps a zero-length wait begun in frame 7 from ending in frame 7; it is
        // ready in frame 8. The slack absorbs rounding in the summed clock.
        case Kind::Scaled: return clock.frameCount > wait.frame && clock.time - wait.start + kSlack >= wait.seconds;
        case Kind::Realtime: return clock.frameCount > wait.frame && clock.unscaledTime - wait.start + kSlack >= wait.seconds;
        // The frame test comes first, so the predicate is not called in the frame the wait began.
        case Kind::Until: return clock.frameCount > wait.frame && wait.predicate();
        case Kind::While: return clock.frameCount > wait.frame && !wait.predicate();
        // There is no frame test here, so an operation that finishes early can release its routine
        // in the same frame.
        case Kind::Async: return !wait.operation || wait.operation->isDone();
        default: return true;
    }
}

void Runtime::CompactRoutines() {
    // Runs at the end of Step, after both routine passes, because erasing shifts the indices that
    // ResumeRoutines and RunEntry rely on.
    std::erase_if(routines, [](const RoutineEntry& e) { return !e.root; });
    routinesDirty = false;
}

}  // namespace engine
