#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A multicast callback. Handlers run in the order they were added; Invoke runs the list as it
// was when the call began, so a handler may add or remove handlers (its own too) safely.
template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;  // 0 is never issued

    // Adds a handler; the token removes it again.
    Token Add(Handler handler) {
        handlers.push_back({++lastToken, std::move(handler)});
        return lastToken;
    }
    // False when the token is unknown or was already removed.
    bool Remove(Token token) {
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (it->token == token) {
                handlers.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { handlers.clear(); }
    std::size_t Count() const { return handlers.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot) {
            if (entry.handler) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers;
    Token lastToken = 0;
};

}  // namespace game
