/*
 * Reports one advert impression twice, to the analytics SDK and to the attribution SDK, from the
 * same data. SendEvent drops an incomplete impression first, so both senders receive a revenue
 * that exists and a named network; they keep no state between calls.
 */
#include "services/AnalyticsRevenueAds.h"

#include <string>
#include <utility>

#include "sdk/ads/ImpressionData.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"

namespace game {
namespace {

constexpr const char* kCurrency = "USD";

void SendAnalyticsEvent(const sdk::ImpressionData& impression, double revenue) {
    // instanceName goes out as ad_format here and as ad_type in the attribution report, so a
    // change to that field shows in both.
    sdk::AnalyticsSdk::LogEvent("ad_impression_ironsource", {{"ad_platform", std::string("iron_source")},
                                                             {"ad_source", impression.adNetwork},
                                                             {"ad_unit_name", impression.adUnit},
                                                             {"currency", std::string(kCurrency)},
                                                             {"value", revenue},
                                                             {"placement", impression.placement},
                                                             {"country_code", impression.country},
                                                             {"ad_format", impression.instanceName}});
}

void SendAttributionReport(const sdk::ImpressionData& impression, double revenue) {
    sdk::AdRevenue report;
    report.monetizationNetwork = impression.adNetwork;
    report.mediationNetwork = sdk::AdRevenue::MediationNetwork::AdsMediation;
    report.revenue = revenue;
    report.currency = kCurrency;
    // These keys differ from the analytics ones (country for country_code, ad_unit for
    // ad_unit_name), and encryptedCPM goes only here, passed on as received.
    report.additionalParameters = {{"country", impression.country},
                                   {"ad_unit", impression.adUnit},
                                   {"ad_type", impression.instanceName},
                                   {"placement", impression.placement},
                                   {"ecpm_payload", impression.encryptedCPM}};
    sdk::AttributionSdk::LogAdRevenue(std::move(report));
}

}  // namespace

void AnalyticsRevenueAds::SendEvent(const sdk::ImpressionData& impression) {
    // Tests that a value is present, not its size: a revenue of 0 is still reported, as 0.
    if (!impression.revenue || impression.adNetwork.empty()) return;
    SendAnalyticsEvent(impression, *impression.revenue);
    SendAttributionReport(impression, *impression.revenue);
}

}  // namespace game
