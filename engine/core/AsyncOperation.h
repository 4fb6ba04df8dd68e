#pragma once
#include <functional>
#include <vector>

namespace engine {

// The progress of a scene load or unload that completes on a later frame.
class AsyncOperation {
public:
    bool isDone() const { return done; }
    float progress() const { return done ? 1.0f : progressValue; }
    // Runs once the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class Runtime;
    void Complete();

    bool done = false;
    float progressValue = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

}  // namespace engine
