/*
 * Turns the frame's pointer, wheel, key and text input into handler calls on UI objects. In step()
 * presses come first, then hover, wheel, button keys and typed text, and the sticks last. For
 * pointer events raycast() finds the graphic, handlerAbove() climbs to the nearest object with a
 * fitting handler, and send() delivers the event. A held pointer has a Press in mPresses, which
 * picks its targets once, at the press. Handlers may destroy objects, so targets are kept as Refs
 * and looked up again when needed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

template <class H>
bool handles(const Object& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
        return c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr;
    });
}

/// The object itself or its nearest parent with a handler of kind H.
template <class H>
Object* handlerAbove(Object* o) {
    for (; o; o = o->parent())
        if (handles<H>(*o)) return o;
    return nullptr;
}

/// Calls every enabled handler of kind H on the object; handlers may change or destroy anything.
template <class H, class F>
void send(World& world, Object* o, std::string_view what, F&& call) {
    if (!o || o->destroyed()) return;
    // The targets are collected first, since a handler may add or remove components. Each is
    // looked up and checked again just before its call, so one destroyed or disabled by an earlier
    // handler is passed over.
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets) {
        Component* c = r.tryGet();
        if (!c || !c->isActiveAndEnabled()) continue;
        world.guarded(c, what, [&] { call(*dynamic_cast<H*>(c)); });
    }
}

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    // Dropping dead entries here keeps the list from growing as controls come and go; an item
    // already listed keeps its place.
    std::erase_if(list, [](const Ref<T>& r) { return !r.tryGet(); });
    for (const Ref<T>& r : list)
        if (r.tryGet() == &item) return;
    list.emplace_back(&item);
}

}  // namespace

UiSystem& UiSystem::of(World& world) {
    if (UiSystem* found = world.service<UiSystem>()) return *found;
    UiSystem& made = world.provide(std::make_unique<UiSystem>(world));
    world.addSystem(Phase::Input, "ui", [](World& w) {
        if (UiSystem* ui = w.service<UiSystem>()) ui->step();
    });
    return made;
}

UiSystem* UiSystem::find(const World& world) { return world.service<UiSystem>(); }

void UiSystem::add(EventSystem& system) { addOnce(mSystems, system); }
void UiSystem::add(Button& button) { addOnce(mButtons, button); }
void UiSystem::add(Joystick& stick) { addOnce(mSticks, stick); }

bool UiSystem::inputFlows() const {
    return std::any_of(mSystems.begin(), mSystems.end(), [](const Ref<EventSystem>& r) {
        const EventSystem* s = r.tryGet();
        return s && s->isActiveAndEnabled() && s->object().name() == "EventSystem";
    });
}

float UiSystem::dragThreshold() const {
    for (const Ref<EventSystem>& r : mSystems)
        if (const EventSystem* s = r.tryGet(); s && s->isActiveAndEnabled()) return s->dragThreshold();
    return 5;
}

Graphic* UiSystem::raycast(Vec2 screenPoint) const {
    Graphic* top = nullptr;
    std::vector<Rect> clips;
    // Each hit replaces the one before, so the graphic visited last wins: where a panel and then
    // its button are both hit, the button is returned. That is why the walk does not stop at the
    // first hit.
    for (Canvas* canvas : Canvas::drawOrder(mWorld)) {
        uitree::walk(
            canvas->object(), clips,
            [&](Object& o, const std::vector<Rect>& inside) {
                for (const auto& c : o.components()) {
                    auto* g = dynamic_cast<Graphic*>(c.get());
                    if (g && g->isActiveAndEnabled() && g->raycastTarget() &&
                        uitree::insideClips(inside, screenPoint) && g->hitTest(screenPoint))
                        top = g;
                }
            },
            [](Object&, bool) {});
    }
    return top;
}

bool UiSystem::reachable(const Object& control) const {
    if (!control.activeInHierarchy()) return false;
    const Graphic* g = raycast(screenCenter(control.transform()));
    // A hit on a child counts, since a label may lie over its button's centre. Only the centre is
    // tested, so a control covered just at its edges is still reachable.
    return g && (&g->object() == &control || g->object().isChildOf(control));
}

bool UiSystem::answersKey(std::string_view key) const {
    // A button that took the key this frame may already have switched the input off or gone.
    if (std::find(mKeysTaken.begin(), mKeysTaken.end(), key) != mKeysTaken.end()) return true;
    if (!inputFlows()) return false;
    for (const Ref<Button>& r : mButtons) {
        const Button* b = r.tryGet();
        if (b && b->key() == key && b->isActiveAndEnabled() && b->interactable() && reachable(b->object()))
            return true;
    }
    return false;
}

bool UiSystem::pointerOverUi(int pointerId) const {
    auto it = mPresses.find(pointerId);
    // Only a pointer still held has an entry, so after the release this is false. The answer stays
    // as it was at the press, even if the pointer slides off the UI.
    return it != mPresses.end() && it->second.overUi;
}

void UiSystem::focus(InputField* field) { mFocused = field ? Ref<InputField>(field) : Ref<InputField>(); }

void UiSystem::step() {
    // Cleared at the start rather than the end, so answersKey() still knows the taken keys for the
    // rest of the frame.
    mKeysTaken.clear();
    const Input* input = mWorld.service<Input>();
    const bool flows = inputFlows();
    if (!flows) {
        cancelAll();
    } else if (input) {
        // Press, move and release are handled in this order within one frame, so a tap that begins
        // and ends between two frames can still click.
        for (const Pointer& p : input->pointers()) {
            if (p.pressed) pointerPressed(p.id, p.position);
            if (mPresses.count(p.id)) pointerMoved(p.id, p.position);
            if (p.released) pointerReleased(p.id, p.position, false);
        }
        // A pointer the input forgot (released while nobody looked) ends its press too.
        for (auto it = mPresses.begin(); it != mPresses.end();) {
            const Pointer* p = input->pointer(it->first);
            const int id = (it++)->first;
            if (!p || !p->down) pointerReleased(id, p ? p->position : mPresses[id].position, true);
        }
        updateHover(*input);
        scrollWheel(*input);
        pressButtonKeys(*input);
        typeText(*input);
    }
    stepSticks(input, flows);
}

void UiSystem::pointerPressed(int id, Vec2 position) {
    // A second press with the same id first ends the old one as cancelled, so its target gets an
    // up event but no click.
    if (mPresses.count(id)) pointerReleased(id, position, true);
    Press press;
    press.position = press.pressPosition = position;
    Graphic* g = raycast(position);
    Object* hit = g ? &g->object() : nullptr;
    press.overUi = hit != nullptr;
    press.hit = Ref<Object>(hit);
    // The press goes to the nearest down handler and, only if there is none, to the nearest click
    // handler. With a click handler on a child and a down handler on its parent, the two targets
    // differ.
    Object* downTarget = handlerAbove<PointerDownHandler>(hit);
    Object* clickTarget = handlerAbove<PointerClickHandler>(hit);
    press.pressTarget = Ref<Object>(downTarget ? downTarget : clickTarget);
    press.clickTarget = Ref<Object>(clickTarget);
    press.dragTarget = Ref<Object>(handlerAbove<DragHandler>(hit));
    press.eligibleForClick = true;

    if (InputField* f = focused(); f && !(hit && (hit == &f->object() || hit->isChildOf(f->object()))))
        f->endEdit();

    mPresses[id] = press;
    PointerEvent e{id, position, {0, 0}, position, 0, press.pressTarget.tryGet(), false};
    send<PointerDownHandler>(mWorld, press.pressTarget.tryGet(), "onPointerDown",
                             [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void UiSystem::pointerMoved(int id, Vec2 position) {
    auto it = mPresses.find(id);
    if (it == mPresses.end()) return;
    Press& press = it->second;
    const Vec2 delta = position - press.position;
    if (!press.dragging && press.dragTarget.tryGet()) {
        const Vec2 moved = position - press.pressPosition;
        // The straight distance counts: with a threshold of 5, a move of (3, 4) starts a drag and
        // one of (3, 3), about 4.2, does not.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= dragThreshold()) {
            press.dragging = true;
            Object* drag = press.dragTarget.tryGet();
            // A drag taken by a parent (a list under a button) ends the press on the child.
            if (drag != press.pressTarget.tryGet()) {
                PointerEvent up{id,  position, delta, press.pressPosition, 0, press.pressTarget.tryGet(),
                                true};
                send<PointerUpHandler>(mWorld, press.pressTarget.tryGet(), "onPointerUp",
                                       [&](PointerUpHandler& h) { h.onPointerUp(up); });
                press.pressTarget.reset();
                // Reached only when another object takes the drag; an object that handles both can
                // still be clicked at the end of its drag.
                press.eligibleForClick = false;
            }
            // The drag begins where the press was, with no delta, and the code below sends the
            // first onDrag in the same call. Pressed at (100, 100) and moved to (106, 100) in one
            // frame, the target gets a begin at (100, 100) and then a delta of (6, 0).
            PointerEvent begin{id, press.pressPosition, {0, 0}, press.pressPosition, 0, drag, true};
            send<BeginDragHandler>(mWorld, drag, "onBeginDrag",
                                   [&](BeginDragHandler& h) { h.onBeginDrag(begin); });
        }
    }
    auto again = mPresses.find(id);  // handlers may have ended it
    if (again == mPresses.end()) return;
    Press& p = again->second;
    if (p.dragging && position != p.position) {
        PointerEvent e{id, position, position - p.position, p.pressPosition, 0, p.pressTarget.tryGet(), true};
        p.position = position;
        send<DragHandler>(mWorld, p.dragTarget.tryGet(), "onDrag", [&](DragHandler& h) { h.onDrag(e); });
    } else {
        p.position = position;
    }
}

void UiSystem::pointerReleased(int id, Vec2 position, bool cancelled) {
    auto it = mPresses.find(id);
    if (it == mPresses.end()) return;
    // The press is copied and erased before any handler runs, so a release of the same pointer
    // from inside a handler finds no entry and does nothing. Up, click and end of drag follow in
    // this order; a cancelled release leaves out only the click.
    const Press press = it->second;
    mPresses.erase(it);
    Object* pressTarget = press.pressTarget.tryGet();
    PointerEvent e{id,          position,      position - press.position, press.pressPosition, 0,
                   pressTarget, press.dragging};
    send<PointerUpHandler>(mWorld, pressTarget, "onPointerUp",
                           [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (!cancelled && press.eligibleForClick && press.clickTarget.tryGet()) {
        // The point is tested again after onPointerUp, and the nearest click handler there has to
        // be the one from the press: pressing one button and letting go over another clicks
        // neither.
        Graphic* g = raycast(position);
        Object* over = handlerAbove<PointerClickHandler>(g ? &g->object() : nullptr);
        if (over && over == press.clickTarget.tryGet())
            send<PointerClickHandler>(mWorld, over, "onPointerClick",
                                      [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (press.dragging)
        send<EndDragHandler>(mWorld, press.dragTarget.tryGet(), "onEndDrag",
                             [&](EndDragHandler& h) { h.onEndDrag(e); });
}

void UiSystem::cancelAll() {
    std::vector<int> ids;
    for (const auto& [id, press] : mPresses) ids.push_back(id);
    for (int id : ids) pointerReleased(id, mPresses[id].position, true);
    for (const Ref<Button>& b : mButtons)
        if (Button* button = b.tryGet()) button->keyUp(false);
}

void UiSystem::updateHover(const Input& input) {
    const Pointer* mouse = input.pointer(Input::kMouse);
    const Vec2 at = mouse && mouse->down ? mouse->position : input.hoverPosition();
    Graphic* g = raycast(at);
    std::vector<Ref<Object>> chain;
    // Parents count as hovered along with the object, so moving from one button to its neighbour
    // in a panel sends an exit and an enter to the buttons and nothing to the panel.
    for (Object* o = g ? &g->object() : nullptr; o; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<Object>>& list, const Object* o) {
        return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.tryGet() == o; });
    };
    const std::vector<Ref<Object>> before = mHovered;
    mHovered = chain;
    PointerEvent e{Input::kMouse, at, {0, 0}, at, 0, nullptr, false};
    for (const Ref<Object>& r : before)
        if (Object* o = r.tryGet(); o && !contains(chain, o))
            send<PointerExitHandler>(mWorld, o, "onPointerExit",
                                     [&](PointerExitHandler& h) { h.onPointerExit(e); });
    // Walked backwards, so parents are entered before their children, while the exits above run
    // from the child up.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (Object* o = it->tryGet(); o && !contains(before, o))
            send<PointerEnterHandler>(mWorld, o, "onPointerEnter",
                                      [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

void UiSystem::scrollWheel(const Input& input) {
    if (input.wheelSteps() == 0) return;
    const Vec2 at = input.hoverPosition();
    Graphic* g = raycast(at);
    Object* target = handlerAbove<ScrollHandler>(g ? &g->object() : nullptr);
    PointerEvent e{Input::kMouse, at, {0, 0}, at, input.wheelSteps(), nullptr, false};
    send<ScrollHandler>(mWorld, target, "onScroll", [&](ScrollHandler& h) { h.onScroll(e); });
}

void UiSystem::pressButtonKeys(const Input& input) {
    std::vector<Ref<Button>> buttons = mButtons;
    for (const Ref<Button>& r : buttons) {
        Button* b = r.tryGet();
        if (!b || b->key().empty()) continue;
        if (input.keyPressed(b->key()) && b->isActiveAndEnabled() && b->interactable() &&
            reachable(b->object())) {
            b->keyDown();
            mKeysTaken.push_back(b->key());
        }
        // The release goes to a button bound to the key whether or not it took the press; the flag
        // tells it whether it is still enabled and uncovered.
        if (input.keyReleased(b->key()))
            if (Button* still = r.tryGet())
                still->keyUp(still->isActiveAndEnabled() && reachable(still->object()));
    }
}

void UiSystem::typeText(const Input& input) {
    InputField* f = focused();
    if (!f) return;
    if (!f->isActiveAndEnabled() || !f->interactable()) {
        f->endEdit();
        return;
    }
    // Typed text goes in before Backspace and the closing keys, so characters that arrive in the
    // same frame as a Return are not lost.
    if (!input.typedText().empty()) f->type(input.typedText());
    if (input.keyPressed("Backspace")) f->backspace();
    if (input.keyPressed("Return") || input.keyPressed("KP Enter") || input.keyPressed("Escape"))
        f->endEdit();
}

void UiSystem::stepSticks(const Input* input, bool flows) {
    std::vector<Ref<Joystick>> sticks = mSticks;
    for (const Ref<Joystick>& r : sticks)
        if (Joystick* s = r.tryGet()) {
            // Without input flow a stick is let go first and then still stepped, with flows false;
            // input may be null here.
            if (!flows) s->release();
            mWorld.guarded(s, "stick", [&] { s->step(input, flows); });
        }
}

}  // namespace engine
