/*
 * Collects ad-revenue reports in one process-wide log: LogAdRevenue moves each report in, Reports
 * exposes the log, and Reset empties it.
 */
#include "sdk/attribution/AttributionSdk.h"

namespace sdk {
namespace {

engine::RecentLog<AdRevenue>& Log() {
    static engine::RecentLog<AdRevenue> reports;
    return reports;
}

}  // namespace

void AttributionSdk::LogAdRevenue(AdRevenue revenue) { Log().push_back(std::move(revenue)); }

void AttributionSdk::Reset() { Log().clear(); }

const engine::RecentLog<AdRevenue>& AttributionSdk::Reports() { return Log(); }

}  // namespace sdk
