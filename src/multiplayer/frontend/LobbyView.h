#pragma once
// The lobby connection: a small overlay over the multiplayer loadout that connects to the room service
// with the game version, enters the lobby, joins the first open room of eight with a free place or
// creates one, announces the player's avatar and rank, and opens the waiting room. When the service
// cannot be reached, or ten joins in a row fail, it says "failed to connect server!" and goes.

#include <string>

#include "engine/base/Ref.h"
#include "multiplayer/frontend/NetLink.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Text;
}

namespace zefUI {

class LobbyView : public BaseUI, public zefCommon::RoomListener {
public:
    static void describe(engine::Type<LobbyView>& type);

    static constexpr const char* kPrefab = "Prefabs/ui_LobbyView";
    static constexpr const char* kRoomPrefab = "Prefabs/UI_RoomView";
    static constexpr const char* kGameVersion = "156";
    static constexpr const char* kFailText = "failed to connect server!";
    static constexpr int kMaxFailures = 10;

    void Connect();
    void searchOrCreateRoom();
    void showMsg(const std::string& msg, float exitDelay);
    /// A new room's name: a random identifier in its 36-character form.
    static std::string newRoomName();

    bool m_isConnecting = false;
    std::string m_gameVersion;
    int m_joinRoomFaildNum = 0;
    bool m_isJioningRoom = false;

    // Room notifications.
    void OnConnectedToMaster() override;
    void OnConnectionFail(const std::string& cause) override;
    void OnReceivedRoomListUpdate() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const std::string& cause) override;
    void OnCreateRoomFailed(const std::string& cause) override;
    void OnDisconnected(const std::string& cause) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void failed();
    void joinFailed();
    void removeSelf();

    engine::Ref<engine::Object> m_canvas;
    engine::Ref<engine::Object> m_msgPanel;
    engine::Ref<engine::Object> m_msgText;
    bool mFailed = false;
    bool mJoined = false;
};

}  // namespace zefUI
