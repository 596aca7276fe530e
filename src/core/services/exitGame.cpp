/*
 * Shows one exit dialog at a time and rotates the app it promotes. When the component wakes,
 * choose() maps the stored count to an app that is not installed, the panel is filled in, and the
 * advanced count is written to the settings. The static hasView is shared by all instances, while
 * mShowing marks the instance that set it. The key handlers are registered by name in describe()
 * and act on the open dialog.
 */
#include "core/services/exitGame.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AppExit.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zefCommon {
namespace {

void click(engine::World& world) {
    if (engine::Object* camera = world.findWithTag("MainCamera")) camera->sendMessage("playClickSound");
}

}  // namespace

void exitGame::describe(engine::Type<exitGame>& type) {
    type.field("m_root", &exitGame::m_root)
        .field("m_root2", &exitGame::m_root2)
        .method("keyExitGame", &exitGame::keyExitGame)
        .method("keyExit", &exitGame::keyExit)
        .method("keyPlay", &exitGame::keyPlay)
        .method("keyMoreGame", &exitGame::keyMoreGame);
}

// Lays the weights of the apps not installed end to end and picks the one whose span holds
// `count`. With nothing installed the spans end at 3, 5, 6, 7 and 8, so count 3 gives entry 1 and
// total 8. With only the first app installed they end at 2, 3, 4 and 5, so count 5 gives no entry.
exitGame::Choice exitGame::choose(int count, const std::function<bool(std::string_view)>& installed) {
    Choice choice;
    for (const Promotion& p : kPromotions) choice.total += p.weight;
    int sum = 0;
    for (std::size_t i = 0; i < kPromotions.size(); ++i) {
        sum += kPromotions[i].weight;
        if (installed(kPromotions[i].package)) {
            sum -= kPromotions[i].weight;
            choice.total -= kPromotions[i].weight;
        } else if (count < sum) {
            choice.entry = static_cast<int>(i);
            // The search stops at the pick, so installed apps after it are taken off here;
            // otherwise the total would be too large and nextCount() would wrap too late.
            for (std::size_t j = i + 1; j < kPromotions.size(); ++j)
                if (installed(kPromotions[j].package)) choice.total -= kPromotions[j].weight;
            break;
        }
    }
    return choice;
}

void exitGame::awake() {
    // A second instance leaves before setting mShowing, so its onDestroy() does not clear the flag
    // of the open dialog.
    if (hasView) {
        world().destroy(&object());
        return;
    }
    const Choice choice = choose(PlayerData::m_exitViewCount, [](std::string_view package) {
        return androidMethd::isInstallGame(std::string(package));
    });
    if (choice.entry < 0) {
        androidMethd::showExitGameDialog();
        PlayerData::m_exitViewCount = 0;
        world().destroy(&object());
        return;
    }
    if (engine::Object* panel = m_root2.tryGet()) {
        panel->transform().setLocalScale({0, 0, 0});
        engine::Tween::scale(*panel, 1, 0.5f).setEase(engine::Ease::OutBack);
    }
    const Promotion& app = kPromotions[static_cast<std::size_t>(choice.entry)];
    if (engine::Object* root = m_root.tryGet())
        if (auto* image = root->getComponent<engine::Image>())
            image->setSprite("UITexture/hutui/" + std::string(app.picture));
    m_url = std::string(app.package);
    androidMethd::onEvent("exitGame_show", "param," + m_url);
    mShowing = true;
    hasView = true;
    PlayerData::m_exitViewCount = nextCount(PlayerData::m_exitViewCount, choice.total);
    auto& settings = engine::Settings::current();
    settings.setInt("exitviewCount", PlayerData::m_exitViewCount);
    settings.save();
}

void exitGame::onDestroy() {
    if (mShowing) hasView = false;
}

void exitGame::keyExitGame() {
    click(world());
    androidMethd::onEvent("exitGame_quitgame_click", "param,1");
    if (!Global::mNeedLoad) PlayerData::savtoFile();  // before the start-up load there is nothing to keep
    AppExit::quit();
}

void exitGame::keyExit() {
    click(world());
    androidMethd::onEvent("exitGame_exit_click", "param,1");
    hasView = false;
    mShowing = false;  // the flag may belong to a newer dialog by the time this one is gone
    world().destroy(&object());
}

void exitGame::keyPlay() {
    click(world());
    androidMethd::onEvent("exitGame_hutui_click", "param," + m_url);
    androidMethd::toGooglePlay(m_url);
}

void exitGame::keyMoreGame() {
    click(world());
    androidMethd::onEvent("exitGame_moregame_click", "param,1");
    androidMethd::moreGame();
}

}  // namespace zefCommon
