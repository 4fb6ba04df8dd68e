/*
 * Judges one dump value against an expected text. The path is resolved first, then "~" searches
 * the value's text, and the other operators compare as numbers when both sides are numeric and as
 * text otherwise.
 */
#include "app/ExpectCheck.h"

#include <cmath>
#include <cstdlib>

#include "app/StateDump.h"

namespace app {
namespace {

// Strings lose their JSON quotes here, so a script can write the expected text plainly.
std::string AsText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : StateDump::Text(value);
}

// Clears valid on an unknown operator but never sets it, so it must be true on entry.
template <class T>
bool Compare(const T& actual, std::string_view op, const T& expected, bool& valid) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    if (op == "<") return actual < expected;
    if (op == "<=") return actual <= expected;
    if (op == ">") return actual > expected;
    if (op == ">=") return actual >= expected;
    valid = false;
    return false;
}

bool ParseDouble(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

ExpectOutcome CheckExpectation(const engine::Json& dump, std::string_view path, std::string_view op,
                               const std::string& expected) {
    ExpectOutcome outcome;
    const engine::Json* value = StateDump::Find(dump, path);
    if (!value) {
        outcome.valid = false;
        outcome.message = "the dump has no '" + std::string(path) + "'";
        return outcome;
    }
    outcome.actual = AsText(*value);
    if (op == "~") {
        outcome.held = outcome.actual.find(expected) != std::string::npos;
        return outcome;
    }
    double expectedNumber = 0;
    if (value->is_number() && ParseDouble(expected, expectedNumber)) {
        double actual = value->get<double>();
        // Floats in the dump are single precision: equal within their rounding.
        double tolerance = 1e-6 * std::max(1.0, std::fabs(expectedNumber));
        // Only equality uses the tolerance: for an expected 250000 it is 0.25, and for sizes up to
        // 1 it is 0.000001. Ordering operators compare exactly.
        if (op == "==" || op == "!=") {
            bool equal = std::fabs(actual - expectedNumber) <= tolerance;
            outcome.held = (op == "==") == equal;
            return outcome;
        }
        outcome.held = Compare(actual, op, expectedNumber, outcome.valid);
    } else {
        // Text is ordered character by character, so the string "10" counts as less than "9".
        outcome.held = Compare(outcome.actual, op, expected, outcome.valid);
    }
    if (!outcome.valid) outcome.message = "unknown operator '" + std::string(op) + "'";
    return outcome;
}

}  // namespace app
