/*
 * Builds animator controllers in memory and turns the names inside them into indexes and hashes.
 * The Add helpers leave values and destinations unchecked, so a half-built controller may name
 * states or parameters that do not exist yet. Validate goes over the parameters first, since speed
 * parameters and conditions are looked up among them, then layer by layer: states, default state,
 * transitions. It stops at the first problem and returns it as text; only a full pass makes the
 * controller valid. The stored indexes describe the lists as they were during that pass, so run
 * Validate again after an edit.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/anim/Animator.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Gives the word used in error texts; the return after the switch covers a value outside the
// enumerators.
const char* TypeName(Type type) {
    switch (type) {
        case Type::Float: return "float";
        case Type::Int: return "int";
        case Type::Bool: return "bool";
        case Type::Trigger: return "trigger";
    }
    return "float";
}

// Pairs each mode with the types it can test. IfNot is refused for a trigger, and equality is
// limited to ints, so a float can only be compared with Greater or Less.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If: return type == Type::Bool || type == Type::Trigger;
        case Mode::IfNot: return type == Type::Bool;
        case Mode::Greater:
        case Mode::Less: return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == Type::Int;
    }
    return false;
}

}  // namespace

// Takes any name and length; an empty name or a length of 0 is reported later by ValidateLayer.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float lengthSeconds, bool looping) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(stateName);
    state.length = lengthSeconds;
    state.loop = looping;
    return state;
}

// `from` is looked up at once, so that state must already be added, while `to` is only stored and
// resolved by Validate. With just "Idle" added, a transition from "Idle" to "Run" is accepted, but
// one from "Run" throws.
AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string_view from, std::string to) {
    int index = FindState(from);
    if (index < 0) throw std::invalid_argument(fmt::format("layer '{}': no state '{}' to add a transition to", name, from));
    AnimatorStateTransition& transition = states[static_cast<std::size_t>(index)].transitions.emplace_back();
    transition.destination = std::move(to);
    return transition;
}

// Returns the transition itself so that calls can be chained; each call adds one more condition
// that must hold as well. The parameter may still be unknown here, as its index is filled in by
// ResolveTransition.
AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode conditionMode,
                                                               std::string parameterName, float conditionThreshold) {
    AnimatorCondition& condition = conditions.emplace_back();
    condition.mode = conditionMode;
    condition.parameter = std::move(parameterName);
    condition.threshold = conditionThreshold;
    return *this;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string to) {
    AnimatorStateTransition& transition = anyStateTransitions.emplace_back();
    transition.destination = std::move(to);
    return transition;
}

// Exact, case-sensitive search that returns the first match. ValidateLayer refuses repeated names,
// so in a validated layer the match is the only one.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type,
                                                     float defaultValue) {
    AnimatorControllerParameter& parameter = parameters.emplace_back();
    parameter.name = std::move(parameterName);
    parameter.type = type;
    if (type == Type::Float) parameter.defaultFloat = defaultValue;
    if (type == Type::Int) parameter.defaultInt = static_cast<int>(defaultValue);
    if (type == Type::Bool) parameter.defaultBool = defaultValue != 0.0f;
    return *this;
}

// The reference points into `layers`, so a further AddLayer may invalidate it: finish one layer
// before adding the next.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, std::string defaultState,
                                                      float defaultWeight) {
    AnimatorControllerLayer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    layer.defaultState = std::move(defaultState);
    layer.defaultWeight = defaultWeight;
    return layer;
}

// Looks at the name only, so callers that need a certain type must test it themselves, as
// ValidateLayer does for speed parameters.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string AnimatorController::Validate() {
    // Cleared first, so that each early return below leaves the controller invalid even if an
    // earlier pass succeeded.
    isValid = false;
    if (std::string error = ValidateParameters(); !error.empty()) return error;
    if (layers.empty()) return "no layers";
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name.empty()) return fmt::format("layer {}: no name", i);
        // FindLayer gives the first layer of that name, so any other index means a repeat. With
        // layers "Base", "Arms", "Base", the check at i = 2 gets 0 and fails.
        if (FindLayer(layers[i].name) != static_cast<int>(i)) return fmt::format("layer '{}': name used twice", layers[i].name);
        if (std::string error = ValidateLayer(layers[i]); !error.empty())
            return fmt::format("layer '{}': {}", layers[i].name, error);
    }
    isValid = true;
    return "";
}

std::string AnimatorController::ValidateParameters() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        AnimatorControllerParameter& parameter = parameters[i];
        if (parameter.name.empty()) return fmt::format("parameter {}: no name", i);
        if (!std::isfinite(parameter.defaultFloat)) return fmt::format("parameter '{}': default is not finite", parameter.name);
        parameter.nameHash = Animator::StringToHash(parameter.name);
        // Comparing hashes catches equal names and also different names that collide, which could
        // not be told apart by id. Looking only at earlier entries is enough, because their hashes
        // were filled in by this same loop.
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[j].nameHash == parameter.nameHash)
                return fmt::format("parameter '{}': name (or its hash) used twice", parameter.name);
    }
    return "";
}

std::string AnimatorController::ValidateLayer(AnimatorControllerLayer& layer) {
    // The finite test is needed for NaN, which is neither below 0 nor above 1 and would pass the
    // two range tests.
    if (!std::isfinite(layer.defaultWeight) || layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
        return "weight must be within 0 and 1";
    if (layer.states.empty()) return "no states";
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        AnimatorState& state = layer.states[i];
        if (state.name.empty()) return fmt::format("state {}: no name", i);
        std::string where = fmt::format("state '{}'", state.name);
        state.nameHash = Animator::StringToHash(state.name);
        state.fullPathHash = Animator::StringToHash(fmt::format("{}.{}", layer.name, state.name));
        for (std::size_t j = 0; j < i; ++j)
            if (layer.states[j].nameHash == state.nameHash) return where + ": name (or its hash) used twice";
        // Normalised time is seconds played divided by this length, so 0 must not get through.
        if (!std::isfinite(state.length) || state.length <= 0.0f) return where + ": length must be above 0 seconds";
        // A negative speed is accepted; only infinities and NaN are refused.
        if (!std::isfinite(state.speed)) return where + ": speed is not finite";
        // Reset first, so that a state whose speed parameter was removed since the last pass does
        // not keep its old index.
        state.speedParameterIndex = -1;
        if (!state.speedParameter.empty()) {
            state.speedParameterIndex = FindParameter(state.speedParameter);
            // The negative test must come first, since -1 cast to size_t would index far outside
            // `parameters`.
            if (state.speedParameterIndex < 0 || parameters[std::size_t(state.speedParameterIndex)].type != Type::Float)
                return fmt::format("{}: speed parameter '{}' is not a float parameter", where, state.speedParameter);
        }
        for (const AnimationEvent& event : state.events) {
            if (event.functionName.empty()) return where + ": an animation event names no function";
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too.
            if (!(event.time >= 0.0f && event.time <= 1.0f))
                return fmt::format("{}: event '{}' time must be within 0 and 1", where, event.functionName);
        }
        // The stable sort keeps events with equal times in authored order: a at 0.5, b at 0.2, c
        // at 0.5 becomes b, a, c.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Index 0 exists here because a layer without states was turned away above.
    layer.defaultStateIndex = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
    if (layer.defaultStateIndex < 0) return fmt::format("default state '{}': no such state", layer.defaultState);
    // Runs after the state loop, when names are known to be unique, so each destination can mean
    // only one state. A transition may lead to a state listed later.
    for (AnimatorState& state : layer.states)
        for (AnimatorStateTransition& transition : state.transitions)
            if (std::string error = ResolveTransition(layer, transition, state.name); !error.empty()) return error;
    for (AnimatorStateTransition& transition : layer.anyStateTransitions)
        if (std::string error = ResolveTransition(layer, transition, "any state"); !error.empty()) return error;
    return "";
}

// Fills in the destination and parameter indexes of one transition and checks its numbers; `from`
// serves only the error text.
std::string AnimatorController::ResolveTransition(const AnimatorControllerLayer& layer,
                                                  AnimatorStateTransition& transition, std::string_view from) {
    std::string where = fmt::format("transition from '{}' to '{}'", from, transition.destination);
    transition.destinationIndex = layer.FindState(transition.destination);
    if (transition.destinationIndex < 0) return where + ": no such state";
    // With neither, nothing would hold the transition back and it would be taken at the first
    // chance.
    if (transition.conditions.empty() && !transition.hasExitTime) return where + ": needs a condition or an exit time";
    // Checked even when `hasExitTime` is off. Values above 1 are allowed: 2.5 on a state that does
    // not loop means two and a half lengths.
    if (!std::isfinite(transition.exitTime) || transition.exitTime < 0.0f) return where + ": exit time must be 0 or more";
    if (!std::isfinite(transition.duration) || transition.duration < 0.0f) return where + ": duration must be 0 or more";
    for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0) return fmt::format("{}: no parameter '{}'", where, condition.parameter);
        Type type = parameters[std::size_t(condition.parameterIndex)].type;
        if (!ModeFits(condition.mode, type))
            return fmt::format("{}: condition does not fit {} parameter '{}'", where, TypeName(type), condition.parameter);
        if (!std::isfinite(condition.threshold)) return fmt::format("{}: threshold of '{}' is not finite", where, condition.parameter);
        // An int can never equal 2.5, so a fractional threshold is refused, for Greater and Less
        // as well.
        if (type == Type::Int && condition.threshold != std::trunc(condition.threshold))
            return fmt::format("{}: threshold of int parameter '{}' must be whole", where, condition.parameter);
    }
    return "";
}

}  // namespace engine
