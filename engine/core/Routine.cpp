/*
 * Records what a suspended coroutine waits for and passes control between a routine and the one it
 * awaits. Each timed wait writes a WaitState into the promise of the coroutine that awaits it, and
 * the Runtime reads that state to decide when to resume. Nested routines are linked both ways,
 * parent and child, until the inner one ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
void Begin(Routine::Handle h, WaitState::Kind kind, double start = 0.0, float seconds = 0.0f) {
    const Runtime::Clock& clock = Runtime::Get().clock;
    WaitState& wait = h.promise().wait;
    wait.kind = kind;
    // End-of-frame waits count passes, not frames. One begun in an Update while the count is 4 is
    // ready when Step raises it to 5 in that same frame.
    wait.frame = kind == WaitState::Kind::EndOfFrame ? clock.endOfFramePass : clock.frameCount;
    wait.start = start;
    wait.seconds = seconds;
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // Returning the parent resumes it directly when its child ends; a root routine has none, so
    // control goes back to whoever resumed it.
    if (auto parent = finished.promise().parent) return parent;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle released = handle;
    handle = {};
    return released;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    handle.promise().parent = caller;
    // The child link lets the Runtime find the innermost routine, whose wait is the one that
    // counts.
    caller.promise().child = handle;
    caller.promise().wait.kind = WaitState::Kind::Child;
    return handle;
}

void Routine::await_resume() const {
    if (!handle) return;
    if (auto parent = handle.promise().parent) {
        Handle caller = Handle::from_address(parent.address());
        // The links are cleared before the rethrow, so a caller that catches the error and goes on
        // no longer points at the finished child.
        caller.promise().child = {};
        caller.promise().wait = {};
    }
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, WaitState::Kind::Scaled, Runtime::Get().clock.time, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, WaitState::Kind::Realtime, Runtime::Get().clock.unscaledTime, seconds);
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const noexcept { Begin(h, WaitState::Kind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept { Begin(h, WaitState::Kind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    Begin(h, WaitState::Kind::Until);
    h.promise().wait.predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    Begin(h, WaitState::Kind::While);
    h.promise().wait.predicate = predicate;
}

bool WaitForOperation::await_ready() const noexcept { return !operation || operation->isDone(); }

void WaitForOperation::await_suspend(Routine::Handle h) const {
    Begin(h, WaitState::Kind::Async);
    h.promise().wait.operation = operation;
}

}  // namespace engine
