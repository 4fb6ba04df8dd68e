#pragma once

namespace sdk {
class ImpressionData;
}

namespace game {

// Reports advert revenue: each impression becomes the "ad_impression_ironsource" analytics event
// and an attribution ad-revenue report. It does not wait for the analytics start; an impression
// without a revenue value or an ad network reports nothing.
class AnalyticsRevenueAds {
public:
    static void SendEvent(const sdk::ImpressionData& impression);
};

}  // namespace game
