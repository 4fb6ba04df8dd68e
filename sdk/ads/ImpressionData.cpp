/*
 * Turns an ad impression into text in two forms, a one-line log entry and a JSON object in which
 * an absent revenue is null.
 */
#include "sdk/ads/ImpressionData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace sdk {

std::string ImpressionData::ToString() const {
    return fmt::format(
        "ImpressionData{{adNetwork={}, adUnit={}, revenue={}, placement={}, country={}, instanceName={}}}", adNetwork,
        adUnit, revenue ? fmt::format("{}", *revenue) : "none", placement, country, instanceName);
}

std::string ImpressionData::AllData() const {
    // The ordered JSON type keeps this order, so revenue stays third when its null is replaced.
    nlohmann::ordered_json data = {{"adNetwork", adNetwork},      {"adUnit", adUnit},   {"revenue", nullptr},
                                   {"placement", placement},      {"country", country}, {"instanceName", instanceName},
                                   {"encryptedCPM", encryptedCPM}};
    if (revenue) data["revenue"] = *revenue;
    return data.dump();
}

}  // namespace sdk
