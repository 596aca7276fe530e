/*
 * Runs a game world in steps of 0.02 s: it owns the object trees, wakes, updates and destroys
 * their components, and replaces scenes. Trees come in through place or adoptAll, which register
 * their components in one flat list; wakeTree then sends awake and onEnable and queues start, and
 * step drives the rest. Callbacks may create or destroy nearly anything, so loops go by index,
 * hold Refs and look again after each call. Removal is therefore mostly two-staged: entries are
 * nulled or flagged first and erased once the loop over them has ended. Destruction and scene
 * loads asked for during a step wait for finishFrame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

struct World::Invocation {
    // Kept for matching by address in cancel and forget; whether it may still be called is decided
    // by alive.
    Component* owner = nullptr;
    Ref<Component> alive;
    std::string method;
    // Scaled seconds left, so a time scale of 0 holds a waiting call where it is.
    float remaining = 0;
    float interval = -1;  // below 0: once
    Value arg;
    // Set instead of erasing the entry, because a cancel can come from inside the call while the
    // list is being walked.
    bool cancelled = false;
};

struct World::Impl {
    struct RoutineEntry {
        // Null marks the entry as dead; it is erased after the next pass over the routines.
        Component* owner = nullptr;
        Ref<Component> alive;
        std::shared_ptr<detail::RoutineState> state;
    };
    // A request fills either object or component and leaves the other Ref empty; finishFrame tries
    // both.
    struct DelayedDestroy {
        Ref<Object> object;
        Ref<Component> component;
        float remaining = 0;
    };
    struct System {
        Phase phase;
        std::string name;
        SystemStep fn;
    };

    std::vector<Component*> components;  // creation order; nullptr once forgotten
    // Number of nullptr slots in components; finishFrame uses it to decide when closing the gaps
    // is worth the move.
    size_t forgotten = 0;
    std::vector<Ref<Component>> startQueue;
    std::vector<Invocation> invocations;
    std::vector<RoutineEntry> routines;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<DelayedDestroy> delayed;
    std::vector<System> systems;
    std::string pendingScene;
    bool hasPendingScene = false;
    // At most one background load is held; a newer request replaces it.
    std::shared_ptr<SceneLoad> background;
};

namespace {
// The world behind the static helpers. step sets it for its own duration, so several worlds can
// take turns.
World* gCurrent = nullptr;
}

// The first world becomes current by itself; a later one does so through makeCurrent or while it
// steps.
World::World() : mImpl(std::make_unique<Impl>()) {
    if (!gCurrent) gCurrent = this;
}

// Looping until mRoots is empty also takes down roots that an onDestroy creates on the way.
// Services go only afterwards, so onDestroy can still look them up.
World::~World() {
    // Tear down in order so that onDestroy sees a consistent world.
    while (!mRoots.empty()) destroyNow(mRoots.back().get());
    mServices.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    if (!gCurrent) throw EmptyRef("no world is running");
    return *gCurrent;
}
World* World::currentOrNull() { return gCurrent; }
void World::makeCurrent() { gCurrent = this; }

// An exception derived from std::exception ends only the callback that threw it: it is logged and
// the caller goes on with the next component. Other thrown types pass through. Callers must put
// their flags right before the call, since fn may stop halfway.
void World::guarded(const Component* component, std::string_view callback, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        std::string where = component && component->alive() && component->mObject
                                ? describeObjectPath(component->mObject) + " " + component->type().name
                                : std::string("(gone)");
        log::error("{} in {}: {}", callback, where, e.what());
    }
}

// ---------------------------------------------------------------- objects

Object* World::create(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(std::move(name));
    Object* raw = o.get();
    place(std::move(o), parent);
    return raw;
}

Object* World::adopt(std::unique_ptr<Object> tree, Object* parent) {
    Object* raw = tree.get();
    place(std::move(tree), parent);
    return raw;
}

// Works in two passes. The first registers each tree and sets its active flags directly, without
// refreshActive, so no callback runs while later trees are still unplaced. The second wakes the
// trees in order.
void World::adoptAll(std::vector<std::unique_ptr<Object>> trees) {
    std::vector<Ref<Object>> placed;
    for (auto& tree : trees) {
        Object* raw = tree.get();
        std::vector<Object*> stack{raw};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            o->mWorld = this;
            // A parent is popped before its children are pushed, so its own flag is already final
            // when a child reads it.
            o->mActiveInHierarchy = o->mActiveSelf && (!o->mParent || o->mParent->mActiveInHierarchy);
            for (auto& c : o->mComponents) componentAdded(*c);
            for (auto& c : o->mChildren) stack.push_back(c.get());
        }
        raw->mParent = nullptr;
        mRoots.push_back(std::move(tree));
        placed.emplace_back(raw);
    }
    // Held by Ref because waking one tree may destroy or switch off another that is still to come.
    for (auto& r : placed)
        if (Object* o = r.tryGet(); o && o->mActiveInHierarchy && !o->mDestroyPending) wakeTree(*o);
}

// Takes ownership of a non-null tree and puts it under parent, or among the roots when parent is
// null. World pointers, component registration and the parent link are all set before
// refreshActive, so code that wakes there finds the tree fully in place.
void World::place(std::unique_ptr<Object> tree, Object* parent) {
    Object* raw = tree.get();
    std::vector<Object*> stack{raw};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->mWorld = this;
        for (auto& c : o->mComponents) componentAdded(*c);
        for (auto& c : o->mChildren) stack.push_back(c.get());
    }
    raw->mParent = parent;
    if (parent)
        parent->mChildren.push_back(std::move(tree));
    else
        mRoots.push_back(std::move(tree));
    raw->refreshActive(parent ? parent->mActiveInHierarchy : true);
}

namespace {

// Maps originals to their copies. A pointer that is not in the lists comes back unchanged, so a
// reference to something outside the copied tree still points to that same thing, and null stays
// null.
class CloneRemap : public Remap {
public:
    std::vector<std::pair<const Object*, Object*>> objects;
    std::vector<std::pair<const Component*, Component*>> components;
    Object* map(Object* o) const override {
        for (auto& [from, to] : objects)
            if (from == o) return to;
        return o;
    }
    Component* map(Component* c) const override {
        for (auto& [from, to] : components)
            if (from == c) return to;
        return c;
    }
};

// Builds objects and components only and records each pair in remap; field values wait for
// copyTree. The active flag of a child is set by its parent's call, that of the top object by
// copyTree.
std::unique_ptr<Object> cloneTree(const Object& src, CloneRemap& remap) {
    auto copy = std::make_unique<Object>(src.name());
    copy->setTag(src.tag());
    copy->setLayer(src.layer());
    copy->transform().copyFrom(src.transform());
    remap.objects.emplace_back(&src, copy.get());
    for (const auto& c : src.components()) {
        std::unique_ptr<Component> made = c->type().create ? c->type().create() : nullptr;
        // The copy goes on without this component. No pair is recorded, so references to it inside
        // the copy keep pointing at the original one.
        if (!made) {
            log::error("cannot clone component {} of {}", c->type().name, describeObjectPath(&src));
            continue;
        }
        made->setEnabled(c->enabled());
        Component* placed = copy->addComponent(c->type(), std::move(made));
        remap.components.emplace_back(c.get(), placed);
    }
    for (const auto& ch : src.children()) {
        auto childCopy = cloneTree(*ch, remap);
        childCopy->setActive(ch->activeSelf());
        copy->attachChild(std::move(childCopy));
    }
    return copy;
}

}  // namespace

std::unique_ptr<Object> World::copyTree(const Object& original) {
    CloneRemap remap;
    auto copy = cloneTree(original, remap);
    copy->setActive(original.activeSelf());
    // Fields are copied only once the whole tree exists, because a field of the first object may
    // refer to the last one. onCloned gets a loop of its own so that it sees the fields of all
    // copied components filled in.
    for (auto& [from, to] : remap.components)
        for (const FieldInfo& f : from->type().fields) f.copy(from, to, remap);
    for (auto& [from, to] : remap.components) to->onCloned(*from, remap);
    return copy;
}

Object* World::instantiate(const Object& original, Object* parent, bool keepWorld) {
    auto copy = copyTree(original);
    // Renamed before place, so awake already sees the clone's name.
    copy->setName(original.name() + "(Clone)");
    if (keepWorld) {
        // The copy keeps the original's world placement under its new parent.
        Vec3 pos = original.transform().position();
        float ang = original.transform().angle();
        Object* raw = copy.get();
        place(std::move(copy), parent);
        raw->transform().setPosition(pos);
        raw->transform().setAngle(ang);
        return raw;
    }
    Object* raw = copy.get();
    place(std::move(copy), parent);
    return raw;
}

// Without a delay the object is marked pending at once, which hides it from find and the tag
// searches, but it lives until finishFrame. With a delay it stays unmarked and findable until the
// time is up. Repeated requests do no harm: pending objects are skipped here and dead ones by
// their Ref.
void World::destroy(Object* object, float delay) {
    if (!object || object->mDestroyPending) return;
    if (delay > 0) {
        mImpl->delayed.push_back({Ref<Object>(object), {}, delay});
        return;
    }
    object->mDestroyPending = true;
    mImpl->destroyQueue.emplace_back(object);
}

void World::destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0) {
        mImpl->delayed.push_back({{}, Ref<Component>(component), delay});
        return;
    }
    // Components have no pending mark, so one may be queued twice; the second entry finds its Ref
    // empty.
    mImpl->componentDestroyQueue.emplace_back(component);
}

void World::destroyImmediate(Object* object) {
    if (object && object->alive()) destroyNow(object);
}

void World::farewell(Component& c) {
    // onDisable for what was enabled, then onDestroy.
    if (c.mEnableSent) {
        c.mEnableSent = false;
        guarded(&c, "onDisable", [&c] { c.onDisable(); });
    }
    guarded(&c, "onDestroy", [&c] { c.onDestroy(); });
}

void World::destroyImmediate(Component* component) {
    if (!component || !component->alive()) return;
    Object& o = component->object();
    farewell(*component);
    forgetComponent(*component);
    auto& list = o.mComponents;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            // Taken out of the list first and freed at the end of this block, so the list no
            // longer holds the component when its destructor runs.
            std::unique_ptr<Component> dying = std::move(*it);
            list.erase(it);
            break;
        }
}

// Goes in three passes: farewells to the whole tree while it is still intact, then forgetting its
// components, then unlinking and freeing it. A component can thus still reach its parents and
// children in onDestroy.
void World::destroyNow(Object* o) {
    if (!o->alive()) return;
    Ref<Object> guard(o);
    // Set before the callbacks, so that a destroy of the same object from inside them is ignored
    // and wakeTree stops early on it.
    o->mDestroyPending = true;
    // Parents before children.
    std::function<void(Object&)> farewellTree = [&](Object& x) {
        for (size_t i = 0; i < x.mComponents.size(); ++i) farewell(*x.mComponents[i]);
        for (size_t i = 0; i < x.mChildren.size(); ++i) farewellTree(*x.mChildren[i]);
    };
    farewellTree(*o);
    // An onDestroy may itself have destroyed this object; then nothing is left to unlink.
    if (!guard) return;
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        for (auto& c : x->mComponents) forgetComponent(*c);
        for (auto& ch : x->mChildren) stack.push_back(ch.get());
    }
    auto& siblings = o->mParent ? o->mParent->mChildren : mRoots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == o) {
            std::unique_ptr<Object> dying = std::move(*it);
            siblings.erase(it);
            break;
        }
}

// Marks the root, because replaceScene looks only at roots: passing a child keeps its whole tree.
void World::keepAcrossScenes(Object* object) {
    if (!object) return;
    Object* r = object->root();
    r->mKeepAcrossScenes = true;
}

// Walks depth first with a stack. Roots and children are pushed in reverse so that they pop in
// scene order: with roots A (child A1) and B the visits are A, A1, B. An inactive or pending
// object is skipped together with everything below it. A name holding a slash is taken as a path.
Object* World::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) return findPath(name);
    std::vector<const Object*> stack;
    for (auto it = mRoots.rbegin(); it != mRoots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (!o->mActiveInHierarchy || o->mDestroyPending) continue;
        if (o->name() == name) return const_cast<Object*>(o);
        for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// For "/a/b/c" the leading slash is dropped, head is "a" and findChild gets "b/c". Roots may share
// a name, so when one lacks the rest of the path the search goes on to the next.
Object* World::findPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& r : mRoots) {
        if (r->name() != head || !r->mActiveInHierarchy) continue;
        if (slash == std::string_view::npos) return r.get();
        Object* o = r->findChild(path.substr(slash + 1));
        if (o && o->mActiveInHierarchy) return o;
    }
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    std::vector<const Object*> stack;
    for (auto it = mRoots.rbegin(); it != mRoots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (!o->mActiveInHierarchy || o->mDestroyPending) continue;
        if (o->tag() == tag) out.push_back(const_cast<Object*>(o));
        for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

Object* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---------------------------------------------------------------- life cycle

void World::componentAdded(Component& c) { mImpl->components.push_back(&c); }

// The slot is nulled, not erased, because the update passes walk this list by index and may be
// running. Calls and routines are cut off here too: they are matched by address, and a later
// component could be given the same one.
void World::forgetComponent(Component& c) {
    auto& list = mImpl->components;
    auto it = std::find(list.begin(), list.end(), &c);
    if (it != list.end()) {
        *it = nullptr;
        ++mImpl->forgotten;
    }
    for (auto& inv : mImpl->invocations)
        if (inv.owner == &c) inv.cancelled = true;
    for (auto& r : mImpl->routines)
        if (r.owner == &c) r.owner = nullptr;
}

// Per component the order is awake (once in its life), onEnable (on each switch-on), then a place
// in the start queue; children follow after their parent's components. A disabled component still
// gets awake but not the other two. Each flag is set before its callback so that nested calls do
// not repeat it.
void World::wakeTree(Object& root) {
    Ref<Object> guard(&root);
    if (!root.mActiveInHierarchy) return;
    for (size_t i = 0; i < root.mComponents.size(); ++i) {
        Component* c = root.mComponents[i].get();
        Ref<Component> alive(c);
        if (!c->mAwoken) {
            c->mAwoken = true;
            guarded(c, "awake", [c] { c->awake(); });
            if (!guard || root.mDestroyPending) return;  // destroyed itself on waking: never runs
            if (!alive) continue;
        }
        // awake may have switched this object off; the rest is then left for its next activation.
        if (!root.mActiveInHierarchy) return;
        if (c->mEnabled && !c->mEnableSent) {
            c->mEnableSent = true;
            guarded(c, "onEnable", [c] { c->onEnable(); });
            if (!guard || root.mDestroyPending) return;
        }
        if (alive && !c->mStarted && !c->mStartQueued && c->mEnabled) {
            c->mStartQueued = true;
            mImpl->startQueue.emplace_back(c);
        }
    }
    for (size_t i = 0; i < root.mChildren.size(); ++i) {
        Object* ch = root.mChildren[i].get();
        if (ch->mActiveInHierarchy) wakeTree(*ch);
        // Waking a child may destroy this object or switch it off, so both are checked before the
        // next child is read.
        if (!guard || !root.mActiveInHierarchy) return;
    }
}

void World::objectActivated(Object& o) { wakeTree(o); }

void World::objectDeactivated(Object& o) {
    for (size_t i = 0; i < o.mComponents.size(); ++i) {
        Component* c = o.mComponents[i].get();
        if (c->mEnableSent) {
            c->mEnableSent = false;
            guarded(c, "onDisable", [c] { c->onDisable(); });
        }
        stopRoutines(*c);
    }
}

void World::componentEnabledChanged(Component& c) {
    // While the object is inactive or awake has not run, the change is only kept in mEnabled, and
    // wakeTree acts on it later. Inside awake itself mAwoken is already set, so enabling there
    // sends onEnable at once and wakeTree sees that it was sent.
    if (!c.mObject || !c.mObject->mActiveInHierarchy || !c.mAwoken) return;
    if (c.mEnabled && !c.mEnableSent) {
        c.mEnableSent = true;
        guarded(&c, "onEnable", [&c] { c.onEnable(); });
        if (c.alive() && !c.mStarted && !c.mStartQueued) {
            c.mStartQueued = true;
            mImpl->startQueue.emplace_back(&c);
        }
    } else if (!c.mEnabled && c.mEnableSent) {
        c.mEnableSent = false;
        guarded(&c, "onDisable", [&c] { c.onDisable(); });
    }
}

// Called once a step, before the update passes, which skip unstarted components. A component
// created in update therefore gets start and its first update in the next step.
void World::runStarts() {
    // Starts made by starts run in the same pass.
    while (!mImpl->startQueue.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapping leaves an empty queue for starts requested by these starts; the outer loop
        // picks them up.
        batch.swap(mImpl->startQueue);
        for (auto& ref : batch) {
            Component* c = ref.tryGet();
            if (!c) continue;
            c->mStartQueued = false;
            if (c->mStarted || !c->isActiveAndEnabled()) continue;  // queued again when switched on
            c->mStarted = true;
            guarded(c, "start", [c] { c->start(); });
        }
    }
}

// which selects the callback: 0 fixedUpdate, 1 update, anything else lateUpdate. The length is
// taken once, so components added during the pass are not visited in it, and those destroyed show
// up as nullptr.
void World::runUpdates(int which) {
    auto& list = mImpl->components;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->mStarted || !c->isActiveAndEnabled()) continue;
        switch (which) {
            case 0:
                guarded(c, "fixedUpdate", [c] { c->fixedUpdate(); });
                break;
            case 1:
                guarded(c, "update", [c] { c->update(); });
                break;
            default:
                guarded(c, "lateUpdate", [c] { c->lateUpdate(); });
                break;
        }
    }
}

// ---------------------------------------------------------------- delayed calls and routines

void World::addInvocation(Component& owner, std::string method, float delay, float interval, Value arg) {
    Invocation inv;
    inv.owner = &owner;
    inv.alive = Ref<Component>(&owner);
    inv.method = std::move(method);
    inv.remaining = delay;
    inv.interval = interval;
    inv.arg = std::move(arg);
    mImpl->invocations.push_back(std::move(inv));
}

// An empty method matches all calls of the owner.
void World::cancelInvocations(const Component& owner, std::string_view method) {
    for (auto& inv : mImpl->invocations)
        if (inv.owner == &owner && (method.empty() || inv.method == method)) inv.cancelled = true;
}

bool World::hasInvocation(const Component& owner, std::string_view method) const {
    for (const auto& inv : mImpl->invocations)
        if (!inv.cancelled && inv.owner == &owner && (method.empty() || inv.method == method)) return true;
    return false;
}

// Runs the routine up to its first pause before returning. The entry is listed before that, so
// stopRoutines called from inside the routine can find it. If the routine throws, running stays
// false and it counts as finished.
RoutineHandle World::startRoutine(Component& owner, Routine routine) {
    auto state = std::make_shared<detail::RoutineState>();
    state->root = routine.release();
    if (!state->root) {
        state->finished = true;
        return RoutineHandle(state);
    }
    Impl::RoutineEntry entry{&owner, Ref<Component>(&owner), state};
    mImpl->routines.push_back(entry);
    bool running = false;
    guarded(&owner, "routine", [&] { running = state->resume(0, 0, true); });
    if (!running) state->finished = true;
    return RoutineHandle(state);
}

void World::stopRoutine(const Component& owner, const RoutineHandle& handle) {
    for (auto& r : mImpl->routines)
        if (r.owner == &owner && r.state == handle.state()) {
            r.state->finished = true;
            r.owner = nullptr;
        }
}

void World::stopRoutines(const Component& owner) {
    for (auto& r : mImpl->routines)
        if (r.owner == &owner) {
            r.state->finished = true;
            r.owner = nullptr;
        }
}

// Delayed calls come first, then routines, so a routine started by a delayed call is resumed again
// in the same step. Calls do not depend on the owner being active; routines need its object
// active, but not the component enabled.
void World::runRoutinesAndInvocations() {
    const float dt = mClock.deltaTime;
    const float udt = mClock.unscaledDeltaTime;
    {
        auto& list = mImpl->invocations;
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            if (list[i].cancelled) continue;
            if (!list[i].alive) {
                list[i].cancelled = true;
                continue;
            }
            list[i].remaining -= dt;
            if (list[i].remaining > 0) continue;
            Component* owner = list[i].owner;
            // Copied out because the call may add invocations and move the list's storage.
            std::string method = list[i].method;
            Value arg = list[i].arg;
            // Re-armed before the call, so a cancel made inside it holds. Adding to what is left
            // carries the overshoot: with delay and interval 0.05 the third step reaches about
            // -0.01, fires and leaves 0.04. The interval is raised to at least one step of 0.02,
            // and a call fires at most once a step.
            if (list[i].interval >= 0)
                list[i].remaining += std::max(list[i].interval, Clock::kStep);
            else
                list[i].cancelled = true;
            guarded(owner, "delayed call " + method, [&] {
                if (!owner->call(method, arg))
                    log::error("delayed call: {} has no method {} taking that argument", owner->type().name,
                               method);
            });
        }
        std::erase_if(list, [](const Invocation& inv) { return inv.cancelled; });
    }
    {
        auto& list = mImpl->routines;
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            Component* owner = list[i].owner;
            if (!owner || !list[i].alive || list[i].state->finished) {
                list[i].owner = nullptr;
                continue;
            }
            if (!owner->object().activeInHierarchy()) continue;
            // This copy keeps the state alive and reachable if the routine starts others and the
            // list's storage moves.
            auto state = list[i].state;
            bool running = false;
            guarded(owner, "routine", [&] { running = state->resume(dt, udt, false); });
            if (!running) state->finished = true;
        }
        std::erase_if(list, [](const Impl::RoutineEntry& r) { return !r.owner || r.state->finished; });
    }
}

// ---------------------------------------------------------------- scenes and the frame

void World::loadScene(std::string_view scene) {
    mImpl->pendingScene = std::string(scene);
    mImpl->hasPendingScene = true;
}

// Only records the request. The loader runs in finishFrame once the caller has set allowActivation
// on the returned handle.
std::shared_ptr<SceneLoad> World::loadSceneInBackground(std::string_view scene) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::string(scene);
    load->allowActivation = false;
    mImpl->background = load;
    return load;
}

bool World::loadSceneNow(std::string_view scene) {
    replaceScene(std::string(scene));
    return mSceneName == scene;
}

void World::replaceScene(const std::string& scene) {
    for (size_t i = mRoots.size(); i-- > 0;) {
        // An onDestroy may have removed further roots, leaving the index past the end.
        if (i >= mRoots.size()) continue;
        if (!mRoots[i]->mKeepAcrossScenes) destroyNow(mRoots[i].get());
    }
    // Set before the loader runs, so objects waking in the new scene read its name.
    mSceneName = scene;
    if (!mSceneLoader) {
        log::error("no scene loader for {}", scene);
        return;
    }
    if (!mSceneLoader(*this, scene)) log::error("scene {} failed to load", scene);
}

// Runs after all update passes: delays are counted down first, then the queues emptied, then a
// scene replaced, so the old scene's pending objects are gone before its remaining roots are taken
// down.
void World::finishFrame() {
    auto& delayed = mImpl->delayed;
    for (size_t i = 0; i < delayed.size(); ++i) {
        // The current step counts already: destroy with a delay of 0.02 at time scale 1, called in
        // update, takes effect in this same step.
        delayed[i].remaining -= mClock.deltaTime;
        if (delayed[i].remaining > 0) continue;
        if (Object* o = delayed[i].object.tryGet()) destroy(o);
        if (Component* c = delayed[i].component.tryGet()) destroy(c);
        // Marks the entry as used up for the erase below; waiting entries are above 0, so they
        // cannot be mistaken for it.
        delayed[i].remaining = -1e9f;
    }
    std::erase_if(delayed, [](const Impl::DelayedDestroy& d) { return d.remaining <= -1e8f; });

    // Repeats because an onDestroy may queue more; those go in this same frame.
    while (!mImpl->destroyQueue.empty() || !mImpl->componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(mImpl->componentDestroyQueue);
        for (auto& c : comps)
            if (Component* x = c.tryGet()) destroyImmediate(x);
        std::vector<Ref<Object>> objs;
        objs.swap(mImpl->destroyQueue);
        for (auto& o : objs)
            if (Object* x = o.tryGet()) destroyNow(x);
    }

    if (mImpl->hasPendingScene) {
        // Cleared before loading, so a loadScene made while the new scene wakes stays set for the
        // end of the next step.
        mImpl->hasPendingScene = false;
        mImpl->background.reset();  // a plain load wins over a held background one
        replaceScene(mImpl->pendingScene);
    } else if (mImpl->background && mImpl->background->allowActivation) {
        auto load = mImpl->background;
        // Released before the load for the same reason: a background request made during it is
        // kept.
        mImpl->background.reset();
        replaceScene(load->scene);
        load->done = true;
    }

    // Closed up here and not in forgetComponent, as this moves the indexes. It needs more than 64
    // gaps and more than half the list: 65 of 100 qualifies, 65 of 200 does not.
    if (mImpl->forgotten > 64 && mImpl->forgotten * 2 > mImpl->components.size()) {
        std::erase(mImpl->components, nullptr);
        mImpl->forgotten = 0;
    }
}

// Unlike the updates, this also reaches active components whose start has not run yet.
void World::notifyApplicationPause(bool paused) {
    auto& list = mImpl->components;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list[i]; c && c->isActiveAndEnabled())
            guarded(c, "onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
}

void World::notifyApplicationQuit() {
    auto& list = mImpl->components;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list[i]; c && c->isActiveAndEnabled())
            guarded(c, "onApplicationQuit", [c] { c->onApplicationQuit(); });
}

void World::addSystem(Phase phase, std::string name, SystemStep fn) {
    mImpl->systems.push_back({phase, std::move(name), std::move(fn)});
}

// Advances the clock, then runs phases and passes in a fixed order. Each pass runs once whatever
// the time scale: at 0.5 deltaTime is 0.01 while unscaledDeltaTime stays 0.02, and at 0 the
// callbacks still run with a deltaTime of 0.
void World::step() {
    World* previous = gCurrent;
    gCurrent = this;
    mClock.unscaledDeltaTime = Clock::kStep;
    mClock.deltaTime = Clock::kStep * mClock.timeScale;
    mClock.time += mClock.deltaTime;
    mClock.unscaledTime += Clock::kStep;
    ++mClock.frameCount;

    auto runPhase = [this](Phase p) {
        for (size_t i = 0; i < mImpl->systems.size(); ++i) {
            if (mImpl->systems[i].phase != p) continue;
            // Function and name are copied because a system may add systems and so move the
            // vector. The size is read anew each round, so one added to the running phase still
            // runs in it.
            auto fn = mImpl->systems[i].fn;
            const std::string name = mImpl->systems[i].name;
            try {
                fn(*this);
            } catch (const std::exception& e) {
                log::error("system {}: {}", name, e.what());
            }
        }
    };

    runPhase(Phase::Input);
    runStarts();
    runUpdates(0);
    runPhase(Phase::BeforePhysics);
    runPhase(Phase::Physics);
    runUpdates(1);
    runRoutinesAndInvocations();
    runPhase(Phase::AfterUpdate);
    runUpdates(2);
    runPhase(Phase::AfterLate);
    finishFrame();
    runPhase(Phase::EndOfFrame);
    gCurrent = previous ? previous : this;
}

namespace Time {
// These go through World::current, so they throw EmptyRef when no world exists.
float deltaTime() { return World::current().clock().deltaTime; }
float unscaledDeltaTime() { return World::current().clock().unscaledDeltaTime; }
float timeScale() { return World::current().clock().timeScale; }
void setTimeScale(float scale) { World::current().setTimeScale(scale); }
double time() { return World::current().clock().time; }
std::int64_t frameCount() { return World::current().clock().frameCount; }
}  // namespace Time

}  // namespace engine
