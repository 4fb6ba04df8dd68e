#pragma once
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// One named parameter of an analytics event: text or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    // The value as text; numbers in their shortest round-trip form (0.012).
    std::string Text() const;
};

// One event handed to the analytics SDK, with its parameters in order.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

}  // namespace sdk
