/*
 * Reads an animator controller from JSON and hands it out only once it has passed Validate. Text
 * is parsed first, then ReadController walks down through parameters, layers, states and
 * transitions, with one reader per kind of object. Each reader checks member names before reading
 * values and carries a path that says where in the document it stands. The readers judge shape and
 * type only; whether names refer to something real and most ranges are left to Validate. A fault
 * at any depth is thrown as BadInput and ends the whole read, so the caller gets either a complete
 * controller or null with an error text.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Thrown inside the reader only; the public functions turn it into their error text.
struct BadInput {
    // Holds the path and the fault together, for example: layers[0].states[2]: "length" is
    // missing.
    std::string message;
};

// Being noreturn, it lets callers use a value right after the check, and lets ReadMode end without
// a return.
[[noreturn]] void Fail(const std::string& path, std::string_view what) { throw BadInput{fmt::format("{}: {}", path, what)}; }

// Unknown members are refused so that a misspelt optional one, such as "lop" for "loop", is
// reported instead of silently leaving the default in place. A member newly read by a reader must
// also be added to the list that reader passes here.
void ExpectObject(const Json& value, const std::string& path, std::initializer_list<std::string_view> members) {
    if (!value.is_object()) Fail(path, "must be an object");
    for (const auto& [key, member] : value.items()) {
        bool known = false;
        for (std::string_view name : members) known = known || key == name;
        if (!known) Fail(path, fmt::format("unknown member \"{}\"", key));
    }
}

// The pointer leads into `obj` and is good only as long as that is. A member that is present with
// the value null still gives a pointer, so it fails the type checks of the callers instead of
// counting as missing.
const Json* Member(const Json& obj, std::string_view name) {
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
}

// An empty string passes even when `required` is set, since only presence is tested; Validate
// refuses empty names. For an optional member, missing and "" come out the same.
std::string ReadName(const Json& obj, std::string_view name, const std::string& path, bool required) {
    const Json* member = Member(obj, name);
    if (!member) {
        if (required) Fail(path, fmt::format("\"{}\" is missing", name));
        return "";
    }
    if (!member->is_string()) Fail(path, fmt::format("\"{}\" must be a string", name));
    return member->get<std::string>();
}

// Whole numbers are accepted too, so "length": 2 works. `def` is returned as it is.
float ReadNumber(const Json& obj, std::string_view name, const std::string& path, float def) {
    const Json* member = Member(obj, name);
    if (!member) return def;
    if (!member->is_number()) Fail(path, fmt::format("\"{}\" must be a number", name));
    float value = member->get<float>();
    // A number can be fine in JSON yet too large for a float: 1e39 converts to infinity and is
    // stopped here.
    if (!std::isfinite(value)) Fail(path, fmt::format("\"{}\" is out of range", name));
    return value;
}

// Takes only true and false; 0 and 1 are refused.
bool ReadFlag(const Json& obj, std::string_view name, const std::string& path, bool def) {
    const Json* member = Member(obj, name);
    if (!member) return def;
    if (!member->is_boolean()) Fail(path, fmt::format("\"{}\" must be true or false", name));
    return member->get<bool>();
}

// The array member `name` (an empty one when missing).
const Json& ReadArray(const Json& obj, std::string_view name, const std::string& path) {
    // Static because the function returns a reference, and a local array would be gone by the time
    // the caller loops over it.
    static const Json empty = Json::array();
    const Json* member = Member(obj, name);
    if (!member) return empty;
    if (!member->is_array()) Fail(path, fmt::format("\"{}\" must be an array", name));
    return *member;
}

// Extends a path by one array element: "layers[0]", "states", 2 gives "layers[0].states[2]". An
// empty path adds no dot, so top-level entries start with the array name.
std::string At(const std::string& path, std::string_view name, std::size_t index) {
    return fmt::format("{}{}{}[{}]", path, path.empty() ? "" : ".", name, index);
}

// The type is read first because it decides which form "default" may take and which field receives
// it.
AnimatorControllerParameter ReadParameter(const Json& json, const std::string& path) {
    ExpectObject(json, path, {"name", "type", "default"});
    AnimatorControllerParameter parameter;
    parameter.name = ReadName(json, "name", path, true);
    std::string type = ReadName(json, "type", path, true);
    const Json* def = Member(json, "default");
    if (type == "float") {
        parameter.type = AnimatorControllerParameterType::Float;
        parameter.defaultFloat = ReadNumber(json, "default", path, 0.0f);
    } else if (type == "int") {
        parameter.type = AnimatorControllerParameterType::Int;
        // Read as 64 bits before the range test, so that 3000000000 is refused rather than
        // squeezed into an int. A number written as 3.0 is not an integer to the JSON library and
        // is refused as well. Without a default the whole test is skipped and the value is 0.
        if (def && (!def->is_number_integer() || def->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                    def->get<std::int64_t>() > std::numeric_limits<int>::max()))
            Fail(path, "\"default\" must be a whole number in int range");
        parameter.defaultInt = def ? static_cast<int>(def->get<std::int64_t>()) : 0;
    } else if (type == "bool") {
        parameter.type = AnimatorControllerParameterType::Bool;
        parameter.defaultBool = ReadFlag(json, "default", path, false);
    } else if (type == "trigger") {
        parameter.type = AnimatorControllerParameterType::Trigger;
        // A trigger is set at run time and spent by a transition, so a starting value is treated
        // as a mistake.
        if (def) Fail(path, "a trigger has no \"default\"");
    } else {
        Fail(path, fmt::format("\"type\" must be float, int, bool or trigger, not \"{}\"", type));
    }
    return parameter;
}

// A missing or empty mode means If, which suits bools and triggers; for a number it is turned down
// later, when Validate checks the mode against the parameter's type. Names are matched with exact
// case.
AnimatorConditionMode ReadMode(const Json& json, const std::string& path) {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    std::string mode = ReadName(json, "mode", path, false);
    if (mode.empty()) return AnimatorConditionMode::If;
    for (const auto& [name, value] : kModes)
        if (mode == name) return value;
    Fail(path, fmt::format("\"mode\" must be If, IfNot, Greater, Less, Equals or NotEqual, not \"{}\"", mode));
}

// "exitTime" alone does not switch the exit time on. A transition with "exitTime": 0.8, no
// "hasExitTime" and no conditions reads without complaint here and is then refused by Validate.
AnimatorStateTransition ReadTransition(const Json& json, const std::string& path) {
    ExpectObject(json, path, {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    AnimatorStateTransition transition;
    transition.destination = ReadName(json, "to", path, true);
    transition.hasExitTime = ReadFlag(json, "hasExitTime", path, false);
    transition.exitTime = ReadNumber(json, "exitTime", path, 1.0f);
    transition.duration = ReadNumber(json, "duration", path, 0.0f);
    transition.canTransitionToSelf = ReadFlag(json, "canTransitionToSelf", path, false);
    const Json& conditions = ReadArray(json, "conditions", path);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // Each condition gets its own path, so an error names the exact entry and not just the
        // transition.
        std::string at = At(path, "conditions", i);
        ExpectObject(conditions[i], at, {"parameter", "mode", "threshold"});
        AnimatorCondition& condition = transition.conditions.emplace_back();
        condition.parameter = ReadName(conditions[i], "parameter", at, true);
        condition.mode = ReadMode(conditions[i], at);
        condition.threshold = ReadNumber(conditions[i], "threshold", at, 0.0f);
    }
    return transition;
}

AnimatorState ReadState(const Json& json, const std::string& path) {
    ExpectObject(json, path, {"name", "length", "loop", "speed", "speedParameter", "events", "transitions"});
    AnimatorState state;
    state.name = ReadName(json, "name", path, true);
    // Tested separately because ReadNumber would quietly return its fallback of 0, and the later
    // complaint would be about the value instead of the missing member.
    if (!Member(json, "length")) Fail(path, "\"length\" is missing");
    state.length = ReadNumber(json, "length", path, 0.0f);
    state.loop = ReadFlag(json, "loop", path, false);
    state.speed = ReadNumber(json, "speed", path, 1.0f);
    state.speedParameter = ReadName(json, "speedParameter", path, false);
    const Json& events = ReadArray(json, "events", path);
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string at = At(path, "events", i);
        ExpectObject(events[i], at, {"time", "function"});
        // Here the test matters more: 0 is a legal time, so a forgotten "time" would otherwise
        // become an event at the very start of the state.
        if (!Member(events[i], "time")) Fail(at, "\"time\" is missing");
        // The values must stay in the field order of AnimationEvent. Braces evaluate them left to
        // right, so a bad time is reported before a bad function name.
        state.events.push_back({ReadNumber(events[i], "time", at, 0.0f), ReadName(events[i], "function", at, true)});
    }
    const Json& transitions = ReadArray(json, "transitions", path);
    for (std::size_t i = 0; i < transitions.size(); ++i)
        state.transitions.push_back(ReadTransition(transitions[i], At(path, "transitions", i)));
    return state;
}

// A missing "states" reads as an empty list, which Validate then reports as a layer without
// states.
AnimatorControllerLayer ReadLayer(const Json& json, const std::string& path) {
    ExpectObject(json, path, {"name", "weight", "defaultState", "states", "anyStateTransitions"});
    AnimatorControllerLayer layer;
    layer.name = ReadName(json, "name", path, true);
    layer.defaultWeight = ReadNumber(json, "weight", path, 1.0f);
    layer.defaultState = ReadName(json, "defaultState", path, false);
    const Json& states = ReadArray(json, "states", path);
    for (std::size_t i = 0; i < states.size(); ++i) layer.states.push_back(ReadState(states[i], At(path, "states", i)));
    const Json& any = ReadArray(json, "anyStateTransitions", path);
    for (std::size_t i = 0; i < any.size(); ++i)
        layer.anyStateTransitions.push_back(ReadTransition(any[i], At(path, "anyStateTransitions", i)));
    return layer;
}

// Faults in the root object are reported under "controller", while entries below it start from an
// empty path and read as "layers[0]". The result is not const yet, because Validate still has to
// write indexes and hashes into it and sort the events.
std::shared_ptr<AnimatorController> ReadController(const Json& json) {
    ExpectObject(json, "controller", {"name", "parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>(ReadName(json, "name", "controller", false));
    const Json& parameters = ReadArray(json, "parameters", "controller");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        controller->parameters.push_back(ReadParameter(parameters[i], At("", "parameters", i)));
    const Json& layers = ReadArray(json, "layers", "controller");
    for (std::size_t i = 0; i < layers.size(); ++i) controller->layers.push_back(ReadLayer(layers[i], At("", "layers", i)));
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerFromJson(const Json& json, std::string& error) {
    try {
        std::shared_ptr<AnimatorController> controller = ReadController(json);
        // Validate returns "" on success, so this also clears whatever text the caller's string
        // held before.
        error = controller->Validate();
        if (error.empty()) return controller;
    } catch (const BadInput& bad) {
        error = bad.message;
    } catch (const std::exception& other) {
        error = other.what();
    }
    return nullptr;
}

// Text that does not parse gets one fixed message without a position; `error` is overwritten on
// each path.
std::shared_ptr<const AnimatorController> AnimatorControllerFromJsonText(std::string_view text, std::string& error) {
    std::optional<Json> json = ParseJson(text);
    if (!json) {
        error = "not valid JSON";
        return nullptr;
    }
    return AnimatorControllerFromJson(*json, error);
}

}  // namespace engine
