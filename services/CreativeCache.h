#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/PromotionConfig.h"

namespace game {

// The promoted applications' creatives kept in the persistent data folder, each with its version
// in the preference store. Every path stays inside its creative folder: the package identifiers
// that name the files are checked when the record is read.
class CreativeCache {
public:
    static constexpr const char* kVersionKey = "BriskPromoVersion_";

    // <data>/AppPromotion/Image/<PackageName><Id>
    static std::filesystem::path ImagePath(const PromotionConfig& config);
    // <data>/AppPromotion/Video/<PackageName>.mp4
    static std::filesystem::path VideoPath(const PromotionConfig& config);
    static std::string VersionKey(const std::string& package) { return kVersionKey + package; }

    // The file is there and its stored version is the entry's.
    static bool IsCurrent(const PromotionConfig& config, const std::filesystem::path& file);
    // The file's bytes, read as a file; nullopt when it cannot be read or holds more than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes);
    // Writes the bytes under a temporary name, renames it over `file`, then stores the entry's
    // version; false with the reason when the write fails (the version is then left as it was).
    static bool Write(const PromotionConfig& config, const std::filesystem::path& file, std::string_view bytes,
                      std::string& error);
    // Deletes a file that could not be used, so that it is downloaded again.
    static void Forget(const std::filesystem::path& file);
    // The creative folders' root.
    static std::filesystem::path Root();
};

}  // namespace game
