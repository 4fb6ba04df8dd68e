#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

namespace game {

// The designer data tables (content/data/*.json), built into the program so that it runs from
// anywhere. A data folder set for tuning (--content DIR) is read first: a table found there
// replaces the built-in one; the others stay built in.
class ContentData {
public:
    struct File {
        std::string_view name;  // "weights.json"
        std::string_view text;
    };

    // The folder read before the built-in tables; empty for none. Forgets loaded tables.
    static void SetDataDirectory(std::filesystem::path directory);
    // The text of table `name`, or "" when there is none. The text stays valid for the run.
    static std::string_view Text(std::string_view name);
    // The built-in tables, by file name.
    static const std::vector<File>& Embedded();
    static std::string_view EmbeddedText(std::string_view name);

    // The data asset in table `name`, read with Asset::FromJson(json, error) once and shared after.
    // A tuning table that does not read is logged and the built-in one is used; null (logged)
    // when neither reads.
    template <class Asset>
    static std::shared_ptr<Asset> Load(std::string_view name);

private:
    template <class Asset>
    static std::shared_ptr<Asset> Parse(std::string_view name, std::string_view text, std::string& error);
    static std::map<std::string, std::shared_ptr<void>, std::less<>>& Loaded();
};

template <class Asset>
std::shared_ptr<Asset> ContentData::Parse(std::string_view name, std::string_view text, std::string& error) {
    std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        error = fmt::format("{} is not JSON", name);
        return nullptr;
    }
    return Asset::FromJson(*json, error);
}

template <class Asset>
std::shared_ptr<Asset> ContentData::Load(std::string_view name) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(name); found != loaded.end()) return std::static_pointer_cast<Asset>(found->second);
    std::string error;
    std::shared_ptr<Asset> asset = Parse<Asset>(name, Text(name), error);
    if (!asset) {
        engine::Debug::LogError(fmt::format("Content table {}: {}", name, error));
        const std::string_view builtIn = EmbeddedText(name);
        if (builtIn.data() != Text(name).data()) asset = Parse<Asset>(name, builtIn, error);
    }
    if (asset) loaded.emplace(std::string(name), asset);
    return asset;
}

}  // namespace game
