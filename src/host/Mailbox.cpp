/*
 * Queues answers and hands them out in the world's input phase, delayed calls first, then messages
 * to the main camera.
 */
#include "host/Mailbox.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace host {

Mailbox::Mailbox(engine::World& world) : mWorld(world) {
    world.addSystem(engine::Phase::Input, "host answers",
                    [state = std::weak_ptr<State>(mState)](engine::World& w) {
                        if (auto s = state.lock()) deliver(w, *s);
                    });
}

void Mailbox::post(std::string method, std::string text) {
    mState->messages.push_back({std::move(method), std::move(text)});
}

void Mailbox::later(float seconds, std::function<void()> fn, const engine::Lifetime* owner) {
    // The due time is in unscaled time, so a paused game still gets its answers. Without an owner
    // the call is never dropped.
    mState->calls.push_back(
        {mWorld.clock().unscaledTime + seconds, std::move(fn), owner ? owner->life() : nullptr});
}

int Mailbox::waiting() const { return static_cast<int>(mState->messages.size() + mState->calls.size()); }

void Mailbox::deliver(engine::World& world, State& state) {
    const double now = world.clock().unscaledTime;
    // Calls may post or schedule more; those wait for the next frame.
    for (size_t n = state.calls.size(); n > 0; --n) {
        Call call = std::move(state.calls.front());
        state.calls.pop_front();
        if (call.owner && !call.owner->alive) continue;
        if (call.due > now) {
            state.calls.push_back(std::move(call));
            continue;
        }
        world.guarded(nullptr, "host answer", call.fn);
    }
    // Messages posted by the calls above leave in this same pass. With no main camera they stay
    // queued, in order, for a later frame.
    while (!state.messages.empty()) {
        engine::Object* camera = world.findWithTag("MainCamera");
        if (!camera) return;
        Message m = std::move(state.messages.front());
        state.messages.pop_front();
        camera->sendMessage(m.method, engine::Value(m.text));
    }
}

}  // namespace host
