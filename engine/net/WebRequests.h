#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/net/WebRequest.h"

namespace engine {

// The runtime's web requests in flight: each runs on a thread of its own; the frame start hands
// the finished ones' results to their callbacks.
class WebRequests : public RuntimeModule {
public:
    ~WebRequests() override;

    void Get(const std::string& url, const WebRequestLimits& limits, WebRequest::Done done);
    int Pending() const;
    bool WaitForWorkers(double seconds);
    void OnFrameStart() override;

    struct Job;

private:
    // The job's thread: the exchange, then its result marked over.
    void Work(Job& job);

    mutable std::mutex lock;
    std::condition_variable finished;
    std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace engine
