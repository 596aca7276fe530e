#pragma once
// The waiting room: the room's eight places, ready and exit, and on the master the computer players
// that fill empty places from the 15th second on and the start of the match once every place counts.
// It writes the room protocol that the match reads: room properties "aipos" and "ainame", player
// properties "isready", "ingame" and "posIdx", and events 1 (ready), 2 (start) and 3 (the computer
// players' list).

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "multiplayer/frontend/AIData.h"
#include "multiplayer/frontend/NetLink.h"
#include "ui/framework/BaseUI.h"

namespace zefUI {

class RoomView : public BaseUI, public zefCommon::RoomListener {
public:
    static void describe(engine::Type<RoomView>& type);

    static constexpr int kPlaces = 8;
    static constexpr float kFillStart = 15;
    static constexpr float kFillEvery = 5;
    static constexpr float kCountdown = 3.2f;
    static constexpr float kLoadDelay = 0.5f;
    static constexpr int kAiAvatars = 7;  // computer players' avatars 0..6
    static constexpr const char* kLoadingPrefab = "Prefabs/ui_mulitiLoading";

    enum Event { kEventReady = 1, kEventStart = 2, kEventAiList = 3 };

    void keyReady();
    void keyEit();
    void flushPlayer();
    void createAI();
    std::string getAiStrData() const;
    void showLoading();
    void toGameScene();
    void roomEventCallback(int code, const net::NetValue& content, int sender);

    /// The computer-player list of event 3, or nothing when it is not exactly that: at most eight
    /// entries, each a built-in name, a comma and an avatar 0..6.
    static std::optional<std::vector<zefCommon::AIData>> parseAiList(const net::NetValue& content);
    /// A peer's avatar (0..7) or badge (0..18) property; anything else counts as absent.
    static std::optional<int> avatarOf(const net::Player& p);
    static std::optional<int> badgeOf(const net::Player& p);
    /// "aipos" and "ainame" at the start for n humans and the computer players in order.
    static std::string aiPositions(int humans);
    static std::string aiNames(int humans, const std::vector<zefCommon::AIData>& ai);

    float m_roomCreateTime = 0;
    std::vector<zefCommon::AIData> m_ai;
    bool m_iscountDown = false;

    // Room notifications.
    void OnPlayerEnteredRoom(const net::Player& player) override;
    void OnPlayerLeftRoom(int actor, const std::string& nickname) override;
    void OnPlayerPropertiesUpdate(int actor, const net::NetValue::Map& changes) override;
    void OnMasterClientSwitched(int newMaster) override;
    void OnEvent(int code, const net::NetValue& content, int sender) override;
    void OnLeftRoom() override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startMatch();
    void beginCountdown();
    void lostRoom();

    engine::Ref<engine::Object> m_uiRoot;
    engine::Ref<engine::Object> m_btnReady;
    engine::Ref<engine::Object> m_btnExit;
    engine::Ref<engine::Object> m_msgPanel;
    engine::Ref<engine::Object> m_msgText;
    bool mLeaving = false;
    bool mLoadingShown = false;
    bool mSceneRequested = false;
    bool mLost = false;
    float mCountdownLeft = 0;
};

}  // namespace zefUI
