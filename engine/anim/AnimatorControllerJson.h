#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/json/Json.h"

namespace engine {

// Animator controllers as content authors write them:
// {"name": "Figure",
//  "parameters": [{"name": "SpeedLifting", "type": "float", "default": 1.0},      types: float int bool trigger
//                 {"name": "Lifting", "type": "trigger"}],
//  "layers": [{"name": "Base Layer", "weight": 1.0, "defaultState": "Idle",         weight 1, first state by default
//              "states": [{"name": "Idle", "length": 1.0, "loop": true},
//                         {"name": "Lift", "length": 0.567, "speed": 1.0, "speedParameter": "SpeedLifting",
//                          "events": [{"time": 0.5, "function": "ScaleLifting"}],
//                          "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1}]}],
//              "anyStateTransitions": [{"to": "Lift", "canTransitionToSelf": true,
//                                       "conditions": [{"parameter": "Lifting", "mode": "If"}]}]}]}
// Condition modes: If (the default), IfNot, Greater, Less, Equals, NotEqual, with "threshold".
// Unknown members are errors, so that a misspelt key does not go unnoticed.

// The validated controller in `json`, or null with `error` telling what is wrong and where.
std::shared_ptr<const AnimatorController> AnimatorControllerFromJson(const Json& json, std::string& error);
std::shared_ptr<const AnimatorController> AnimatorControllerFromJsonText(std::string_view text, std::string& error);

}  // namespace engine
