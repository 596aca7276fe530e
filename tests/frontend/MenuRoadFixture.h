#pragma once
// The menu scene as the game ships it: the shipped tables and views, a new game in a fresh data folder,
// the main camera with its view switcher, and a scene loader that only records what was asked for.

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "../ui/ScreensFixture.h"
#include "app/Components.h"
#include "core/config/GameLoder.h"
#include "core/config/TextResource.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/Rig.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendTypes.h"
#include "loadout/LoadoutTypes.h"
#include "loadout/TeamView.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/framework/UIManager.h"

namespace zefUI::testing {

class MenuRoadTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        static std::atomic<int> counter{0};
        mFolder = std::filesystem::temp_directory_path() /
                  ("kestrova-menus-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(mFolder);
        engine::files::setDataFolder(mFolder);
        engine::Settings::open(mFolder);
        const auto assets = engine::Resources::findDefaultRoot();
        engine::Resources::setRoot(assets);
        core::setAssetRoot(assets);
        ::app::registerAllTypes();  // the menu prefabs name components of every subsystem
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        ASSERT_TRUE(zefCommon::GameLoder::initData());
        zefCommon::Global::mWritePath = mFolder.string() + "/";
        TeamView::canIntoGame = false;
        UIManager::next_PrefabView = zefCommon::ui_view_none;
        world.setSceneLoader([this](engine::World&, std::string_view scene) {
            loadedScene = std::string(scene);
            switcher = nullptr;  // the menus went with the scene
            return true;
        });
    }
    void TearDown() override {
        ScreensTest::TearDown();
        engine::RigLibrary::setSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    /// The main camera of "UIScene" with its switcher, started on `first`.
    UIManager* openMenus(zefCommon::ui_view first) {
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        switcher = camera->addComponent<UIManager>();
        switcher->setNextView(first);
        frame();
        return switcher;
    }
    void closeMenus() {
        shutOffers();
        if (!switcher) return;
        if (engine::Object* v = view()) world.destroy(v);
        world.destroy(&switcher->object());
        switcher = nullptr;
        frame();
    }
    /// Takes away the sale offers that views open on arrival (the team view at every visit).
    void shutOffers() {
        for (GiftDialog* offer : world.findComponents<GiftDialog>()) world.destroy(offer->object().root());
        frame();
    }
    /// Presses a button that opens the gift offer: the item offered, or -1 unless one offer opened.
    int offerOpenedBy(engine::Object* button) {
        shutOffers();
        button->getComponent<engine::Button>()->click();
        frame();
        const auto gifts = world.findComponents<GiftDialog>();
        return gifts.size() == 1 ? gifts.front()->Shpoidx : -1;
    }
    engine::Object* view() const { return switcher ? switcher->viewObject() : nullptr; }
    /// A part of the view by name or by a path whose first name may lie at any depth.
    engine::Object* part(const std::string& path) const {
        if (!view()) return nullptr;
        const auto slash = path.find('/');
        if (slash == std::string::npos) return view()->findChild(path);
        engine::Object* head = view()->findChild(path.substr(0, slash));
        return head ? head->findChild(path.substr(slash + 1)) : nullptr;
    }
    /// A finger on the part's centre, through the real hit test.
    void tap(const std::string& path) {
        engine::Object* o = part(path);
        ASSERT_NE(o, nullptr) << path;
        const engine::Vec3 at = o->transform().position();
        press(1, {at.x, at.y});
        lift(1, {at.x, at.y});
    }
    template <class T>
    T* viewComponent() const {
        return view() ? view()->getComponent<T>() : nullptr;
    }

    UIManager* switcher = nullptr;
    std::string loadedScene;
    std::filesystem::path mFolder;
};

}  // namespace zefUI::testing
