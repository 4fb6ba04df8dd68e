#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

// What a layer plays: hashes of the state's name and of "<layer>.<name>", its normalised time
// (seconds played / length; it keeps growing past 1, looping or not), its length in seconds at
// speed 1, its own speed and the speed parameter's value (1 without one).
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    float speedMultiplier = 0.0f;
    bool loop = false;

    // True for the state's own name or its "<layer>.<name>" path.
    bool IsName(std::string_view name) const;
};

// Plays an AnimatorController: parameters, layers with weights, states and transitions, animation
// events. State only: nothing is posed. The AnimatorSystem evaluates every active, enabled animator
// once a frame, after Update and routines:
// - each layer's state advances by frame time x `speed` x the state's speed (x its speed parameter);
//   negative products count as 0, so speed 0 freezes time and events;
// - events whose normalised time the frame passed fire (half-open: from the last time, inclusive,
//   to the new, exclusive), on looping states once per cycle, on the others in the first cycle only;
//   a layer other than the first fires none while its weight is 0;
// - then, unless a crossfade runs, the any-state transitions and then the current state's own are
//   tried in order; the first that holds is taken. Exit time on a looping state holds on the frame
//   that passes exitTime + k for a whole k (so every cycle when below 1); on another state it holds
//   from exitTime on. Only one transition per layer per frame. A crossfade (duration > 0) runs the
//   destination alongside (both fire events) for that many seconds of frame time x `speed`; the
//   current state stays the source until it ends, and nothing interrupts it;
// - a trigger stays set until a transition uses it; every layer sees it for the rest of that
//   frame's evaluation (so layers can answer the same trigger), then it is cleared.
// Events are delivered to the components of this animator's object that implement
// IAnimationEventReceiver, in component order (disabled ones too); when none has the function,
// an error is logged. A parameter name that does not exist for the call's type logs
// "Parameter 'x' does not exist." and changes nothing (SetBool and GetBool reach triggers too). When the object or the component is disabled and enabled again, the animator
// starts over (default states, default parameter values and weights), unless
// `keepAnimatorStateOnDisable`.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    // A stable 32-bit id for a parameter or state name, for the id overloads below.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller; }
    // Plays `value` from its defaults; a controller that did not pass Validate is refused (logged).
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> value);

    float speed = 1.0f;
    bool keepAnimatorStateOnDisable = false;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int layerCount() const { return static_cast<int>(layers.size()); }
    std::string_view GetLayerName(int layer) const;  // "" for a bad index
    int GetLayerIndex(std::string_view name) const;  // -1 when there is no such layer
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The crossfade's destination, or an empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    const std::string& GetCurrentStateName(int layer) const;  // "" for a bad index

    // Jumps to `stateName` on `layer` (-1: the first layer that has it), ending any crossfade.
    // Without `normalizedTime` a state already playing goes on where it is; another starts at 0.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Back to default states, parameter values and weights.
    void Rebind();

    // Advances by `deltaSeconds` (the AnimatorSystem passes the scaled frame time).
    void Evaluate(float deltaSeconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct ParameterValue {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        bool consumed = false;  // a trigger used by a transition during this evaluation
    };
    struct LayerPlayback {
        int current = 0;
        double time = 0.0;  // seconds played of the current state, at its own speed
        int next = -1;      // crossfade destination
        double nextTime = 0.0;
        double transitionElapsed = 0.0;
        double transitionDuration = 0.0;
        float weight = 1.0f;
    };

    int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    int FindParameter(int id, AnimatorControllerParameterType type) const;
    ParameterValue* Writable(int index);
    bool ValidLayer(int layer) const;
    const AnimatorState& StateOf(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    double StateSpeed(const AnimatorState& state) const;

    // One evaluation; it stops when an event handler destroys, disables, resets or replays the animator.
    struct Pass {
        std::shared_ptr<LifeToken> token;
        std::uint64_t generation;
    };
    bool EvaluateLayer(int layer, double step, const Pass& pass);
    bool FireEvents(const AnimatorState& state, double from, double to, const Pass& pass);
    bool SendAnimationEvent(const AnimationEvent& event, const AnimatorState& state, const Pass& pass);
    void TryTransitions(int layer, double previousTime);
    bool Holds(const AnimatorStateTransition& transition, const AnimatorState& state, double previousTime,
               double time) const;
    void Begin(LayerPlayback& playback, const AnimatorStateTransition& transition);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<ParameterValue> parameters;
    std::vector<LayerPlayback> layers;
    std::uint64_t generation = 0;  // changes when playback is reset from outside an evaluation
    bool rebindOnEnable = false;
    AnimatorSystem* system = nullptr;
    std::size_t systemSlot = 0;
};

}  // namespace engine
