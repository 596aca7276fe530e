#include "core/services/TimeCounter.h"

void TimeCounter::updateTime(float dt) {
    if (mState == Time_State_start) {
        if (mStartCallback) mStartCallback();
        mState = Time_State_run;  // the first tick after a start already counts
    }
    if (mState != Time_State_run) return;
    mTime += dt;
    if (mTime < mDelta) return;
    mState = Time_State_end;
    if (mFinishCallBack) mFinishCallBack();
    if (mFinishWitParam) mFinishWitParam(mParam);
    if (mState == Time_State_end && mEndCallBack)
        mEndCallBack(*this);  // a restart in a finish callback skips this
}
