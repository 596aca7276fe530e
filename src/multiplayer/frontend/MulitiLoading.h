#pragma once
// The multiplayer loading scene: loads the match scene in the background with its activation held,
// tells the room that this device has loaded ("SecenLoad", kept for late joiners), and lets the match
// replace this scene 1 s after the background load is ready, once what the match would read on first use
// is in (see BattleWarmUp.h). Losing the room leads back to the menus.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "multiplayer/frontend/NetLink.h"
#include "net/views/Remote.h"

namespace engine {
struct SceneLoad;
}

namespace zefUI {

class MulitiLoading : public engine::Component, public zefCommon::RoomListener {
public:
    static void describe(engine::Type<MulitiLoading>& type);
    static void describeRemote(net::Remote<MulitiLoading>& r);

    static constexpr const char* kMatchScene = "MultiModeGame";
    /// Frames the warm-up takes at most: well within the second before the match.
    static constexpr int kWarmUpFrames = 45;

    void SecenLoad(std::string playerName);

    std::shared_ptr<engine::SceneLoad> async;
    bool iswaiting = false;
    float m_timeForInGame = 1;
    bool iscountDown = false;
    std::vector<std::string> loaderPlayer;

    void OnPlayerLeftRoom(int actor, const std::string& nickname) override;
    void OnLeftRoom() override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine loadMatch();
    bool mActivated = false;
    bool mLeft = false;
    bool mWarmed = false;
};

/// Back to the menus after the room was lost: the launcher opens, the game state is "end", and the
/// loading overlay that was kept across scenes goes.
void returnToLauncher(engine::World& world);

}  // namespace zefUI
