/*
 * Turns the promotion server's JSON text into a record in two stages. The outer shape is checked
 * first, and a wrong one fails the whole parse; each App entry is then converted by itself, so a
 * bad entry costs only that entry.
 */
#include "services/AppPromotion.h"

#include "engine/json/Json.h"

namespace game {

std::optional<AppPromotion> AppPromotion::Parse(std::string_view text, std::string& error, std::vector<std::string>* dropped) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) {
        error = "the promotion record is not a JSON object";
        return std::nullopt;
    }
    // A missing or null App passes here and ends as an empty list, while "App": {} or "App": 5
    // fails the record.
    const auto apps = json->find("App");
    if (apps != json->end() && !apps->is_array() && !apps->is_null()) {
        error = "the promotion record's App is not a list";
        return std::nullopt;
    }
    AppPromotion record;
    record.PackageName = engine::ReadString(*json, "PackageName", "");
    record.Name = engine::ReadString(*json, "Name", "");
    record.Description = engine::ReadString(*json, "Description", "");
    record.Icon = engine::ReadString(*json, "Icon", "");
    record.Bonus = engine::ReadString(*json, "Bonus", "");
    const auto platform = json->find("Platform");
    // A Platform that is absent, a text or a fraction such as 1.5 leaves the default 0.
    if (platform != json->end() && platform->is_number_integer()) record.Platform = platform->get<std::int64_t>();
    record.Url = engine::ReadString(*json, "Url", "");
    if (apps == json->end() || apps->is_null()) return record;
    for (const engine::Json& entry : *apps) {
        std::string reason;
        if (std::optional<PromotionConfig> config = PromotionConfig::FromJson(entry, reason))
            record.App.push_back(std::move(*config));
        else if (dropped)
            dropped->push_back(reason);
    }
    return record;
}

}  // namespace game
