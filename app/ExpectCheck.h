#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace app {

struct ExpectOutcome {
    bool valid = true;    // false: the path or operator is wrong (message says why)
    bool held = false;
    std::string actual;   // the value found, as text
    std::string message;
};

// Compares a dump value with an expected text: numbers as numbers, booleans and null by
// name, strings as text; "~" asks whether the value's text contains the expected text.
ExpectOutcome CheckExpectation(const engine::Json& dump, std::string_view path, std::string_view op,
                               const std::string& expected);

}  // namespace app
