/*
 * Queues work under a lock and runs it, in posting order, on whichever thread calls RunPending.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {
namespace {
std::mutex queueLock;
std::vector<std::function<void()>> queue;
std::vector<std::function<void()>> running;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(queueLock);
    queue.push_back(std::move(work));
}

void MainThread::RunPending() {
    {
        std::lock_guard lock(queueLock);
        if (queue.empty()) return;
        running.swap(queue);
    }
    // Runs with the lock released, so work may itself call Post; what it posts waits for the next
    // RunPending.
    for (auto& work : running) Guard("main-thread work", work);
    running.clear();
}

}  // namespace engine
