#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class AsyncOperation;

// What a suspended routine waits for; the runtime checks it each frame.
struct WaitState {
    enum class Kind : std::uint8_t { None, NextFrame, Scaled, Realtime, EndOfFrame, Until, While, Async, Child };
    Kind kind = Kind::None;
    std::int64_t frame = 0;  // frame (or end-of-frame pass) at which the wait began
    double start = 0.0;      // clock reading at which the wait began
    float seconds = 0.0f;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

// A timed step of a component, written as a C++20 coroutine and started with
// Component::StartCoroutine. It can co_await the waits below or another Routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitState wait;
        Handle child;                   // the routine this one awaits, if any
        std::coroutine_handle<> parent;  // who resumes when this one ends
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to a new owner (the runtime's scheduler).
    Handle Release();
    bool valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine from another one runs it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    Handle handle;
};

// The handle of a started routine, for StopCoroutine.
struct Coroutine {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
};

// Scaled-time wait; a length of 0 resumes on the next frame.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The waits that own something are built by constructors, not as aggregates: GCC 12 destroys an
// aggregate operand of co_await twice. For the same reason a closure made in the co_await itself
// must not own anything (capture by reference, `this` or plain values); an owning one goes into a
// std::function variable first.
template <class F>
constexpr void CheckWaitPredicate() {
    static_assert(std::is_trivially_destructible_v<F> || std::is_same_v<F, std::function<bool()>>,
                  "wait predicate: capture by reference or this, or pass a std::function variable "
                  "(GCC 12 destroys an owning closure twice inside co_await)");
}

// Resumes on the first frame, after the one it began in, where the predicate holds (Until)
// or no longer holds (While).
struct WaitUntil {
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F condition) : predicate(std::move(condition)) {
        CheckWaitPredicate<F>();
    }
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitWhile(F condition) : predicate(std::move(condition)) {
        CheckWaitPredicate<F>();
    }
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForOperation {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitForSeconds Wait(float seconds) { return {seconds}; }
inline WaitForSecondsRealtime WaitRealtime(float seconds) { return {seconds}; }
inline WaitForNextFrame NextFrame() { return {}; }
inline WaitForEndOfFrame EndOfFrame() { return {}; }

}  // namespace engine
