#pragma once
#include <functional>

namespace engine {

// Work posted from another thread (a web reply, a service callback) runs on the main
// thread at the start of the next frame.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static void RunPending();  // called by the runtime
};

}  // namespace engine
