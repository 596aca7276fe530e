/*
 * Brings in the match scene behind a held activation while the battle warm-up runs beside it.
 * loadMatch() starts the load, and update() watches its progress, announces this device once and
 * counts down before releasing the scene. If the room is lost, OnLeftRoom() abandons this and goes
 * through returnToLauncher().
 */
#include "multiplayer/frontend/MulitiLoading.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "net/views/NetView.h"
#include "ui/flow/BattleWarmUp.h"
#include "ui/framework/UIManager.h"

namespace zefUI {

using zefCommon::Global;

void returnToLauncher(engine::World& world) {
    // The view is queued before the scene loads, so that the menus open on the multiplayer screen.
    UIManager::next_PrefabView = zefCommon::ui_view_mulity;
    Global::mGameState = zefCommon::Game_State_end;
    if (engine::Object* overlay = Global::m_mulitiLoading.tryGet()) world.destroy(overlay);
    Global::m_mulitiLoading.reset();
    world.loadScene("UIScene");
}

void MulitiLoading::describe(engine::Type<MulitiLoading>& type) { (void)type; }

void MulitiLoading::describeRemote(net::Remote<MulitiLoading>& r) {
    r.call("SecenLoad", &MulitiLoading::SecenLoad, net::Sender::Anyone);
}

void MulitiLoading::awake() { listen(world()); }

void MulitiLoading::onDestroy() { stopListening(); }

void MulitiLoading::start() {
    run(loadMatch());
    // Done within the match scene's load and the second after it, which the room expects.
    run(warmUpBattle(world(), arenaWarmUpList(), &mWarmed, kWarmUpFrames));
    zefCommon::androidMethd::onEvent("muliti_OnlineMode_inGame", "param,1");
}

engine::Routine MulitiLoading::loadMatch() {
    co_await engine::nextFrame();
    // The room may have been lost during the frame just waited; the menus are then loading and no
    // match load may start.
    if (mLeft) co_return;
    async = world().loadSceneInBackground(kMatchScene);
    async->allowActivation = false;
}

void MulitiLoading::update() {
    if (!async || mActivated) return;
    // iswaiting limits the announcement to one call, though this branch is reached every frame.
    if (async->progress() >= 0.9f && !iswaiting) {
        if (net::NetView* view = object().getComponent<net::NetView>())
            view->rpc("SecenLoad", net::Target::AllBuffered, {zefCommon::PlayerData::mPlayerName});
        iswaiting = true;
    }
    if (async->progress() >= 0.9f) iscountDown = true;
    if (!iscountDown) return;
    m_timeForInGame -= engine::Time::deltaTime();
    // Both conditions must hold: if the second runs out before the warm-up is done, the scene
    // stays held until mWarmed turns true.
    if (m_timeForInGame <= 0 && mWarmed) {
        mActivated = true;
        async->allowActivation = true;
    }
}

void MulitiLoading::SecenLoad(std::string playerName) { loaderPlayer.push_back(std::move(playerName)); }

void MulitiLoading::OnPlayerLeftRoom(int, const std::string& nickname) {
    auto it = std::find(loaderPlayer.begin(), loaderPlayer.end(), nickname);
    // Removes one entry only, so another player with the same nickname stays listed.
    if (it != loaderPlayer.end()) loaderPlayer.erase(it);
}

void MulitiLoading::OnLeftRoom() {
    if (mLeft) return;
    mLeft = true;
    returnToLauncher(world());
}

}  // namespace zefUI
