/*
 * Steps coroutines from the outside: RoutineState holds the outermost frame, and each resume call
 * walks down to the innermost awaited routine, checks its wait and runs it on. Frames link through
 * child and parent in their promises, so a finished nested routine hands control back to the one
 * awaiting it within the same step. An exception leaves through resume and marks the whole chain
 * finished.
 */
#include "engine/scene/Routine.h"

namespace engine {

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    Handle childHandle = nested.handle();
    // An empty Routine sets no link, and ChildAwaiter then reports ready, so the awaiting code
    // runs on without suspending.
    if (childHandle) {
        child = childHandle;
        childHandle.promise().parent = Handle::from_promise(*this);
    }
    return ChildAwaiter{childHandle};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = o.mHandle;
        o.mHandle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

bool RoutineHandle::running() const { return mState && !mState->finished; }

namespace detail {
namespace {

using Handle = Routine::Handle;

Handle asRoutine(std::coroutine_handle<> h) { return Handle::from_address(h.address()); }

Handle leafOf(Handle h) {
    while (h.promise().child) {
        Handle c = asRoutine(h.promise().child);
        if (c.promise().done) break;
        h = c;
    }
    return h;
}

// Time is counted down in the Wait itself: seconds(0.5f) with steps of 0.2 leaves 0.3, 0.1, then
// -0.1, so the third step resumes.
bool ready(Wait& w, float dt, float unscaledDt) {
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            w.seconds -= dt;
            return w.seconds <= 0;
        case Wait::Kind::RealSeconds:
            w.seconds -= unscaledDt;
            return w.seconds <= 0;
        case Wait::Kind::Until:
            return !w.condition || w.condition();
        case Wait::Kind::Routine:
            return true;
    }
    return true;
}

}  // namespace

RoutineState::~RoutineState() {
    if (root) root.destroy();  // nested routines are owned by their awaiting frames and go with them
}

bool RoutineState::resume(float dt, float unscaledDt, bool firstStep) {
    if (finished || !root) return false;
    Handle leaf = leafOf(root);
    if (!firstStep && !leaf.promise().done && !ready(leaf.promise().wait, dt, unscaledDt)) return true;
    for (;;) {
        // Cleared before running, so that a wait or child found after resume was set by this step
        // and no link to an ended nested frame stays behind.
        leaf.promise().wait = Wait{};
        leaf.promise().child = nullptr;
        leaf.resume();
        if (leaf.promise().failure) {
            std::exception_ptr failure = leaf.promise().failure;
            finished = true;
            std::rethrow_exception(failure);
        }
        if (leaf.promise().done) {
            if (leaf == root) {
                finished = true;
                return false;
            }
            leaf = asRoutine(leaf.promise().parent);  // the awaiting routine goes on in the same step
            continue;
        }
        if (leaf.promise().child) {  // began awaiting a nested routine: its first step runs now
            leaf = asRoutine(leaf.promise().child);
            continue;
        }
        return true;
    }
}

}  // namespace detail
}  // namespace engine
