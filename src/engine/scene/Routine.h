#pragma once
// Routines are C++20 coroutines owned by a component:
//
//   engine::Routine Door::open() {
//       co_await engine::seconds(0.5f);
//       co_await engine::nextFrame();
//   }
//
// The first step runs inside the call that starts it (Component::run); later steps run in the frame
// loop's routine phase. A routine dies with its owner, or when its owner's object is switched off.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Routine;

/// What a routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, Routine } kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<> child;   // a nested routine being awaited
        std::coroutine_handle<> parent;  // who awaits this one
        std::exception_ptr failure;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait w) {
            wait = std::move(w);
            return {};
        }
        struct ChildAwaiter {
            std::coroutine_handle<promise_type> childHandle;
            bool await_ready() const noexcept { return !childHandle || childHandle.promise().done; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() const {}
        };
        ChildAwaiter await_transform(Routine&& nested);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(o.mHandle) { o.mHandle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }
    Handle handle() const { return mHandle; }

private:
    Handle mHandle = nullptr;
};

inline Wait nextFrame() { return {}; }
/// Scaled game seconds: time scale 0 holds the routine.
inline Wait seconds(float s) { return {Wait::Kind::Seconds, s, {}}; }
inline Wait realSeconds(float s) { return {Wait::Kind::RealSeconds, s, {}}; }
inline Wait until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }

/// A started routine, for stopping it; empty once it has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : mState(std::move(s)) {}
    bool running() const;
    const std::shared_ptr<detail::RoutineState>& state() const { return mState; }

private:
    std::shared_ptr<detail::RoutineState> mState;
};

namespace detail {
struct RoutineState {
    Routine::Handle root;
    float waited = 0;
    float realWaited = 0;
    bool finished = false;
    ~RoutineState();
    /// Runs the routine until it waits again; true while it is still running.
    bool resume(float dt, float unscaledDt, bool firstStep);
};
}  // namespace detail

}  // namespace engine
