#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A named value that transitions test and that states may take their speed from.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // filled by Validate
};

// If / IfNot: a bool is true / false, or a trigger is set (If only). Greater / Less: a float or int
// against `threshold`, strictly. Equals / NotEqual: an int against `threshold`.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // filled by Validate
};

// A way out of a state (or of any state). It is taken when every condition holds and, with
// `hasExitTime`, the state's normalised time has reached `exitTime` (see Animator for loops).
// `duration` is a crossfade in seconds: the destination plays alongside until it ends; 0 is instant.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only: may restart its own destination
    int destinationIndex = -1;         // filled by Validate

    AnimatorStateTransition& AddCondition(AnimatorConditionMode conditionMode, std::string parameterName,
                                          float conditionThreshold = 0.0f);
};

// Calls `functionName` on the animator's object when the state's normalised time passes `time` (0..1).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// One motion: `length` seconds at speed 1, played at `speed` times the float `speedParameter` (if named).
struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;
    std::vector<AnimationEvent> events;  // sorted by time by Validate
    std::vector<AnimatorStateTransition> transitions;
    int speedParameterIndex = -1;  // filled by Validate
    int nameHash = 0;              // Animator::StringToHash(name), filled by Validate
    int fullPathHash = 0;          // hash of "<layer>.<name>", filled by Validate
};

struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the current state's own
    int defaultStateIndex = -1;  // filled by Validate

    // Builder helpers; a returned reference is valid until the next Add on this layer.
    AnimatorState& AddState(std::string stateName, float lengthSeconds, bool looping = false);
    AnimatorStateTransition& AddTransition(std::string_view from, std::string to);  // throws for an unknown `from`
    AnimatorStateTransition& AddAnyStateTransition(std::string to);
    int FindState(std::string_view stateName) const;  // index, or -1
};

// The parameters and layers an Animator plays, authored in content (AnimatorControllerJson) or
// built in code. Validate it before handing it to an Animator.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "") : name(std::move(name)) {}

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Builder helpers; `defaultValue` goes to the field of the parameter's type.
    AnimatorController& AddParameter(std::string parameterName, AnimatorControllerParameterType type,
                                     float defaultValue = 0.0f);
    AnimatorControllerLayer& AddLayer(std::string layerName, std::string defaultState = "", float defaultWeight = 1.0f);

    // Checks names and references, resolves them to indexes and hashes; returns what is wrong, or "" when usable.
    std::string Validate();
    bool valid() const { return isValid; }

    int FindParameter(std::string_view parameterName) const;  // index, or -1
    int FindLayer(std::string_view layerName) const;          // index, or -1

private:
    std::string ValidateParameters();
    std::string ValidateLayer(AnimatorControllerLayer& layer);
    std::string ResolveTransition(const AnimatorControllerLayer& layer, AnimatorStateTransition& transition,
                                  std::string_view from);

    bool isValid = false;
};

}  // namespace engine
