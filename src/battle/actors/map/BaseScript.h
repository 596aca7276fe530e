#pragma once
// The base of the battle's moving actors: a speed with a speed factor, turning and moving towards a
// point on the actor's rigid body, and a list of delayed callbacks built on countdowns, which is how
// every actor times its actions.
//
// An actor facing direction d has the rotation (angle of d from +x) - 90 about the view axis: its
// front is its local +y.

#include <any>
#include <deque>
#include <memory>
#include <vector>

#include "core/services/TimeCounter.h"
#include "engine/scene/Object.h"

namespace zefCommon {

class BaseScript : public engine::Component {
public:
    static void describe(engine::Type<BaseScript>& type) {
        type.field("mSpeed", &BaseScript::mSpeed).field("mSpeedMole", &BaseScript::mSpeedMole);
    }

    /// Ticks every delayed callback once by the frame's step, then drops the ones that ended. Actors
    /// with per-frame work of their own call it from there; others get it from update().
    void updateTimeCounters();
    std::shared_ptr<TimeCounter> CallBackDelay(float dt, TimeCounter::OnCounterFinish callback);
    std::shared_ptr<TimeCounter> CallBackDelayWithParam(float dt,
                                                        TimeCounter::OnCounterFinishWithParam callback,
                                                        std::any param);
    /// Cancels a delayed callback at once; one that is not listed is ignored.
    void removeTimeCounter(const std::shared_ptr<TimeCounter>& c);
    void timeEnd(TimeCounter& counter);

    /// Turns to face a world point over `time` seconds (0: at once), the short way.
    void LookAt(engine::Vec2 posTarget, float time);
    /// Moves straight towards a world point, turning to face it within 0.2 s.
    void MoveTo(engine::Vec2 pos);
    /// Faces `angle` at once and moves along the front.
    void MoveTo(float angle);

    void update() override { updateTimeCounters(); }

    float mSpeed = 1;
    float mSpeedMole = 1;
    std::unique_ptr<std::vector<std::shared_ptr<TimeCounter>>> mTimeCounter;
    std::unique_ptr<std::deque<TimeCounter*>> mUnsedTimeCunter;
    bool m_freezPos = false;
    bool m_freezRotate = false;

protected:
    std::shared_ptr<TimeCounter> startCounter(std::shared_ptr<TimeCounter> counter);
};

}  // namespace zefCommon
