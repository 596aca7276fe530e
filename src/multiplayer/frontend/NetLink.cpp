/*
 * Passes the room client's single-slot notifications on to any number of listeners and carries
 * level loads between the room and the world. The constructor fills the client's slots, and each
 * slot calls the matching RoomListener method through each. Listener and link point at each other,
 * so addListener, removeListener and both destructors keep the two sides in step. Nicknames are
 * remembered here so that a leaver can still be named.
 */
#include "multiplayer/frontend/NetLink.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace zefCommon {

// Leaving the list on destruction is what lets each skip a listener deleted in the middle of a
// notification.
RoomListener::~RoomListener() { stopListening(); }

void RoomListener::listen(engine::World& world) {
    if (NetLink* link = NetLink::of(world)) link->addListener(this);
}

void RoomListener::stopListening() {
    if (mLink) mLink->removeListener(this);
}

template <class F>
void NetLink::each(F&& f) {
    // A listener may stop listening, or others may start, from inside a notification.
    const std::vector<RoomListener*> snapshot = mListeners;
    // The live list is searched by address before the call, so a removed listener is never
    // dereferenced. One added meanwhile is not in the snapshot and hears the next notification
    // first.
    for (RoomListener* l : snapshot)
        if (std::find(mListeners.begin(), mListeners.end(), l) != mListeners.end()) f(*l);
}

NetLink& NetLink::install(engine::World& world, net::RoomClient& client, TransportMaker maker) {
    // A second install returns the existing link and ignores the client and maker it was given.
    if (NetLink* link = of(world)) return *link;
    return world.provide(std::make_unique<NetLink>(world, client, std::move(maker)));
}

NetLink* NetLink::of(engine::World& world) { return world.service<NetLink>(); }

net::RoomClient* NetLink::client(engine::World& world) {
    NetLink* link = of(world);
    return link ? &link->mClient : nullptr;
}

NetLink::NetLink(engine::World& world, net::RoomClient& c, TransportMaker maker)
    : mWorld(world), mClient(c), mMaker(std::move(maker)) {
    c.onConnected = [this] { each([](RoomListener& l) { l.OnConnectedToMaster(); }); };
    c.onConnectFailed = [this](const std::string& cause) {
        each([&](RoomListener& l) { l.OnConnectionFail(cause); });
    };
    c.onLobbyJoined = [this] { each([](RoomListener& l) { l.OnJoinedLobby(); }); };
    c.onRoomListUpdated = [this] { each([](RoomListener& l) { l.OnReceivedRoomListUpdate(); }); };
    c.onRoomJoined = [this] {
        // The table is rebuilt before listeners hear of the join, so no name from an earlier room
        // remains under a reused actor number.
        mNicknames.clear();
        for (const net::Player& p : mClient.players()) mNicknames[p.actor] = p.nickname;
        each([](RoomListener& l) { l.OnJoinedRoom(); });
    };
    c.onJoinFailed = [this](const std::string& cause) {
        each([&](RoomListener& l) { l.OnJoinRoomFailed(cause); });
    };
    c.onCreateFailed = [this](const std::string& cause) {
        each([&](RoomListener& l) { l.OnCreateRoomFailed(cause); });
    };
    c.onPlayerJoined = [this](const net::Player& p) {
        mNicknames[p.actor] = p.nickname;
        each([&](RoomListener& l) { l.OnPlayerEnteredRoom(p); });
    };
    c.onPlayerLeft = [this](int actor) {
        // The name has to be read before the erase, as the client may already have dropped the
        // player.
        const std::string name = nicknameOf(actor);
        mNicknames.erase(actor);
        each([&](RoomListener& l) { l.OnPlayerLeftRoom(actor, name); });
    };
    c.onMasterChanged = [this](int master) {
        each([&](RoomListener& l) { l.OnMasterClientSwitched(master); });
    };
    c.onRoomProps = [this](int, const net::NetValue::Map& changes) {
        each([&](RoomListener& l) { l.OnRoomPropertiesUpdate(changes); });
    };
    c.onPlayerProps = [this](int, int actor, const net::NetValue::Map& changes) {
        each([&](RoomListener& l) { l.OnPlayerPropertiesUpdate(actor, changes); });
    };
    c.onEvent = [this](int sender, int code, const net::NetValue& data) {
        each([&](RoomListener& l) { l.OnEvent(code, data, sender); });
    };
    c.onLoadLevel = [this](const std::string& scene) {
        // True only while LoadLevel is inside the client's loadLevel call. A load reported in that
        // time is this device's own and skips the checks below; one reported later counts as a
        // peer's.
        if (mOwnLoad) {
            mWorld.loadScene(scene);
            return;
        }
        // A peer's level load: only while following the master, and only into a loading scene.
        if (!automaticallySyncScene || !isSyncableScene(scene)) {
            engine::log::warn("ignored a level load of \"{}\" from the room", scene);
            return;
        }
        mWorld.loadScene(scene);
    };
    c.onLeftRoom = [this] {
        mNicknames.clear();
        each([](RoomListener& l) { l.OnLeftRoom(); });
    };
    c.onDisconnected = [this](const std::string& cause) {
        each([&](RoomListener& l) { l.OnDisconnected(cause); });
    };
}

// Clears the listeners' back pointers, so one that outlives the link does not call into it from
// its own destructor.
NetLink::~NetLink() {
    // The client's notification slots still name this link: a client that outlives its world must not
    // be updated again (the game drops both together).
    for (RoomListener* l : mListeners) l->mLink = nullptr;
}

void loadLevelFor(engine::World& world, const std::string& scene) {
    if (NetLink* link = NetLink::of(world))
        link->LoadLevel(scene);
    else
        world.loadScene(scene);
}

bool NetLink::ConnectUsingSettings(const std::string& version) {
    // On false the client has not been touched. True says only that connecting began; the outcome
    // arrives through OnConnectedToMaster or OnConnectionFail.
    if (!mMaker) return false;
    std::unique_ptr<net::ClientTransport> transport = mMaker();
    if (!transport) return false;
    mClient.connect(std::move(transport), version);
    return true;
}

void NetLink::LoadLevel(const std::string& scene) {
    // Outside a room there is nobody to tell, so the scene simply loads here.
    if (!mClient.inRoom()) {
        mWorld.loadScene(scene);
        return;
    }
    mOwnLoad = true;
    mClient.loadLevel(scene);
    mOwnLoad = false;
}

bool NetLink::isSyncableScene(const std::string& scene) {
    return scene == "MulitiGameScene" || scene == "MulitiGameScene2";
}

void NetLink::addListener(RoomListener* listener) {
    // A listener belongs to one link at a time: it leaves its former link first, and adding it
    // twice to the same one has no further effect.
    if (listener->mLink && listener->mLink != this) listener->mLink->removeListener(listener);
    listener->mLink = this;
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void NetLink::removeListener(RoomListener* listener) {
    std::erase(mListeners, listener);
    if (listener->mLink == this) listener->mLink = nullptr;
}

std::string NetLink::nicknameOf(int actor) const {
    // The client's current name wins; the remembered one serves when the client no longer knows
    // the actor, and an unknown actor gives an empty string.
    if (const net::Player* p = mClient.player(actor)) return p->nickname;
    auto it = mNicknames.find(actor);
    return it == mNicknames.end() ? std::string() : it->second;
}

}  // namespace zefCommon
