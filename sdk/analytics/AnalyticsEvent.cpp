/*
 * Renders a parameter as text: a string unchanged, a number through fmt's default format.
 */
#include "sdk/analytics/AnalyticsEvent.h"

#include <fmt/format.h>

namespace sdk {

std::string AnalyticsParameter::Text() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return fmt::format("{}", std::get<double>(value));
}

}  // namespace sdk
