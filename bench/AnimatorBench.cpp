// Cost of one engine frame with 200 animators (two layers, triggers, exit times, looping and one-shot
// events to a receiver), and the heap allocations a steady-state frame makes (there should be none).
#include <benchmark/benchmark.h>

#include "bench/SteadyFrames.h"

#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

// Builds the one controller that all the animators of the run share. On the base layer a trigger
// starts Lift and a bool switches Walk on and off; the pump layer runs beside it, so a figure can
// lift and pump at once.
std::shared_ptr<const engine::AnimatorController> Lifter() {
    auto controller = std::make_shared<engine::AnimatorController>("Lifter");
    controller->AddParameter("SpeedLifting", AnimatorControllerParameterType::Float, 1.0f)
        .AddParameter("Walk", AnimatorControllerParameterType::Bool)
        .AddParameter("Lifting", AnimatorControllerParameterType::Trigger)
        .AddParameter("PumpDown", AnimatorControllerParameterType::Trigger);
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer", "Idle");
    base.AddState("Idle", 1.0f, true).events.push_back({0.5f, "Breathe"});
    base.AddState("Lift", 0.567f).speedParameter = "SpeedLifting";
    // back() is the Lift state added just above; a state added between these two lines would take
    // the event instead.
    base.states.back().events.push_back({0.6f, "ScaleLifting"});
    base.AddState("Walk", 0.8f, true);
    base.AddTransition("Idle", "Lift").AddCondition(AnimatorConditionMode::If, "Lifting");
    base.AddTransition("Idle", "Walk").AddCondition(AnimatorConditionMode::If, "Walk");
    base.AddTransition("Walk", "Idle").AddCondition(AnimatorConditionMode::IfNot, "Walk");
    // No condition is set, so the exit time alone brings the figure back to Idle.
    base.AddTransition("Lift", "Idle").hasExitTime = true;
    engine::AnimatorControllerLayer& pump = controller->AddLayer("Pump", "PumpIdle", 1.0f);
    pump.AddState("PumpIdle", 1.0f, true);
    pump.AddState("PumpDown", 0.25f).events.push_back({0.5f, "ScalePump"});
    // Starts from whichever state the pump layer is in, so it needs no transition out of PumpIdle.
    pump.AddAnyStateTransition("PumpDown").AddCondition(AnimatorConditionMode::If, "PumpDown");
    engine::AnimatorStateTransition& up = pump.AddTransition("PumpDown", "PumpIdle");
    up.hasExitTime = true;
    up.duration = 0.1f;
    controller->Validate();
    return controller;
}

// Sits on the animator's object and accepts every event by returning true, whatever its name.
class Action : public engine::Component, public engine::IAnimationEventReceiver {
public:
    long received = 0;
    bool OnAnimationEvent(std::string_view) override {
        ++received;
        return true;
    }
};

// Lifts and pumps on its own rhythm, as the gym's bots do.
class Driver : public engine::Component {
public:
    // The phase is the figure's index, which spreads the work over the frames: with 200 figures
    // and a period of 40, five set the lift trigger in each frame.
    explicit Driver(int phase) : frame(phase) {}
    void Update() override {
        ++frame;
        if (frame % 40 == 0) animator->SetTrigger(lifting);
        if (frame % 15 == 0) animator->SetTrigger(pumpDown);
        // frame % 7 gives speeds from 0.5 to 1.1: frame 300 leaves 6 and sets 1.1, frame 600
        // leaves 5 and sets 1.0.
        if (frame % 300 == 0) animator->SetFloat(speedLifting, 0.5f + float(frame % 7) * 0.1f);
    }
    // Update uses it unchecked, so it must be set before the first frame runs.
    engine::Animator* animator = nullptr;

private:
    int frame;
    // Hashed once per driver, so that Update passes numbers. The names must match the parameters
    // added in Lifter.
    const int lifting = engine::Animator::StringToHash("Lifting");
    const int pumpDown = engine::Animator::StringToHash("PumpDown");
    const int speedLifting = engine::Animator::StringToHash("SpeedLifting");
};

void BM_Animators(benchmark::State& state) {
    engine::Runtime runtime;
    auto controller = Lifter();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Figure");
        auto* animator = object->AddComponent<engine::Animator>(controller);
        object->AddComponent<Action>();
        object->AddComponent<Driver>(i)->animator = animator;
    }
    bench::MeasureSteadyFrames(state, runtime);
}
BENCHMARK(BM_Animators);

}  // namespace

BENCHMARK_MAIN();
