#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The figures' chat lines, shown in the name tags' speech bubbles.
class DataConversation {
public:
    std::vector<std::string> dataConversations;

    // A uniformly random line; "" (with an error logged) when there is none.
    std::string GetConversationOther() const;

    // The asset from its JSON text: {"dataConversations": ["...", ...]}. Text that is not such a
    // list is logged as an error and gives an asset without lines.
    static DataConversation FromJson(std::string_view text);
};

}  // namespace game
