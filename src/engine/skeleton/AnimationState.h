#pragma once
// Tracks of animations playing on one skeleton. Each track plays one entry at a time, may queue more
// and mixes from the entry it replaced. Higher tracks are applied over lower ones.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/Rig.h"

namespace engine {

/// A named event reached by a playing animation.
struct SkeletonEvent {
    std::string name;
    std::string text;
    float number = 0;
    float time = 0;  // within the animation
    int integer() const { return static_cast<int>(number); }
};

/// The current values of a skeleton: bones local to their parents, slots as shown.
struct Pose {
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string attachment;
        Color color;
    };
    std::vector<Bone> bones;
    std::vector<Slot> slots;

    void setBonesToSetup(const Rig& rig);
    void setSlotsToSetup(const Rig& rig);
};

class TrackEntry;
using CompleteHandler = std::function<void(TrackEntry&)>;
using EventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;

/// One animation placed on a track.
class TrackEntry {
public:
    const Animation& animation() const { return *mAnimation; }
    const std::string& animationName() const { return mAnimation->name; }
    int track() const { return mTrack; }
    float duration() const { return mAnimation->duration; }
    /// Seconds played (scaled by this entry's time scale), from 0.
    float trackTime() const { return mTrackTime; }
    /// The time within the animation that is shown.
    float animationTime() const;
    /// Played to its end at least once.
    bool isComplete() const { return mCompletions > 0; }
    /// This entry is the one its track shows (not replaced, cleared or still queued).
    bool isCurrent() const { return mCurrent; }

    bool loop = false;
    /// This entry's own speed; 0 holds it.
    float timeScale = 1;
    /// Seconds over which it blends in from the entry it replaces.
    float mixDuration = 0;

    /// Handlers for this entry alone; they go with it.
    void onComplete(CompleteHandler fn) { mOnComplete.push_back(std::move(fn)); }
    void onEvent(EventHandler fn) { mOnEvent.push_back(std::move(fn)); }

private:
    friend class AnimationState;
    const Animation* mAnimation = nullptr;
    int mTrack = 0;
    float mTrackTime = 0;
    float mDelay = 0;       // seconds before it starts, when it is the first on its track
    float mStartAfter = 0;  // queued: the previous entry's track time at which this one takes over
    float mMixTime = 0;
    int mCompletions = 0;
    bool mStarted = false;
    bool mCurrent = false;
    std::shared_ptr<TrackEntry> mFrom;  // being mixed out
    std::shared_ptr<TrackEntry> mNext;  // queued
    std::vector<CompleteHandler> mOnComplete;
    std::vector<EventHandler> mOnEvent;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const Rig> rig) : mRig(std::move(rig)) {}

    /// Replaces what the track plays; the replaced entry reports no completion. Nullptr (and an error
    /// in the log) when the rig has no such animation.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    /// Queues after the track's last entry: `delay` above 0 is seconds after that entry starts, 0 or
    /// less is relative to its end (the end of its current loop when it loops).
    std::shared_ptr<TrackEntry> addAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    std::shared_ptr<TrackEntry> current(int track) const;

    /// Handlers for every entry, owned by `owner`: they are dropped once it is gone.
    void onComplete(const Lifetime& owner, CompleteHandler fn);
    void onEvent(const Lifetime& owner, EventHandler fn);

    /// Mix used by entries that set none.
    float defaultMix = 0;

    /// Moves time on by `seconds` and then calls the handlers of what happened, in order.
    void update(float seconds);
    /// Writes the tracks' values into `pose` (bones from their setup values, slots over what they show).
    void apply(Pose& pose) const;

private:
    struct Happening {
        std::shared_ptr<TrackEntry> entry;
        bool complete = false;
        SkeletonEvent event;
    };
    template <class Fn>
    struct Owned {
        std::shared_ptr<Life> owner;
        Fn fn;
    };

    std::shared_ptr<TrackEntry> make(int track, std::string_view name, bool loop);
    void advance(const std::shared_ptr<TrackEntry>& e, float seconds, std::vector<Happening>& out);
    void collect(const std::shared_ptr<TrackEntry>& e, float from, float to, std::vector<Happening>& out);
    void dispatch(std::vector<Happening>& happened);

    std::shared_ptr<const Rig> mRig;
    std::vector<std::shared_ptr<TrackEntry>> mTracks;
    std::vector<Owned<CompleteHandler>> mOnComplete;
    std::vector<Owned<EventHandler>> mOnEvent;
};

}  // namespace engine
