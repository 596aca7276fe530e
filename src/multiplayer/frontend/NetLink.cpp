#include "multiplayer/frontend/NetLink.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
// Nicknames by actor, so that a leaver can still be named after the client dropped it from its list.
std::map<int, std::string> gNicknames;
// Set while this device's own level load runs through the client's notification.
bool gOwnLoad = false;

void rememberPlayers(const net::RoomClient& c) {
    gNicknames.clear();
    for (const net::Player& p : c.players()) gNicknames[p.actor] = p.nickname;
}
}  // namespace

RoomListener::~RoomListener() { NetLink::removeListener(this); }

template <class F>
void NetLink::each(F&& f) {
    // A listener may remove itself or others, or add new ones, from inside its notification.
    const std::vector<RoomListener*> snapshot = sListeners;
    for (RoomListener* l : snapshot)
        if (std::find(sListeners.begin(), sListeners.end(), l) != sListeners.end()) f(*l);
}

void NetLink::install(engine::World& world, net::RoomClient& c, TransportMaker maker) {
    sClient = &c;
    sWorld = &world;
    sMaker = std::move(maker);
    c.onConnected = [] { each([](RoomListener& l) { l.OnConnectedToMaster(); }); };
    c.onConnectFailed = [](const std::string& cause) {
        each([&](RoomListener& l) { l.OnConnectionFail(cause); });
    };
    c.onLobbyJoined = [] { each([](RoomListener& l) { l.OnJoinedLobby(); }); };
    c.onRoomListUpdated = [] { each([](RoomListener& l) { l.OnReceivedRoomListUpdate(); }); };
    c.onRoomJoined = [] {
        rememberPlayers(*sClient);
        each([](RoomListener& l) { l.OnJoinedRoom(); });
    };
    c.onJoinFailed = [](const std::string& cause) {
        each([&](RoomListener& l) { l.OnJoinRoomFailed(cause); });
    };
    c.onCreateFailed = [](const std::string& cause) {
        each([&](RoomListener& l) { l.OnCreateRoomFailed(cause); });
    };
    c.onPlayerJoined = [](const net::Player& p) {
        gNicknames[p.actor] = p.nickname;
        each([&](RoomListener& l) { l.OnPlayerEnteredRoom(p); });
    };
    c.onPlayerLeft = [](int actor) {
        const std::string name = gNicknames.count(actor) ? gNicknames[actor] : std::string();
        gNicknames.erase(actor);
        each([&](RoomListener& l) { l.OnPlayerLeftRoom(actor, name); });
    };
    c.onMasterChanged = [](int master) { each([&](RoomListener& l) { l.OnMasterClientSwitched(master); }); };
    c.onRoomProps = [](int, const net::NetValue::Map& changes) {
        each([&](RoomListener& l) { l.OnRoomPropertiesUpdate(changes); });
    };
    c.onPlayerProps = [](int, int actor, const net::NetValue::Map& changes) {
        each([&](RoomListener& l) { l.OnPlayerPropertiesUpdate(actor, changes); });
    };
    c.onEvent = [](int sender, int code, const net::NetValue& data) {
        each([&](RoomListener& l) { l.OnEvent(code, data, sender); });
    };
    c.onLoadLevel = [](const std::string& scene) {
        if (!sWorld) return;
        if (gOwnLoad) {
            sWorld->loadScene(scene);
            return;
        }
        // A peer's level load: only while following the master, and only into a loading scene.
        if (!automaticallySyncScene || !isSyncableScene(scene)) {
            engine::log::warn("ignored a level load of \"{}\" from the room", scene);
            return;
        }
        sWorld->loadScene(scene);
    };
    c.onLeftRoom = [] {
        gNicknames.clear();
        each([](RoomListener& l) { l.OnLeftRoom(); });
    };
    c.onDisconnected = [](const std::string& cause) {
        each([&](RoomListener& l) { l.OnDisconnected(cause); });
    };
}

void NetLink::uninstall() {
    sClient = nullptr;
    sWorld = nullptr;
    sMaker = {};
    gNicknames.clear();
}

net::RoomClient* NetLink::client() { return sClient; }

bool NetLink::ConnectUsingSettings(const std::string& version) {
    if (!sClient || !sMaker) return false;
    std::unique_ptr<net::ClientTransport> transport = sMaker();
    if (!transport) return false;
    sClient->connect(std::move(transport), version);
    return true;
}

void NetLink::LoadLevel(const std::string& scene) {
    if (!sClient) return;
    if (!sClient->inRoom()) {
        if (sWorld) sWorld->loadScene(scene);
        return;
    }
    gOwnLoad = true;
    sClient->loadLevel(scene);
    gOwnLoad = false;
}

bool NetLink::isSyncableScene(const std::string& scene) {
    return scene == "MulitiGameScene" || scene == "MulitiGameScene2";
}

void NetLink::addListener(RoomListener* listener) {
    if (std::find(sListeners.begin(), sListeners.end(), listener) == sListeners.end())
        sListeners.push_back(listener);
}

void NetLink::removeListener(RoomListener* listener) { std::erase(sListeners, listener); }

std::string NetLink::nicknameOf(int actor) {
    if (sClient)
        if (const net::Player* p = sClient->player(actor)) return p->nickname;
    auto it = gNicknames.find(actor);
    return it == gNicknames.end() ? std::string() : it->second;
}

}  // namespace zefCommon
