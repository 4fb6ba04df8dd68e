#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RecentLog.h"

namespace sdk {

// One ad-revenue report to the attribution SDK.
struct AdRevenue {
    // The attribution SDK's identifiers of ad-mediation SDKs.
    enum class MediationNetwork { AdsMediation = 1 };

    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::AdsMediation;
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;  // in the order given
};

// Stand-in for the attribution SDK: records the ad-revenue reports it is given.
class AttributionSdk {
public:
    static void LogAdRevenue(AdRevenue revenue);
    static void Reset();
    // The recent reports, oldest first, and a count of all.
    static const engine::RecentLog<AdRevenue>& Reports();
};

}  // namespace sdk
