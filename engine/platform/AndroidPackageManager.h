#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Android's package manager, headless: the applications "installed" are a list set from outside
// (empty unless set). One per process, as the device has one.
class AndroidPackageManager {
public:
    // Whether the package has a launch intent: it is installed and can be started.
    static bool HasLaunchIntent(std::string_view package);
    static void SetInstalled(std::vector<std::string> packages);
    static const std::vector<std::string>& Installed();
};

}  // namespace engine
