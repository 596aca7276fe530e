#pragma once
// The world's link to the room service: it routes remote calls to the views they name, creates and
// destroys networked objects, streams the owned views' state about ten times a second, and holds calls
// for scene views whose scene has not loaded yet.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "net/client/RoomClient.h"
#include "net/views/NetView.h"

namespace engine {
class World;
}

namespace net {

class NetSession {
public:
    /// Makes the world's session over `client` (which it does not own) and hooks it into the frame.
    static NetSession& install(engine::World& world, RoomClient& client);
    static NetSession* of(engine::World& world);

    NetSession(engine::World& world, RoomClient& client);

    RoomClient& client() { return mClient; }
    /// How networked objects are made from their template names (the game loads its prefabs).
    using Factory = std::function<engine::Object*(engine::World&, const std::string& prefab)>;
    void setFactory(Factory factory) { mFactory = std::move(factory); }

    /// Creates a networked object here and on every device; woken, not yet started, so the creator can
    /// still set its fields.
    engine::Object* instantiate(const std::string& prefab, engine::Vec3 position, float angle,
                                const NetValue::List& data = {}, bool roomObject = false);
    void destroy(engine::Object* object);

    float streamInterval = 0.1f;  // seconds between state streams

    // For views.
    void registerView(NetView& view);
    void unregisterView(NetView& view);
    NetView* view(std::int64_t id) const;
    void sendRpc(NetView& view, const std::string& method, Target target, const NetValue::List& args);
    int localActor() const { return mClient.localActor(); }
    int masterActor() const { return mClient.masterActor(); }
    /// Calls dropped because of their sender, name or arguments (for tests and logs).
    int droppedCalls() const { return mDropped; }
    /// While a remote call runs: the actor that sent it (this device's own for its own calls).
    int currentSender() const { return mCurrentSender; }
    void setCurrentSender(int actor) { mCurrentSender = actor; }
    /// Which peers' creations are made here (by creator and template); all when none is set.
    using Admission = std::function<bool(const ViewCreation&, int master)>;
    void setAdmission(Admission admission) { mAdmission = std::move(admission); }

    void update();   // the frame's input phase
    void streams();  // after the frame's logic

private:
    struct Held {
        int sender;
        std::int64_t viewId;
        std::string method;
        NetValue::List args;
    };
    void onRpc(int sender, std::int64_t viewId, const std::string& method, const NetValue::List& args);
    void onInstantiated(const ViewCreation& c);
    engine::Object* make(const std::string& prefab, engine::Vec3 position, float angle);

    engine::World& mWorld;
    RoomClient& mClient;
    Factory mFactory;
    std::map<std::int64_t, engine::Ref<NetView>> mViews;
    std::deque<Held> mHeld;
    std::set<std::int64_t> mGone;
    double mNextStream = 0;
    int mDropped = 0;
    int mCurrentSender = 0;
    Admission mAdmission;
};

}  // namespace net
