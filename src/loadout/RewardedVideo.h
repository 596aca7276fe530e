#pragma once
// The rewarded-video button that the team view and the arsenal share. One video is asked for at a time
// across all screens: a tap while any screen waits for a result is ignored. A reward is 2 gold, one video
// less for today and a save; a failure is a message box. The handler belongs to this object: a view
// that goes while its video is pending takes its handler with it, so the next screen can ask again.

#include <functional>
#include <string>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace zefUI {

class RewardedVideo {
public:
    /// Gold that one watched video gives.
    static constexpr int kReward = 2;
    /// Seconds of the shared ad cool-down after a reward.
    static constexpr float kCooldown = 30;

    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;
    ~RewardedVideo() { cancel(); }

    /// Asks for a video for the view `owner`, which analytics call `viewName`; `done` runs after the
    /// reward or the failure was handled, with whether it was earned. False when another request waits.
    bool request(engine::Component& owner, std::string viewName, std::function<void(bool)> done = {});
    /// Forgets the pending request, if any: its result reaches nobody.
    void cancel();
    bool pending() const { return mHandler != 0; }

private:
    void finished(engine::World& world, bool success);

    int mHandler = 0;
    std::string mViewName;
    std::function<void(bool)> mDone;
};

}  // namespace zefUI
