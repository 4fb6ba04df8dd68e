#pragma once
#include <optional>
#include <string>

namespace sdk {

// The SDK's record of one advert impression: who served it, where, and what it earned.
class ImpressionData {
public:
    std::string adNetwork;
    std::string adUnit;
    std::optional<double> revenue;
    std::string placement;
    std::string country;
    std::string instanceName;
    std::string encryptedCPM;

    // One line for the log.
    std::string ToString() const;
    // Every field as a JSON object.
    std::string AllData() const;
};

}  // namespace sdk
