#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace game {

enum class CreativeType { Image = 0, Gif = 1, Video = 2 };

// "Image", "Gif", "Video"; another value as its number.
std::string NameOf(CreativeType type);

// One promoted application of the promotion record.
class PromotionConfig {
public:
    static constexpr std::size_t kMaxPackageName = 128;

    int Version = 0;  // the creative's version: a cached creative is used only while its stored version equals it
    int Id = 0;       // part of the cached image's file name
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    std::int64_t Platform = 0;
    std::string Url;       // the store link opened on a tap
    std::string Creative;  // the creative's URL; empty when the server gave none, or no http(s) one
    CreativeType Type = CreativeType::Image;

    const std::string& OpenURL() const { return Url; }

    // An entry of the record's "App" list; members of another type keep their defaults. Refused
    // (with the reason) when it is not an object or its package identifier cannot name a file.
    static std::optional<PromotionConfig> FromJson(const engine::Json& json, std::string& error);
    // Letters, digits, '.' and '_', 1 to kMaxPackageName of them: safe as a file name and a key.
    static bool IsSafePackageName(std::string_view name);
};

}  // namespace game
