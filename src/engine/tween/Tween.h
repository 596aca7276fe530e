#pragma once
// Tweens: values that move from where they are to a target over time, with an ease, a delay and loops.
//
//   engine::Tween::localMoveY(*panel, 0, 0.5f).setEase(engine::Ease::OutBack);
//   engine::Tween::fade(*image, 0, 0.6f).setDelay(1.5f).onComplete([go = engine::Ref<engine::Object>(o)] {
//       if (go) engine::World::current().destroy(go.get());
//   });
//   auto pulse = engine::Tween::sequence();
//   pulse.append(engine::Tween::scale(*button, 1.1f, 0.3f)).append(engine::Tween::scale(*button, 1, 0.3f));
//   pulse.setLoops(-1);
//
// Rules every tween keeps: it reads its start value when its delay ends; it runs on inactive objects;
// it completes even when nothing changes; it dies silently, without callbacks, when its target is
// destroyed; a duration of 0 applies the end value inside the call that creates it (its callbacks
// follow at the next step); it stands still while the time scale is 0 unless it asks for unscaled time.
// Tweens advance in the frame's tween phase, after routines and delayed calls.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Component;

namespace detail {
struct TweenState;
}

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop continues from where the last one ended
};

enum class RotateMode {
    Fast,       // the short way round, never more than half a turn
    Beyond360,  // the whole difference of the two angles, several turns if asked
};

/// A handle to a running tween or sequence; copies share it. An empty handle does nothing.
class Tween {
public:
    Tween() = default;

    // Transforms of an object (its target is the object).
    static Tween move(Object& target, Vec3 to, float duration);
    static Tween moveX(Object& target, float to, float duration);
    static Tween moveY(Object& target, float to, float duration);
    static Tween localMove(Object& target, Vec3 to, float duration);
    static Tween localMoveX(Object& target, float to, float duration);
    static Tween localMoveY(Object& target, float to, float duration);
    static Tween scale(Object& target, Vec3 to, float duration);
    static Tween scale(Object& target, float to, float duration);
    static Tween scaleX(Object& target, float to, float duration);
    static Tween scaleY(Object& target, float to, float duration);
    /// Turns to `degrees` about the view axis (local angle).
    static Tween rotate(Object& target, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    /// Shakes the local position about where it stands: `vibrato` shakes a second, each up to `strength`
    /// units (fading out), each turning up to `randomness` degrees away from straight back.
    static Tween shakePosition(Object& target, float duration, float strength, int vibrato = 10,
                               float randomness = 90);

    // Colours of a component that is Tintable (its target is the component); a component that is not
    // tintable gives an empty handle and an error in the log.
    static Tween fade(Component& target, float alpha, float duration);
    static Tween color(Component& target, Color to, float duration);

    /// Any float, read and written through the two functions. `owner`, when given, is the target:
    /// the tween dies with it.
    static Tween to(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    const Lifetime* owner = nullptr);
    /// Reveals `text` character by character over `duration`, handing the visible part to `set`; rich
    /// tags (<color=#ff0>..</color>) appear whole and open ones are closed, so every step is valid.
    static Tween typeText(std::function<void(const std::string&)> set, std::string text, float duration,
                          const Lifetime* owner = nullptr);

    /// An empty timeline; tweens placed in it are driven by it alone and count as running meanwhile.
    static Tween sequence();
    /// A tween that only waits (and then calls its onComplete).
    static Tween delay(float seconds);

    // Settings; each returns the handle for chaining.
    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    /// `count` plays in all, -1 for endless.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on unscaled time, so it goes on while the time scale is 0.
    Tween& setUnscaled(bool unscaled = true);
    /// Reads the duration as a speed (units, degrees or alpha a second) once the start value is known.
    Tween& setSpeedBased(bool speedBased = true);
    /// The tween also dies silently with `owner` (for callbacks that touch it).
    Tween& linkTo(const Lifetime& owner);
    Tween& onComplete(std::function<void()> fn);
    /// After every loop, the last one included.
    Tween& onStepComplete(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);

    // Sequences. A tween placed in a sequence leaves the frame's own list; its delay counts from the
    // moment the sequence reaches it.
    /// After everything appended so far.
    Tween& append(Tween tween);
    /// At the same moment as the item appended or joined last.
    Tween& join(Tween tween);
    /// At `atTime` seconds into the sequence.
    Tween& insert(float atTime, Tween tween);
    Tween& appendInterval(float seconds);
    Tween& appendCallback(std::function<void()> fn);

    // Control.
    /// Stops at once; with `complete` it first jumps to the end and calls its completion.
    void kill(bool complete = false);
    /// Jumps to the end and stops; endless loops end at the end of the current loop.
    void complete(bool withCallbacks = true);
    /// Not yet finished or killed (delayed, playing, or waiting in a sequence).
    bool isActive() const;
    explicit operator bool() const { return isActive(); }

    // Every tween of a target (an object for transform tweens, the component for colour tweens, the
    // owner for functions), those inside sequences included.
    static bool isTweening(const Lifetime& target);
    /// Returns how many top-level tweens were stopped; tweens inside a sequence are killed in place.
    static int killAll(const Lifetime& target, bool complete = false);
    static int completeAll(const Lifetime& target, bool withCallbacks = true);

private:
    explicit Tween(std::shared_ptr<detail::TweenState> state) : mState(std::move(state)) {}
    static Tween start(std::shared_ptr<detail::TweenState> state);
    std::shared_ptr<detail::TweenState> mState;
};

/// The visible part of a rich text after `characters` characters (tags not counted), with the tags
/// still open at that point closed. Characters are UTF-8 code points.
std::string revealRichText(const std::string& text, int characters);
/// The same, with the rest of the text drawn transparent after it, so that its lines break where
/// the whole text's will and a word being typed does not jump to the next line.
std::string revealRichTextInPlace(const std::string& text, int characters);
/// Characters of a rich text, tags not counted.
int richTextLength(const std::string& text);

}  // namespace engine
