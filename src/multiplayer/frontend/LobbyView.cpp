/*
 * Takes the player from no connection to a place in a room through a chain of callbacks: Connect()
 * leads to OnConnectedToMaster(), which enters the lobby, the room list sets off
 * searchOrCreateRoom(), and OnJoinedRoom() opens the waiting room. m_isConnecting and
 * m_isJioningRoom mark a request under way, while mJoined and mFailed mark the two ends and are
 * never cleared. Listening begins in awake(), before start() connects, so that no answer is
 * missed, and ends in onDestroy().
 */
#include "multiplayer/frontend/LobbyView.h"

#include <cstdio>
#include <random>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::NetLink;
using zefCommon::PlayerData;

void LobbyView::describe(engine::Type<LobbyView>& type) {
    type.base<BaseUI>()
        .field("m_canvas", &LobbyView::m_canvas)
        .field("m_msgPanel", &LobbyView::m_msgPanel)
        .field("m_msgText", &LobbyView::m_msgText)
        .method("Connect", &LobbyView::Connect);
}

std::string LobbyView::newRoomName() {
    // From the system's entropy, not the game's seeded draws: two devices started with one seed must
    // still name their rooms apart.
    std::random_device device;
    // One draw gives 32 bits, so two are joined into 64.
    auto draw64 = [&device] { return (static_cast<std::uint64_t>(device()) << 32) ^ device(); };
    std::uint64_t hi = draw64(), lo = draw64();
    // These masks fix the bits that the identifier format reserves. With low digits abcd in hi,
    // the third group becomes 4bcd; the top two bits of lo become 10, so the fourth group starts
    // with 8, 9, a or b.
    hi = (hi & ~0xf000ull) | 0x4000ull;                         // version 4
    lo = (lo & 0x3fffffffffffffffull) | 0x8000000000000000ull;  // the standard variant
    // 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffull));
    return text;
}

void LobbyView::awake() { listen(world()); }

void LobbyView::start() {
    m_gameVersion = kGameVersion;
    Connect();
}

void LobbyView::onDestroy() { stopListening(); }

void LobbyView::Connect() {
    if (m_isConnecting) return;
    net::RoomClient* c = NetLink::client(world());
    m_isConnecting = true;
    if (!c) {
        OnConnectionFail("no room service");
        return;
    }
    // Undoes the offline mode that a practice match leaves set on the client.
    c->setOfflineMode(false);
    if (NetLink* link = NetLink::of(world())) link->automaticallySyncScene = true;
    if (!c->connected()) {
        c->setNickname(PlayerData::mPlayerName);
        // On success the work goes on in OnConnectedToMaster(), which acts only while
        // m_isConnecting is still set.
        if (!NetLink::of(world())->ConnectUsingSettings(m_gameVersion))
            OnConnectionFail("no way to reach the room service");
        return;
    }
    if (c->inLobby()) return;  // the next room list carries on
    c->joinLobby();
    m_isConnecting = false;
}

void LobbyView::OnConnectedToMaster() {
    if (!m_isConnecting) return;
    m_isConnecting = false;
    if (net::RoomClient* c = NetLink::client(world())) c->joinLobby();
}

void LobbyView::OnConnectionFail(const std::string& cause) {
    engine::log::warn("room service: {}", cause);
    m_isConnecting = false;
    failed();
}

void LobbyView::OnDisconnected(const std::string& cause) {
    // Once a room was joined this overlay is already on its way out, so a lost connection must not
    // bring up its failure message.
    if (mJoined) return;
    OnConnectionFail(cause);
}

void LobbyView::OnReceivedRoomListUpdate() {
    net::RoomClient* c = NetLink::client(world());
    // Room lists can arrive repeatedly. While a join or create is unanswered, m_isJioningRoom
    // keeps a new list from sending a second request.
    if (!c || mFailed || mJoined || c->inRoom() || m_isJioningRoom) return;
    searchOrCreateRoom();
}

void LobbyView::searchOrCreateRoom() {
    net::RoomClient* c = NetLink::client(world());
    if (!c) return;
    m_isJioningRoom = true;
    c->setNickname(PlayerData::mPlayerName);
    for (const net::RoomInfo& room : c->roomList()) {
        // Only open rooms of the full size: the waiting room counts on eight places.
        if (!room.open || room.maxPlayers != Global::m_intMaxPlayerInRoom) continue;
        if (room.players < room.maxPlayers) {
            c->joinRoom(room.name);
            return;
        }
    }
    net::RoomOptions options;
    options.maxPlayers = Global::m_intMaxPlayerInRoom;
    options.visible = true;
    options.open = true;
    options.props = {{"roomLevel", 1},
                     {"map", "map1"},
                     {"aipos", "-1,-1,-1,-1,-1,-1,-1,-1"},
                     {"ainame", "1,1,1,1,1,1,1,1"}};
    options.lobbyProps = {"roomLevel", "map", "aipos", "ainame"};
    c->createRoom(newRoomName(), options);
}

void LobbyView::OnJoinedRoom() {
    if (mJoined || mFailed) return;
    // Set before anything else so that late failure callbacks, which test it, do nothing.
    mJoined = true;
    m_isJioningRoom = false;
    removeSelf();
    net::RoomClient* c = NetLink::client(world());
    if (!c) return;
    c->setPlayerProps(c->localActor(), {{"headicon", PlayerData::m_headIdx},
                                        {"junjie", PlayerData::getJunjie()},
                                        {"junjieexp", PlayerData::JunjieExperience()},
                                        {"junjielevel", PlayerData::m_junjieLevel}});
    engine::Resources::instantiate(world(), kRoomPrefab);
}

void LobbyView::OnJoinRoomFailed(const std::string&) { joinFailed(); }
void LobbyView::OnCreateRoomFailed(const std::string&) { joinFailed(); }

// A failed join may just mean that the last place was taken, so the current list is searched again
// at once. Failures 1 to 9 retry; the tenth gives up. The count is not reset in between.
void LobbyView::joinFailed() {
    if (mFailed || mJoined) return;
    m_isJioningRoom = false;
    ++m_joinRoomFaildNum;
    if (m_joinRoomFaildNum < kMaxFailures) {
        searchOrCreateRoom();
        return;
    }
    m_isConnecting = false;
    failed();
    if (net::RoomClient* c = NetLink::client(world())) c->leaveLobby();
}

// Several callbacks can report the same breakdown, and the flag lets only the first show the
// message. The panel grows for 0.5 s, starts to shrink at 2 s and is gone at 2.5 s, before the
// object is destroyed at 3 s.
void LobbyView::failed() {
    if (mFailed) return;
    mFailed = true;
    showMsg(kFailText, 2);
    world().destroy(&object(), 3);
}

void LobbyView::removeSelf() { world().destroy(&object()); }

void LobbyView::showMsg(const std::string& msg, float exitDelay) {
    engine::Object* panel = m_msgPanel.tryGet();
    if (!panel) return;
    panel->setActive(true);
    parts::setText(m_msgText.tryGet(), msg);
    panel->transform().setLocalScale({0, 0, 1});
    engine::Tween::scale(*panel, 1, 0.5f).setEase(engine::Ease::OutBack);
    engine::Tween::scale(*panel, engine::Vec3{0, 0, 1}, 0.5f).setDelay(exitDelay);
}

}  // namespace zefUI
