/*
 * Forwards a component's delayed calls, routines and enable changes to the world its object is in,
 * so no list of them is kept here. Calls that start something, such as invoke and run, go through
 * world() and throw EmptyRef outside a world. Those that cancel, stop or ask check first, and then
 * do nothing or answer false.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return mObject->transform(); }

World& Component::world() const {
    if (!mObject || !mObject->world()) throw EmptyRef("component is not in a world");
    return *mObject->world();
}

void Component::setEnabled(bool enabled) {
    // Setting the same value again ends here, so the world hears only of real changes, and it
    // already sees the new value.
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (mObject && mObject->world()) mObject->world()->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && mObject && mObject->activeInHierarchy() && !mObject->destroyed();
}

void Component::invoke(std::string_view method, float delay, Value arg) {
    // The interval of -1 marks a single call; invokeRepeating passes its own interval in this
    // place.
    world().addInvocation(*this, std::string(method), delay, -1, std::move(arg));
}

void Component::invokeRepeating(std::string_view method, float delay, float interval) {
    world().addInvocation(*this, std::string(method), delay, interval, {});
}

void Component::cancelInvoke(std::string_view method) {
    if (mObject && mObject->world()) mObject->world()->cancelInvocations(*this, method);
}

bool Component::isInvoking(std::string_view method) const {
    return mObject && mObject->world() && mObject->world()->hasInvocation(*this, method);
}

RoutineHandle Component::run(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) {
    if (mObject && mObject->world()) mObject->world()->stopRoutine(*this, handle);
}

void Component::stopAllRoutines() {
    if (mObject && mObject->world()) mObject->world()->stopRoutines(*this);
}

bool Component::call(std::string_view method, const Value& arg) {
    const MethodInfo* m = mType ? mType->findMethod(method) : nullptr;
    return m && m->call(this, arg);
}

}  // namespace engine
