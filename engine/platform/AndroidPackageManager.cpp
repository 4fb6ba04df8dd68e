/*
 * Answers launch queries by an exact, case-sensitive search of one process-wide list. SetInstalled
 * replaces that list whole, and Installed returns a reference to it, so later changes show
 * through.
 */
#include "engine/platform/AndroidPackageManager.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> installed;
    return installed;
}
}  // namespace

bool AndroidPackageManager::HasLaunchIntent(std::string_view package) {
    return std::find(List().begin(), List().end(), package) != List().end();
}

void AndroidPackageManager::SetInstalled(std::vector<std::string> packages) { List() = std::move(packages); }

const std::vector<std::string>& AndroidPackageManager::Installed() { return List(); }

}  // namespace engine
