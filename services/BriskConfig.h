#pragma once
#include <string>

namespace game {

// The build's constants.
class BriskConfig {
public:
    static constexpr int versionCode = 20009;  // reported as the user property "app_version"
    static constexpr const char* VersionName = "1.0.9";
    static constexpr const char* settingLogo = "GAME_ICON";

    // The application's package identifier: the build setting GYM_PACKAGE_ID.
    static std::string package_name();
    // The store page of the game: "market://details?id=" and the package identifier.
    static std::string OPEN_LINK_RATE();
    // The product's display name: the build setting GYM_PRODUCT_NAME.
    static std::string ProductName();
};

}  // namespace game
