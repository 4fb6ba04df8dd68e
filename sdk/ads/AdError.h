#pragma once
#include <string>

namespace sdk {

// Why an advert could not be shown.
struct AdError {
    int code = 0;
    std::string description;

    static constexpr int kNotInitialized = 508;
    static constexpr int kNoAdsToShow = 509;
    static constexpr int kShowInProgress = 510;
};

}  // namespace sdk
