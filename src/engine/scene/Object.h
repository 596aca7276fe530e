#pragma once
// A scene object: a named node with a transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

class Object : public Lifetime {
public:
    explicit Object(std::string name = "Object");
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void setLayer(int layer) { mLayer = layer; }

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }

    // Hierarchy.
    Object* parent() const { return mParent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return mChildren; }
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Object* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Moves under `parent` (nullptr: a root of the world), keeping the world placement or the local one.
    void setParent(Object* parent, bool keepWorld = true);
    /// A child by name or by path ("panel/btn_ok"); sees inactive children, direct children first.
    Object* findChild(std::string_view path) const;
    bool isChildOf(const Object& ancestor) const;
    /// Appends a child; for trees being built outside a world (in a world it is placed and woken).
    Object* attachChild(std::unique_ptr<Object> child);
    Object* root();

    // Activity.
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    /// Switching on wakes and enables components inside this call; switching off disables them.
    void setActive(bool active);
    bool destroyed() const { return mDestroyPending || !alive(); }

    // Components.
    /// The new component, woken when the object is active; nullptr when waking destroyed it or its object.
    template <class T>
    T* addComponent() {
        T* made = new T();
        Ref<Component> alive(made);
        addComponent(typeOf<T>(), std::unique_ptr<Component>(made));
        return alive ? made : nullptr;  // nullptr when waking destroyed it
    }
    Component* addComponent(const TypeInfo& type);
    Component* addComponent(const TypeInfo& type, std::unique_ptr<Component> made);
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* getComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object and then its descendants, depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : mChildren)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->mParent)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // Messages by method name. None needs a receiver; broadcasts skip inactive children.
    void sendMessage(std::string_view method, const Value& arg = {});
    void broadcastMessage(std::string_view method, const Value& arg = {});
    void sendMessageUpwards(std::string_view method, const Value& arg = {});

    World* world() const { return mWorld; }

private:
    friend class World;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (const auto& c : mChildren) c->collectInChildren<T>(out, includeInactive);
    }
    void refreshActive(bool parentActive);
    void refreshActiveChild(bool parentActive);
    void deliver(std::string_view method, const Value& arg);

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    Transform mTransform{*this};
    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Object>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    World* mWorld = nullptr;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;  // true only once placed in a world
    bool mDestroyPending = false;
    bool mKeepAcrossScenes = false;
};

template <class T>
T* Component::getComponent() const {
    return mObject->getComponent<T>();
}

/// References in prefabs are written "@path/below/root"; a component reference names the object
/// that carries it. An empty text or "none" is an empty reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool fromText(Ref<T>& f, std::string_view t, LoadContext& ctx, std::string& err) {
        f.reset();
        if (t.empty() || t == "none") return true;
        if (t.front() != '@') {
            err = "a reference starts with @";
            return false;
        }
        std::string path(t.substr(1));
        ctx.later([&f, &ctx, path](std::string& error) {
            Object* o = ctx.findByPath(path);
            if (!o) {
                error = "no object at @" + path;
                return false;
            }
            if constexpr (std::is_same_v<T, Object>) {
                f = Ref<T>(o);
            } else {
                T* c = o->getComponent<T>();
                if (!c) {
                    error = "@" + path + " has no " + typeOf<T>().name;
                    return false;
                }
                f = Ref<T>(c);
            }
            return true;
        });
        return true;
    }
    static std::string toText(const Ref<T>& f);
    static void copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
        T* target = from.tryGet();
        if (!target) {
            to.reset();
            return;
        }
        if constexpr (std::is_same_v<T, Object>) {
            to = Ref<T>(remap.map(target));
        } else {
            to = Ref<T>(static_cast<T*>(remap.map(static_cast<Component*>(target))));
        }
    }
    static bool assign(Ref<T>& f, const Value& v) {
        if (v.isNone()) {
            f.reset();
            return true;
        }
        if constexpr (std::is_same_v<T, Object>) {
            if (auto r = v.to<Ref<Object>>()) {
                f = *r;
                return true;
            }
        }
        return false;
    }
};

std::string describeObjectPath(const Object* o);

template <class T>
std::string FieldCodec<Ref<T>>::toText(const Ref<T>& f) {
    T* t = f.tryGet();
    if (!t) return "none";
    if constexpr (std::is_same_v<T, Object>) {
        return describeObjectPath(t);
    } else {
        return describeObjectPath(&static_cast<const Component*>(t)->object());
    }
}

}  // namespace engine
