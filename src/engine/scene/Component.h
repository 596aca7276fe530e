#pragma once
// Base of all behaviour. A component lives on one scene object and is called by the frame loop.

#include <coroutine>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Type.h"

namespace engine {

class Object;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *mObject; }
    Transform& transform() const;
    World& world() const;
    const TypeInfo& type() const { return *mType; }

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    /// Calls the described method `method` after `delay` seconds of scaled time; several may be pending.
    void invoke(std::string_view method, float delay, Value arg = {});
    void invokeRepeating(std::string_view method, float delay, float interval);
    /// Cancels the pending calls of `method`, or all of this component's with an empty name.
    void cancelInvoke(std::string_view method = {});
    bool isInvoking(std::string_view method = {}) const;

    /// Starts a routine owned by this component; its first step runs inside this call.
    RoutineHandle run(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    /// Calls a described method by name; false when there is none or the argument does not fit.
    bool call(std::string_view method, const Value& arg = {});

    // The frame loop's calls, in the order of one frame.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    // Contacts, delivered after the physics step (exits before enters).
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) { mStaysUnheard |= kTriggerStays; }
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) { mStaysUnheard |= kCollisionStays; }
    virtual void onCollisionExit(const Collision&) {}
    /// True once a stay of that kind reached the empty handler above: the component does not listen,
    /// so the physics service need not call it every frame of every contact.
    bool ignoresStays(bool trigger) const {
        return mStaysUnheard & (trigger ? kTriggerStays : kCollisionStays);
    }

    /// The app went to the background (true) or came back (false); the host also sends one "false"
    /// notice at start-up, as phones do.
    virtual void onApplicationPause(bool paused) { (void)paused; }
    /// The app is about to close.
    virtual void onApplicationQuit() {}

    // Visibility to the main camera of a renderer on this object.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    /// Called when a clone of this component's object is made, after fields were copied; for state
    /// that the description does not cover.
    virtual void onCloned(const Component& original, const Remap& remap) {
        (void)original;
        (void)remap;
    }

private:
    friend class Object;
    friend class World;
    void markDeadFromOwner() { markDead(); }

    Object* mObject = nullptr;
    const TypeInfo* mType = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mStartQueued = false;
    bool mEnableSent = false;  // onEnable was sent and no onDisable since
    static constexpr unsigned char kTriggerStays = 1, kCollisionStays = 2;
    unsigned char mStaysUnheard = 0;
};

}  // namespace engine
