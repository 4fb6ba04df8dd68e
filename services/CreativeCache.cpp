/*
 * Stores downloaded promotion images and videos as files and tells whether a stored one matches an
 * entry. The bytes live on disk and the version number in the preferences, and IsCurrent needs
 * both to agree with the entry.
 */
#include "services/CreativeCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/storage/StoredFile.h"

namespace game {

std::filesystem::path CreativeCache::Root() { return engine::Application::persistentDataPath() / "AppPromotion"; }

std::filesystem::path CreativeCache::ImagePath(const PromotionConfig& config) {
    return Root() / "Image" / (config.PackageName + std::to_string(config.Id));
}

std::filesystem::path CreativeCache::VideoPath(const PromotionConfig& config) {
    return Root() / "Video" / (config.PackageName + ".mp4");
}

bool CreativeCache::IsCurrent(const PromotionConfig& config, const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing. A package with no stored version reads as 0.
    return std::filesystem::is_regular_file(file, ignored) &&
           engine::PlayerPrefs::GetInt(VersionKey(config.PackageName), 0) == config.Version;
}

std::optional<std::string> CreativeCache::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    // The size is tested before any byte is loaded, so an oversized file takes no memory; exactly
    // maxBytes is accepted.
    if (failed || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool CreativeCache::Write(const PromotionConfig& config, const std::filesystem::path& file, std::string_view bytes,
                          std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    // create_directories also returns false when the folder already exists, so the error code is
    // tested and not the result.
    if (failed) {
        error = "cannot make " + file.parent_path().string() + ": " + failed.message();
        return false;
    }
    if (!sdk::StoredFile::Write(file, bytes)) {
        error = "cannot write " + file.string();
        return false;
    }
    engine::PlayerPrefs::SetInt(VersionKey(config.PackageName), config.Version);
    return true;
}

void CreativeCache::Forget(const std::filesystem::path& file) {
    std::error_code ignored;
    // A file that is already gone is no error. The stored version can stay, because IsCurrent
    // requires the file too.
    std::filesystem::remove(file, ignored);
}

}  // namespace game
