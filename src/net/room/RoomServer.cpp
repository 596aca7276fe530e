/*
 * Runs the rooms on the server: it takes packets from peers, checks them, changes room state and
 * passes the result to the others in the room. received() charges the rate limit, decodes and
 * hands over to handle(), which insists on a greeting first and then picks the method for the
 * operation. Those methods check arguments and rights, change the state and broadcast, as a rule
 * leaving out the sender. Peers and rooms are owned by mPeers and mRooms but point at each other
 * with raw pointers, so leaveRoom() must unlink a peer before its record is erased.
 */
#include "net/room/RoomServer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace net {

// The server's record of one connection. actor is 0 outside a room, and props belong to the
// current room: creating, joining and leaving clear them. The room pointer does not own.
struct RoomServer::Peer {
    PeerId id = 0;
    bool greeted = false;
    std::string version;
    std::string nickname;
    bool inLobby = false;
    bool lobbyAfterRoom = false;  // asked for the lobby while in a room
    Room* room = nullptr;
    int actor = 0;
    NetValue::Map props;
    double tokens = 0;
    double lastRefill = 0;
    int malformed = 0;
    bool dropped = false;
};

// One networked object made by instantiate(). The creation arguments are kept as received so that
// a joiner can be sent them unchanged; lastStream stays nil until the owner first streams. Views
// placed in the scene have no record here.
struct RoomServer::View {
    std::int64_t id = 0;
    int owner = 0;
    bool roomObject = false;
    NetValue prefab, position, angle, data;
    NetValue lastStream;
};

// The order of players decides the next master in leaveRoom(). The version is the creator's, and
// peers of another version neither see the room in their list nor get in.
struct RoomServer::Room {
    std::string name;
    std::string version;
    int maxPlayers = 8;
    bool open = true;
    bool visible = true;
    NetValue::Map props;
    std::vector<std::string> lobbyProps;
    std::vector<Peer*> players;  // in the order they joined
    int master = 0;
    // Only goes up, so a number is not reused while the room exists; joinRoom() refuses once it
    // has passed kMaxActorNumber.
    int nextActor = 1;
    std::map<std::int64_t, View> views;
    std::vector<NetValue> buffered;  // [sender, viewId, method, args]
    std::string level;
};

namespace {

// The limit counts bytes, not characters, so an accented UTF-8 letter uses up more than one.
bool isText(const NetValue& v, size_t maxLength) { return v.isText() && v.asText().size() <= maxLength; }
// Rejects NaN and infinity, which a float on the wire can carry.
bool finiteNumber(const NetValue& v) { return v.isNumber() && std::isfinite(v.asFloat()); }
bool isPosition(const NetValue& v) {
    if (!v.isList() || v.size() != 3) return false;
    for (const auto& e : v.asList())
        if (!finiteNumber(e)) return false;
    return true;
}

}  // namespace

RoomServer::RoomServer(PeerSink& sink, ServerLimits limits, Clock clock)
    : mSink(sink), mLimits(std::move(limits)), mClock(std::move(clock)) {}

// Defined here because Peer and Room are complete types from this point on, which destroying their
// owning pointers needs.
RoomServer::~RoomServer() = default;

void RoomServer::send(PeerId peer, const NetValue& message, bool reliable) {
    ++mStats.sent;
    mSink.send(peer, encode(message), reliable);
}

// Encodes once and sends the same bytes to each player other than the excepted one.
void RoomServer::sendToRoom(Room& room, const NetValue& message, PeerId except, bool reliable) {
    const std::string bytes = encode(message);
    for (Peer* p : room.players)
        if (p->id != except) {
            ++mStats.sent;
            mSink.send(p->id, bytes, reliable);
        }
}

void RoomServer::connected(PeerId peer) {
    auto p = std::make_unique<Peer>();
    p->id = peer;
    // A new peer starts with a full bucket, so its first messages may come in a burst.
    p->tokens = mLimits.burst;
    p->lastRefill = mClock();
    mPeers[peer] = std::move(p);
}

void RoomServer::disconnected(PeerId peer) {
    auto it = mPeers.find(peer);
    if (it == mPeers.end()) return;
    // Must come before the erase, because the room holds a raw pointer to this peer. After drop()
    // the room pointer is already null, so the others do not hear of the leave twice.
    if (it->second->room) leaveRoom(*it->second, false);
    if (it->second->greeted) engine::log::info("player '{}' disconnected", it->second->nickname);
    mPeers.erase(it);
}

// Cuts a peer off once; the flag turns later calls and later packets into no-ops. The record
// itself stays in mPeers until disconnected() erases it.
void RoomServer::drop(Peer& p, const char* why) {
    if (p.dropped) return;
    p.dropped = true;
    engine::log::warn("dropping peer {} ('{}'): {}", p.id, p.nickname, why);
    if (p.room) leaveRoom(p, false);
    mSink.disconnect(p.id);
}

// Counts over the whole connection and never goes down: with 3 allowed, the fourth malformed
// packet drops the peer.
void RoomServer::malformed(Peer& p, const char* what) {
    ++mStats.dropped;
    if (++p.malformed > mLimits.malformedAllowed)
        drop(p, "too many malformed packets");
    else
        engine::log::debug("peer {}: malformed {}", p.id, what);
}

// Answers a readable request that the rules do not permit. Unlike malformed(), it does not bring
// the peer closer to being dropped.
void RoomServer::refuse(Peer& p, const std::string& reason) {
    ++mStats.dropped;
    send(p.id, message(ServerOp::Refused, {reason}));
}

void RoomServer::received(PeerId peerId, std::string_view bytes) {
    auto it = mPeers.find(peerId);
    if (it == mPeers.end() || it->second->dropped) return;
    Peer& p = *it->second;
    ++mStats.received;

    const double now = mClock();
    // Token bucket: time refills it up to the burst size and each packet costs one, charged before
    // decoding so that malformed packets pay too. With a burst of 20 and 10 messages per second,
    // an empty bucket holds 5 tokens after half a second; five packets pass and a sixth at that
    // moment goes below 0.
    p.tokens = std::min(mLimits.burst, p.tokens + (now - p.lastRefill) * mLimits.messagesPerSecond);
    p.lastRefill = now;
    if (--p.tokens < 0) {
        drop(p, "flooding");
        return;
    }

    bool ok = false;
    NetValue packet = decode(bytes, mLimits.decode, ok);
    if (!ok || !operationOf(packet)) {
        malformed(p, "packet");
        return;
    }
    handle(p, packet);
}

void RoomServer::handle(Peer& p, const NetValue& m) {
    // received() has already checked that operationOf() yields a value. An unknown number still
    // casts and ends in the default branch.
    const auto op = static_cast<ClientOp>(*operationOf(m));
    if (!p.greeted && op != ClientOp::Hello) {
        drop(p, "spoke before greeting");
        return;
    }
    switch (op) {
        case ClientOp::Hello:
            hello(p, m);
            break;
        case ClientOp::JoinLobby:
            joinLobby(p);
            break;
        case ClientOp::LeaveLobby:
            // Also cancels a lobby request that is waiting for the peer to leave its room.
            p.inLobby = p.lobbyAfterRoom = false;
            break;
        case ClientOp::CreateRoom:
            createRoom(p, m);
            break;
        case ClientOp::JoinRoom:
            joinRoom(p, m);
            break;
        case ClientOp::LeaveRoom:
            if (p.room) leaveRoom(p, true);
            break;
        case ClientOp::SetRoomProps:
            setRoomProps(p, m);
            break;
        case ClientOp::SetPlayerProps:
            setPlayerProps(p, m);
            break;
        case ClientOp::RaiseEvent:
            raiseEvent(p, m);
            break;
        case ClientOp::Rpc:
            rpc(p, m);
            break;
        case ClientOp::Instantiate:
            instantiate(p, m);
            break;
        case ClientOp::Destroy:
            destroyView(p, m);
            break;
        case ClientOp::Stream:
            stream(p, m);
            break;
        case ClientOp::LoadLevel:
            loadLevel(p, m);
            break;
        case ClientOp::SetNickname:
            if (isText(m.at(1), 64))
                p.nickname = m.at(1).asText();
            else
                malformed(p, "nickname");
            break;
        case ClientOp::SetRoomState:
            setRoomState(p, m);
            break;
        default:
            malformed(p, "operation");
    }
}

void RoomServer::hello(Peer& p, const NetValue& m) {
    if (p.greeted) return malformed(p, "second greeting");
    // A bad greeting drops the peer at once, without the allowance that malformed() gives.
    if (!isText(m.at(1), 32) || !isText(m.at(2), 64)) return drop(p, "bad greeting");
    p.greeted = true;
    p.version = m.at(1).asText();
    p.nickname = m.at(2).asText();
    engine::log::info("player '{}' connected (version {})", p.nickname, p.version);
    send(p.id, message(ServerOp::Welcome, {true, ""}));
}

void RoomServer::joinLobby(Peer& p) {
    if (p.room) {
        // leaveRoom() picks this up and enters the lobby when the player asks to leave.
        p.lobbyAfterRoom = true;
        return;
    }
    p.inLobby = true;
    send(p.id, message(ServerOp::LobbyJoined));
    sendRoomList(p);  // always, even empty: clients create a room when they see none
}

// Lists the visible rooms of the peer's own version; closed ones stay in the list with open false.
// Only properties named in lobbyProps go out, and a named key that the room lacks is skipped.
void RoomServer::sendRoomList(Peer& p) {
    NetValue::List list;
    for (const auto& [name, room] : mRooms) {
        if (!room->visible || room->version != p.version) continue;
        NetValue::Map shown;
        for (const auto& key : room->lobbyProps)
            if (auto it = room->props.find(key); it != room->props.end()) shown[key] = it->second;
        list.push_back(NetValue::List{name, static_cast<int>(room->players.size()), room->maxPlayers,
                                      room->open, std::move(shown)});
    }
    send(p.id, message(ServerOp::RoomList, {std::move(list)}));
}

// Works on a copy and moves it in only if the result fits, so a false return leaves the target
// untouched. A nil value removes its key: {a: 1, b: 2} changed by {a: nil, c: 3} becomes {b: 2, c:
// 3}. The limit applies to the merged size, so a full map can still swap one key for another in a
// single call.
bool RoomServer::mergeProps(NetValue::Map& into, const NetValue& changes) {
    if (!changes.isMap()) return false;
    NetValue::Map merged = into;
    for (const auto& [k, v] : changes.asMap()) {
        if (v.isNil())
            merged.erase(k);
        else
            merged[k] = v;
    }
    if (merged.size() > mLimits.maxProperties) return false;
    into = std::move(merged);
    return true;
}

void RoomServer::createRoom(Peer& p, const NetValue& m) {
    if (p.room) return refuse(p, "already in a room");
    const NetValue& name = m.at(1);
    if (!isText(name, 64) || name.asText().empty() || !m.at(2).isInt() || !m.at(3).isBool() ||
        !m.at(4).isBool() || !m.at(5).isMap() || !m.at(6).isList())
        return malformed(p, "room creation");
    const auto maxPlayers = m.at(2).asInt();
    if (maxPlayers < 1 || maxPlayers > mLimits.maxPlayersPerRoom) {
        send(p.id, message(ServerOp::CreateFailed, {"bad maximum"}));
        return;
    }
    // Names are unique across versions, so a name can be taken by a room that this peer does not
    // see in its list.
    if (mRooms.count(name.asText()) || mRooms.size() >= mLimits.maxRooms) {
        send(p.id,
             message(ServerOp::CreateFailed, {mRooms.count(name.asText()) ? "name taken" : "server full"}));
        return;
    }
    auto room = std::make_unique<Room>();
    room->name = name.asText();
    room->version = p.version;
    room->maxPlayers = static_cast<int>(maxPlayers);
    room->visible = m.at(3).asBool();
    room->open = m.at(4).asBool();
    // The room is not in mRooms yet, so returning here discards it and the peer stays where it
    // was.
    if (!mergeProps(room->props, m.at(5))) return malformed(p, "room properties");
    for (const auto& k : m.at(6).asList())
        if (isText(k, 64)) room->lobbyProps.push_back(k.asText());
    Room* raw = room.get();
    mRooms[raw->name] = std::move(room);
    engine::log::info("room {} created by '{}'", raw->name, p.nickname);

    p.inLobby = false;
    p.room = raw;
    p.actor = raw->nextActor++;
    p.props.clear();
    // Must precede the reply, since roomJoinedMessage() takes the player list from the room.
    raw->players.push_back(&p);
    raw->master = p.actor;  // a room's creator is its first master
    send(p.id, roomJoinedMessage(*raw, p));
}

// Builds the full room state for one joiner, who must already be in room.players to appear in it.
// The entries follow the RoomJoined layout in Protocol.h, so a change here needs the same change
// there and in the client.
NetValue RoomServer::roomJoinedMessage(Room& room, Peer& joiner) {
    NetValue::List players;
    for (Peer* q : room.players) players.push_back(NetValue::List{q->actor, q->nickname, q->props});
    NetValue::List views;
    for (const auto& [id, v] : room.views)
        views.push_back(
            NetValue::List{id, v.owner, v.prefab, v.position, v.angle, v.data, v.roomObject, v.lastStream});
    NetValue::List buffered(room.buffered.begin(), room.buffered.end());
    return message(ServerOp::RoomJoined,
                   {room.name, joiner.actor, room.master, room.maxPlayers, std::move(players), room.props,
                    std::move(views), std::move(buffered), room.level});
}

void RoomServer::joinRoom(Peer& p, const NetValue& m) {
    if (p.room) return refuse(p, "already in a room");
    if (!isText(m.at(1), 64)) return malformed(p, "room name");
    auto it = mRooms.find(m.at(1).asText());
    const char* reason = nullptr;
    // A room of another version is reported just like a missing one.
    if (it == mRooms.end() || it->second->version != p.version)
        reason = "no such room";
    else if (!it->second->open)
        reason = "room closed";
    else if (static_cast<int>(it->second->players.size()) >= it->second->maxPlayers)
        reason = "room full";
    else if (it->second->nextActor > kMaxActorNumber)
        reason = "room worn out";
    if (reason) {
        if (p.inLobby) sendRoomList(p);  // the list is fresh before the failure is reported
        send(p.id, message(ServerOp::JoinFailed, {reason}));
        return;
    }
    Room& room = *it->second;
    p.inLobby = false;
    p.room = &room;
    p.actor = room.nextActor++;
    p.props.clear();
    room.players.push_back(&p);
    // The joiner is sent the whole state first; whatever the room sends after this point comes on
    // top of that snapshot.
    send(p.id, roomJoinedMessage(room, p));
    sendToRoom(room, message(ServerOp::PlayerJoined, {p.actor, p.nickname, p.props}), p.id);
    engine::log::info("'{}' joined room {} as player {} ({}/{})", p.nickname, room.name, p.actor,
                      room.players.size(), room.maxPlayers);
}

// Takes the peer out, hands on its role and objects, and closes the room when nobody is left.
// tellLeaver is true for a leave the player asked for and false when the connection is ending; in
// the second case neither LeftRoom nor a waiting lobby request is acted on.
void RoomServer::leaveRoom(Peer& p, bool tellLeaver) {
    Room* room = p.room;
    if (!room) return;
    auto& list = room->players;
    // Removed first, so none of the room messages below go to the leaver.
    list.erase(std::remove(list.begin(), list.end(), &p), list.end());
    p.room = nullptr;
    // Kept aside because the master and ownership checks below need the number after the peer's
    // own copy is cleared.
    const int leaver = p.actor;
    p.actor = 0;
    p.props.clear();
    engine::log::info("'{}' left room {} ({} left)", p.nickname, room->name, list.size());

    // The remaining players hear of the new master first, then of each view, and of the leave
    // last. OwnerChanged therefore names a master they have already been told about.
    if (!list.empty()) {
        if (room->master == leaver) {
            room->master =
                list.front()->actor;  // the longest present takes over, before anyone hears of the leave
            sendToRoom(*room, message(ServerOp::MasterChanged, {room->master}), 0);
        }
        // The leaver's creations vanish; the room's own objects pass to the master.
        for (auto it = room->views.begin(); it != room->views.end();) {
            if (it->second.owner != leaver) {
                ++it;
                continue;
            }
            if (it->second.roomObject) {
                it->second.owner = room->master;
                sendToRoom(*room, message(ServerOp::OwnerChanged, {it->first, room->master}), 0);
                ++it;
            } else {
                const std::int64_t id = it->first;
                // Buffered calls on a vanished view go with it; otherwise later joiners would
                // receive calls for a view they are never sent. Entry 1 of a buffered call is its
                // view id.
                std::erase_if(room->buffered, [id](const NetValue& b) { return b.at(1).asInt() == id; });
                sendToRoom(*room, message(ServerOp::Destroyed, {id}), 0);
                it = room->views.erase(it);
            }
        }
        sendToRoom(*room, message(ServerOp::PlayerLeft, {leaver}), 0);
    }
    if (tellLeaver) send(p.id, message(ServerOp::LeftRoom));
    if (list.empty()) {
        const std::string name = room->name;  // the key must outlive the erase
        engine::log::info("room {} closed", name);
        // Destroys the room, so room and list must not be used below this point.
        mRooms.erase(name);
    }
    if (p.lobbyAfterRoom && !p.dropped && tellLeaver) {
        p.lobbyAfterRoom = false;
        joinLobby(p);
    }
}

RoomServer::Peer* RoomServer::masterOf(Room& room) {
    for (Peer* q : room.players)
        if (q->actor == room.master) return q;
    return nullptr;
}

void RoomServer::setRoomProps(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (p.actor != p.room->master) return refuse(p, "room properties are the master's");
    if (!mergeProps(p.room->props, m.at(1))) return malformed(p, "room properties");
    // The changes go out as they came, nil entries included, since those stand for removals.
    sendToRoom(*p.room, message(ServerOp::RoomProps, {p.actor, m.at(1)}), p.id);
}

// Keys in masterOnlyPlayerKeys may be set by the master on any player; other keys only by the
// player itself, so even the master cannot set them on someone else. A mixed request is split: the
// permitted keys are applied and sent on, and the rest earn a single refusal.
void RoomServer::setPlayerProps(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (!m.at(1).isInt() || !m.at(2).isMap()) return malformed(p, "player properties");
    const int actor = static_cast<int>(m.at(1).asInt());
    Peer* target = nullptr;
    for (Peer* q : p.room->players)
        if (q->actor == actor) target = q;
    if (!target) return refuse(p, "no such player");
    const bool master = p.actor == p.room->master;
    NetValue::Map accepted;
    for (const auto& [k, v] : m.at(2).asMap()) {
        const bool masterKey = mLimits.masterOnlyPlayerKeys.count(k) != 0;
        if (masterKey ? master : target == &p) accepted[k] = v;
    }
    if (accepted.size() != m.at(2).size()) refuse(p, "some player properties are not yours to set");
    if (accepted.empty()) return;
    NetValue changes(accepted);
    if (!mergeProps(target->props, changes)) return malformed(p, "player properties");
    sendToRoom(*p.room, message(ServerOp::PlayerProps, {p.actor, actor, changes}), p.id);
}

void RoomServer::raiseEvent(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (!m.at(1).isInt() || m.at(1).asInt() < 0 || m.at(1).asInt() > 255 || !m.at(3).isInt())
        return malformed(p, "event");
    const auto target = static_cast<Target>(m.at(3).asInt());
    NetValue out = message(ServerOp::Event, {p.actor, m.at(1), m.at(2)});
    if (target == Target::MasterClient) {
        if (Peer* master = masterOf(*p.room); master && master != &p) send(master->id, out);
        return;
    }
    // Events are not stored, so a player who joins later does not receive them.
    sendToRoom(*p.room, out, p.id);  // events never echo to their sender
}

void RoomServer::rpc(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (!m.at(1).isInt() || !isText(m.at(2), 64) || !m.at(3).isInt() || !m.at(4).isList())
        return malformed(p, "remote call");
    const auto target = static_cast<Target>(m.at(3).asInt());
    // The stored form has the view id at index 1, where destroyView() and leaveRoom() look for it;
    // the wire form below has the operation in front.
    NetValue call = NetValue::List{p.actor, m.at(1), m.at(2), m.at(4)};
    NetValue out = message(ServerOp::Rpc, {p.actor, m.at(1), m.at(2), m.at(4)});
    switch (target) {
        case Target::MasterClient:
            if (Peer* master = masterOf(*p.room); master && master != &p) send(master->id, out);
            break;
        case Target::AllBuffered:
            // Checked before sending, so a refused call reaches nobody.
            if (p.room->buffered.size() >= mLimits.maxBuffered) return refuse(p, "too many buffered calls");
            p.room->buffered.push_back(call);
            sendToRoom(*p.room, out, p.id);
            break;
        case Target::All:
        case Target::Others:
            sendToRoom(*p.room, out, p.id);
            break;
        default:
            malformed(p, "call target");
    }
}

// Gives an actor number, or 0 for an unknown view, which matches no player because actors start at
// 1. Ids 1 to 1048575 follow the current master by themselves, with no record to update on a
// hand-over.
int RoomServer::ownerOfView(const Room& room, std::int64_t viewId) const {
    if (viewId > 0 && viewId < kViewsPerActor) return room.master;  // placed in the scene
    auto it = room.views.find(viewId);
    return it == room.views.end() ? 0 : it->second.owner;
}

void RoomServer::instantiate(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (!m.at(1).isInt() || !isText(m.at(2), 64) || !isPosition(m.at(3)) || !finiteNumber(m.at(4)) ||
        !m.at(5).isList() || !m.at(6).isBool())
        return malformed(p, "creation");
    const std::int64_t id = m.at(1).asInt();
    const bool roomObject = m.at(6).asBool();
    // Integer division finds the range an id belongs to: actor 2 has 2097152 to 3145727. Scene ids
    // divide to 0 and so fail for every actor.
    if (id / kViewsPerActor != p.actor) return refuse(p, "view id outside the sender's range");
    if (roomObject && p.actor != p.room->master) return refuse(p, "room objects are the master's");
    if (p.room->views.count(id)) return refuse(p, "view id in use");
    if (p.room->views.size() >= mLimits.maxViewsPerRoom) return refuse(p, "too many views");
    View v;
    v.id = id;
    v.owner = p.actor;
    v.roomObject = roomObject;
    v.prefab = m.at(2);
    v.position = m.at(3);
    v.angle = m.at(4);
    v.data = m.at(5);
    p.room->views[id] = v;
    sendToRoom(*p.room,
               message(ServerOp::Instantiated, {p.actor, id, m.at(2), m.at(3), m.at(4), m.at(5), roomObject}),
               p.id);
}

void RoomServer::destroyView(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (!m.at(1).isInt()) return malformed(p, "destruction");
    const std::int64_t id = m.at(1).asInt();
    auto it = p.room->views.find(id);
    if (it == p.room->views.end()) return;  // already gone: bullets are destroyed on every device
    // Ownership counts here, not the id range: after a hand-over in leaveRoom() the new master may
    // destroy room objects whose ids came from the player who left.
    if (it->second.owner != p.actor) return refuse(p, "not the view's owner");
    p.room->views.erase(it);
    std::erase_if(p.room->buffered, [id](const NetValue& b) { return b.at(1).asInt() == id; });
    sendToRoom(*p.room, message(ServerOp::Destroyed, {id}), p.id);
}

void RoomServer::stream(Peer& p, const NetValue& m) {
    // A stream can still arrive just after a leave, so it is ignored without a refusal.
    if (!p.room) return;
    if (!m.at(1).isInt() || !m.at(2).isList()) return malformed(p, "stream");
    const std::int64_t id = m.at(1).asInt();
    if (ownerOfView(*p.room, id) != p.actor) {
        ++mStats.dropped;
        return;  // streams are the owner's; a late one after a hand-over is simply dropped
    }
    // Kept for later joiners. Scene views have no record, so their last stream is not kept.
    if (auto it = p.room->views.find(id); it != p.room->views.end()) it->second.lastStream = m.at(2);
    sendToRoom(*p.room, message(ServerOp::Stream, {p.actor, id, m.at(2)}), p.id, false);
}

void RoomServer::loadLevel(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (p.actor != p.room->master) return refuse(p, "level loads are the master's");
    if (!isText(m.at(1), 64)) return malformed(p, "level");
    // Stored so that roomJoinedMessage() can tell later joiners which level is loaded.
    p.room->level = m.at(1).asText();
    sendToRoom(*p.room, message(ServerOp::LoadLevel, {m.at(1)}), p.id);
}

void RoomServer::setRoomState(Peer& p, const NetValue& m) {
    if (!p.room) return refuse(p, "not in a room");
    if (p.actor != p.room->master) return refuse(p, "closing the room is the master's");
    if (!m.at(1).isBool() || !m.at(2).isBool()) return malformed(p, "room state");
    // Players in the room are not told; lobby peers see the change in their next list. Closing
    // blocks new joins, while hiding only takes the room off the list: joinRoom() does not look at
    // visible.
    p.room->open = m.at(1).asBool();
    p.room->visible = m.at(2).asBool();
}

// Sends the lists at most once per roomListInterval. joinLobby() sends its own at once and leaves
// this timer alone.
void RoomServer::tick() {
    const double now = mClock();
    if (now - mLastRoomList < mLimits.roomListInterval) return;
    mLastRoomList = now;
    for (auto& [id, p] : mPeers)
        if (p->inLobby && !p->room && !p->dropped) sendRoomList(*p);
}

// Peer and room counts are filled in from the maps at the time of the call. A dropped peer still
// counts until disconnected() removes it.
ServerStats RoomServer::stats() const {
    ServerStats s = mStats;
    s.peers = mPeers.size();
    s.rooms = mRooms.size();
    return s;
}

// Hidden and closed rooms are included, unlike in the list that lobby peers get.
std::vector<std::pair<std::string, int>> RoomServer::rooms() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [name, r] : mRooms) out.emplace_back(name, static_cast<int>(r->players.size()));
    return out;
}

}  // namespace net
