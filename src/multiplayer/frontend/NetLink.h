#pragma once
// The game's handle on the room service: the world's room client, a connection made from the game's
// settings (a room server when one is configured, else the service inside the game), the shared
// scene synchronisation, and the room notifications fanned out to every screen and match object that
// listens. The room client itself has one slot per notification; everything in the game goes through
// here instead, so the lobby, the waiting room, the loading scene and the match can all listen at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/client/RoomClient.h"

namespace engine {
class World;
}

namespace zefCommon {

/// Implement the notifications of interest; register in awake/start, unregister in onDestroy.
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
};

class NetLink {
public:
    using TransportMaker = std::function<std::unique_ptr<net::ClientTransport>()>;

    /// Hooks the world's room client (its NetSession's) into the listeners; the game calls it once.
    static void install(engine::World& world, net::RoomClient& client, TransportMaker maker);
    static void uninstall();

    /// The installed client, or nullptr (a world without online play).
    static net::RoomClient* client();

    /// Connects with the game's settings and `version`; false when no way to connect is installed.
    static bool ConnectUsingSettings(const std::string& version);
    /// Makes every device of the room load a scene that the master loads (only the two loading scenes
    /// are obeyed from peers).
    static inline bool automaticallySyncScene = false;
    /// The master loads `scene` here and, through the service, on every device of the room.
    static void LoadLevel(const std::string& scene);
    /// Scenes that a peer's level load may start.
    static bool isSyncableScene(const std::string& scene);

    static void addListener(RoomListener* listener);
    static void removeListener(RoomListener* listener);

    /// Where a player's nickname comes from: the room's list.
    static std::string nicknameOf(int actor);

private:
    template <class F>
    static void each(F&& f);

    static inline net::RoomClient* sClient = nullptr;
    static inline engine::World* sWorld = nullptr;
    static inline TransportMaker sMaker;
    static inline std::vector<RoomListener*> sListeners;
};

}  // namespace zefCommon
