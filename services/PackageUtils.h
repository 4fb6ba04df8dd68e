#pragma once
#include <string>

namespace game {

// What the device has installed.
class PackageUtils {
public:
    // Whether the application `package` is installed: the package manager knows a launch intent
    // for it. Any failure counts as not installed.
    static bool CheckInstalled(const std::string& package);
};

}  // namespace game
