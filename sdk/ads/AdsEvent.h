#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sdk {

// One event of the advert SDK with its subscribers. Handlers run in the order added, over the
// list as it was when the event was raised, so a handler may subscribe or unsubscribe safely.
template <class... Args>
class AdsEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using Token = std::uint64_t;  // 0 is never issued

    Token Subscribe(Handler handler) {
        handlers.push_back({++lastToken, std::move(handler)});
        return lastToken;
    }
    void Unsubscribe(Token token) {
        std::erase_if(handlers, [token](const Entry& entry) { return entry.token == token; });
    }
    void Clear() { handlers.clear(); }
    std::size_t count() const { return handlers.size(); }

    void Invoke(const Args&... args) const {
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

}  // namespace sdk
