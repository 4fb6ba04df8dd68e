/*
 * Turns one catalogue entry into an ItemGacha or rejects it with an error that names the item's
 * id. The id is passed in by the caller and is not read from the entry. Members are read with
 * defaults first and judged together afterwards, so a missing tier or model fails like a bad one,
 * while a name, level, copy counter or option list may be left out.
 */
#include "economy/ItemGacha.h"

#include <fmt/format.h>

namespace game {
namespace {

// The match is exact, so "vip" is refused, and so is "NONE" although the enum has that value.
std::optional<TypeGacha> TierNamed(const std::string& name) {
    if (name == "VIP") return TypeGacha::VIP;
    if (name == "MEDIUM") return TypeGacha::MEDIUM;
    if (name == "NORMAL") return TypeGacha::NORMAL;
    return std::nullopt;
}

}  // namespace

std::optional<ItemGacha> ItemGacha::FromJson(const engine::Json& json, int id, std::string& error) {
    if (!json.is_object()) {
        error = fmt::format("item {} is not an object", id);
        return std::nullopt;
    }
    ItemGacha item;
    item.id = id;
    item.name = engine::ReadString(json, "name", "");
    item.icon.name = engine::ReadString(json, "icon", "");
    item.obj = engine::ReadString(json, "obj", "");
    item.level = engine::ReadInt(json, "level", 0);
    item.number = engine::ReadInt(json, "number", 0);
    const std::optional<game::TypeGacha> tier = TierNamed(engine::ReadString(json, "TypeGacha", ""));
    if (!tier || item.obj.empty() || item.icon.empty() || item.level < 0 || item.level > kMaxLevel || item.number < 0) {
        error = fmt::format("item {} needs a tier (VIP, MEDIUM, NORMAL), a model, an icon, a level of 0..{} and "
                            "a copy counter of 0 or more", id, kMaxLevel);
        return std::nullopt;
    }
    item.TypeGacha = *tier;
    const auto options = json.find("options");
    // No "options" member means an empty list, but one that is present must be an array.
    if (options != json.end() && !options->is_array()) {
        error = fmt::format("item {}: \"options\" must be an array", id);
        return std::nullopt;
    }
    if (options != json.end())
        for (const engine::Json& row : *options) {
            std::optional<OptionParam> option = OptionParam::FromJson(row);
            // One bad option rejects the whole item instead of being skipped.
            if (!option) {
                error = fmt::format("item {} has an option that is not a stat with a name, a character and a value", id);
                return std::nullopt;
            }
            item.options.push_back(*option);
        }
    return item;
}

}  // namespace game
