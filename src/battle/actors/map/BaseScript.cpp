/*
 * Runs an actor's delayed callbacks and turns or drives its body towards a point. Both
 * CallBackDelay methods hand a new counter to startCounter, which lists it; updateTimeCounters
 * ticks the list, and a counter that ends goes through timeEnd into a queue that is emptied after
 * the pass. The movement methods set a velocity once and do not steer or stop afterwards, so the
 * caller has to call again or halt the actor.
 */
#include "battle/actors/map/BaseScript.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kDegToRad = 0.0174532925f;

/// The signed angle of d from +x in degrees: negative when d points down.
float angleOf(engine::Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len == 0) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. acos
    // covers only 0 to 180 degrees, so the sign is taken from y: (0, -2) gives acos(0) = 90 and
    // returns -90.
    const float unsignedAngle = std::acos(std::clamp(d.x / len, -1.f, 1.f)) * kRadToDeg;
    return d.y < 0 ? -unsignedAngle : unsignedAngle;
}

}  // namespace

std::shared_ptr<TimeCounter> BaseScript::startCounter(std::shared_ptr<TimeCounter> counter) {
    counter->mEndCallBack = [this](TimeCounter& c) { timeEnd(c); };
    counter->Start();
    if (!mTimeCounter) mTimeCounter = std::make_unique<std::vector<std::shared_ptr<TimeCounter>>>();
    if (!mUnsedTimeCunter) mUnsedTimeCunter = std::make_unique<std::deque<TimeCounter*>>();
    mTimeCounter->push_back(counter);
    return counter;
}

std::shared_ptr<TimeCounter> BaseScript::CallBackDelay(float dt, TimeCounter::OnCounterFinish callback) {
    auto c = std::make_shared<TimeCounter>(dt);
    c->mFinishCallBack = std::move(callback);
    return startCounter(std::move(c));
}

std::shared_ptr<TimeCounter> BaseScript::CallBackDelayWithParam(
    float dt, TimeCounter::OnCounterFinishWithParam callback, std::any param) {
    auto c = std::make_shared<TimeCounter>(dt);
    c->mFinishWitParam = std::move(callback);
    c->mParam = std::move(param);
    return startCounter(std::move(c));
}

void BaseScript::removeTimeCounter(const std::shared_ptr<TimeCounter>& c) {
    if (!mTimeCounter || !c) return;
    auto& list = *mTimeCounter;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

// Only queues the counter. Erasing it here would shift mTimeCounter under the index loop in
// updateTimeCounters, and the next counter would miss its tick.
void BaseScript::timeEnd(TimeCounter& counter) {
    if (mUnsedTimeCunter) mUnsedTimeCunter->push_back(&counter);
}

void BaseScript::updateTimeCounters() {
    if (!mTimeCounter) return;
    engine::Ref<engine::Component> self(this);
    const float dt = world().clock().deltaTime;
    // The length is read again at every step: callbacks may start more counters, ticked in this pass.
    for (size_t i = 0; i < mTimeCounter->size(); ++i) {
        std::shared_ptr<TimeCounter> c = (*mTimeCounter)[i];  // kept alive while its callbacks run
        c->updateTime(dt);
        if (!self) return;  // a callback destroyed the actor
    }
    if (!mUnsedTimeCunter) return;
    while (!mUnsedTimeCunter->empty()) {
        TimeCounter* ended = mUnsedTimeCunter->front();
        mUnsedTimeCunter->pop_front();
        auto& list = *mTimeCounter;
        list.erase(
            std::remove_if(list.begin(), list.end(), [ended](const auto& p) { return p.get() == ended; }),
            list.end());
    }
}

void BaseScript::LookAt(engine::Vec2 posTarget, float time) {
    if (m_freezRotate) return;
    const engine::Vec3 p = transform().position();
    const float a = angleOf(posTarget - engine::Vec2{p.x, p.y});
    // The -90 turns an angle from +x into a rotation of the +y front: a target straight above has
    // a = 90 and needs rotation 0.
    engine::Tween::rotate(object(), a - 90, time);
}

void BaseScript::MoveTo(engine::Vec2 pos) {
    if (m_freezPos) return;
    const engine::Vec3 p = transform().position();
    const float a = angleOf(pos - engine::Vec2{p.x, p.y});
    if (auto* body = getComponent<engine::Rigidbody>(); body && body->bodyType() != engine::BodyType::Static)
        body->setVelocity(engine::Vec2{std::cos(a * kDegToRad), std::sin(a * kDegToRad)} * mSpeed *
                          mSpeedMole);
    // Tweens already on the object, such as a turn begun by LookAt, are ended first so that they
    // do not compete with this one.
    engine::Tween::completeAll(object(), false);
    engine::Tween::rotate(object(), a - 90, 0.2f);
}

void BaseScript::MoveTo(float angle) {
    if (m_freezPos) return;
    transform().setLocalAngle(angle);
    // The inverse of the -90 in the other overload: rotation 0 gives a front of 90 degrees, so the
    // velocity points along +y.
    const float front = (angle + 90) * kDegToRad;
    if (auto* body = getComponent<engine::Rigidbody>(); body && body->bodyType() != engine::BodyType::Static)
        body->setVelocity(engine::Vec2{std::cos(front), std::sin(front)} * mSpeed * mSpeedMole);
}

}  // namespace zefCommon
