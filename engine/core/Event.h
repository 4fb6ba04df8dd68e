#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Handlers run in the order they were added, over the list as it was when
// Invoke began, so a handler may add or remove handlers (its own too) safely.
template <class... Args>
class Event {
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
        return std::erase_if(handlers, [token](const Entry& entry) { return entry.token == token; }) > 0;
    }
    void Clear() { handlers.clear(); }
    std::size_t Count() const { return handlers.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot)
            if (entry.handler) entry.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers;
    Token lastToken = 0;
};

}  // namespace engine
