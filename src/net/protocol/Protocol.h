#pragma once
// The room service's messages. Every packet is one encoded list whose first entry is the operation;
// the rest are its arguments, in the order given here. docs/protocol.md describes them for people.

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/NetValue.h"

namespace net {

/// Client to server.
enum class ClientOp : int {
    Hello = 0,         // version:text, nickname:text
    JoinLobby = 1,     //
    LeaveLobby = 2,    //
    CreateRoom = 3,    // name:text, maxPlayers:int, visible:bool, open:bool, props:map, lobbyProps:list<text>
    JoinRoom = 4,      // name:text
    LeaveRoom = 5,     //
    SetRoomProps = 6,  // props:map                           (master only)
    SetPlayerProps = 7,  // actor:int, props:map                (own, or master-only keys)
    RaiseEvent = 8,      // code:int, data:any, target:int
    Rpc = 9,             // viewId:int, method:text, target:int, args:list
    Instantiate =
        10,  // viewId:int, prefab:text, position:list<3 numbers>, angle:number, data:list, roomObject:bool
    Destroy = 11,       // viewId:int
    Stream = 12,        // viewId:int, data:list               (owner only; may travel unreliably)
    LoadLevel = 13,     // scene:text                          (master only)
    SetNickname = 14,   // nickname:text
    SetRoomState = 15,  // open:bool, visible:bool             (master only)
};

/// Server to client.
enum class ServerOp : int {
    Welcome = 0,       // accepted:bool, reason:text
    LobbyJoined = 1,   //
    RoomList = 2,      // rooms:list<[name, players, maxPlayers, open, lobbyProps:map]>
    RoomJoined = 3,    // name, you:int, master:int, maxPlayers:int, players:list<[actor, nickname, props]>,
                       // roomProps:map, views:list<[viewId, owner, prefab, position, angle, data, roomObject,
                       // stream]>, buffered:list<[sender, viewId, method, args]>, level:text
    JoinFailed = 4,    // reason:text
    CreateFailed = 5,  // reason:text
    PlayerJoined = 6,  // actor:int, nickname:text, props:map
    PlayerLeft = 7,    // actor:int
    MasterChanged = 8,  // actor:int
    RoomProps = 9,      // sender:int, props:map
    PlayerProps = 10,   // sender:int, actor:int, props:map
    Event = 11,         // sender:int, code:int, data:any
    Rpc = 12,           // sender:int, viewId:int, method:text, args:list
    Instantiated =
        13,  // owner:int, viewId:int, prefab:text, position:list, angle:number, data:list, roomObject:bool
    Destroyed = 14,     // viewId:int
    Stream = 15,        // sender:int, viewId:int, data:list
    LoadLevel = 16,     // scene:text
    LeftRoom = 17,      //
    OwnerChanged = 18,  // viewId:int, owner:int
    Refused = 19,       // reason:text   (a request was refused; informational)
};

/// Who receives an event or a remote call.
enum class Target : int { All = 0, Others = 1, MasterClient = 2, AllBuffered = 3 };

/// View ids: those below kViewsPerActor belong to the scene (owned by the master); an actor's own
/// creations take ids from actor * kViewsPerActor.
constexpr std::int64_t kViewsPerActor = 1 << 20;
constexpr int kMaxActorNumber = 2000;

inline NetValue message(int op, NetValue::List args) {
    args.insert(args.begin(), NetValue(op));
    return NetValue(std::move(args));
}
inline NetValue message(ClientOp op, NetValue::List args = {}) {
    return message(static_cast<int>(op), std::move(args));
}
inline NetValue message(ServerOp op, NetValue::List args = {}) {
    return message(static_cast<int>(op), std::move(args));
}

/// The operation of a decoded packet, or nothing when it is not a list starting with an integer.
inline std::optional<int> operationOf(const NetValue& packet) {
    if (!packet.isList() || packet.size() == 0 || !packet.at(0).isInt()) return std::nullopt;
    return static_cast<int>(packet.at(0).asInt());
}

}  // namespace net
