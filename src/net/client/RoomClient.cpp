/*
 * Keeps a local picture of the connection, lobby, room, players and properties, and exchanges
 * messages with the room server. Requests go out through send, which drops them unless the client
 * is online and connected; after connect, update has to be called repeatedly to poll the
 * transport, pass packets to handle and run the callbacks. Property changes show locally at once,
 * whereas joining or leaving an online room waits for the server's answer. In offline mode the
 * same calls are answered on the spot, with the one player as actor 1 and master.
 */
#include "net/client/RoomClient.h"

#include "engine/base/Log.h"

namespace net {
namespace {

// Handed to decode for each packet received; update drops a packet that fails to decode.
const DecodeLimits kServerLimits{256 * 1024, 4096, 16 * 1024, 12};

// The index of the owner lets one reader serve two layouts. An Instantiated message has its
// operation first, so the owner is at 1 and the view id at 2; the list built in enterRoom starts
// with the owner at 0.
ViewCreation creationOf(const NetValue& v, int ownerIndex) {
    // [owner, viewId, prefab, position, angle, data, roomObject, (stream)]
    ViewCreation c;
    c.owner = static_cast<int>(v.at(ownerIndex).asInt());
    c.viewId = v.at(ownerIndex + 1).asInt();
    c.prefab = v.at(ownerIndex + 2).asText();
    c.x = static_cast<float>(v.at(ownerIndex + 3).at(0).asFloat());
    c.y = static_cast<float>(v.at(ownerIndex + 3).at(1).asFloat());
    c.z = static_cast<float>(v.at(ownerIndex + 3).at(2).asFloat());
    c.angle = static_cast<float>(v.at(ownerIndex + 4).asFloat());
    c.data = v.at(ownerIndex + 5).asList();
    c.roomObject = v.at(ownerIndex + 6).asBool();
    c.lastStream = v.at(ownerIndex + 7).asList();
    return c;
}

}  // namespace

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() {
    // Closes the connection without running any callback.
    if (mTransport) mTransport->close();
}

// Callers need no connection test of their own, since a message that cannot go out is dropped
// silently. The greeting in update has to bypass this, because the state is not yet Connected
// then.
void RoomClient::send(const NetValue& message, bool reliable) {
    if (mOffline || !mTransport || mState != State::Connected) return;
    mTransport->send(encode(message), reliable);
}

// Takes over the transport and closes an earlier one without a callback. The result comes later,
// from update: onConnected or onConnectFailed.
void RoomClient::connect(std::unique_ptr<ClientTransport> transport, std::string version,
                         double timeoutSeconds) {
    mOffline = false;
    if (mTransport) mTransport->close();
    mTransport = std::move(transport);
    mVersion = std::move(version);
    mState = State::Connecting;
    mConnectTimeout = timeoutSeconds;
    // No clock is at hand here, so the next update sets the deadline: a timeout of 10 first seen
    // at time 50 ends at 60.
    mDeadlinePending = true;
    mTransport->connect();
}

void RoomClient::disconnect() {
    if (mOffline) {
        // Read before clearRoom, which resets the flag that decides whether onLeftRoom runs.
        const bool wasInRoom = mInRoom;
        clearRoom();
        mState = State::Disconnected;
        mOffline = false;
        if (wasInRoom && onLeftRoom) onLeftRoom();
        if (onDisconnected) onDisconnected("disconnected");
        return;
    }
    if (!mTransport) return;
    mTransport->close();
    mTransport.reset();
    const bool wasInRoom = mInRoom;
    clearRoom();
    mInLobby = false;
    // After a refused Welcome the transport still exists but the state is already Disconnected.
    // That failure has been reported, so onDisconnected is not run for it.
    const bool wasConnected = mState != State::Disconnected;
    mState = State::Disconnected;
    // Callbacks come last, when the state is settled, so a handler may start a new connection from
    // here.
    if (wasInRoom && onLeftRoom) onLeftRoom();
    if (wasConnected && onDisconnected) onDisconnected("disconnected");
}

// Setting the current mode again does nothing. Going offline drops a live connection without
// onLeftRoom or onDisconnected and then reports onConnected; going back online only resets the
// state, and connect is needed next.
void RoomClient::setOfflineMode(bool offline) {
    if (offline == mOffline) return;
    if (offline) {
        if (mTransport) {
            mTransport->close();
            mTransport.reset();
        }
        clearRoom();
        // Set before onConnected, so that a handler which creates a room at once takes the offline
        // path.
        mOffline = true;
        mState = State::Connected;
        mInLobby = false;
        if (onConnected) onConnected();
    } else {
        clearRoom();
        mOffline = false;
        mState = State::Disconnected;
    }
}

void RoomClient::setNickname(std::string nickname) {
    mNickname = std::move(nickname);
    // Outside a room the actor is 0 and the player list is empty, so only the stored name changes;
    // the greeting sends it on the next connection.
    if (Player* me = findPlayer(mActor)) me->nickname = mNickname;
    send(message(ClientOp::SetNickname, {mNickname}));
}

void RoomClient::joinLobby() {
    if (mOffline) return;
    if (mInRoom) {
        // The lobby cannot be joined from inside a room, so the wish is kept until LeftRoom
        // arrives.
        mLobbyQueued = true;
        return;
    }
    send(message(ClientOp::JoinLobby));
}

void RoomClient::leaveLobby() {
    mInLobby = false;
    send(message(ClientOp::LeaveLobby));
}

// Offline, onRoomJoined runs before this returns. Online, the answer comes later as RoomJoined or
// CreateFailed.
void RoomClient::createRoom(const std::string& name, const RoomOptions& options) {
    if (mOffline) return enterOfflineRoom(name, options);
    NetValue::List lobbyProps(options.lobbyProps.begin(), options.lobbyProps.end());
    send(message(ClientOp::CreateRoom, {name, options.maxPlayers, options.visible, options.open,
                                        options.props, std::move(lobbyProps)}));
}

void RoomClient::joinRoom(const std::string& name) {
    if (mOffline) return enterOfflineRoom(name, RoomOptions{});
    send(message(ClientOp::JoinRoom, {name}));
}

// Actor and master are both 1, which makes the lone player the master. The room is complete before
// onRoomJoined runs, so the handler can read it.
void RoomClient::enterOfflineRoom(const std::string& name, const RoomOptions& options) {
    clearRoom();
    mInRoom = true;
    mRoomName = name;
    mActor = mMaster = 1;
    mMaxPlayers = options.maxPlayers;
    mRoomProps = options.props;
    mPlayers = {Player{1, mNickname, {}}};
    if (onRoomJoined) onRoomJoined();
}

// Online, the room stays in place until the server answers with LeftRoom, so mInRoom is still true
// after this call.
void RoomClient::leaveRoom() {
    if (!mInRoom) return;
    if (mOffline) {
        clearRoom();
        if (onLeftRoom) onLeftRoom();
        return;
    }
    send(message(ClientOp::LeaveRoom));
}

// Runs on both entering and leaving. View numbering restarts with each room, and mLobbyQueued is
// left alone because the LeftRoom case reads it after this.
void RoomClient::clearRoom() {
    mInRoom = false;
    mRoomName.clear();
    mActor = mMaster = 0;
    mPlayers.clear();
    mRoomProps.clear();
    mNextView = 1;
}

// A nil value deletes its key: {a: 1, b: 2} with the changes {b: nil, c: 3} becomes {a: 1, c: 3}.
void RoomClient::merge(NetValue::Map& into, const NetValue::Map& changes) {
    for (const auto& [k, v] : changes) {
        if (v.isNil())
            into.erase(k);
        else
            into[k] = v;
    }
}

// The pointer leads into the player vector, so it must not be kept across a join, a leave or
// clearRoom.
Player* RoomClient::findPlayer(int actor) {
    for (auto& p : mPlayers)
        if (p.actor == actor) return &p;
    return nullptr;
}

const Player* RoomClient::player(int actor) const {
    for (const auto& p : mPlayers)
        if (p.actor == actor) return &p;
    return nullptr;
}

// Merging first lets the caller read the new values at once. onRoomProps is not run from here,
// only when the server sends a RoomProps message.
void RoomClient::setRoomProps(const NetValue::Map& changes) {
    if (!mInRoom) return;
    merge(mRoomProps, changes);
    send(message(ClientOp::SetRoomProps, {changes}));
}

void RoomClient::setPlayerProps(int actor, const NetValue::Map& changes) {
    if (!mInRoom) return;
    // An actor not in the list has nothing to merge locally, but the request is still sent.
    if (Player* p = findPlayer(actor)) merge(p->props, changes);
    send(message(ClientOp::SetPlayerProps, {actor, changes}));
}

void RoomClient::setRoomState(bool open, bool visible) {
    send(message(ClientOp::SetRoomState, {open, visible}));
}

void RoomClient::raiseEvent(int code, const NetValue& data, Target target) {
    if (!mInRoom) return;
    send(message(ClientOp::RaiseEvent, {code, data, static_cast<int>(target)}));
    // A target that includes this client is served here directly, and offline this is the only
    // delivery. Other targets are only sent.
    const bool runHere = target == Target::All || (target == Target::MasterClient && isMaster());
    if (runHere && onEvent) onEvent(mActor, code, data);
}

void RoomClient::rpc(std::int64_t viewId, const std::string& method, Target target,
                     const NetValue::List& args) {
    if (!mInRoom) return;
    // Queue it first: a handler that runs here may send more, and those must follow this one.
    send(message(ClientOp::Rpc, {viewId, method, static_cast<int>(target), args}));
    // A buffered call to all runs here just like a plain one; the server gets the target and so
    // can tell them apart.
    const bool runHere = target == Target::All || target == Target::AllBuffered ||
                         (target == Target::MasterClient && isMaster());
    if (runHere && onRpc) onRpc(mActor, viewId, method, args);
}

// Each actor has its own block of ids, so clients can number views without asking the server. If
// the block were 1000 wide, actor 2 would get 2001 to 2999 and then start again at 2001; offset 0
// is not handed out.
std::int64_t RoomClient::allocateViewId() {
    const std::int64_t base = static_cast<std::int64_t>(mActor) * kViewsPerActor;
    if (mNextView >= kViewsPerActor) mNextView = 1;
    return base + mNextView++;
}

// Only announces the view and runs no onInstantiated here. The owner and the last stream in the
// creation are not sent.
void RoomClient::instantiate(const ViewCreation& c) {
    if (!mInRoom) return;
    send(message(ClientOp::Instantiate,
                 {c.viewId, c.prefab, NetValue::List{c.x, c.y, c.z}, c.angle, c.data, c.roomObject}));
}

void RoomClient::destroyView(std::int64_t viewId) { send(message(ClientOp::Destroy, {viewId})); }

void RoomClient::stream(std::int64_t viewId, const NetValue::List& data) {
    // The one message sent unreliably: stream states follow one another, so a lost one is made up
    // for by a later one.
    send(message(ClientOp::Stream, {viewId, data}), false);
}

void RoomClient::loadLevel(const std::string& scene) {
    if (!mInRoom) return;
    send(message(ClientOp::LoadLevel, {scene}));
    // The caller's own device loads the level at once, which also makes this work offline.
    if (onLoadLevel) onLoadLevel(scene);
}

// The time must be in seconds on a clock that does not jump, since the connect deadline is
// compared with it. Events are handled before the timeout, so a Welcome that arrives in the same
// call still counts.
void RoomClient::update(double now) {
    if (mDeadlinePending) {
        mConnectDeadline = now + mConnectTimeout;
        mDeadlinePending = false;
    }
    if (!mTransport) return;
    for (TransportEvent& e : mTransport->poll()) {
        switch (e.kind) {
            case TransportEvent::Kind::Connected:
                // The state stays Connecting until Welcome arrives, so the timeout covers this
                // wait as well as the transport's own connection.
                mTransport->send(encode(message(ClientOp::Hello, {mVersion, mNickname})), true);
                break;
            case TransportEvent::Kind::Failed:
            case TransportEvent::Kind::Disconnected: {
                // Both flags are taken before the reset below erases them. An attempt that never
                // got through reports onConnectFailed; a lost connection reports onLeftRoom if a
                // room was open, then onDisconnected.
                const bool wasConnecting = mState == State::Connecting;
                const bool wasInRoom = mInRoom;
                mTransport.reset();
                mState = State::Disconnected;
                mInLobby = false;
                clearRoom();
                if (wasConnecting) {
                    if (onConnectFailed) onConnectFailed("cannot reach the server");
                } else {
                    if (wasInRoom && onLeftRoom) onLeftRoom();
                    if (onDisconnected) onDisconnected("connection lost");
                }
                return;
            }
            case TransportEvent::Kind::Received: {
                bool ok = false;
                NetValue m = decode(e.bytes, kServerLimits, ok);
                if (!ok || !operationOf(m)) {
                    engine::log::warn("dropped a malformed packet from the room server");
                    // Skips to the next event, so one bad packet does not end the connection.
                    continue;
                }
                handle(m);
                // The transport is gone by now if the handler called disconnect, and the remaining
                // events belong to that ended connection.
                if (!mTransport) return;  // a handler disconnected
                break;
            }
        }
    }
    if (mState == State::Connecting && now > mConnectDeadline) {
        if (mTransport) mTransport->close();
        mTransport.reset();
        mState = State::Disconnected;
        if (onConnectFailed) onConnectFailed("timed out");
    }
}

// The order matters: room data is filled in before onRoomJoined, existing views are created before
// the stored calls that address them, and the level comes last. A handler may leave the room at
// any step, so mInRoom is tested again before each callback that follows.
void RoomClient::enterRoom(const NetValue& m) {
    clearRoom();
    mInRoom = true;
    mInLobby = false;
    mRoomName = m.at(1).asText();
    mActor = static_cast<int>(m.at(2).asInt());
    mMaster = static_cast<int>(m.at(3).asInt());
    mMaxPlayers = static_cast<int>(m.at(4).asInt());
    for (const auto& p : m.at(5).asList())
        mPlayers.push_back(Player{static_cast<int>(p.at(0).asInt()), p.at(1).asText(), p.at(2).asMap()});
    mRoomProps = m.at(6).asMap();
    if (onRoomJoined) onRoomJoined();
    for (const auto& v : m.at(7).asList())
        if (mInRoom && onInstantiated) {
            // The room snapshot lists the view id before the owner, so the first two fields are
            // swapped to fit creationOf.
            ViewCreation c = creationOf(NetValue(NetValue::List{v.at(1), v.at(0), v.at(2), v.at(3), v.at(4),
                                                                v.at(5), v.at(6), v.at(7)}),
                                        0);
            onInstantiated(c);
        }
    // Each stored call is replayed with its first field, the sender, in place of this client's own
    // actor number.
    for (const auto& b : m.at(8).asList())
        if (mInRoom && onRpc)
            onRpc(static_cast<int>(b.at(0).asInt()), b.at(1).asInt(), b.at(2).asText(), b.at(3).asList());
    if (mInRoom && !m.at(9).asText().empty() && onLoadLevel) onLoadLevel(m.at(9).asText());
}

// The caller has already checked that the operation exists, so it is read without a test. It sits
// at index 0 and the fields start at 1. Local state is updated before the matching callback, so
// handlers see the new values.
void RoomClient::handle(const NetValue& m) {
    switch (static_cast<ServerOp>(*operationOf(m))) {
        case ServerOp::Welcome:
            if (!m.at(1).asBool()) {
                // The transport is kept on a refusal, but send stays blocked because the state is
                // not Connected.
                mState = State::Disconnected;
                if (onConnectFailed) onConnectFailed(m.at(2).asText());
                return;
            }
            mState = State::Connected;
            if (onConnected) onConnected();
            break;
        case ServerOp::LobbyJoined:
            mInLobby = true;
            if (onLobbyJoined) onLobbyJoined();
            break;
        case ServerOp::RoomList:
            // Each list replaces the former one completely.
            mRoomList.clear();
            for (const auto& r : m.at(1).asList())
                mRoomList.push_back(RoomInfo{r.at(0).asText(), static_cast<int>(r.at(1).asInt()),
                                             static_cast<int>(r.at(2).asInt()), r.at(3).asBool(),
                                             r.at(4).asMap()});
            if (onRoomListUpdated) onRoomListUpdated();
            break;
        case ServerOp::RoomJoined:
            enterRoom(m);
            break;
        case ServerOp::JoinFailed:
            if (onJoinFailed) onJoinFailed(m.at(1).asText());
            break;
        case ServerOp::CreateFailed:
            if (onCreateFailed) onCreateFailed(m.at(1).asText());
            break;
        case ServerOp::PlayerJoined: {
            // The callback gets this local copy, which stays valid even if the handler causes the
            // player list to change.
            Player p{static_cast<int>(m.at(1).asInt()), m.at(2).asText(), m.at(3).asMap()};
            mPlayers.push_back(p);
            if (onPlayerJoined) onPlayerJoined(p);
            break;
        }
        case ServerOp::PlayerLeft: {
            const int actor = static_cast<int>(m.at(1).asInt());
            // The player is removed before onPlayerLeft, so the handler has the actor number but
            // can no longer look the player up.
            std::erase_if(mPlayers, [actor](const Player& p) { return p.actor == actor; });
            if (onPlayerLeft) onPlayerLeft(actor);
            break;
        }
        case ServerOp::MasterChanged:
            mMaster = static_cast<int>(m.at(1).asInt());
            if (onMasterChanged) onMasterChanged(mMaster);
            break;
        case ServerOp::RoomProps:
            merge(mRoomProps, m.at(2).asMap());
            // Handlers get only the changes, in which nil marks a removed key; the merged result
            // is in mRoomProps.
            if (onRoomProps) onRoomProps(static_cast<int>(m.at(1).asInt()), m.at(2).asMap());
            break;
        case ServerOp::PlayerProps: {
            const int actor = static_cast<int>(m.at(2).asInt());
            // An unknown actor is skipped in the merge, yet the callback still runs.
            if (Player* p = findPlayer(actor)) merge(p->props, m.at(3).asMap());
            if (onPlayerProps) onPlayerProps(static_cast<int>(m.at(1).asInt()), actor, m.at(3).asMap());
            break;
        }
        case ServerOp::Event:
            if (onEvent)
                onEvent(static_cast<int>(m.at(1).asInt()), static_cast<int>(m.at(2).asInt()), m.at(3));
            break;
        case ServerOp::Rpc:
            if (onRpc)
                onRpc(static_cast<int>(m.at(1).asInt()), m.at(2).asInt(), m.at(3).asText(), m.at(4).asList());
            break;
        case ServerOp::Instantiated:
            if (onInstantiated) onInstantiated(creationOf(m, 1));
            break;
        case ServerOp::Destroyed:
            if (onDestroyed) onDestroyed(m.at(1).asInt());
            break;
        case ServerOp::Stream:
            if (onStream) onStream(static_cast<int>(m.at(1).asInt()), m.at(2).asInt(), m.at(3).asList());
            break;
        case ServerOp::OwnerChanged:
            if (onOwnerChanged) onOwnerChanged(m.at(1).asInt(), static_cast<int>(m.at(2).asInt()));
            break;
        case ServerOp::LoadLevel:
            if (onLoadLevel) onLoadLevel(m.at(1).asText());
            break;
        case ServerOp::LeftRoom:
            // Clearing first lets a handler of onLeftRoom join or create another room straight
            // away.
            clearRoom();
            if (onLeftRoom) onLeftRoom();
            // Carries out a joinLobby call made while still in the room. The flag is reset so that
            // the next departure does not repeat it.
            if (mLobbyQueued) {
                mLobbyQueued = false;
                send(message(ClientOp::JoinLobby));
            }
            break;
        case ServerOp::Refused:
            // A refusal is only logged: no callback runs and no local state changes.
            engine::log::debug("room server refused: {}", m.at(1).asText());
            break;
    }
}

}  // namespace net
