/*
 * Turns one JSON entry of the promotion record into a PromotionConfig; only a non-object or a
 * refused package identifier rejects the entry, while other unusable members fall back to
 * defaults.
 */
#include "services/PromotionConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/net/WebUrl.h"

namespace game {
namespace {

// A missing member and one that is not an integer both give 0, so the text "7" also reads as 0.
std::int64_t ReadInt64(const engine::Json& json, std::string_view name) {
    const auto member = json.find(name);
    return member != json.end() && member->is_number_integer() ? member->get<std::int64_t>() : 0;
}

}  // namespace

std::string NameOf(CreativeType type) {
    switch (type) {
        case CreativeType::Image: return "Image";
        case CreativeType::Gif: return "Gif";
        case CreativeType::Video: return "Video";
    }
    // Reached for values outside the enum, which the cast in FromJson lets through: a Type of 7 is
    // named "7".
    return std::to_string(static_cast<int>(type));
}

std::optional<PromotionConfig> PromotionConfig::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "an entry is not an object";
        return std::nullopt;
    }
    PromotionConfig config;
    config.PackageName = engine::ReadString(json, "PackageName", "");
    if (!IsSafePackageName(config.PackageName)) {
        // The identifier is cut for the message, so a name of 500 characters is quoted by its
        // first 128.
        error = "the package identifier '" + config.PackageName.substr(0, kMaxPackageName) + "' is not allowed";
        return std::nullopt;
    }
    config.Version = engine::ReadInt(json, "Version", 0);
    config.Id = engine::ReadInt(json, "Id", 0);
    config.Name = engine::ReadString(json, "Name", "");
    config.Description = engine::ReadString(json, "Description", "");
    config.Icon = engine::ReadString(json, "Icon", "");
    config.Bonus = engine::ReadString(json, "Bonus", "");
    config.Platform = ReadInt64(json, "Platform");
    config.Url = engine::ReadString(json, "Url", "");
    config.Creative = engine::ReadString(json, "Creative", "");
    // Only a web address is downloaded; anything else (a local file, another scheme) is no creative.
    if (!engine::WebUrl::IsWebUrl(config.Creative)) config.Creative.clear();
    config.Type = static_cast<CreativeType>(engine::ReadInt(json, "Type", 0));
    return config;
}

// "." and ".." would pass the character test but name directories, so they are refused separately.
// The lambda takes unsigned char because std::isalnum is undefined for negative values other than
// EOF, which bytes above 127 become where char is signed.
bool PromotionConfig::IsSafePackageName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxPackageName && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

}  // namespace game
