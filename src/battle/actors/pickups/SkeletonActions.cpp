/*
 * Delays animation switches by counting them down in a callback that the skeleton runs before it
 * advances. The free function gets the component through of and queues the switch on it; countDown
 * later applies the switch and marks it done.
 */
#include "battle/actors/pickups/SkeletonActions.h"

#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {

void SkeletonActions::describe(engine::Type<SkeletonActions>& type) { (void)type; }

SkeletonActions& SkeletonActions::of(engine::SkeletonBase& skeleton) {
    engine::Object& o = skeleton.object();
    // An object may carry several skeletons, so the match is on the skeleton held, not on the
    // component's presence.
    for (SkeletonActions* a : o.getComponents<SkeletonActions>())
        if (a->mSkeleton.tryGet() == &skeleton) return *a;
    auto* actions = o.addComponent<SkeletonActions>();
    actions->mSkeleton = engine::Ref<engine::SkeletonBase>(&skeleton);
    skeleton.onBeforeAdvance(*actions, [actions](float frameTime) { actions->countDown(frameTime); });
    return *actions;
}

void SkeletonActions::changeActionAtTimeDelay(const std::string& actionName, float delay, bool loop) {
    mChangeActionDelays.push_back({delay, actionName, true, loop});
}

void SkeletonActions::countDown(float frameTime) {
    // A switch may restart or replace the skeleton; index the list afresh at every step.
    for (size_t i = 0; i < mChangeActionDelays.size(); ++i) {
        changeActionWithTimeDelay& d = mChangeActionDelays[i];
        if (!d.valid) continue;
        d.mDuation -= frameTime;
        // A delay of 1 with frames of 0.4 s goes 0.6, 0.2, -0.2 and switches on the third frame.
        // If two fall due together, the one queued later is set last.
        if (d.mDuation > 0) continue;
        d.valid = false;
        // Copied because setAnimation may lead to another request, whose push_back could move the
        // list and leave d dangling.
        const std::string name = d.mActionName;
        const bool loop = d.mLoop;
        engine::SkeletonBase* skeleton = mSkeleton.tryGet();
        if (!skeleton) return;
        skeleton->setAnimation(0, name, loop);
    }
}

void SkeletonActions::setPauseAll(bool paused) { engine::SkeletonBase::setPauseAll(paused); }
bool SkeletonActions::mPauseAll() { return engine::SkeletonBase::pauseAll(); }

void changeActionAtTimeDelay(engine::SkeletonBase& skeleton, const std::string& actionName, float delay,
                             bool loop) {
    SkeletonActions::of(skeleton).changeActionAtTimeDelay(actionName, delay, loop);
}

}  // namespace zefCommon
