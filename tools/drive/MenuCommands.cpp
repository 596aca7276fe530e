#include "MenuCommands.h"

#include "Driver.h"
#include "Profile.h"
#include "Script.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Statics.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "ui/flow/SettlementRules.h"
#include "ui/framework/UIManager.h"

namespace drive {
namespace {

constexpr float kSceneLoadLimit = 10;

void showView(Driver& driver, const Command& cmd) {
    if (cmd.words.size() < 2) Driver::fail("view needs a view id");
    const auto id = engine::parseInt(cmd.words[1]);
    if (!id || zefUI::UIManager::viewResource(static_cast<zefCommon::ui_view>(*id)).empty())
        Driver::fail("view: no menu view " + cmd.words[1]);
    engine::World& world = driver.host().world();
    if (world.sceneName() != "UIScene") {
        world.loadScene("UIScene");
        driver.stepUntil([&] { return world.sceneName() == "UIScene"; }, kSceneLoadLimit, "scene == UIScene");
        driver.steps(1);  // the switcher starts and shows its first view
    }
    zefUI::UIManager* switcher = zefUI::UIManager::find(world);
    if (!switcher) Driver::fail("view: no view switcher on the main camera");
    switcher->setNextView(static_cast<zefCommon::ui_view>(*id));
    switcher->loadView();
    driver.steps(2);  // the new view starts
    engine::Object* shown = switcher->viewObject();
    if (!shown || !shown->activeInHierarchy())
        Driver::fail("view: view " + cmd.words[1] + " is not on screen");
}

void openDialog(Driver& driver, const Command& cmd) {
    if (cmd.words.size() < 2) Driver::fail("open needs a prefab");
    engine::World& world = driver.host().world();
    if (!engine::Resources::instantiate(world, "Prefabs/" + cmd.words[1]))
        Driver::fail("open: Prefabs/" + cmd.words[1] + " did not load");
    driver.steps(2);
}

/// Progress that only long play earns, for scripts that start from it: "PlayerData.achive.N" is the
/// progress of achievement N, "PlayerData.stars.K" how many of mission K's three stars are earned,
/// "PlayerData.starBoxes.S" the opened star boxes of stage S (bit b for box b), "PlayerData.grade.K"
/// the grade code mission K last settled with (1 D to 5 S, -1 none; read only).
void registerProgressStatics() {
    using zefCommon::PlayerData;
    for (int stage = 0; stage < 4; ++stage) {
        const std::string name = "PlayerData.starBoxes." + std::to_string(stage);
        if (!engine::statics::find(name))
            engine::statics::add({name,
                                  [stage] {
                                      return engine::Value(
                                          PlayerData::m_starBoxState[static_cast<std::size_t>(stage)]);
                                  },
                                  {}});
    }
    for (int slot = 0; slot < 38; ++slot) {
        const std::string name = "PlayerData.achive." + std::to_string(slot);
        if (engine::statics::find(name)) continue;
        engine::statics::add({name, [slot] { return engine::Value(PlayerData::getAchiveValues(slot)); },
                              [slot](const engine::Value& v) {
                                  auto i = v.to<int>();
                                  if (!i) return false;
                                  PlayerData::setAvhiveValue2(slot, *i);
                                  return true;
                              }});
    }
    for (int stage = 0; stage < 4; ++stage)
        for (int mission = 0; mission < 4; ++mission) {
            const int key = stage * 10 + mission;
            const std::string grade = "PlayerData.grade." + std::to_string(key);
            if (!engine::statics::find(grade))
                engine::statics::add({grade,
                                      [key] {
                                          const int i = zefUI::settlement::linearIndex(key);
                                          const auto& scores = PlayerData::mLevelScore;
                                          return engine::Value(i >= 0 && static_cast<std::size_t>(i) <
                                                                             scores.size()
                                                                   ? scores[static_cast<std::size_t>(i)]
                                                                   : -1);
                                      },
                                      {}});
            const std::string name = "PlayerData.stars." + std::to_string(key);
            if (engine::statics::find(name)) continue;
            engine::statics::add({name,
                                  [key] {
                                      int n = 0;
                                      for (int s : PlayerData::mStarNum[key]) n += s == 1;
                                      return engine::Value(n);
                                  },
                                  [key](const engine::Value& v) {
                                      auto n = v.to<int>();
                                      if (!n || *n < 0 || *n > 3) return false;
                                      PlayerData::mStarNum[key] = {*n > 0, *n > 1, *n > 2};
                                      return true;
                                  }});
        }
}

// profile KEY [bare]: the progress and gear of a player who has just reached mission KEY, the tutorials
// done: a new game, every earlier campaign mission won with two of its three stars and the reward that
// pays, and the gear that a careful player buys with it in the menus (see Profile.h); then saved as the
// game saves. With "bare" the player keeps the gear of a new game and the purse unspent.
void setUpProfile(Driver&, const Command& cmd) {
    using zefCommon::Global;
    using zefCommon::PlayerData;
    if (cmd.words.size() < 2 || cmd.words.size() > 3)
        Driver::fail("profile needs a level key, and may say bare");
    const auto key = engine::parseInt(cmd.words[1]);
    profile::Options options;
    if (cmd.words.size() == 3) {
        if (cmd.words[2] != "bare") Driver::fail("profile: " + cmd.words[2] + " is not bare");
        options.buyGear = false;
    }
    if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData())
        Driver::fail("the game data did not load");
    if (!key || !profile::build(*key, options)) Driver::fail("profile: no mission " + cmd.words[1]);

    auto& settings = engine::Settings::current();
    for (const char* flag :
         {"startteach", "atkteach", "bombteach", "knifteach", "mineteach", "teachbullet", "teachequip"})
        settings.setString(flag, "1");
    settings.setInt("isteachMuliti", 1);
    settings.setInt("jhk", 1);  // the arsenal's introduction
    settings.save();
    if (!PlayerData::savtoFile()) Driver::fail("profile: the progress could not be saved");
}

// save: writes the progress as the game does after a change.
void saveProgress(Driver&, const Command&) {
    if (!zefCommon::PlayerData::savtoFile()) Driver::fail("save: the progress could not be saved");
}

}  // namespace

void addMenuCommands(Driver& driver) {
    registerProgressStatics();
    driver.addCommand("view", showView);
    driver.addCommand("open", openDialog);
    driver.addCommand("profile", setUpProfile);
    driver.addCommand("save", saveProgress);
}

}  // namespace drive
