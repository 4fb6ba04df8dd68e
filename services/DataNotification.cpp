/*
 * Converts the notification texts from JSON into a map keyed by kind, all or nothing: the first
 * bad name or list sets the error and the partly filled map is discarded.
 */
#include "services/DataNotification.h"

#include <fmt/format.h>

namespace game {
namespace {

// The texts of list `name` of `entry` into `texts`; false when the list holds anything but texts.
bool ReadTexts(const engine::Json& entry, const char* name, std::vector<std::string>& texts) {
    const auto list = entry.find(name);
    if (list == entry.end()) return true;
    // A null list is refused here, unlike a missing one.
    if (!list->is_array()) return false;
    for (const engine::Json& text : *list) {
        if (!text.is_string()) return false;
        texts.push_back(text.get<std::string>());
    }
    return true;
}

}  // namespace

std::shared_ptr<DataNotification> DataNotification::FromJson(const engine::Json& json, std::string& error) {
    // Only an object is searched; any other JSON value yields end(), so the next test covers both
    // a wrong outer type and a missing key.
    const auto entries = json.is_object() ? json.find("DictDataNoti") : json.end();
    if (entries == json.end() || !entries->is_object()) {
        error = "notification texts: \"DictDataNoti\" must be an object";
        return nullptr;
    }
    auto data = std::make_shared<DataNotification>();
    for (const auto& [name, entry] : entries->items()) {
        const std::optional<TypeNoti> type = ParseTypeNoti(name);
        DataNoti texts;
        // The order matters: entry must be known to be an object before ReadTexts searches it by
        // name.
        if (!type || !entry.is_object() || !ReadTexts(entry, "ListTitles", texts.ListTitles) ||
            !ReadTexts(entry, "ListContents", texts.ListContents)) {
            error = fmt::format("notification texts: \"{}\" must be None, Spin or Open_App, with \"ListTitles\" and "
                                "\"ListContents\" lists of texts",
                                name);
            return nullptr;
        }
        data->DictDataNoti[*type] = std::move(texts);
    }
    return data;
}

}  // namespace game
