/*
 * Ties the networked objects of a World to a RoomClient. Local creations, calls and streams go out
 * through the client; remote ones come in through callbacks set in the constructor and find their
 * NetView by id in mViews. Each frame update() drives the client in the input phase and streams()
 * sends state at the end. Ids of destroyed views are remembered so that a late creation does not
 * bring them back, and calls for scene views not yet registered are held until they are.
 */
#include "net/views/NetSession.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace net {
namespace {
// Bounds on the held calls and the remembered ids, so neither grows without end in a long session.
constexpr size_t kMaxHeld = 256;
constexpr size_t kMaxGone = 8192;
}  // namespace

NetSession& NetSession::install(engine::World& world, RoomClient& client) {
    // A second call returns the first session and ignores its client argument; the systems are not
    // added twice.
    if (NetSession* s = world.service<NetSession>()) return *s;
    NetSession& s = world.provide(std::make_unique<NetSession>(world, client));
    world.addSystem(engine::Phase::Input, "net", [](engine::World& w) { w.service<NetSession>()->update(); });
    world.addSystem(engine::Phase::EndOfFrame, "net streams",
                    [](engine::World& w) { w.service<NetSession>()->streams(); });
    return s;
}

NetSession* NetSession::of(engine::World& world) { return world.service<NetSession>(); }

NetSession::NetSession(engine::World& world, RoomClient& client) : mWorld(world), mClient(client) {
    // The callbacks capture this session, so the client must not call them after it is gone.
    mClient.onRpc = [this](int s, std::int64_t v, const std::string& m, const NetValue::List& a) {
        onRpc(s, v, m, a);
    };
    mClient.onInstantiated = [this](const ViewCreation& c) { onInstantiated(c); };
    mClient.onDestroyed = [this](std::int64_t id) {
        if (NetView* v = view(id)) mWorld.destroy(&v->object());
        // Remembered even when no such view is here, so a creation that arrives after its own
        // destruction is ignored.
        mGone.insert(id);
        if (mGone.size() > kMaxGone) mGone.erase(mGone.begin());
    };
    mClient.onStream = [this](int sender, std::int64_t id, const NetValue::List& data) {
        NetView* v = view(id);
        if (!v) return;  // streams may skip; one for a view not here is simply dropped
        // A scene view follows whoever is master now; other views follow their owner. A stream
        // from anyone else is counted and dropped.
        const int owner = v->isSceneView() ? masterActor() : v->owner();
        if (sender != owner) {
            ++mDropped;
            return;
        }
        v->readStream(data);
    };
    mClient.onOwnerChanged = [this](std::int64_t id, int owner) {
        if (NetView* v = view(id)) v->setOwner(owner);
    };
}

engine::Object* NetSession::make(const std::string& prefab, engine::Vec3 position, float angle) {
    if (!mFactory) {
        engine::log::error("no factory for networked objects");
        return nullptr;
    }
    engine::Object* o = mFactory(mWorld, prefab);
    if (!o) return nullptr;
    o->transform().setPosition(position);
    o->transform().setAngle(angle);
    // Without a NetView the object could not be reached by id, so it is destroyed again instead of
    // staying as a purely local copy.
    if (!o->getComponent<NetView>()) {
        engine::log::error("networked template {} has no NetView", prefab);
        mWorld.destroy(o);
        return nullptr;
    }
    return o;
}

// The local copy is made at once, without waiting for the server; the creation sent afterwards
// carries the same id, place and data. Returns null, with nothing sent, when the object cannot be
// made.
engine::Object* NetSession::instantiate(const std::string& prefab, engine::Vec3 position, float angle,
                                        const NetValue::List& data, bool roomObject) {
    engine::Object* o = make(prefab, position, angle);
    if (!o) return nullptr;
    const std::int64_t id = mClient.allocateViewId();
    o->getComponent<NetView>()->assign(id, localActor(), data);
    ViewCreation c;
    c.owner = localActor();
    c.viewId = id;
    c.prefab = prefab;
    c.x = position.x;
    c.y = position.y;
    c.z = position.z;
    c.angle = angle;
    c.data = data;
    c.roomObject = roomObject;
    mClient.instantiate(c);
    return o;
}

void NetSession::destroy(engine::Object* object) {
    if (!object) return;
    // Ids below kViewsPerActor belong to scene views. Those are destroyed here only; the others
    // are announced to the room as well.
    if (NetView* v = object->getComponent<NetView>(); v && v->viewId() >= kViewsPerActor) {
        mClient.destroyView(v->viewId());
        mGone.insert(v->viewId());
    }
    mWorld.destroy(object);
}

void NetSession::onInstantiated(const ViewCreation& c) {
    // A repeated creation, or one for a view already destroyed, makes no second object.
    if (view(c.viewId) || mGone.count(c.viewId)) return;
    // Asked before anything is built, so a refused creation leaves no object behind. With no check
    // set, every creation passes.
    if (mAdmission && !mAdmission(c, masterActor())) {
        ++mDropped;
        engine::log::warn("dropped a creation of {} by player {}", c.prefab, c.owner);
        return;
    }
    engine::Object* o = make(c.prefab, {c.x, c.y, c.z}, c.angle);
    if (!o) return;
    NetView* v = o->getComponent<NetView>();
    // The view gets its id, owner and data before it reads any state.
    v->assign(c.viewId, c.owner, c.data);
    if (!c.lastStream.empty()) v->readStream(c.lastStream);  // a joiner's copy starts from the last state
}

// A view registered under an id already in use replaces the earlier one.
void NetSession::registerView(NetView& v) {
    mViews[v.viewId()] = engine::Ref<NetView>(&v);
    if (!v.isSceneView()) return;
    // Calls that came before this scene loaded run now, in the order they came.
    std::deque<Held> keep;
    std::vector<Held> ready;
    for (auto& h : mHeld)
        (h.viewId == v.viewId() ? ready.emplace_back(std::move(h)) : keep.emplace_back(std::move(h)));
    // The held list is settled before any call runs, because a call may hold more calls or remove
    // the view. For the same reason each delivery looks the view up again.
    mHeld.swap(keep);
    for (auto& h : ready)
        if (NetView* target = view(h.viewId)) target->deliver(h.sender, h.method, h.args);
}

void NetSession::unregisterView(NetView& v) {
    auto it = mViews.find(v.viewId());
    // Erased only while the entry still points to this view; one that has since taken the id keeps
    // its place.
    if (it != mViews.end() && it->second.tryGet() == &v) mViews.erase(it);
}

// Null for an unknown id and also when the object behind the reference is gone.
NetView* NetSession::view(std::int64_t id) const {
    auto it = mViews.find(id);
    return it == mViews.end() ? nullptr : it->second.tryGet();
}

void NetSession::sendRpc(NetView& v, const std::string& method, Target target, const NetValue::List& args) {
    if (!mClient.inRoom()) {
        // Not in a room: only what would run here runs.
        if (target != Target::Others) v.deliver(localActor(), method, args);
        return;
    }
    mClient.rpc(v.viewId(), method, target, args);
}

void NetSession::onRpc(int sender, std::int64_t viewId, const std::string& method,
                       const NetValue::List& args) {
    if (NetView* v = view(viewId)) {
        if (!v->deliver(sender, method, args)) ++mDropped;
        return;
    }
    // Only scene ids wait, since their view may still appear when the scene loads. When the list
    // is full the oldest call makes room: the 257th pushes out the first.
    if (viewId > 0 && viewId < kViewsPerActor) {
        if (mHeld.size() >= kMaxHeld) mHeld.pop_front();
        mHeld.push_back({sender, viewId, method, args});
    }
    // A call for a creation that is gone is dropped silently.
}

void NetSession::update() { mClient.update(mWorld.clock().unscaledTime); }

void NetSession::streams() {
    if (!mClient.inRoom() || mClient.offlineMode()) return;
    const double now = mWorld.clock().unscaledTime;
    if (now < mNextStream) return;
    // Counted from now, not from the missed time, so a slow frame causes no burst. Due at 1.0 but
    // run at 1.3 with an interval of 0.1, the next round is at 1.4.
    mNextStream = now + streamInterval;
    for (auto& [id, ref] : mViews) {
        NetView* v = ref.tryGet();
        // Views of other players are skipped, as receivers drop a stream that does not come from
        // the owner. Inactive objects send nothing.
        if (!v || !v->isMine() || !v->object().activeInHierarchy()) continue;
        NetValue::List data;
        v->writeStream(data);
        // A view that writes nothing costs no packet.
        if (!data.empty()) mClient.stream(id, data);  // sent even when unchanged
    }
}

}  // namespace net
