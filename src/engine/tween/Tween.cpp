/*
 * Moves values over time. Each tween is a shared state object whose goTo places it at a moment of
 * its own time line, and a runner kept as a service of the world advances the top-level states
 * once a step. The static makers build a state and register it with the runner; the handle's
 * setters then change that same state. A sequence is a state too: it places its children from its
 * own eased time, so the runner leaves out any state with a parent. The end of a target is noticed
 * by polling its life record, not by a notification.
 */
#include "engine/tween/Tween.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"

namespace engine {
namespace detail {

// Rounding error allowed when frame times are summed, both at the end of the delay and at the end
// of a loop.
constexpr float kTimeSlack = 1e-4f;  // seconds

/// One tween, sequence, interval or callback. `goTo` places it at a moment of its own time line
/// (delay included); everything else follows from there.
struct TweenState : std::enable_shared_from_this<TweenState> {
    virtual ~TweenState() = default;

    // Length of one loop without the delay. A sequence grows it as children are placed, and a
    // speed based tween gets it only once its start is known.
    float duration = 0;
    float speed = 0;  // the duration as given, when it is a speed
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    std::function<void()> completed, stepCompleted, updated;
    // Used only to compare addresses in collectTargets; whether the target still exists is read
    // from targetLife.
    const Lifetime* target = nullptr;
    std::shared_ptr<Life> targetLife;
    std::vector<std::shared_ptr<Life>> links;

    float position = 0;
    int loopsDone = 0;
    // Cleared only by revertEarly, so a child replayed by a looping sequence keeps the start value
    // it read the first time.
    bool captured = false;
    bool appliedEarly = false;  // a zero-length tween already showed its end inside its creating call
    bool finished = false;
    bool killed = false;
    // A child that reached its end keeps getting goTo calls with later positions while its
    // sequence plays on; this keeps its completion from firing again.
    bool completeFired = false;
    TweenState* parent = nullptr;        // the sequence that drives it, while it lives
    std::weak_ptr<TweenState> sequence;  // the same, for handles that may outlive it

    bool active() const { return !finished && !killed; }
    bool targetGone() const {
        if (targetLife && !targetLife->alive) return true;
        return std::any_of(links.begin(), links.end(), [](const auto& l) { return !l->alive; });
    }
    // An endless child would give its sequence an endless length, so it plays once there.
    int effectiveLoops() const { return parent && loops < 0 ? 1 : loops; }
    /// How long it takes inside a sequence.
    float span() const { return delay + duration * static_cast<float>(std::max(effectiveLoops(), 1)); }

    virtual void capture() {}
    virtual void apply(float eased, int loop, bool callbacks) = 0;
    virtual float distance() const { return 0; }
    virtual void loopWrapped() {}
    virtual void collectTargets(const Lifetime* t, std::vector<TweenState*>& out) {
        if (target == t && !killed) out.push_back(this);
    }

    /// Killed, or its target went away (a callback may destroy it at once).
    bool stopped() {
        if (!killed && targetGone()) killed = true;
        return killed;
    }

    void fire(const std::function<void()>& fn) {
        if (fn) fn();
    }

    void ensureCaptured() {
        if (captured) return;
        capture();
        captured = true;
        // Has to follow capture, because the distance depends on the start value. From 2 to 10 at
        // speed 4 this gives 2 seconds; a distance of 0 gives duration 0, which goTo treats as
        // already at the end.
        if (speedBased && speed > 0) duration = distance() / speed;
    }

    void applyLoop(int k, float frac, bool callbacks) {
        // Odd yoyo loops turn the fraction round before the ease: 0.25 becomes 0.75. They also
        // pass callbacks as false, so the callbacks of a sequence's children stay quiet while it
        // plays backwards. Only Incremental hands on the loop number; the other types do not shift
        // their values.
        bool backward = loopType == LoopType::Yoyo && k % 2 == 1;
        float t = backward ? 1 - frac : frac;
        apply(applyEase(ease, t), loopType == LoopType::Incremental ? k : 0, callbacks && !backward);
    }

    /// Undoes a zero-length tween's early showing before it is delayed or placed in a sequence.
    void revertEarly() {
        if (!appliedEarly) return;
        // Puts the start value back and then forgets it, so that the tween reads a fresh one when
        // its turn really comes.
        applyLoop(0, 0, false);
        appliedEarly = false;
        captured = false;
        position = 0;
    }

    // Takes an absolute position, not a step, so one call may cross several loops. Setters,
    // callbacks and targets can stop the tween in between, which is why stopped is asked after
    // each call out.
    void goTo(float pos, bool callbacks) {
        // Recorded even while the delay runs, since the runner adds the next frame time to it.
        position = pos;
        if (killed) return;
        if (targetGone()) {
            killed = true;
            return;
        }
        // Nothing is read or applied before the delay is over. A child its sequence has not
        // reached yet also leaves here, because its position is negative.
        if (pos + kTimeSlack < delay) return;
        ensureCaptured();
        const int total = effectiveLoops();
        const float local = std::max(0.0f, pos - delay);
        int k = 0;
        float frac = 1;
        bool end = false;
        // There is no length to divide by, so go straight to the end of the last loop; the loops
        // before it are still run below. An endless tween of zero length counts as one play.
        if (duration <= 0) {
            k = std::max(total, 1) - 1;
            end = true;
        } else {
            // Frames of 20 ms do not add up exactly; a hair short of a loop's end counts as the end.
            k = static_cast<int>(std::floor((local + kTimeSlack) / duration));
            // The slack can round k up to a loop that local has not quite reached. With duration 1
            // and local 0.99995, k is 1 and the difference is -0.00005, which is raised to 0.
            frac = std::max(0.0f, local - static_cast<float>(k) * duration) / duration;
            // Time beyond the last loop is dropped: two loops of 0.5 at local 1.3 give k = 2,
            // which becomes loop 1 at its full end.
            if (total >= 0 && k >= total) {
                k = total - 1;
                frac = 1;
                end = true;
            }
        }
        // Each loop left behind is applied at its end and reported, so a long frame skips none. An
        // endless tween with duration 0.1 that moves 0.35 in its first step closes three loops
        // here and then shows the fourth half way.
        while (loopsDone < k) {
            applyLoop(loopsDone, 1, callbacks);
            ++loopsDone;
            if (stopped()) return;
            if (callbacks) fire(stepCompleted);
            if (stopped()) return;
            loopWrapped();
        }
        applyLoop(k, frac, callbacks);
        if (stopped()) return;
        if (callbacks) fire(updated);
        if (stopped()) return;
        if (end && !completeFired) {
            // The last loop never passes through the while above, so it is counted here and its
            // step callback fires just before the completion.
            loopsDone = k + 1;
            completeFired = true;
            // A child stays unfinished because its sequence may loop and play it again.
            if (!parent) finished = true;
            if (callbacks) {
                fire(stepCompleted);
                fire(completed);
            }
        }
    }

    float endPosition() {
        // The duration of a speed based tween is unknown until the start has been read.
        ensureCaptured();
        int total = loops < 0 ? loopsDone + 1 : effectiveLoops();
        return delay + duration * static_cast<float>(std::max(total, 1));
    }

    void completeNow(bool callbacks) {
        if (!active()) return;
        if (loops < 0) loops = loopsDone + 1;  // an endless loop ends with the current one
        // The end position includes the delay, so a tween that is still waiting reads its start
        // and jumps to its end in this one call.
        goTo(endPosition(), callbacks);
        finished = true;
    }
};

// ------------------------------------------------------------------ values

inline glm::vec4 toVec(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color toColor(glm::vec4 v) { return {v.r, v.g, v.b, v.a}; }
inline float magnitude(float v) { return std::fabs(v); }
// Plain numbers pick the float overload above; vectors come here, so the distance between two
// colours takes in all four channels.
template <class V>
float magnitude(V v) {
    return glm::length(v);
}

template <class T>
struct ValueTween : TweenState {
    std::function<T()> get;
    std::function<void(T)> set;
    std::function<void(ValueTween&)> adjust;  // fixes the end once the start is known (turns)
    T from{};
    T end{};

    void capture() override {
        from = get();
        if (adjust) adjust(*this);
    }
    void apply(float eased, int loop, bool) override {
        // Incremental loops add the whole distance once for each loop before: from 0 to 10, loop 2
        // at eased 0.5 sets 25. The eased value is not clamped, so back and elastic curves pass
        // beyond the end.
        T d = end - from;
        set(from + d * static_cast<float>(loop) + d * eased);
    }
    float distance() const override { return magnitude(end - from); }
};

struct TextTween : TweenState {
    std::function<void(const std::string&)> set;
    std::string text;
    int length = 0;
    // Matches no real count, so the first apply sets the text even when no character is visible
    // yet.
    int shown = -1;

    void capture() override {
        length = richTextLength(text);
        shown = -1;
    }
    void apply(float eased, int, bool) override {
        // The small addition keeps rounding from holding back a character that is due. The clamp
        // is needed because back and elastic curves leave the range 0 to 1.
        int n =
            std::clamp(static_cast<int>(std::floor(eased * static_cast<float>(length) + 1e-4f)), 0, length);
        // Several frames can fall on the same count; the text is rebuilt only when it changes.
        if (n == shown) return;
        shown = n;
        set(revealRichText(text, n));
    }
    float distance() const override { return static_cast<float>(length); }
};

struct ShakeTween : TweenState {
    Object* object = nullptr;
    float strength = 0;
    int vibrato = 10;
    float randomness = 90;
    Vec3 origin{};
    std::vector<Vec2> points;  // offsets the shake passes through, ending at rest

    void capture() override {
        origin = object->transform().localPosition();
        // At least one swing, which together with the rest points at both ends gives three points
        // or more; apply relies on having two. Ten shakes a second over 0.5 seconds make 5 swings
        // and 7 points.
        int n = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
        points.assign(1, Vec2{0, 0});
        float heading = Random::range(0.0f, 360.0f);
        for (int i = 0; i < n; ++i) {
            // Fades in even steps: with 5 swings the strengths are 1, 0.8, 0.6, 0.4 and 0.2 of the
            // full one.
            float s = strength * (1 - static_cast<float>(i) / static_cast<float>(n));
            // Half a turn sends each swing back across the origin, and the random part bends it.
            // With randomness 0 all swings lie on one line.
            if (i > 0) heading += 180 + Random::range(-randomness, randomness);
            float r = heading * std::numbers::pi_v<float> / 180;
            points.push_back({std::cos(r) * s, std::sin(r) * s});
        }
        points.push_back({0, 0});
    }
    void apply(float eased, int, bool) override {
        // Spreads the progress over the segments: with 7 points, 0.25 gives 1.5, half way from
        // point 1 to point 2.
        float x = eased * static_cast<float>(points.size() - 1);
        // At eased 1 the position equals the last index. Holding i one lower keeps i + 1 inside
        // the list, and the remainder of 1 lands exactly on the last point.
        size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
        Vec2 p = points[i] + (points[i + 1] - points[i]) * (x - static_cast<float>(i));
        object->transform().setLocalPosition(origin + Vec3(p, 0));
    }
};

/// An interval, a plain delay or a callback: nothing to apply.
struct EmptyTween : TweenState {
    void apply(float, int, bool) override {}
};

// A time line of children that may overlap, each with its own start. Its duration is the latest
// end among them, and its own loops, delay and ease act on the time handed to all of them.
struct SequenceTween : TweenState {
    struct Item {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };
    std::vector<Item> items;
    // Where join places its tween. Appending moves it; insert and join leave it alone.
    float lastStart = 0;

    // The usual default would bend the time of every child on top of the child's own ease.
    SequenceTween() { ease = Ease::Linear; }

    void place(float at, std::shared_ptr<TweenState> t) {
        if (!t || t.get() == this) return;
        // Must come before the child is placed: a zero-length tween already shows its end value,
        // which should appear only when the sequence gets there.
        t->revertEarly();
        t->parent = this;
        t->sequence = weak_from_this();
        // Reads the span while t still holds the tween; the push below moves it away. A child of
        // 0.5 placed at 1 leaves a duration of 2 unchanged.
        duration = std::max(duration, at + t->span());
        items.push_back({at, std::move(t)});
    }

    void apply(float eased, int, bool callbacks) override {
        float time = eased * duration;
        bool targeted = false, alive = false;
        // Goes by index and refers to the tween, not to the item, because a callback may place
        // another tween here and make the vector reallocate.
        for (size_t i = 0; i < items.size(); ++i) {
            TweenState& t = *items[i].tween;
            t.goTo(time - items[i].at, callbacks);
            if (killed) return;
            if (t.targetLife || !t.links.empty()) {
                targeted = true;
                alive = alive || !t.killed;
            }
        }
        // Children without a target or link, such as intervals, have no say: a sequence made only
        // of those is not ended here, and one with targets ends when the last of them is killed.
        if (targeted && !alive) killed = true;  // everything it moved is gone
    }
    void loopWrapped() override {
        // Backwards, so that when several children move the same value, the start of the earliest
        // is written last and remains.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            TweenState& t = *it->tween;
            // A child that was never reached has no start value to go back to.
            if (t.captured && !t.killed) t.applyLoop(0, 0, false);
            t.loopsDone = 0;
            t.completeFired = false;
        }
    }
    void collectTargets(const Lifetime* t, std::vector<TweenState*>& out) override {
        TweenState::collectTargets(t, out);
        // Children of a killed sequence are no longer driven, so they do not count as tweens of
        // the target.
        if (killed) return;
        for (auto& item : items) item.tween->collectTargets(t, out);
    }
};

// ------------------------------------------------------------------ the frame's list

class TweenRunner {
public:
    static TweenRunner& of(World& world) {
        // The system is registered only when the service is missing, which keeps it to one per
        // world.
        if (auto* r = world.service<TweenRunner>()) return *r;
        TweenRunner& r = world.provide(std::make_unique<TweenRunner>());
        world.addSystem(Phase::AfterUpdate, "tweens", [](World& w) { of(w).step(w); });
        return r;
    }

    void add(std::shared_ptr<TweenState> t) { mTweens.push_back(std::move(t)); }

    void step(World& world) {
        const Clock& clock = world.clock();
        const size_t count = mTweens.size();  // tweens made by callbacks wait for the next step
        for (size_t i = 0; i < count; ++i) {
            // A copy, because a callback that creates a tween can make the vector reallocate
            // during goTo.
            std::shared_ptr<TweenState> t = mTweens[i];
            if (!t->active() || t->parent) continue;
            float dt = t->unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
            // Zero-length tweens owe their callbacks from the creating call, so they run even
            // while the time stands still.
            bool instant = t->duration <= 0 && t->delay <= 0 && !t->speedBased;
            if (dt <= 0 && !instant) continue;
            try {
                t->goTo(t->position + dt, true);
            } catch (const std::exception& e) {
                log::error("tween callback: {}", e.what());
                // A callback that throws ends its own tween only; the others in the list still get
                // their step.
                t->killed = true;
            }
        }
        // Removal waits until the loop is over so that the indexes hold. Tweens placed in a
        // sequence leave as well, since its items now own them.
        std::erase_if(mTweens, [](const auto& t) { return !t->active() || t->parent; });
    }

    // The pointers do not own their tweens. Entries leave the list only in step.
    std::vector<TweenState*> find(const Lifetime* target) {
        std::vector<TweenState*> out;
        for (auto& t : mTweens)
            if (t->active() && !t->parent) t->collectTargets(target, out);
        return out;
    }

private:
    std::vector<std::shared_ptr<TweenState>> mTweens;
};

}  // namespace detail

using detail::TweenState;
using detail::ValueTween;

namespace {

template <class T>
std::shared_ptr<ValueTween<T>> makeValue(std::function<T()> get, std::function<void(T)> set, T end,
                                         float duration, const Lifetime* target) {
    auto t = std::make_shared<ValueTween<T>>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->end = end;
    t->duration = duration;
    // The number is kept twice because setSpeedBased is called later; ensureCaptured then works
    // out the real duration from this copy.
    t->speed = duration;
    if (target) {
        t->target = target;
        t->targetLife = target->life();
    }
    return t;
}

std::shared_ptr<TweenState> vec3Tween(Object& o, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                                      Vec3 end, float duration) {
    Transform* tr = &o.transform();
    return makeValue<Vec3>([tr, get] { return (tr->*get)(); }, [tr, set](Vec3 v) { (tr->*set)(v); }, end,
                           duration, &o);
}

/// One axis of a vector property; the other axes stay live, so two tweens can share the vector.
std::shared_ptr<TweenState> axisTween(Object& o, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                                      int axis, float end, float duration) {
    Transform* tr = &o.transform();
    return makeValue<float>([tr, get, axis] { return (tr->*get)()[axis]; },
                            [tr, get, set, axis](float v) {
                                Vec3 p = (tr->*get)();
                                p[axis] = v;
                                (tr->*set)(p);
                            },
                            end, duration, &o);
}

// Brings an angle into the range above -180 up to 180: 270 becomes -90, and -180 becomes 180.
float wrapHalfTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

Tintable* tintableOf(Component& c) {
    // Tintable is a separate base next to the component's, so only a dynamic cast can find it.
    // Callers turn null into an empty handle.
    auto* t = dynamic_cast<Tintable*>(&c);
    if (!t) log::error("{} has no colour to tween", c.type().name);
    return t;
}

}  // namespace

Tween Tween::start(std::shared_ptr<TweenState> state) {
    World* world = World::currentOrNull();
    if (!world) {
        log::error("a tween needs a running world");
        return {};
    }
    detail::TweenRunner::of(*world).add(state);
    // Shows the end value at once but without callbacks, since the caller has not been able to set
    // any. Clearing the flags afterwards lets the next step run the tween again and fire them.
    if (state->duration <= 0 && !state->speedBased) {
        state->goTo(0, false);
        state->finished = false;
        state->completeFired = false;
        state->loopsDone = 0;
        // Stays false when goTo stopped before reading a start value, as there is then nothing to
        // take back.
        state->appliedEarly = state->captured;
    }
    return Tween(std::move(state));
}

Tween Tween::move(Object& o, Vec3 to, float d) {
    return start(vec3Tween(o, &Transform::position, &Transform::setPosition, to, d));
}
Tween Tween::moveX(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::position, &Transform::setPosition, 0, to, d));
}
Tween Tween::moveY(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::position, &Transform::setPosition, 1, to, d));
}
Tween Tween::localMove(Object& o, Vec3 to, float d) {
    return start(vec3Tween(o, &Transform::localPosition, &Transform::setLocalPosition, to, d));
}
Tween Tween::localMoveX(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::localPosition, &Transform::setLocalPosition, 0, to, d));
}
Tween Tween::localMoveY(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::localPosition, &Transform::setLocalPosition, 1, to, d));
}
Tween Tween::scale(Object& o, Vec3 to, float d) {
    return start(vec3Tween(o, &Transform::localScale, &Transform::setLocalScale, to, d));
}
Tween Tween::scale(Object& o, float to, float d) { return scale(o, Vec3(to, to, to), d); }
Tween Tween::scaleX(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::localScale, &Transform::setLocalScale, 0, to, d));
}
Tween Tween::scaleY(Object& o, float to, float d) {
    return start(axisTween(o, &Transform::localScale, &Transform::setLocalScale, 1, to, d));
}

Tween Tween::rotate(Object& o, float degrees, float d, RotateMode mode) {
    Transform* tr = &o.transform();
    auto t = makeValue<float>([tr] { return tr->localAngle(); }, [tr](float a) { tr->setLocalAngle(a); },
                              degrees, d, &o);
    // Works on the difference, which is known only at capture: from 350 to 10 it is -340, wrapped
    // to 20, so the end becomes 370 and the object turns 20 degrees forward.
    if (mode == RotateMode::Fast)
        t->adjust = [](ValueTween<float>& v) { v.end = v.from + wrapHalfTurn(v.end - v.from); };
    return start(t);
}

Tween Tween::shakePosition(Object& o, float d, float strength, int vibrato, float randomness) {
    auto t = std::make_shared<detail::ShakeTween>();
    t->object = &o;
    t->target = &o;
    t->targetLife = o.life();
    t->duration = d;
    t->strength = strength;
    t->vibrato = vibrato;
    t->randomness = randomness;
    // The fading is already built into the points.
    t->ease = Ease::Linear;
    return start(t);
}

Tween Tween::fade(Component& c, float alpha, float d) {
    Tintable* tint = tintableOf(c);
    if (!tint) return {};
    return start(makeValue<float>([tint] { return tint->color().a; },
                                  [tint](float a) {
                                      // Reads the colour again at each write, so changes made to
                                      // red, green and blue meanwhile are kept.
                                      Color col = tint->color();
                                      col.a = a;
                                      tint->setColor(col);
                                  },
                                  alpha, d, &c));
}

Tween Tween::color(Component& c, Color to, float d) {
    Tintable* tint = tintableOf(c);
    if (!tint) return {};
    return start(makeValue<glm::vec4>([tint] { return detail::toVec(tint->color()); },
                                      [tint](glm::vec4 v) { tint->setColor(detail::toColor(v)); },
                                      detail::toVec(to), d, &c));
}

Tween Tween::to(std::function<float()> get, std::function<void(float)> set, float end, float d,
                const Lifetime* owner) {
    return start(makeValue<float>(std::move(get), std::move(set), end, d, owner));
}

Tween Tween::typeText(std::function<void(const std::string&)> set, std::string text, float d,
                      const Lifetime* owner) {
    auto t = std::make_shared<detail::TextTween>();
    t->set = std::move(set);
    t->text = std::move(text);
    t->duration = d;
    t->speed = d;
    if (owner) {
        t->target = owner;
        t->targetLife = owner->life();
    }
    return start(t);
}

Tween Tween::sequence() {
    auto s = std::make_shared<detail::SequenceTween>();
    World* world = World::currentOrNull();
    if (!world) {
        log::error("a tween needs a running world");
        return {};
    }
    // An empty sequence must not count as done before anything is placed in it.
    detail::TweenRunner::of(*world).add(s);
    return Tween(std::move(s));
}

Tween Tween::delay(float seconds) {
    auto t = std::make_shared<detail::EmptyTween>();
    // The wait is the duration, so setLoops repeats it and setDelay adds to it.
    t->duration = seconds;
    return start(t);
}

Tween& Tween::setDelay(float seconds) {
    if (mState) {
        mState->revertEarly();
        mState->delay = std::max(0.0f, seconds);
    }
    return *this;
}
Tween& Tween::setEase(Ease ease) {
    if (mState) mState->ease = ease;
    return *this;
}
Tween& Tween::setLoops(int count, LoopType type) {
    if (mState) {
        // Zero counts as one play, and any negative count as endless.
        mState->loops = count < 0 ? -1 : std::max(count, 1);
        mState->loopType = type;
    }
    return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
    if (mState) mState->unscaled = unscaled;
    return *this;
}
Tween& Tween::setSpeedBased(bool speedBased) {
    // Ignored once the start has been read, because the duration is settled at that moment.
    if (mState && !mState->captured) mState->speedBased = speedBased;
    return *this;
}
Tween& Tween::linkTo(const Lifetime& owner) {
    if (mState) mState->links.push_back(owner.life());
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (mState) mState->completed = std::move(fn);
    return *this;
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
    if (mState) mState->stepCompleted = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    if (mState) mState->updated = std::move(fn);
    return *this;
}

namespace {
detail::SequenceTween* asSequence(const std::shared_ptr<TweenState>& s) {
    auto* seq = dynamic_cast<detail::SequenceTween*>(s.get());
    if (!seq) log::error("only a sequence takes appended tweens");
    return seq;
}
}  // namespace

Tween& Tween::append(Tween tween) {
    if (auto* seq = mState ? asSequence(mState) : nullptr) {
        // Taken before place, which moves the end on. After appending 1 second and then 0.5,
        // lastStart is 1 and the duration 1.5, so a joined tween starts at 1.
        seq->lastStart = seq->duration;
        seq->place(seq->duration, tween.mState);
    }
    return *this;
}
Tween& Tween::join(Tween tween) {
    if (auto* seq = mState ? asSequence(mState) : nullptr) seq->place(seq->lastStart, tween.mState);
    return *this;
}
Tween& Tween::insert(float atTime, Tween tween) {
    if (auto* seq = mState ? asSequence(mState) : nullptr) seq->place(std::max(0.0f, atTime), tween.mState);
    return *this;
}
Tween& Tween::appendInterval(float seconds) {
    if (auto* seq = mState ? asSequence(mState) : nullptr) {
        // Built directly, not through start, so it never enters the runner's list.
        auto t = std::make_shared<detail::EmptyTween>();
        t->duration = std::max(0.0f, seconds);
        seq->lastStart = seq->duration;
        seq->place(seq->duration, t);
    }
    return *this;
}
Tween& Tween::appendCallback(std::function<void()> fn) {
    if (auto* seq = mState ? asSequence(mState) : nullptr) {
        auto t = std::make_shared<detail::EmptyTween>();
        // A child of zero length whose completion is the callback; it fires when the sequence
        // reaches this moment.
        t->completed = std::move(fn);
        seq->lastStart = seq->duration;
        seq->place(seq->duration, t);
    }
    return *this;
}

void Tween::kill(bool complete) {
    if (!mState || !mState->active()) return;
    // A child is not completed on its own, as its position belongs to the sequence; it is only
    // marked as killed.
    if (complete && !mState->parent) mState->completeNow(true);
    mState->killed = true;
}

void Tween::complete(bool withCallbacks) {
    if (mState && !mState->parent) mState->completeNow(withCallbacks);
}

bool Tween::isActive() const {
    if (!mState || !mState->active()) return false;
    if (!mState->parent) return true;
    // The handle can keep a child alive after its sequence is gone, when the parent pointer would
    // dangle. The weak reference answers for it.
    auto seq = mState->sequence.lock();
    return seq && seq->active();
}

bool Tween::isTweening(const Lifetime& target) {
    World* w = World::currentOrNull();
    // Asking for the service first avoids creating a runner only to find it empty.
    return w && w->service<detail::TweenRunner>() && !detail::TweenRunner::of(*w).find(&target).empty();
}

int Tween::killAll(const Lifetime& target, bool complete) {
    World* w = World::currentOrNull();
    if (!w || !w->service<detail::TweenRunner>()) return 0;
    // Gathered before any callback runs, so tweens that a completion callback creates are not
    // killed with the rest.
    auto found = detail::TweenRunner::of(*w).find(&target);
    for (TweenState* t : found) {
        if (complete && !t->parent) t->completeNow(true);
        t->killed = true;
    }
    return static_cast<int>(found.size());
}

int Tween::completeAll(const Lifetime& target, bool withCallbacks) {
    World* w = World::currentOrNull();
    if (!w || !w->service<detail::TweenRunner>()) return 0;
    int n = 0;
    for (TweenState* t : detail::TweenRunner::of(*w).find(&target)) {
        // A sequence has no target of its own, so tweens inside one are found as children. They
        // are left to their sequence and not counted.
        if (t->parent) continue;
        t->completeNow(withCallbacks);
        ++n;
    }
    return n;
}

}  // namespace engine
