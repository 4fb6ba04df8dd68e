#pragma once

namespace engine {

class Scene;

// An engine subsystem (tweens, physics, UI events ...) owned by the runtime and called
// at fixed points of each frame. Made on first use through Runtime::Module<T>().
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void OnFrameStart() {}      // after main-thread work, before Start calls
    virtual void OnAfterFixedStep() {}  // after each step's FixedUpdate calls
    virtual void OnAfterRoutines() {}   // after Update and routines, before LateUpdate
    virtual void OnAfterLateUpdate() {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
