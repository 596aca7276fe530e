/*
 * Plays a rig's animations on numbered tracks and turns them into a pose. update() moves the
 * entries' clocks, hands a track over to its queued entry when the time comes, and gathers
 * completions and events in a local list. Handlers run from dispatch() once the tracks are done,
 * so they may change tracks without disturbing that walk. apply() is const: it reads the clocks
 * update() left and samples the key frames into bones and slots. Entries are shared with callers,
 * and mCurrent tells a holder whether its entry still has the track.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

void Pose::setBonesToSetup(const Rig& rig) {
    bones.resize(rig.bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = rig.bones[i];
        bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
}

void Pose::setSlotsToSetup(const Rig& rig) {
    slots.resize(rig.slots.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = {rig.slots[i].attachment, rig.slots[i].color};
}

// Without looping the time stops at the duration, which holds the last pose. Looping with a
// duration of 2, a track time of 5 shows 1 and a track time of 4 shows 2. The early return also
// keeps fmod from a zero divisor.
float TrackEntry::animationTime() const {
    float d = mAnimation->duration;
    if (d <= 0) return 0;
    if (!loop) return std::min(mTrackTime, d);
    float t = std::fmod(mTrackTime, d);
    // The last moment of a loop shows the loop's end, not the next loop's start.
    return t == 0 && mTrackTime > 0 ? d : t;
}

// ------------------------------------------------------------------ tracks

std::shared_ptr<TrackEntry> AnimationState::make(int track, std::string_view name, bool loop) {
    const Animation* anim = mRig ? mRig->findAnimation(name) : nullptr;
    if (!anim) {
        log::error("rig {} has no animation \"{}\"", mRig ? mRig->path : "(none)", name);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    // A plain pointer into the rig's animations; the state's shared mRig keeps them in place while
    // the state lives.
    e->mAnimation = anim;
    e->mTrack = track;
    e->loop = loop;
    e->mixDuration = defaultMix;
    // Growing may move the elements, so callers take their reference to the track only after
    // make() returns.
    if (static_cast<int>(mTracks.size()) <= track) mTracks.resize(static_cast<size_t>(track) + 1);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    auto e = make(track, name, loop);
    if (!e) return nullptr;
    auto& slot = mTracks[static_cast<size_t>(track)];
    if (slot) {
        slot->mCurrent = false;
        slot->mNext.reset();
        // An entry still waiting out its delay has shown nothing, so there is nothing to mix from.
        // The link is set even when mixDuration is 0, so a caller can still give the returned
        // entry a mix before the next update.
        if (slot->mStarted) e->mFrom = slot;
        slot->mFrom.reset();  // a chain of mixes blends only from the latest one
    }
    e->mCurrent = true;
    slot = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    if (track < 0) return nullptr;
    auto e = make(track, name, loop);
    if (!e) return nullptr;
    auto& slot = mTracks[static_cast<size_t>(track)];
    if (!slot) {
        // With no entry to follow, the delay counts down on the entry itself, which is already
        // current while it waits.
        e->mDelay = std::max(0.0f, delay);
        e->mCurrent = true;
        slot = e;
        return e;
    }
    TrackEntry* last = slot.get();
    while (last->mNext) last = last->mNext.get();
    float d = last->duration();
    if (delay > 0) {
        e->mStartAfter = delay;
    } else {
        // For a looping entry of duration 2 at track time 5, the current loop ends at 2 * (1 + 2)
        // = 6, so a delay of -0.5 gives 5.5.
        float end = last->loop && d > 0 ? d * (1 + std::floor(last->mTrackTime / d)) : d;
        e->mStartAfter = std::max(0.0f, end + delay);
    }
    last->mNext = e;
    return e;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(mTracks.size())) return;
    if (auto& slot = mTracks[static_cast<size_t>(track)]) {
        slot->mCurrent = false;
        slot->mNext.reset();
        slot->mFrom.reset();
        slot.reset();
    }
}

void AnimationState::clearTracks() {
    for (int i = 0; i < static_cast<int>(mTracks.size()); ++i) clearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    if (track < 0 || track >= static_cast<int>(mTracks.size())) return nullptr;
    return mTracks[static_cast<size_t>(track)];
}

void AnimationState::onComplete(const Lifetime& owner, CompleteHandler fn) {
    mOnComplete.push_back({owner.life(), std::move(fn)});
}
void AnimationState::onEvent(const Lifetime& owner, EventHandler fn) {
    mOnEvent.push_back({owner.life(), std::move(fn)});
}

// ------------------------------------------------------------------ time

void AnimationState::collect(const std::shared_ptr<TrackEntry>& e, float from, float to,
                             std::vector<Happening>& out) {
    // Frames of 20 ms do not add up exactly: times a hair short of a key count as reaching it.
    constexpr float kSlack = 1e-4f;
    const Animation& a = *e->mAnimation;
    const float d = a.duration;
    // Both bounds are shifted by the same slack, so consecutive steps neither repeat nor skip an
    // event. If a step ends at 0.09995, an event at 0.1 fires in it, and the next step starts
    // looking at 0.10005. A start of 0 takes in events at time 0; events later than the duration
    // never fire.
    auto eventsIn = [&](float lo, float hi, bool toTheEnd) {
        for (const AnimationEvent& ev : a.events) {
            bool after = lo <= 0 ? ev.time >= 0 : ev.time >= lo + kSlack;
            bool before = toTheEnd ? ev.time <= d : ev.time < hi + kSlack;
            if (after && before)
                out.push_back({e, false, {ev.event.name, ev.event.text, ev.event.number, ev.time}});
        }
    };
    auto complete = [&] {
        ++e->mCompletions;
        out.push_back({e, true, {}});
    };
    if (!e->loop || d <= 0) {
        if (e->mCompletions > 0) return;  // a finished animation holds its last pose, silently
        bool end = to + kSlack >= d;
        eventsIn(from, to, end);
        if (end) complete();
        return;
    }
    // The loop being played is the one after those completed; each loop's end reports a completion.
    for (;;) {
        // With duration 1, two completions and a step from 2.9 to 3.2, the first pass covers 0.9
        // to the end and completes; the second starts at 3 and covers 0 to 0.2. A long step can
        // thus report several loops.
        float loopStart = static_cast<float>(e->mCompletions) * d;
        bool end = to + kSlack >= loopStart + d;
        eventsIn(std::max(from - loopStart, 0.0f), to - loopStart, end);
        if (!end) break;
        complete();
    }
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& entry, float seconds,
                             std::vector<Happening>& out) {
    TrackEntry& e = *entry;
    float step = seconds * e.timeScale;
    if (e.mDelay > 0) {
        e.mDelay -= step;
        if (e.mDelay > 0) return;
        // The part of the step beyond the delay is played: a delay of 0.1 and a step of 0.25 leave
        // 0.15.
        step = -e.mDelay;
        e.mDelay = 0;
    }
    e.mStarted = true;
    float from = e.mTrackTime;
    e.mTrackTime = from + step;
    // A held entry at time 0 would otherwise report its events at 0 on each update. Zero-length
    // animations are let through because they complete without time passing, and mCompletions
    // keeps that to once.
    if (step > 0 || e.duration() <= 0) collect(entry, from, e.mTrackTime, out);
}

void AnimationState::update(float seconds) {
    std::vector<Happening> happened;
    for (size_t i = 0; i < mTracks.size(); ++i) {
        std::shared_ptr<TrackEntry> e = mTracks[i];
        if (!e) continue;
        if (auto& from = e->mFrom) {
            // The entry being mixed out keeps moving at its own speed but bypasses advance(), so
            // it reports no events or completions. The mix itself runs on unscaled seconds.
            from->mTrackTime += seconds * from->timeScale;
            e->mMixTime += seconds;
            if (e->mMixTime >= e->mixDuration) from.reset();
        }
        advance(e, seconds, happened);
        std::shared_ptr<TrackEntry> next = e->mNext;
        if (next && e->mStarted && e->mTrackTime >= next->mStartAfter) {
            // Turns the overshoot in track time back into seconds, since advance() applies the
            // next entry's own scale. At scale 2, a track time of 1.2 against a start of 1.0
            // leaves 0.1 s. The lower bound avoids dividing by zero.
            float leftover = (e->mTrackTime - next->mStartAfter) / std::max(e->timeScale, 1e-6f);
            e->mCurrent = false;
            e->mNext.reset();
            next->mCurrent = true;
            next->mFrom = next->mixDuration > 0 ? e : nullptr;
            mTracks[i] = next;
            advance(next, leftover, happened);
        }
    }
    dispatch(happened);
}

void AnimationState::dispatch(std::vector<Happening>& happened) {
    if (happened.empty()) return;
    std::erase_if(mOnComplete, [](const auto& h) { return !h.owner->alive; });
    std::erase_if(mOnEvent, [](const auto& h) { return !h.owner->alive; });
    // Handlers may set animations, add or drop handlers, or restart the state: walk copies.
    auto completes = mOnComplete;
    auto events = mOnEvent;
    for (Happening& h : happened) {
        TrackEntry& e = *h.entry;
        if (h.complete) {
            // Copied for each happening, because a handler may add another to the same entry. The
            // entry's own handlers run before the state's.
            auto own = e.mOnComplete;
            for (auto& fn : own) fn(e);
            for (auto& c : completes)
                if (c.owner->alive) c.fn(e);
        } else {
            auto own = e.mOnEvent;
            for (auto& fn : own) fn(e, h.event);
            for (auto& c : events)
                if (c.owner->alive) c.fn(e, h.event);
        }
    }
}

// ------------------------------------------------------------------ values

namespace {

/// The keys around `t` and how far between them.
const Key* sample(const Timeline& line, float t, const Key*& next, float& frac) {
    // `next` stays null outside the keys' range, which means the returned key is held. The line
    // must have at least one key; readKeys() drops empty ones.
    const auto& keys = line.keys;
    next = nullptr;
    frac = 0;
    if (t <= keys.front().time) return &keys.front();
    if (t >= keys.back().time) return &keys.back();
    // Finds the first key later than t. The two returns above guarantee a key on each side. With
    // keys at 0, 1 and 3, t = 1.5 lies between 1 and 3, and the curve gets 0.25.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key* k = &*(it - 1);
    next = &*it;
    float span = next->time - k->time;
    frac = span > 0 ? k->curve.at((t - k->time) / span) : 1;
    return k;
}

float value(const Key* k, const Key* next, float frac, int i) {
    return next ? k->values[i] + (next->values[i] - k->values[i]) * frac : k->values[i];
}

// Bone values are built from the rig's setup, not from the pose, so a higher track replaces what a
// lower one wrote to the same property instead of adding to it.
void applyAnimation(const Rig& rig, const Animation& anim, float t, Pose& pose) {
    for (const Timeline& line : anim.timelines) {
        const Key* next;
        float frac;
        const Key* k = sample(line, t, next, frac);
        auto idx = static_cast<size_t>(line.index);
        switch (line.kind) {
            case Timeline::Kind::Translate:
                pose.bones[idx].x = rig.bones[idx].x + value(k, next, frac, 0);
                pose.bones[idx].y = rig.bones[idx].y + value(k, next, frac, 1);
                break;
            case Timeline::Kind::Rotate:
                pose.bones[idx].rotation = rig.bones[idx].rotation + value(k, next, frac, 0);
                break;
            case Timeline::Kind::Scale:
                pose.bones[idx].scaleX = rig.bones[idx].scaleX * value(k, next, frac, 0);
                pose.bones[idx].scaleY = rig.bones[idx].scaleY * value(k, next, frac, 1);
                break;
            case Timeline::Kind::Attachment:
                // Names cannot be blended, so the earlier key's name holds until the next key's
                // time.
                pose.slots[idx].attachment = k->name;
                break;
            case Timeline::Kind::Color:
                pose.slots[idx].color = {value(k, next, frac, 0), value(k, next, frac, 1),
                                         value(k, next, frac, 2), value(k, next, frac, 3)};
                break;
        }
    }
}

// Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so halfway is 360
// and not 180.
float turnBetween(float a, float b, float t) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * t;
}

}  // namespace

void AnimationState::apply(Pose& pose) const {
    if (!mRig) return;
    pose.setBonesToSetup(*mRig);
    // Slots are reset only when their count does not fit the rig, so an attachment or color set by
    // an animation stays until something else changes it.
    if (pose.slots.size() != mRig->slots.size()) pose.setSlotsToSetup(*mRig);
    for (const auto& e : mTracks) {
        if (!e || e->mDelay > 0) continue;
        const TrackEntry* from = e->mFrom.get();
        if (!from || e->mixDuration <= 0) {
            applyAnimation(*mRig, e->animation(), e->animationTime(), pose);
            continue;
        }
        // Both sides start from what the lower tracks produced, so a bone keyed on one side only
        // blends to or from that value.
        Pose out = pose;
        applyAnimation(*mRig, from->animation(), from->animationTime(), out);
        Pose in = pose;
        applyAnimation(*mRig, e->animation(), e->animationTime(), in);
        float t = std::clamp(e->mMixTime / e->mixDuration, 0.0f, 1.0f);
        for (size_t i = 0; i < pose.bones.size(); ++i) {
            const Pose::Bone &a = out.bones[i], &b = in.bones[i];
            pose.bones[i] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                             turnBetween(a.rotation, b.rotation, t), a.scaleX + (b.scaleX - a.scaleX) * t,
                             a.scaleY + (b.scaleY - a.scaleY) * t};
        }
        // Slots are not mixed: they take the incoming side's attachments and colors from the start
        // of the mix.
        pose.slots = std::move(in.slots);
    }
}

}  // namespace engine
