#pragma once
// The game's two additions to a skeleton: a switch of its track-0 animation after a delay, and the
// game-wide flag that holds every skeletal animation while a story dialogue shows.
//
//   changeActionAtTimeDelay(*shieldSkeleton, "become", 15, false);  // plays "become" 15 s from now
//   SkeletonActions::setPauseAll(true);                              // nothing animates, nothing counts
//
// Pending switches count down on the frame's own time (not the skeleton's time scale), just before the
// animation advances, so they hold while the skeleton is frozen or everything is paused.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonBase;
}

namespace zefCommon {

struct changeActionWithTimeDelay {
    float mDuation = 0;
    std::string mActionName;
    bool valid = true;
    bool mLoop = false;
};

/// Sits beside the skeleton that it switches; made by the first changeActionAtTimeDelay on it.
class SkeletonActions : public engine::Component {
public:
    static void describe(engine::Type<SkeletonActions>& type);

    /// The component for `skeleton`, made and hooked into its frame step when missing.
    static SkeletonActions& of(engine::SkeletonBase& skeleton);

    void changeActionAtTimeDelay(const std::string& actionName, float delay, bool loop);

    /// While set no skeleton of the running world advances and no pending switch counts down.
    static void setPauseAll(bool paused);
    static bool mPauseAll();

    /// Created on first use; done switches stay, marked invalid.
    std::vector<changeActionWithTimeDelay> mChangeActionDelays;
    engine::Ref<engine::SkeletonBase> mSkeleton;

private:
    void countDown(float frameTime);
};

/// Switches the animation on track 0 of `skeleton` to `actionName` after `delay` seconds.
void changeActionAtTimeDelay(engine::SkeletonBase& skeleton, const std::string& actionName, float delay,
                             bool loop);

}  // namespace zefCommon
