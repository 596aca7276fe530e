#pragma once
// Runs a script against the real game, one logic step at a time, with no window and no waiting.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace drive {

/// What the driver needs of the running game.
/// What a press at `point` (design pixels) reaches through the UI's hit test, if input flows.
engine::Object* uiPressTarget(engine::World& world, engine::Vec2 point);
/// Where `o` stands on the screen: a UI rectangle's middle, else its place through the main camera.
std::optional<engine::Vec2> screenPointOf(engine::World& world, engine::Object& o);

class Host {
public:
    virtual ~Host() = default;
    virtual engine::World& world() = 0;
    virtual engine::Input& input() = 0;
    /// One logic step of 20 ms, with the host's own work around it.
    virtual void step() = 0;
    /// The object that a press at `point` (design pixels, origin bottom left) would reach, or nullptr.
    virtual engine::Object* pressTarget(engine::Vec2 point) = 0;
    /// The screen point of an object (UI: its rectangle's centre; world: through the main camera).
    virtual std::optional<engine::Vec2> screenPoint(engine::Object& object) = 0;
    virtual bool shot(const std::string& file, std::string& error) = 0;
    virtual std::string stats() = 0;
    virtual void background(float seconds) = 0;
    virtual void quit() = 0;
    virtual bool quitting() const = 0;
};

/// A failed command: the script stops with this reason.
struct Failure {
    std::string reason;
};

class Driver {
public:
    Driver(Host& host, std::ostream& out);

    using Handler = std::function<void(Driver&, const Command&)>;
    /// Adds a command (the game's short cuts: profile, view, mission...).
    void addCommand(std::string name, Handler handler);

    /// Runs the script; on failure returns "line N: reason".
    std::optional<std::string> run(const std::vector<Command>& commands);

    // For command handlers.
    Host& host() { return mHost; }
    void steps(int count);
    void waitSeconds(float seconds);
    /// Steps until `done` holds, failing after `seconds`.
    void stepUntil(const std::function<bool()>& done, float seconds, const std::string& what);
    std::string evaluate(const std::string& value);
    /// Whether VALUE OP LITERAL holds now; a value that cannot be read yet (an object still to
    /// appear) does not.
    bool holds(const std::string& value, const std::string& op, const std::string& literal);
    /// Finds OBJECT: a name or the end of a path, "(Clone)" ignored, the topmost active match.
    engine::Object* findObject(const std::string& wanted, bool activeOnly = true);
    [[noreturn]] static void fail(const std::string& reason) { throw Failure{reason}; }

    // The hands, for players built on the driver (the autopilot).
    /// Holds stick "move" or "fire" by a finger at `dir` (each axis -1 to 1); false when it is not on
    /// screen.
    bool holdStick(const std::string& which, engine::Vec2 dir);
    /// Lifts the finger from a stick, if one is on it.
    void releaseStick(const std::string& which);
    bool holdingStick(const std::string& which) const { return mSticks.count(which) != 0; }
    /// Taps an object through the real hit test; false (nothing pressed) when something else would
    /// take the press or it is not on screen.
    bool tapIfReachable(engine::Object& object);
    /// The same, `offset` design pixels from the object's centre (right and down): a panel with a hole
    /// in its middle is tapped beside the hole.
    bool tapIfReachable(engine::Object& object, engine::Vec2 offset);
    /// Presses at `from`, moves over several frames and lets go at `to` (screen points, as screenPoint
    /// gives them).
    void dragScreen(engine::Vec2 from, engine::Vec2 to) { drag(from, to); }
    /// The same along a path of several legs: a finger that lifts an item straight up out of a list
    /// before carrying it aside.
    void dragAlong(const std::vector<engine::Vec2>& points);
    /// Presses and releases a key.
    void pressKey(const std::string& name) { key(name, ""); }

private:
    void execute(const Command& cmd);
    bool compare(const std::string& actual, const std::string& op, const std::string& literal);
    void assign(const std::string& value, const std::string& literal);
    void tap(engine::Vec2 point, engine::Object* expected);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void key(const std::string& name, const std::string& mode);
    void tree(engine::Object* root);
    void monkey(float seconds);
    engine::Vec2 pointOf(const Command& cmd, size_t index, engine::Object** object);
    void stick(const Command& cmd);

    Host& mHost;
    std::ostream& mOut;
    std::map<std::string, Handler> mCommands;
    int mNextFinger = 1;
    struct StickHold {
        int finger = 0;
        engine::Vec2 centre{0, 0};
        engine::Vec2 dir{0, 0};
        bool moved = false;
    };
    std::map<std::string, StickHold> mSticks;  // by "move" or "fire"
};

}  // namespace drive
