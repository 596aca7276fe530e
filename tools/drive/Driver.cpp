/*
 * Carries out a parsed script against the running game by turning each command into input, reads,
 * writes or logic steps. Control goes from run to execute, and from there to a registered handler
 * or a built-in command. Game time moves on as the host is stepped, mostly through steps, which
 * also stops the script at the first logged error. Objects are found by the end of their path, and
 * values are read as text and compared as numbers where both sides are numeric. Failures are
 * thrown as Failure and become a single message with the script line in run. Fingers put on the
 * sticks stay in mSticks between commands until they are released.
 */
#include "Driver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Statics.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace drive {

// Null means no UI, a UI that is not taking input, or no graphic under the point; callers cannot
// tell these apart.
engine::Object* uiPressTarget(engine::World& world, engine::Vec2 point) {
    engine::UiSystem* ui = engine::UiSystem::find(world);
    if (!ui || !ui->inputFlows()) return nullptr;
    engine::Graphic* g = ui->raycast(point);
    return g ? &g->object() : nullptr;
}

std::optional<engine::Vec2> screenPointOf(engine::World& world, engine::Object& o) {
    if (o.transform().hasRect()) {
        // The middle is taken in the rectangle's own space and then transformed, so a pivot away
        // from the centre does not shift the point.
        const engine::Vec2 mid = (o.transform().rectMin() + o.transform().rectMax()) * 0.5f;
        const engine::Vec3 p = o.transform().transformPoint({mid.x, mid.y, 0});
        return engine::Vec2{p.x, p.y};
    }
    // Empty comes back only when there is neither a rectangle nor a main camera. The projected
    // point is not tested against the screen's edges.
    if (engine::Camera* cam = engine::Camera::main(world))
        return cam->worldToScreen(o.transform().position());
    return std::nullopt;
}
namespace {

// Used to turn a script's y, counted from the top, into one counted from the bottom: y 40 becomes
// 500.
constexpr float kDesignHeight = 540;
constexpr float kDefaultUntil = 30;
constexpr int kStickFingerBase = 20;  // the sticks' fingers, apart from the taps' own

std::string stripClone(std::string_view name) {
    std::string out(name);
    // 7 is the length of "(Clone)". The loop takes out each occurrence, so "Item(Clone)(Clone)"
    // becomes "Item".
    for (size_t at; (at = out.find("(Clone)")) != std::string::npos;) out.erase(at, 7);
    return out;
}

// "Panel/btn" gives {"Panel", "btn"}. There is always at least one part, and a leading slash gives
// an empty first part that has to match a name too.
std::vector<std::string> splitPath(const std::string& wanted) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : wanted) {
        if (c == '/') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// Compares from the last part upwards, so {"Panel", "btn"} matches a btn directly under a Panel at
// any depth. A path longer than the object's ancestry does not match.
bool pathEndsWith(const engine::Object& o, const std::vector<std::string>& parts) {
    const engine::Object* at = &o;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!at || stripClone(at->name()) != stripClone(*it)) return false;
        at = at->parent();
    }
    return true;
}

// Parents come before their children and siblings keep their order. findObject depends on this
// order to tell which match is on top.
void collect(engine::Object& o, std::vector<engine::Object*>& out) {
    out.push_back(&o);
    for (const auto& c : o.children()) collect(*c, out);
}

float parseSeconds(const std::string& text) {
    auto v = engine::parseFloat(text);
    // NaN passes the test for negatives, so isfinite has to catch it. The callers round the value
    // to a step count, which has no meaning for NaN or infinity.
    if (!v || *v < 0 || !std::isfinite(*v)) Driver::fail("expected seconds, got '" + text + "'");
    return *v;
}

}  // namespace

// Only references are kept, so the host and the stream must outlive the driver.
Driver::Driver(Host& host, std::ostream& out) : mHost(host), mOut(out) {}

void Driver::addCommand(std::string name, Handler handler) {
    // A second handler under the same name replaces the first. execute looks here before its
    // built-in commands, so a handler may also take over a built-in name.
    mCommands[std::move(name)] = std::move(handler);
}

std::optional<std::string> Driver::run(const std::vector<Command>& commands) {
    for (const Command& cmd : commands) {
        try {
            execute(cmd);
            // Catches errors logged by commands that ran no step, such as set or send. The count
            // is not reset here, so errors logged before the script began also fail its first
            // command.
            if (engine::log::errorCount() > 0) fail("an error was logged");
        } catch (const Failure& f) {
            return "line " + std::to_string(cmd.line) + ": " + f.reason;
        } catch (const std::exception& e) {
            return "line " + std::to_string(cmd.line) + ": " + e.what();
        }
        // Once the game is quitting the remaining commands are skipped, and the script still
        // counts as successful.
        if (mHost.quitting()) break;
    }
    return std::nullopt;
}

// Returns early without failing when the game quits, so a caller cannot assume that the full count
// was run. Zero or a negative count does nothing.
void Driver::steps(int count) {
    for (int i = 0; i < count && !mHost.quitting(); ++i) {
        mHost.step();
        if (engine::log::errorCount() > 0) fail("an error was logged");
    }
}

void Driver::waitSeconds(float seconds) {
    // Rounds to the nearest step, since a plain cast could lose one to float error. With 20 ms
    // steps, 0.5 s is 25 steps and 0.005 s is none.
    steps(static_cast<int>(std::lround(seconds / engine::Clock::kStep)));
}

void Driver::stepUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
    const int limit = static_cast<int>(std::lround(seconds / engine::Clock::kStep));
    // The condition is tested before the first step and again after the last: 1 s gives 50 steps
    // and 51 tests, and 0 s gives one test with no step.
    for (int i = 0; i <= limit; ++i) {
        if (done()) return;
        // Unlike steps, quitting here ends in the failure below, because the condition was never
        // met.
        if (i == limit || mHost.quitting()) break;
        steps(1);
    }
    fail(what + " did not hold within " + engine::formatFloat(seconds) + " s");
}

engine::Object* Driver::findObject(const std::string& wanted, bool activeOnly) {
    if (wanted == "camera") {
        // Without a tagged main camera the word falls through and is searched as an ordinary
        // object name.
        if (auto* cam = mHost.world().findWithTag("MainCamera")) return cam;
    }
    const auto parts = splitPath(wanted);
    std::vector<engine::Object*> all;
    for (const auto& r : mHost.world().roots()) collect(*r, all);
    engine::Object* best = nullptr;
    // The first inactive match, handed out only if no active one exists and the caller allows it.
    engine::Object* inactive = nullptr;
    // Later in drawing order is on top.
    for (engine::Object* o : all) {
        if (o->destroyed() || !pathEndsWith(*o, parts)) continue;
        if (o->activeInHierarchy())
            best = o;
        else if (!inactive)
            inactive = o;
    }
    if (best) return best;
    return activeOnly ? nullptr : inactive;
}

// Reads one value as text. The prefixed forms are tested before "@", so a settings key may itself
// contain "@"; names of registered statics come last. An unknown form fails.
std::string Driver::evaluate(const std::string& value) {
    engine::World& w = mHost.world();
    if (value == "scene") return w.sceneName();
    if (value.rfind("setting:", 0) == 0) {
        const std::string key = value.substr(8);
        auto& s = engine::Settings::current();
        if (!s.hasKey(key)) return "";
        // The stored type is not known here, so each typed read gets an unlikely default. Getting
        // that default back means the key holds another type, and the next one is tried.
        std::string asText = s.getString(key, "\x01");
        if (asText != "\x01") return asText;
        int i = s.getInt(key, INT32_MIN);
        if (i != INT32_MIN) return std::to_string(i);
        return engine::formatFloat(s.getFloat(key));
    }
    if (value.rfind("count:", 0) == 0) {
        const engine::TypeInfo* type = engine::findType(value.substr(6));
        if (!type) fail("no component type " + value.substr(6));
        // Components of derived types count too, but only while active and enabled.
        int n = 0;
        std::vector<engine::Object*> all;
        for (const auto& r : w.roots()) collect(*r, all);
        for (engine::Object* o : all)
            for (const auto& c : o->components())
                if (c->type().isA(*type) && c->isActiveAndEnabled()) ++n;
        return std::to_string(n);
    }
    if (value.rfind("active:", 0) == 0) {
        // A missing object reads as "false" instead of failing, so a script can wait for something
        // that has not been created yet.
        engine::Object* o = findObject(value.substr(7), false);
        return o && o->activeInHierarchy() ? "true" : "false";
    }
    if (value.rfind("x:", 0) == 0 || value.rfind("y:", 0) == 0) {
        engine::Object* o = findObject(value.substr(2));
        if (!o) fail("no active object " + value.substr(2));
        const engine::Vec3 p = o->transform().position();
        return engine::formatFloat(value[0] == 'x' ? p.x : p.y);
    }
    if (value.rfind("angle:", 0) == 0) {
        engine::Object* o = findObject(value.substr(6));
        if (!o) fail("no active object " + value.substr(6));
        return engine::formatFloat(o->transform().angle());
    }
    if (value.rfind("text:", 0) == 0) {
        engine::Object* o = findObject(value.substr(5));
        if (!o) fail("no active object " + value.substr(5));
        // Any component with a field of either name will do; the first one in component order
        // supplies the text.
        for (const auto& c : o->components())
            for (const char* field : {"text", "mText"})
                if (const engine::FieldInfo* f = c->type().findField(field)) return f->toText(c.get());
        fail(value.substr(5) + " shows no text");
    }
    if (auto at = value.find('@'); at != std::string::npos) {
        const std::string objectSpec = value.substr(0, at);
        const std::string rest = value.substr(at + 1);
        const auto dot = rest.find('.');
        if (dot == std::string::npos) fail("expected OBJECT@Component.field");
        engine::Object* o = findObject(objectSpec, false);
        if (!o) fail("no object " + objectSpec);
        const engine::TypeInfo* type = engine::findType(rest.substr(0, dot));
        if (!type) fail("no component type " + rest.substr(0, dot));
        engine::Component* c = o->getComponent(*type);
        if (!c) fail(objectSpec + " has no " + type->name);
        // Looked up on the component's actual type, not the named one, so fields added by a
        // derived type are found as well.
        const engine::FieldInfo* f = c->type().findField(rest.substr(dot + 1));
        if (!f) fail(type->name + " has no field " + rest.substr(dot + 1));
        return f->toText(c);
    }
    if (const engine::statics::Entry* e = engine::statics::find(value)) return e->get().describe();
    fail("cannot read '" + value + "'");
}

// Each Failure counts as false, including an ordering of text that is not numeric and an unknown
// operator. Other exceptions pass through.
bool Driver::holds(const std::string& value, const std::string& op, const std::string& literal) {
    try {
        return compare(evaluate(value), op, literal);
    } catch (const Failure&) {
        return false;
    }
}

void Driver::assign(const std::string& value, const std::string& literal) {
    if (value.rfind("setting:", 0) == 0) {
        const std::string key = value.substr(8);
        auto& s = engine::Settings::current();
        // The literal's form picks the stored type. Integers go first, because 5 would also parse
        // as a float and be stored as one.
        if (auto i = engine::parseInt(literal))
            s.setInt(key, *i);
        else if (auto f = engine::parseFloat(literal))
            s.setFloat(key, *f);
        else
            s.setString(key, literal);
        return;
    }
    if (auto at = value.find('@'); at != std::string::npos) {
        const std::string rest = value.substr(at + 1);
        const auto dot = rest.find('.');
        engine::Object* o = findObject(value.substr(0, at), false);
        // A missing object, type, component or field carries on as null down this chain, so one
        // check and one message cover them all.
        const engine::TypeInfo* type =
            dot == std::string::npos ? nullptr : engine::findType(rest.substr(0, dot));
        engine::Component* c = o && type ? o->getComponent(*type) : nullptr;
        const engine::FieldInfo* f = c ? c->type().findField(rest.substr(dot + 1)) : nullptr;
        if (!f) fail("cannot write '" + value + "'");
        if (!f->assign(c, engine::Value(literal))) fail("'" + literal + "' does not fit " + value);
        return;
    }
    const engine::statics::Entry* e = engine::statics::find(value);
    // An entry without a setter is read-only, as the Match values are.
    if (!e || !e->set) fail("cannot write '" + value + "'");
    if (!e->set(engine::Value(literal))) fail("'" + literal + "' does not fit " + value);
}

// If both sides parse as numbers they are compared as numbers, so "1.0" equals "1" and "10" is
// greater than "9". Otherwise equality is exact text, and the ordering operators fail.
bool Driver::compare(const std::string& actual, const std::string& op, const std::string& literal) {
    if (op == "contains") return actual.find(literal) != std::string::npos;
    auto a = engine::parseDouble(actual);
    auto b = engine::parseDouble(literal);
    if (op == "==") return a && b ? *a == *b : actual == literal;
    if (op == "!=") return a && b ? *a != *b : actual != literal;
    if (!a || !b) fail("'" + actual + "' " + op + " '" + literal + "' needs numbers");
    if (op == "<") return *a < *b;
    if (op == "<=") return *a <= *b;
    if (op == ">") return *a > *b;
    if (op == ">=") return *a >= *b;
    fail("unknown comparison " + op);
}

// Reads a position starting at word `index`: two numbers are a point, anything else is an object's
// name. A lone number is therefore taken as a name.
engine::Vec2 Driver::pointOf(const Command& cmd, size_t index, engine::Object** object) {
    const auto& w = cmd.words;
    if (index + 1 < w.size()) {
        auto x = engine::parseFloat(w[index]);
        auto y = engine::parseFloat(w[index + 1]);
        if (x && y) {
            // Null tells tap that no particular object is expected, so whatever lies under the
            // point may take the press.
            if (object) *object = nullptr;
            return {*x, kDesignHeight - *y};  // scripts count from the top left
        }
    }
    if (index >= w.size()) fail("expected an object or X Y");
    engine::Object* o = findObject(w[index]);
    if (!o) fail("no active object " + w[index]);
    auto p = mHost.screenPoint(*o);
    if (!p) fail(w[index] + " is not on screen");
    if (object) *object = o;
    return *p;
}

void Driver::tap(engine::Vec2 point, engine::Object* expected) {
    engine::Object* target = mHost.pressTarget(point);
    // A child of the expected object is accepted, because the hit test may return a label inside a
    // button. The check comes before any input, so a failed tap presses nothing.
    if (expected && target != expected && !(target && target->isChildOf(*expected)))
        fail("the press is taken by " +
             (target ? engine::describeObjectPath(target) : std::string("nothing")) + ", not " +
             expected->name());
    const int finger = mNextFinger;
    mHost.input().pointerDown(finger, point);
    // Press and release each get a step of their own, so the game sees the finger down for a
    // frame. monkey counts on a tap taking these two steps.
    steps(1);
    mHost.input().pointerUp(finger, point);
    steps(1);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to) { dragAlong({from, to}); }

// Takes one step for the press, ten for each leg and one for the release: 12 for a simple drag, 22
// for a path of three points. A single point is just a press and release.
void Driver::dragAlong(const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    const int finger = mNextFinger;
    constexpr int kMoves = 10;  // a leg
    mHost.input().pointerDown(finger, points.front());
    steps(1);
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const engine::Vec2 from = points[leg - 1], to = points[leg];
        for (int i = 1; i <= kMoves; ++i) {
            // The cast keeps the division from being an integer one, which would give 0 until the
            // last move. The first move goes a tenth of the way and the tenth arrives at `to`.
            mHost.input().pointerMove(finger, from + (to - from) * (static_cast<float>(i) / kMoves));
            steps(1);
        }
    }
    mHost.input().pointerUp(finger, points.back());
    steps(1);
}

// "down" leaves the key held across later commands until an "up". Any other mode is a full press
// of two steps.
void Driver::key(const std::string& name, const std::string& mode) {
    if (mode == "down") {
        mHost.input().keyDown(name);
        steps(1);
    } else if (mode == "up") {
        mHost.input().keyUp(name);
        steps(1);
    } else {
        mHost.input().keyDown(name);
        steps(1);
        mHost.input().keyUp(name);
        steps(1);
    }
}

void Driver::tree(engine::Object* root) {
    std::function<void(engine::Object&, int)> show = [&](engine::Object& o, int depth) {
        // An inactive object hides its whole subtree from the listing.
        if (!o.activeInHierarchy()) return;
        mOut << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
        for (const auto& c : o.components()) {
            mOut << " [" << c->type().name;
            for (const char* field : {"text", "mText"})
                if (const engine::FieldInfo* f = c->type().findField(field))
                    mOut << " \"" << f->toText(c.get()) << "\"";
            mOut << "]";
        }
        mOut << "\n";
        for (const auto& ch : o.children()) show(*ch, depth + 1);
    };
    if (root)
        show(*root, 0);
    else
        for (const auto& r : mHost.world().roots()) show(*r, 0);
}

void Driver::monkey(float seconds) {
    const int total = static_cast<int>(std::lround(seconds / engine::Clock::kStep));
    int sinceTaken = 0;
    static const char* kKeys[] = {"Escape", "Return", "Space", "W", "A", "S", "D"};
    // The loop header does not advance i; each action adds the steps it used. The last drag may
    // run a little past the requested time.
    for (int i = 0; i < total && !mHost.quitting();) {
        const int action = engine::Random::range(0, 10);
        engine::Vec2 p{engine::Random::range(0.f, 960.f), engine::Random::range(0.f, 540.f)};
        const engine::Object* target = mHost.pressTarget(p);
        // The exit dialog's quit button is left alone: a monkey that closes the game plays no more.
        if (target &&
            (target->name() == "btn_quit" || (target->parent() && target->parent()->name() == "btn_quit")))
            continue;
        const bool taken = target != nullptr;
        // Loading scenes may offer nothing to press, so they do not count towards the stuck check.
        const bool loading = mHost.world().sceneName().find("Loading") != std::string::npos;
        sinceTaken = taken || loading ? 0 : sinceTaken + 1;
        // Below 7 is a tap, 7 and 8 are drags, and the rest press a key.
        if (action < 7) {
            tap(p, nullptr);
            i += 2;
        } else if (action < 9) {
            engine::Vec2 q{engine::Random::range(0.f, 960.f), engine::Random::range(0.f, 540.f)};
            drag(p, q);
            // The 12 steps that a drag of one leg takes.
            i += 12;
        } else {
            // The back key rarely, or monkeys spend their time quitting.
            const int k = engine::Random::range(engine::Random::range(0, 8) == 0 ? 0 : 1, 7);
            // Index 0, Escape, can come up only when the inner draw gave 0; otherwise the range
            // starts at 1.
            key(kKeys[k], "");
            i += 2;
        }
        // sinceTaken counts actions, not steps, and each is taken as 3 steps, so the 60 s are an
        // estimate: with 20 ms steps, a little over 1000 misses in a row.
        if (sinceTaken * 3 * engine::Clock::kStep > 60) fail("for 60 s nothing on screen took input");
    }
}

// The HUD's sticks are the objects "moveStick" and "fireStick"; a finger stays on each until "up".
void Driver::stick(const Command& cmd) {
    const auto& w = cmd.words;
    if (w.size() < 3 || (w[1] != "move" && w[1] != "fire"))
        fail("stick move|fire X Y, or stick move|fire up");
    // Handled before the check for four words, since this form has only three.
    if (w[2] == "up") {
        releaseStick(w[1]);
        return;
    }
    if (w.size() < 4) fail("stick needs X Y");
    auto x = engine::parseFloat(w[2]);
    auto y = engine::parseFloat(w[3]);
    if (!x || !y || *x < -1 || *x > 1 || *y < -1 || *y > 1) fail("stick X and Y are -1 to 1");
    if (!holdStick(w[1], {*x, *y})) fail("no " + w[1] + " stick on screen");
}

// The first call presses at the stick's centre, runs a step so the press is seen on its own, then
// moves; later calls reuse that finger. If the stick is no longer found, this returns false but
// the finger stays recorded until releaseStick.
bool Driver::holdStick(const std::string& which, engine::Vec2 dir) {
    engine::Object* o = findObject(which == "move" ? "moveStick" : "fireStick");
    auto* joystick = o ? o->getComponent<engine::Joystick>() : nullptr;
    if (!joystick) return false;
    engine::Input& input = mHost.input();
    auto it = mSticks.find(which);
    if (it == mSticks.end()) {
        auto p = mHost.screenPoint(*o);
        if (!p) return false;
        // Each stick has its own finger, 20 for move and 21 for fire, so both can be held at once
        // and taps can go on meanwhile.
        StickHold h{which == "move" ? kStickFingerBase : kStickFingerBase + 1, *p};
        input.pointerDown(h.finger, h.centre);
        steps(1);
        it = mSticks.emplace(which, h).first;
    }
    // A finger that stays put sends no move: the stick sees a hold, as from a real hand.
    if (!it->second.moved || glm::length(dir - it->second.dir) > 0.02f) {
        // Measured from the centre stored at the press, so successive moves do not add up. A
        // direction of (1, 0) with a radius of 60 puts the finger 60 to the right.
        input.pointerMove(it->second.finger, it->second.centre + dir * joystick->radius());
        // Stored only when a move is sent, so small changes build up against the last sent
        // direction instead of being lost one by one.
        it->second.dir = dir;
        // Makes the first hold send its move even for direction (0, 0), which equals the initial
        // dir.
        it->second.moved = true;
    }
    steps(1);
    return true;
}

void Driver::releaseStick(const std::string& which) {
    auto it = mSticks.find(which);
    if (it == mSticks.end()) return;
    mHost.input().pointerUp(it->second.finger, it->second.centre);
    // Erased before stepping, because steps may throw and the lifted finger must not stay recorded
    // as held.
    mSticks.erase(it);
    steps(1);
}

bool Driver::tapIfReachable(engine::Object& object) { return tapIfReachable(object, {0, 0}); }

bool Driver::tapIfReachable(engine::Object& object, engine::Vec2 offset) {
    auto p = mHost.screenPoint(object);
    if (!p) return false;
    *p += offset;
    engine::Object* target = mHost.pressTarget(*p);
    // The same test as in tap, made beforehand so that a covered object gives false instead of a
    // failure. An error logged during the tap's steps still throws.
    if (!target || (target != &object && !target->isChildOf(object))) return false;
    tap(*p, &object);
    return true;
}

void Driver::execute(const Command& cmd) {
    const auto& w = cmd.words;
    // The first word is read without a check, so a command must have at least one word.
    const std::string& name = w[0];
    // n counts the arguments after the command's name, hence the + 1.
    auto need = [&](size_t n) {
        if (w.size() < n + 1) fail(name + " needs " + std::to_string(n) + " argument(s)");
    };
    if (auto it = mCommands.find(name); it != mCommands.end()) {
        it->second(*this, cmd);
    } else if (name == "wait") {
        need(1);
        waitSeconds(parseSeconds(w[1]));
    } else if (name == "print") {
        need(1);
        // Flushed at once, so whoever reads the output sees the value while the script is still
        // running.
        mOut << evaluate(w[1]) << "\n" << std::flush;
    } else if (name == "expect") {
        need(3);
        const std::string actual = evaluate(w[1]);
        if (!compare(actual, w[2], w[3]))
            fail("expected " + w[1] + " " + w[2] + " " + w[3] + ", got " + actual);
    } else if (name == "until") {
        need(3);
        float limit = kDefaultUntil;
        if (w.size() >= 6 && w[4] == "within") limit = parseSeconds(w[5]);
        // What cannot be read yet (an object still to appear) is a condition that does not hold yet.
        std::string unreadable;
        try {
            stepUntil(
                [&] {
                    try {
                        // Cleared on each try, so the final message mentions only a reason that
                        // still held at the last test.
                        unreadable.clear();
                        return compare(evaluate(w[1]), w[2], w[3]);
                    } catch (const Failure& f) {
                        // Failures from compare land here too, so an unknown operator is reported
                        // only after the time limit.
                        unreadable = f.reason;
                        return false;
                    }
                },
                limit, w[1] + " " + w[2] + " " + w[3]);
        } catch (const Failure& f) {
            // A step that fails on a logged error also passes through here and keeps its own
            // reason.
            fail(unreadable.empty() ? f.reason : f.reason + " (" + unreadable + ")");
        }
    } else if (name == "set") {
        need(2);
        assign(w[1], w[2]);
    } else if (name == "tap") {
        need(1);
        engine::Object* target = nullptr;
        engine::Vec2 p = pointOf(cmd, 1, &target);
        tap(p, target);
    } else if (name == "drag") {
        need(2);
        // Tells where the second point starts: "drag 10 20 30 40" reads it from word 3, "drag item
        // slot" and "drag item 300 200" from word 2.
        const bool numbers = w.size() >= 5 && engine::parseFloat(w[1]) && engine::parseFloat(w[2]);
        engine::Vec2 a = pointOf(cmd, 1, nullptr);
        // Both ends are fixed before the press, so an object that moves during the drag is not
        // followed.
        engine::Vec2 b = pointOf(cmd, numbers ? 3 : 2, nullptr);
        drag(a, b);
    } else if (name == "key") {
        need(1);
        key(w[1], w.size() > 2 ? w[2] : "");
    } else if (name == "type") {
        need(1);
        mHost.input().typeText(w[1]);
        steps(1);
    } else if (name == "send") {
        need(2);
        engine::Object* o = findObject(w[1]);
        if (!o) fail("no active object " + w[1]);
        engine::Value arg;
        if (w.size() > 3) {
            // Typed by the same order as in assign: integer, then float, then text. Without a
            // fourth word the message carries a default Value.
            if (auto i = engine::parseInt(w[3]))
                arg = *i;
            else if (auto f = engine::parseFloat(w[3]))
                arg = *f;
            else
                arg = w[3];
        }
        // No step is run afterwards, so effects that need a frame show only after a later command
        // that steps.
        o->sendMessage(w[2], arg);
    } else if (name == "background") {
        need(1);
        mHost.background(parseSeconds(w[1]));
    } else if (name == "quit") {
        mHost.quit();
    } else if (name == "tree") {
        engine::Object* root = nullptr;
        if (w.size() > 1) {
            root = findObject(w[1]);
            if (!root) fail("no active object " + w[1]);
        }
        tree(root);
    } else if (name == "shot") {
        need(1);
        std::string error;
        if (!mHost.shot(w[1], error)) fail("shot: " + error);
    } else if (name == "stats") {
        mOut << mHost.stats() << "\n" << std::flush;
    } else if (name == "stick") {
        stick(cmd);
    } else if (name == "monkey") {
        need(1);
        monkey(parseSeconds(w[1]));
    } else {
        fail("unknown command " + name);
    }
}

}  // namespace drive
