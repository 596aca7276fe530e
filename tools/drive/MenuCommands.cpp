#include "MenuCommands.h"

#include "Driver.h"
#include "Script.h"
#include "engine/base/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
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

}  // namespace

void addMenuCommands(Driver& driver) {
    driver.addCommand("view", showView);
    driver.addCommand("open", openDialog);
}

}  // namespace drive
