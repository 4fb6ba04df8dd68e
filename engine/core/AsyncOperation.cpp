/*
 * Keeps completion callbacks until the operation is done, then runs them in the order they were
 * added.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Guard.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done) {
        callback(*this);
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    done = true;
    progressValue = 1.0f;
    // Moved out first: with `done` already set, a callback that calls OnCompleted runs its new one
    // at once and leaves this list alone.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& callback : callbacks) Guard("an operation's completion", [&] { callback(*this); });
}

}  // namespace engine
