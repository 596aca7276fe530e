#pragma once
// The game's handle on the room service: the world's room client, a connection made from the game's
// settings (a room server when one is configured, else the service inside the game), the shared
// scene synchronisation, and the room notifications fanned out to every screen and match object that
// listens. The room client itself has one slot per notification; everything in the game goes through
// here instead, so the lobby, the waiting room, the loading scene and the match can all listen at once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/client/RoomClient.h"

namespace engine {
class World;
}

namespace zefCommon {

class NetLink;

/// Implement the notifications of interest; listen in awake, stop in onDestroy.
class RoomListener {
public:
    virtual ~RoomListener();
    virtual void OnConnectedToMaster() {}
    virtual void OnConnectionFail(const std::string& cause) { (void)cause; }
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnReceivedRoomListUpdate() {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(const std::string& cause) { (void)cause; }
    virtual void OnCreateRoomFailed(const std::string& cause) { (void)cause; }
    virtual void OnPlayerEnteredRoom(const net::Player& player) { (void)player; }
    /// `nickname` is the leaver's, as this device knew it.
    virtual void OnPlayerLeftRoom(int actor, const std::string& nickname) {
        (void)actor;
        (void)nickname;
    }
    virtual void OnMasterClientSwitched(int newMaster) { (void)newMaster; }
    virtual void OnRoomPropertiesUpdate(const net::NetValue::Map& changes) { (void)changes; }
    virtual void OnPlayerPropertiesUpdate(int actor, const net::NetValue::Map& changes) {
        (void)actor;
        (void)changes;
    }
    virtual void OnEvent(int code, const net::NetValue& content, int sender) {
        (void)code;
        (void)content;
        (void)sender;
    }
    /// This device left its room: by request, by disconnection or because the service dropped it.
    virtual void OnLeftRoom() {}
    virtual void OnDisconnected(const std::string& cause) { (void)cause; }

    /// Starts and stops hearing the world's room notifications (nothing when it has no room link).
    void listen(engine::World& world);
    void stopListening();

private:
    friend class NetLink;
    NetLink* mLink = nullptr;
};

/// One a world: a world service, made by install.
class NetLink {
public:
    using TransportMaker = std::function<std::unique_ptr<net::ClientTransport>()>;

    NetLink(engine::World& world, net::RoomClient& client, TransportMaker maker);
    ~NetLink();
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    /// Hooks the room client's notifications to this world's listeners; the game calls it once.
    static NetLink& install(engine::World& world, net::RoomClient& client, TransportMaker maker);
    static NetLink* of(engine::World& world);
    /// The world's room client, or nullptr (a world without online play).
    static net::RoomClient* client(engine::World& world);

    net::RoomClient& client() { return mClient; }
    /// Connects with the game's settings and `version`; false when no way to connect is set.
    bool ConnectUsingSettings(const std::string& version);
    /// Makes every device of the room load a scene that the master loads (only the two loading scenes
    /// are obeyed from peers).
    bool automaticallySyncScene = false;
    /// The master loads `scene` here and, through the service, on every device of the room.
    void LoadLevel(const std::string& scene);
    /// Scenes that a peer's level load may start.
    static bool isSyncableScene(const std::string& scene);

    void addListener(RoomListener* listener);
    void removeListener(RoomListener* listener);

    /// A player's nickname, also for one that has just left.
    std::string nicknameOf(int actor) const;

private:
    template <class F>
    void each(F&& f);

    engine::World& mWorld;
    net::RoomClient& mClient;
    TransportMaker mMaker;
    std::vector<RoomListener*> mListeners;
    std::map<int, std::string> mNicknames;
    bool mOwnLoad = false;
};

/// The master's level load through the world's room link, or a plain scene load without one.
void loadLevelFor(engine::World& world, const std::string& scene);

}  // namespace zefCommon
