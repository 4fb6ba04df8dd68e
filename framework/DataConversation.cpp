/*
 * Loads chat lines from JSON and hands out one at random. Loading is lenient: a missing list gives
 * an empty asset, and an entry that is not a string is dropped while the rest are kept, so the
 * list ["a", 3, "b"] yields two lines.
 */
#include "framework/DataConversation.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"

namespace game {

std::string DataConversation::GetConversationOther() const {
    if (dataConversations.empty()) {
        engine::Debug::LogError("DataConversation: no chat lines");
        return "";
    }
    // The list's size is passed as the upper bound, so the index is valid only as long as Range
    // leaves that bound out.
    return dataConversations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(dataConversations.size())))];
}

DataConversation DataConversation::FromJson(std::string_view text) {
    DataConversation asset;
    std::optional<engine::Json> json = engine::ParseJson(text);
    const engine::Json* lines = nullptr;
    if (json && json->is_object())
        if (auto found = json->find("dataConversations"); found != json->end() && found->is_array()) lines = &*found;
    if (!lines) {
        engine::Debug::LogError("DataConversation: the text holds no \"dataConversations\" list");
        return asset;
    }
    for (const engine::Json& line : *lines) {
        if (line.is_string()) {
            asset.dataConversations.push_back(line.get<std::string>());
        } else {
            engine::Debug::LogError("DataConversation: skipped a line that is not text: " + line.dump());
        }
    }
    return asset;
}

}  // namespace game
