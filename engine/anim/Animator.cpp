/*
 * Plays an AnimatorController: it holds parameter values and a playback position per layer,
 * advances them in Evaluate, fires the events passed on the way and starts transitions whose
 * conditions hold. The controller is shared and read-only; what changes lives in parameters and
 * layers, which run parallel to its lists by index. Event handlers may call back into the
 * animator, even swap its controller or destroy it. For that reason Play, Rebind and OnDisable
 * raise generation, and a running pass that sees a different number, or a dead life token, stops
 * at once.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <utility>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A frame that spans more cycles of a short looping state fires each event at most this often.
constexpr double kMaxCyclesPerFrame = 64.0;

// Triggers are bools that transitions clear, so the bool calls reach them too.
bool Fits(Type parameter, Type asked) { return parameter == asked || (asked == Type::Bool && parameter == Type::Trigger); }

void WarnNoController() { Debug::LogWarning("Animator is not playing an AnimatorController"); }
void WarnMissing(std::string_view name) { Debug::LogWarning(fmt::format("Parameter '{}' does not exist.", name)); }
void WarnMissing(int id) { Debug::LogWarning(fmt::format("Parameter 'Hash {}' does not exist.", id)); }

}  // namespace

// Accepts the short name or the full path. A shortNameHash of 0 marks an info without a state,
// which matches no name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

Animator::Animator(std::shared_ptr<const AnimatorController> value) { SetRuntimeAnimatorController(std::move(value)); }

Animator::~Animator() {
    // system is set in Awake, so an animator that never woke has nothing to unregister from.
    if (system) system->Unregister(*this);
}

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the upper
        // bits of the hash. The result keeps all 32 bits, so ids can be negative: the empty string
        // gives -2128831035.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return std::bit_cast<int>(hash);
}

// Playback indexes states and parameters without bounds checks, so a controller that fails
// validation is replaced by none. Both value lists take the new sizes before Rebind, which walks
// them together with the controller's lists.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> value) {
    if (value && !value->valid()) {
        Debug::LogError(fmt::format("Animator controller '{}' did not pass validation and is not played", value->name));
        value = nullptr;
    }
    controller = std::move(value);
    parameters.assign(controller ? controller->parameters.size() : 0, {});
    layers.assign(controller ? controller->layers.size() : 0, {});
    Rebind();
}

void Animator::Rebind() {
    // Raised even without a controller, so that a pass interrupted by removing the controller
    // stops too.
    ++generation;
    if (!controller) return;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller->parameters[i];
        parameters[i] = {parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool, false};
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Clearing the whole record drops a running transition and the elapsed time, and also
        // undoes weights set through SetLayerWeight.
        layers[i] = {};
        layers[i].current = controller->layers[i].defaultStateIndex;
        layers[i].weight = controller->layers[i].defaultWeight;
    }
}

// ---------------------------------------------------------------- parameters

int Animator::FindParameter(std::string_view name, Type type) const {
    if (!controller) {
        WarnNoController();
        return -1;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller->parameters[i];
        if (Fits(parameter.type, type) && parameter.name == name) return static_cast<int>(i);
    }
    WarnMissing(name);
    return -1;
}

int Animator::FindParameter(int id, Type type) const {
    if (!controller) {
        WarnNoController();
        return -1;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller->parameters[i];
        if (Fits(parameter.type, type) && parameter.nameHash == id) return static_cast<int>(i);
    }
    WarnMissing(id);
    return -1;
}

// Turns the -1 of a failed lookup into null, which makes the setters do nothing beyond the warning
// already logged.
Animator::ParameterValue* Animator::Writable(int index) {
    return index < 0 ? nullptr : &parameters[static_cast<std::size_t>(index)];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* p = Writable(FindParameter(name, Type::Float))) p->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (ParameterValue* p = Writable(FindParameter(id, Type::Float))) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, Type::Float);
    return i < 0 ? 0.0f : parameters[std::size_t(i)].floatValue;
}
float Animator::GetFloat(int id) const {
    int i = FindParameter(id, Type::Float);
    return i < 0 ? 0.0f : parameters[std::size_t(i)].floatValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* p = Writable(FindParameter(name, Type::Int))) p->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (ParameterValue* p = Writable(FindParameter(id, Type::Int))) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, Type::Int);
    return i < 0 ? 0 : parameters[std::size_t(i)].intValue;
}
int Animator::GetInteger(int id) const {
    int i = FindParameter(id, Type::Int);
    return i < 0 ? 0 : parameters[std::size_t(i)].intValue;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* p = Writable(FindParameter(name, Type::Bool))) p->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (ParameterValue* p = Writable(FindParameter(id, Type::Bool))) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, Type::Bool);
    return i >= 0 && parameters[std::size_t(i)].boolValue;
}
bool Animator::GetBool(int id) const {
    int i = FindParameter(id, Type::Bool);
    return i >= 0 && parameters[std::size_t(i)].boolValue;
}

// The trigger stays set until a transition uses it or ResetTrigger clears it. Set from an event
// handler, it can still start a transition in the same frame, because a layer fires its events
// before it tests transitions.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* p = Writable(FindParameter(name, Type::Trigger))) p->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (ParameterValue* p = Writable(FindParameter(id, Type::Trigger))) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    // Resets the whole value, including the consumed mark.
    if (ParameterValue* p = Writable(FindParameter(name, Type::Trigger))) *p = {};
}
void Animator::ResetTrigger(int id) {
    if (ParameterValue* p = Writable(FindParameter(id, Type::Trigger))) *p = {};
}

// ---------------------------------------------------------------- layers and states

bool Animator::ValidLayer(int layer) const {
    if (!controller) {
        WarnNoController();
        return false;
    }
    if (layer >= 0 && layer < layerCount()) return true;
    Debug::LogWarning(fmt::format("Invalid Layer Index '{}'", layer));
    return false;
}

// Does no checking; callers pass a layer that was validated and a state index taken from playback
// or the controller.
const AnimatorState& Animator::StateOf(int layer, int state) const {
    return controller->layers[std::size_t(layer)].states[std::size_t(state)];
}

// The view points into the controller's own string, so it must not outlive that controller.
std::string_view Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? std::string_view(controller->layers[std::size_t(layer)].name) : std::string_view();
}

// Unlike the other layer calls, this one gives -1 without a warning when there is no controller.
int Animator::GetLayerIndex(std::string_view name) const { return controller ? controller->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layers[std::size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Written as a >= test so that NaN, which fails it, becomes 0 like a negative weight.
    if (ValidLayer(layer)) layers[std::size_t(layer)].weight = weight >= 0.0f ? std::min(weight, 1.0f) : 0.0f;
}

double Animator::StateSpeed(const AnimatorState& state) const {
    double multiplier = state.speedParameterIndex < 0 ? 1.0 : parameters[std::size_t(state.speedParameterIndex)].floatValue;
    // Time never runs backwards: speed 1.5 with a multiplier of 2 gives 3, with -2 it gives 0.
    // Having 0.0 as the first argument also turns NaN into 0, since std::max returns its first
    // argument when the comparison fails.
    return std::max(0.0, double(state.speed) * multiplier);
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    const AnimatorState& s = StateOf(layer, state);
    AnimatorStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    // Time is not wrapped at the end of a cycle, so the whole part counts finished cycles: 3 s in
    // a state of length 2 gives 1.5. The speeds below are the raw values, without the clamp of
    // StateSpeed.
    info.normalizedTime = static_cast<float>(time / s.length);
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex < 0 ? 1.0f : parameters[std::size_t(s.speedParameterIndex)].floatValue;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer)) return {};
    const LayerPlayback& playback = layers[std::size_t(layer)];
    return Info(layer, playback.current, playback.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer)) return {};
    const LayerPlayback& playback = layers[std::size_t(layer)];
    // With no transition under way the result is an empty info.
    return playback.next < 0 ? AnimatorStateInfo{} : Info(layer, playback.next, playback.nextTime);
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer) && layers[std::size_t(layer)].next >= 0; }

const std::string& Animator::GetCurrentStateName(int layer) const {
    // Gives the returned reference something lasting to point at when the layer is invalid.
    static const std::string none;
    return ValidLayer(layer) ? StateOf(layer, layers[std::size_t(layer)].current).name : none;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller) return WarnNoController();
    if (layer >= 0 && !ValidLayer(layer)) return;
    int state = layer >= 0 ? controller->layers[std::size_t(layer)].FindState(stateName) : -1;
    // A negative layer means the first layer that has the state. Finding it sets layer, which ends
    // the loop and leaves both indices ready for use; if none has it, state stays -1 and the
    // method returns before indexing.
    for (int l = 0; layer < 0 && l < layerCount(); ++l) {
        state = controller->layers[std::size_t(l)].FindState(stateName);
        if (state >= 0) layer = l;
    }
    if (state < 0) return Debug::LogWarning("Animator.GotoState: State could not be found");
    LayerPlayback& playback = layers[std::size_t(layer)];
    // Negative infinity asks to keep the time. That applies if the state is already playing with
    // no transition; otherwise playback starts at 0, as it does for NaN. Other values are
    // fractions of the length: 0.5 of a 2 s state starts at 1 s.
    bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (!(keepTime && playback.current == state && playback.next < 0)) {
        playback.time = keepTime || std::isnan(normalizedTime) ? 0.0 : double(normalizedTime) * StateOf(layer, state).length;
    }
    playback.current = state;
    playback.next = -1;
    // Makes a pass that is firing events stop, so it does not go on with times from before the
    // jump.
    ++generation;
}

// ---------------------------------------------------------------- life cycle

void Animator::Awake() {
    system = &Runtime::Get().Module<AnimatorSystem>();
    system->Register(*this);
}

void Animator::OnEnable() {
    // The flag is cleared as it is read, so one disable causes one rebind. Waiting until the
    // enable leaves the last state readable while the object is disabled.
    if (std::exchange(rebindOnEnable, false)) Rebind();
}

void Animator::OnDisable() {
    ++generation;
    if (!keepAnimatorStateOnDisable) rebindOnEnable = true;
}

// ---------------------------------------------------------------- evaluation

void Animator::Evaluate(float deltaSeconds) {
    if (!controller) return;
    // The pass holds its own copy of the life token, so it can be read even after a handler has
    // destroyed this animator.
    const Pass pass{lifeToken(), generation};
    const std::shared_ptr<const AnimatorController> keep = controller;  // an event may swap it
    const double step = std::max(0.0, double(deltaSeconds) * double(speed));
    for (int layer = 0; layer < layerCount(); ++layer)
        if (!EvaluateLayer(layer, step, pass)) return;
    // Used triggers are cleared after the last layer, so one trigger can start transitions in
    // several layers during the same frame.
    for (ParameterValue& parameter : parameters)
        if (parameter.consumed) parameter = {};
}

bool Animator::EvaluateLayer(int layer, double step, const Pass& pass) {
    LayerPlayback& playback = layers[std::size_t(layer)];
    // Layers above the first that have zero weight still advance and change state, but they fire
    // no events.
    const bool fires = layer == 0 || playback.weight > 0.0f;
    const AnimatorState& current = StateOf(layer, playback.current);
    const double previous = playback.time;
    playback.time += step * StateSpeed(current);
    // The references above are unusable after a controller swap, so a false result must return
    // before playback is read again.
    if (fires && !FireEvents(current, previous, playback.time, pass)) return false;
    // Transitions are tested just while none is running, so a transition under way cannot be
    // interrupted by another one.
    if (playback.next < 0) {
        TryTransitions(layer, previous);
        return true;
    }
    const AnimatorState& next = StateOf(layer, playback.next);
    const double nextPrevious = playback.nextTime;
    playback.nextTime += step * StateSpeed(next);
    if (fires && !FireEvents(next, nextPrevious, playback.nextTime, pass)) return false;
    // Counts animator time without the states' own speeds. With a duration of 0.25 and steps of
    // 0.1 the switch comes on the third step, and the new state carries on from the time it has
    // already played, 0.3 at speed 1.
    playback.transitionElapsed += step;
    if (playback.transitionElapsed >= playback.transitionDuration) {
        playback.current = playback.next;
        playback.time = playback.nextTime;
        playback.next = -1;
    }
    return true;
}

bool Animator::FireEvents(const AnimatorState& state, double from, double to, const Pass& pass) {
    // A step without progress fires nothing, which covers a paused animator and a state at speed
    // 0.
    if (state.events.empty() || !(to > from)) return true;
    const double a = from / state.length;
    const double b = to / state.length;
    const double last = state.loop ? std::floor(b) : 0.0;
    // If a frame spans too many cycles, the oldest are dropped: moving from 0 to 100.5 cycles
    // visits cycles 37 to 100, which is 64. A state that does not loop has cycle 0 alone.
    const double first = state.loop ? std::max(std::floor(a), last - kMaxCyclesPerFrame + 1.0) : 0.0;
    for (double cycle = first; cycle <= last; ++cycle) {
        for (const AnimationEvent& event : state.events) {
            const double at = cycle + double(event.time);
            // The range includes its start and excludes its end, so an event exactly between two
            // frames goes to the later one and not to both. Going from 0.9 to 1.1 cycles fires
            // events at 0.95 and 0.05, the latter as 1.05, but not one at 0.5.
            if (a <= at && at < b && !SendAnimationEvent(event, state, pass)) return false;
        }
    }
    return true;
}

bool Animator::SendAnimationEvent(const AnimationEvent& event, const AnimatorState& state, const Pass& pass) {
    GameObject* object = gameObject();
    bool received = false;
    // Uses an index and reads the size anew on each turn, since a handler may add components and
    // invalidate iterators.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
        if (!receiver || component->IsDestroyPending()) continue;
        try {
            // The call stands on the left of the || so that later receivers still get the event
            // after one has accepted it.
            received = receiver->OnAnimationEvent(event.functionName) || received;
        } catch (const std::exception& error) {
            // A handler that throws did exist, so the missing-receiver error below would mislead.
            received = true;
            Debug::LogError(fmt::format("{} in the animation event '{}'", error.what(), event.functionName));
        } catch (...) {
            received = true;
            Debug::LogError(fmt::format("unknown exception in the animation event '{}'", event.functionName));
        }
        // Has to come right after the handler, before the component list or any member is read
        // again.
        if (!pass.token->alive) return false;
    }
    if (!received)
        Debug::LogError(fmt::format("'{}' AnimationEvent '{}' on animation '{}' has no receiver! Are you missing a component?",
                                    object->name, event.functionName, state.name));
    // False if a handler played a state, rebound, disabled or swapped the controller, which makes
    // the caller's times and references stale.
    return generation == pass.generation;
}

void Animator::TryTransitions(int layer, double previousTime) {
    LayerPlayback& playback = layers[std::size_t(layer)];
    const AnimatorControllerLayer& data = controller->layers[std::size_t(layer)];
    const AnimatorState& state = data.states[std::size_t(playback.current)];
    // Any-state transitions take precedence over the state's own, and within a list the first that
    // holds wins, so the order in the controller matters. At most one starts per layer and frame.
    for (const AnimatorStateTransition& transition : data.anyStateTransitions) {
        if (transition.destinationIndex == playback.current && !transition.canTransitionToSelf) continue;
        if (Holds(transition, state, previousTime, playback.time)) return Begin(playback, transition);
    }
    for (const AnimatorStateTransition& transition : state.transitions)
        if (Holds(transition, state, previousTime, playback.time)) return Begin(playback, transition);
}

bool Animator::Holds(const AnimatorStateTransition& transition, const AnimatorState& state, double previousTime,
                     double time) const {
    if (transition.hasExitTime) {
        const double exit = transition.exitTime;
        // Measured in cycles. For a looping state with exit 0.75, going from 2.7 to 2.8 gives
        // floor(2.05) = 2 and a crossing at 2.75, so it may leave; going from 2.8 to 2.9 it may
        // not. A state that does not loop may leave on any frame from the exit time on.
        const double now = time / state.length;
        if (now < exit) return false;
        // A looping state passes exit + k once per cycle; the transition may go only on that frame.
        if (state.loop && !(previousTime / state.length < exit + std::floor(now - exit))) return false;
    }
    // All conditions must hold, and an empty list holds.
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = parameters[std::size_t(condition.parameterIndex)];
        const bool isFloat = controller->parameters[std::size_t(condition.parameterIndex)].type == Type::Float;
        // Integer comparisons drop the threshold's fraction toward zero, so 2.9 is compared as 2.
        const int whole = static_cast<int>(condition.threshold);
        bool holds = false;
        switch (condition.mode) {
            case Mode::If: holds = value.boolValue; break;
            case Mode::IfNot: holds = !value.boolValue; break;
            case Mode::Greater: holds = isFloat ? value.floatValue > condition.threshold : value.intValue > whole; break;
            case Mode::Less: holds = isFloat ? value.floatValue < condition.threshold : value.intValue < whole; break;
            case Mode::Equals: holds = value.intValue == whole; break;
            case Mode::NotEqual: holds = value.intValue != whole; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Begin(LayerPlayback& playback, const AnimatorStateTransition& transition) {
    // Triggers are marked here, not cleared, so layers evaluated later in this pass still see them
    // set; Evaluate clears them at the end.
    for (const AnimatorCondition& condition : transition.conditions)
        if (controller->parameters[std::size_t(condition.parameterIndex)].type == Type::Trigger)
            parameters[std::size_t(condition.parameterIndex)].consumed = true;
    // Without a duration the switch is immediate and the new state starts at 0. Otherwise the old
    // state stays current, and keeps advancing and firing events, until EvaluateLayer completes
    // the transition.
    if (transition.duration <= 0.0f) {
        playback.current = transition.destinationIndex;
        playback.time = 0.0;
        playback.next = -1;
        return;
    }
    playback.next = transition.destinationIndex;
    playback.nextTime = 0.0;
    playback.transitionElapsed = 0.0;
    playback.transitionDuration = transition.duration;
}

}  // namespace engine
