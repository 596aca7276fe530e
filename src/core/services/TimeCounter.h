#pragma once
// The battle's countdown: a plain object that measures a fixed length of time as its owner ticks it,
// and calls back when it starts and when it runs out. Actors keep lists of these for their delayed
// actions.

#include <any>
#include <functional>

class TimeCounter {
public:
    enum Time_State {
        Time_State_none = -1,
        Time_State_start = 1,
        Time_State_run = 2,
        Time_State_end = 3,
        Time_State_max = 4
    };

    using OnCounterStart = std::function<void()>;
    using OnCounterFinish = std::function<void()>;
    using OnCounterFinishWithParam = std::function<void(const std::any& param)>;
    using OnCounterEnd = std::function<void(TimeCounter& counter)>;

    explicit TimeCounter(float delta) : mDelta(delta) {}

    /// Counts the whole length again, from any state.
    void Start() {
        mState = Time_State_start;
        mTime = 0;
    }
    void updateTime(float dt);
    /// Not clamped: past 1 by the overshoot of the finishing tick.
    float getPregress() const { return mTime / mDelta; }

    float mTime = 0;
    float mDelta;
    std::any mParam;
    Time_State mState = Time_State_none;
    OnCounterStart mStartCallback;
    OnCounterFinish mFinishCallBack;
    OnCounterFinishWithParam mFinishWitParam;
    OnCounterEnd mEndCallBack;
};
