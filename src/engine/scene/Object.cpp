/*
 * Keeps the scene tree: a parent owns its children and an object its components, while the world
 * owns the roots. Whether an object is active is its own switch combined with its parent's state,
 * cached in mActiveInHierarchy and passed down by refreshActive; outside a world nothing is
 * active. Waking and messages run component code, which may destroy or move the objects being
 * walked. Those paths therefore hold a Ref to the object and walk lists of Refs taken beforehand,
 * testing each before use.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

Value::Value(Object* v) : mData(Ref<Object>(v)) {}

Object::Object(std::string name) : mName(std::move(name)) {}

Object::~Object() {
    // Marked dead first, so that a Ref to this object already reads as empty while its children
    // and components are torn down.
    markDead();
    // Children first, then components, so that nothing outlives what it hangs on.
    mChildren.clear();
    // All components are marked before the first is destroyed, so a destructor cannot reach a
    // sibling through a Ref.
    for (auto& c : mComponents) c->markDeadFromOwner();
    mComponents.clear();
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw EmptyRef("child index " + std::to_string(index) + " out of range");
    return mChildren[static_cast<size_t>(index)].get();
}

int Object::siblingIndex() const {
    if (!mParent) {
        if (mWorld) {
            const auto& roots = mWorld->roots();
            for (size_t i = 0; i < roots.size(); ++i)
                if (roots[i].get() == this) return static_cast<int>(i);
        }
        // A root outside any world has no siblings to count.
        return 0;
    }
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    if (!mParent) return;
    auto& list = mParent->mChildren;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    // The index counts positions after the object was taken out. Moving A to 2 in A, B, C leaves
    // B, C, clamps to 2 and gives B, C, A; larger values also put it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == mParent) return;
    // The walk starts at the new parent itself, so it also refuses making an object its own
    // parent. A cycle would make every walk up the parents endless.
    for (Object* p = parent; p; p = p->mParent)
        if (p == this) throw std::logic_error("an object cannot become its own descendant");
    if (!mWorld) throw std::logic_error("setParent needs an object in a world");
    // The world placement must be read before the move, since it depends on the old parent.
    Vec3 worldPos = mTransform.position();
    float worldAngle = mTransform.angle();
    Vec2 worldScale = mTransform.lossyScale();
    // A UI element's local position is its anchored one under a parent rectangle, and plain otherwise.
    auto laidOut = [this] { return mTransform.hasRect() && mParent && mParent->mTransform.hasRect(); };
    const bool wasLaidOut = laidOut();
    const Vec3 oldLocal = mTransform.localPosition();

    auto& from =
        mParent ? mParent->mChildren : const_cast<std::vector<std::unique_ptr<Object>>&>(mWorld->roots());
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holding the object here keeps it alive between leaving the old list and joining the new one.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    auto& to =
        parent ? parent->mChildren : const_cast<std::vector<std::unique_ptr<Object>>&>(mWorld->roots());
    mParent = parent;
    to.push_back(std::move(self));

    if (keepWorld) {
        Vec2 parentScale = parent ? parent->mTransform.lossyScale() : Vec2{1, 1};
        mTransform.setPosition(worldPos);
        mTransform.setAngle(worldAngle);
        // Dividing by the parent's scale keeps the size seen in the world: 2 under a parent of
        // scale 4 becomes 0.5. An axis where the parent's scale is 0 cannot be undone and gets 1.
        mTransform.setLocalScale({parentScale.x ? worldScale.x / parentScale.x : 1,
                                  parentScale.y ? worldScale.y / parentScale.y : 1,
                                  mTransform.localScale().z});
    } else if (laidOut() != wasLaidOut) {
        // The meaning of the local position changed with the parent, so the old numbers are set
        // again under the new meaning.
        mTransform.setLocalPosition(oldLocal);
    }
    // Runs last, so components woken by the move see the new parent and placement.
    refreshActive(parent ? parent->mActiveInHierarchy : true);
}

Object* Object::findChild(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& c : mChildren)
        if (c->mName == head) {
            if (slash == std::string_view::npos) return c.get();
            // When this child lacks the rest of the path, the loop goes on to the next child of
            // the same name. The last name may lie deeper, since the call below falls back to the
            // search: "a/b" also finds a/x/b.
            if (Object* deeper = c->findChild(path.substr(slash + 1))) return deeper;
        }
    if (slash != std::string_view::npos) return nullptr;
    // Not a direct child: search deeper, breadth first, so nearer objects win.
    std::vector<const Object*> level{this};
    while (!level.empty()) {
        std::vector<const Object*> next;
        for (const Object* o : level)
            for (const auto& c : o->mChildren) {
                if (o != this && c->mName == head) return c.get();
                next.push_back(c.get());
            }
        level.swap(next);
    }
    return nullptr;
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* p = mParent; p; p = p->mParent)
        if (p == &ancestor) return true;
    return false;
}

Object* Object::root() {
    Object* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

Object* Object::attachChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    // In a world, adopt does the linking; otherwise the child is only linked here and nothing
    // wakes.
    if (mWorld) return mWorld->adopt(std::move(child), this);
    raw->mParent = this;
    mChildren.push_back(std::move(child));
    return raw;
}

void Object::setActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    if (!mWorld) return;
    refreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && mActiveSelf && mWorld;
    // This also ends the walk at a child that is switched off: it was inactive and stays so, and
    // its subtree is not visited.
    if (now == mActiveInHierarchy) {
        // Unchanged here; nothing below changes either.
        return;
    }
    Ref<Object> guard(this);
    // Set before the world is told, so component code that asks sees the new state.
    mActiveInHierarchy = now;
    if (now) {
        // Wakes this object (components in order), then the children that are switched on.
        mWorld->objectActivated(*this);
        if (!guard) return;
        // A waking child may leave (re-parented or destroyed): the rest are still woken, each once.
        std::vector<Ref<Object>> children;
        children.reserve(mChildren.size());
        for (const auto& c : mChildren) children.emplace_back(c.get());
        for (const auto& child : children) {
            // A child's waking code may have destroyed this object or switched it off, and the
            // remaining children must then stay asleep.
            if (!guard || !mActiveInHierarchy) return;
            if (Object* c = child.tryGet(); c && c->mParent == this) c->refreshActiveChild(true);
        }
    } else {
        mWorld->objectDeactivated(*this);
        if (!guard) return;
        for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->refreshActiveChild(false);
    }
}

void Object::refreshActiveChild(bool parentActive) { refreshActive(parentActive); }

Component* Object::addComponent(const TypeInfo& type) {
    if (!type.create) throw std::logic_error("type " + type.name + " cannot be made by name");
    return addComponent(type, type.create());
}

Component* Object::addComponent(const TypeInfo& type, std::unique_ptr<Component> made) {
    Component* raw = made.get();
    // Owner and type are set before awake runs, because the component's accessors dereference
    // them.
    raw->mObject = this;
    raw->mType = &type;
    mComponents.push_back(std::move(made));
    Ref<Component> alive(raw);
    if (World* world = mWorld) {  // kept: waking may destroy this object
        world->componentAdded(*raw);
        // On an inactive object the component is stored without waking. On an active one awake
        // comes first, and the enable notice follows only if the component survived it.
        if (mActiveInHierarchy) {
            raw->mAwoken = true;
            world->guarded(raw, "awake", [raw] { raw->awake(); });
            if (alive) world->componentEnabledChanged(*raw);
        }
    }
    return alive ? raw : nullptr;  // nullptr when waking destroyed it or its object
}

Component* Object::getComponent(const TypeInfo& type) const {
    // The first match in the order of adding wins.
    for (const auto& c : mComponents)
        if (c->type().isA(type)) return c.get();
    return nullptr;
}

void Object::deliver(std::string_view method, const Value& arg) {
    Ref<Object> guard(this);
    // A handler may add or remove components, so the receivers are fixed first; one added during
    // delivery does not get this message.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : mComponents) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.tryGet();
        // The guard is tested before mWorld is read below, as an earlier handler may have
        // destroyed this object.
        if (!c || !guard) continue;
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) continue;
        if (mWorld)
            mWorld->guarded(c, method, [&] {
                if (!m->call(c, arg))
                    log::error("message {} to {}: the argument does not fit", method,
                               describeObjectPath(this));
            });
    }
}

void Object::sendMessage(std::string_view method, const Value& arg) {
    if (!mActiveInHierarchy) return;
    deliver(method, arg);
}

void Object::broadcastMessage(std::string_view method, const Value& arg) {
    // Each child makes this test too, so an inactive child cuts off its whole branch.
    if (!mActiveInHierarchy) return;
    Ref<Object> guard(this);
    deliver(method, arg);
    std::vector<Ref<Object>> kids;
    for (const auto& c : mChildren) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (Object* o = k.tryGet(); o && guard) o->broadcastMessage(method, arg);
}

void Object::sendMessageUpwards(std::string_view method, const Value& arg) {
    // The chain is fixed before any handler runs, so re-parenting on the way does not change who
    // is asked. Inactive objects are skipped by sendMessage, and the walk goes on above them.
    std::vector<Ref<Object>> chain;
    for (Object* o = this; o; o = o->mParent) chain.emplace_back(o);
    for (auto& r : chain)
        if (Object* o = r.tryGet()) o->sendMessage(method, arg);
}

std::string describeObjectPath(const Object* o) {
    if (!o) return "(none)";
    std::string path = o->name();
    // Each parent's name goes in front, so a Button under Panel under Canvas gives
    // "Canvas/Panel/Button".
    for (const Object* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace engine
