/*
 * Ties an object to the session under a view id and carries its state streams and remote calls.
 * assign enters the view in the session and onDestroy takes it out; in between, rpc hands outgoing
 * calls to the session and deliver runs a call on the object's components that list it. A stream
 * holds bare values without names or lengths, so writer and reader must visit the same components
 * in the same order.
 */
#include "net/views/NetView.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "net/views/NetSession.h"
#include "net/views/Remote.h"

namespace net {

bool NetView::isMine() const {
    NetSession* s = object().world() ? NetSession::of(world()) : nullptr;
    if (!s) return true;  // without a session everything is local
    // Scene views follow the current master, so their ownership moves with it and mOwner is not
    // consulted.
    const int owner = isSceneView() ? s->masterActor() : mOwner;
    return owner == s->localActor();
}

void NetView::assign(std::int64_t viewId, int owner, NetValue::List data) {
    // The view has to leave the session while mViewId still holds the old id, since unregisterView
    // is given only the view to go by.
    if (mRegistered) {
        if (NetSession* s = NetSession::of(world())) s->unregisterView(*this);
        mRegistered = false;
    }
    mViewId = viewId;
    mOwner = owner;
    mData = std::move(data);
    if (NetSession* s = NetSession::of(world())) {
        s->registerView(*this);
        mRegistered = true;
    }
}

void NetView::awake() {
    if (mSceneViewId > 0 && mViewId == 0) assign(mSceneViewId, 0, {});
}

void NetView::onDestroy() {
    if (!mRegistered) return;
    if (NetSession* s = NetSession::of(world())) s->unregisterView(*this);
    mRegistered = false;
}

void NetView::rpc(const std::string& method, Target target, const NetValue::List& args) {
    // Without a session, calls whose target includes this device run here at once, with sender 0.
    if (NetSession* s = NetSession::of(world()))
        s->sendRpc(*this, method, target, args);
    else if (target == Target::All || target == Target::AllBuffered || target == Target::MasterClient)
        deliver(0, method, args);
}

namespace {
template <class F>
void forObserved(engine::Object& o, const std::vector<engine::Ref<engine::Component>>& listed, F&& f) {
    if (!listed.empty()) {
        for (const auto& r : listed)
            if (auto* obs = dynamic_cast<NetObserved*>(r.tryGet())) f(*obs);
        return;
    }
    for (const auto& c : o.components())
        if (auto* obs = dynamic_cast<NetObserved*>(c.get())) f(*obs);
}
}  // namespace

void NetView::writeStream(NetValue::List& out) {
    forObserved(object(), mObserved, [&](NetObserved& o) { o.writeState(out); });
}

void NetView::readStream(const NetValue::List& in) {
    size_t at = 0;
    bool ok = true;
    // After the first failure the rest are skipped, because at no longer marks where their values
    // start.
    forObserved(object(), mObserved, [&](NetObserved& o) { ok = ok && o.readState(in, at); });
    if (!ok) engine::log::warn("dropped a short or malformed stream for view {}", mViewId);
}

bool NetView::deliver(int sender, const std::string& method, const NetValue::List& args) {
    NetSession* s = NetSession::of(world());
    std::vector<engine::Ref<engine::Component>> receivers;
    // Collected as Refs up front, because a call may destroy components or change the object's
    // list while this loop runs.
    for (const auto& c : object().components()) receivers.emplace_back(c.get());
    bool ran = false;
    for (auto& r : receivers) {
        engine::Component* c = r.tryGet();
        if (!c) continue;
        const RemoteTable* table = detail::findRemoteTable(c->type().id);
        const RemoteInfo* info = table ? table->find(method) : nullptr;
        if (!info) continue;
        if (s) {
            const int owner = isSceneView() ? s->masterActor() : mOwner;
            if (info->sender == Sender::Owner && sender != owner) continue;
            if (info->sender == Sender::Master && sender != s->masterActor()) continue;
        }
        bool fits = false;
        // Calls can nest when one handler triggers another, so the outer sender is put back
        // afterwards.
        const int outer = s ? s->currentSender() : 0;
        if (s) s->setCurrentSender(sender);
        world().guarded(c, "remote call " + method, [&] { fits = info->invoke(c, args); });
        if (s) s->setCurrentSender(outer);
        // One component accepting the call is enough; the others that list it still get it.
        ran = ran || fits;
    }
    return ran;
}

}  // namespace net
