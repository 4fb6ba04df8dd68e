#pragma once
#include <functional>
#include <utility>

#include "sdk/ads/AdsEvent.h"

namespace sdk {

// A subscription to an SDK event that ends when this object goes, so that a destroyed
// listener is never called.
class AdsSubscription {
public:
    AdsSubscription() = default;
    template <class... Args>
    AdsSubscription(engine::Event<Args...>& event, typename engine::Event<Args...>::Handler handler)
        : cancel([&event, token = event.Add(std::move(handler))] { event.Remove(token); }) {}
    AdsSubscription(AdsSubscription&& other) noexcept : cancel(std::exchange(other.cancel, {})) {}
    AdsSubscription& operator=(AdsSubscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel = std::exchange(other.cancel, {});
        }
        return *this;
    }
    AdsSubscription(const AdsSubscription&) = delete;
    AdsSubscription& operator=(const AdsSubscription&) = delete;
    ~AdsSubscription() { Cancel(); }

    void Cancel() {
        if (cancel) std::exchange(cancel, {})();
    }

private:
    std::function<void()> cancel;
};

}  // namespace sdk
