/*
 * Asks the Android package manager for a launch intent and turns a thrown exception into false.
 */
#include "services/PackageUtils.h"

#include "engine/platform/AndroidPackageManager.h"

namespace game {

bool PackageUtils::CheckInstalled(const std::string& package) {
    try {
        return engine::AndroidPackageManager::HasLaunchIntent(package);
    } catch (...) {
        return false;
    }
}

}  // namespace game
