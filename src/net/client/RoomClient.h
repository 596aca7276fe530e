#pragma once
// The game's side of the room service: connect with a game version, the lobby and its room list,
// joining or creating rooms, room and player properties, events, remote calls by view, creations,
// state streams, the master client and level loads. Offline, the same calls play a local room at once.
//
// Everything arrives on the caller's thread inside update(); the game calls it once a frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/NetValue.h"
#include "net/protocol/Protocol.h"
#include "net/transport/Transport.h"

namespace net {

struct RoomInfo {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool open = true;
    NetValue::Map props;
};

struct Player {
    int actor = 0;
    std::string nickname;
    NetValue::Map props;
};

struct RoomOptions {
    int maxPlayers = 8;
    bool visible = true;
    bool open = true;
    NetValue::Map props;
    std::vector<std::string> lobbyProps;
};

struct ViewCreation {
    int owner = 0;
    std::int64_t viewId = 0;
    std::string prefab;
    float x = 0, y = 0, z = 0, angle = 0;
    NetValue::List data;
    bool roomObject = false;
    NetValue::List lastStream;  // for joiners: the view's last state
};

class RoomClient {
public:
    enum class State { Disconnected, Connecting, Connected };

    RoomClient();
    ~RoomClient();

    /// Connects through `transport`; the result comes as onConnected or onConnectFailed.
    void connect(std::unique_ptr<ClientTransport> transport, std::string version, double timeoutSeconds = 10);
    void disconnect();
    /// Offline: connected, in a local room at once on join, master, actor 1, owner of everything.
    void setOfflineMode(bool offline);
    bool offlineMode() const { return mOffline; }

    void setNickname(std::string nickname);
    const std::string& nickname() const { return mNickname; }

    void joinLobby();
    void leaveLobby();
    void createRoom(const std::string& name, const RoomOptions& options);
    void joinRoom(const std::string& name);
    void leaveRoom();

    /// Property writes show in this client's copy at once.
    void setRoomProps(const NetValue::Map& changes);
    void setPlayerProps(int actor, const NetValue::Map& changes);
    void setRoomState(bool open, bool visible);

    /// Events never come back to their sender; with Target::All the sender handles its own at once.
    void raiseEvent(int code, const NetValue& data, Target target = Target::Others);
    /// A call to all (or to the master, on the master) runs here inside the send, after it was queued.
    void rpc(std::int64_t viewId, const std::string& method, Target target, const NetValue::List& args);
    /// A free view id of this player's range.
    std::int64_t allocateViewId();
    void instantiate(const ViewCreation& creation);
    void destroyView(std::int64_t viewId);
    void stream(std::int64_t viewId, const NetValue::List& data);
    void loadLevel(const std::string& scene);

    /// Polls the transport and raises the notifications; also times out a connection attempt.
    void update(double now);

    State state() const { return mState; }
    bool connected() const { return mState == State::Connected; }
    bool inLobby() const { return mInLobby; }
    bool inRoom() const { return mInRoom; }
    int localActor() const { return mActor; }
    int masterActor() const { return mMaster; }
    bool isMaster() const { return mInRoom && mActor == mMaster; }
    const std::string& roomName() const { return mRoomName; }
    int maxPlayers() const { return mMaxPlayers; }
    const std::vector<Player>& players() const { return mPlayers; }
    const Player* player(int actor) const;
    const NetValue::Map& roomProps() const { return mRoomProps; }
    const std::vector<RoomInfo>& roomList() const { return mRoomList; }

    // Notifications.
    std::function<void()> onConnected;
    std::function<void(const std::string&)> onConnectFailed;
    std::function<void()> onLobbyJoined;
    std::function<void()> onRoomListUpdated;
    std::function<void()> onRoomJoined;  // with the buffered calls and views delivered right after it
    std::function<void(const std::string&)> onJoinFailed;
    std::function<void(const std::string&)> onCreateFailed;
    std::function<void(const Player&)> onPlayerJoined;
    std::function<void(int actor)> onPlayerLeft;
    std::function<void(int actor)> onMasterChanged;
    std::function<void(int sender, const NetValue::Map& changes)> onRoomProps;
    std::function<void(int sender, int actor, const NetValue::Map& changes)> onPlayerProps;
    std::function<void(int sender, int code, const NetValue& data)> onEvent;
    std::function<void(int sender, std::int64_t viewId, const std::string& method,
                       const NetValue::List& args)>
        onRpc;
    std::function<void(const ViewCreation&)> onInstantiated;
    std::function<void(std::int64_t viewId)> onDestroyed;
    std::function<void(int sender, std::int64_t viewId, const NetValue::List& data)> onStream;
    std::function<void(std::int64_t viewId, int owner)> onOwnerChanged;
    std::function<void(const std::string& scene)> onLoadLevel;
    std::function<void()> onLeftRoom;
    std::function<void(const std::string& reason)> onDisconnected;

private:
    void send(const NetValue& message, bool reliable = true);
    void handle(const NetValue& m);
    void enterRoom(const NetValue& m);
    void enterOfflineRoom(const std::string& name, const RoomOptions& options);
    void clearRoom();
    void merge(NetValue::Map& into, const NetValue::Map& changes);
    Player* findPlayer(int actor);

    std::unique_ptr<ClientTransport> mTransport;
    State mState = State::Disconnected;
    bool mOffline = false;
    std::string mVersion;
    std::string mNickname;
    double mConnectDeadline = 0;
    double mConnectTimeout = 10;
    bool mDeadlinePending = false;
    bool mInLobby = false;
    bool mLobbyQueued = false;
    bool mInRoom = false;
    std::string mRoomName;
    int mActor = 0;
    int mMaster = 0;
    int mMaxPlayers = 0;
    std::vector<Player> mPlayers;
    NetValue::Map mRoomProps;
    std::vector<RoomInfo> mRoomList;
    std::int64_t mNextView = 1;
};

}  // namespace net
