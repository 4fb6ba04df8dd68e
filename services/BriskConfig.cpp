/*
 * Supplies the package identifier and product name from build macros, without which compilation
 * stops, and derives the store link from the identifier.
 */
#include "services/BriskConfig.h"

#if !defined(GYM_PACKAGE_ID) || !defined(GYM_PRODUCT_NAME)
#error "the build sets GYM_PACKAGE_ID and GYM_PRODUCT_NAME"
#endif

namespace game {

std::string BriskConfig::package_name() { return GYM_PACKAGE_ID; }

std::string BriskConfig::OPEN_LINK_RATE() { return "market://details?id=" + package_name(); }

std::string BriskConfig::ProductName() { return GYM_PRODUCT_NAME; }

}  // namespace game
