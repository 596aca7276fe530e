#pragma once
// A world for the mission flow's tests: the shipped view objects, the battle's and the flow's
// components, a main camera, a fresh data folder, one character and small tables of our own.

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "../../core/services/FakeServices.h"
#include "../ScreensFixture.h"
#include "app/Components.h"
#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "core/services/AdsScript.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/Rig.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "ui/flow/FlowTypes.h"
#include "ui/hud/BattleUi.h"

namespace zefUI::testing {

class FlowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        static std::atomic<int> counter{0};
        mFolder = std::filesystem::temp_directory_path() /
                  ("kestrova-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(mFolder);
        engine::files::setDataFolder(mFolder);
        engine::Settings::open(mFolder);
        zefCommon::Global::mWritePath = mFolder.string() + "/";
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        services = std::make_unique<zefCommon::testing::FakeServices>();
        zefCommon::AdsScript::initAds();
        ::app::registerAllTypes();  // the battle scene's prefabs name components of every subsystem
        engine::Random::seed(11);
        zefCommon::AdsScript::mVideoCallback.clear();
        world.setSceneLoader([this](engine::World&, std::string_view scene) {
            loadedScenes.emplace_back(scene);
            return true;
        });
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        resetGame();
    }

    /// A new game of one character with the training done, and the test's own tables.
    virtual void resetGame() {
        using zefCommon::PlayerData;
        zefCommon::Global::classInit();
        PlayerData::classInit();
        zefCommon::Global::mWritePath = mFolder.string() + "/";
        zefCommon::Global::mNeedLoad = false;  // as after the start-up load
        std::filesystem::create_directories(mFolder);
        PlayerData::mAchiveValues.assign(40, zefCommon::MaskedInt());
        PlayerData::mListRole.assign(1, zefCommon::PlayerRole());
        PlayerData::mCurUsedPlayIdx = 0;
        PlayerData::mIsTeachGame0 = true;
    }

    void TearDown() override {
        zefCommon::AdsScript::mVideoCallback.clear();
        services.reset();
        engine::RigLibrary::setSource(nullptr);
        world.setTimeScale(1);
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
        ScreensTest::TearDown();
    }

    /// A mission of the first stage: 600 cash + 40 a level, 150 experience + 0.5 x level cubed.
    static zefCommon::LevelData mission(int taskBase, int type = 0) {
        zefCommon::LevelData level;
        level.mName = "Test Mission";
        level.setGold(600);
        level.setGoldCoe(40);
        level.setExpNum(150);
        level.setExpNumCoe(0.5f);
        level.mTimeLimit = 300;
        level.mType = type;
        level.mTaskIds = {taskBase, taskBase + 1, taskBase + 2};
        level.mPrefab = "Prefabs/testing/soldierRange";
        level.mDescrib = "Hold the range.";
        return level;
    }

    static void addTask(int id, int kind, int value, const std::string& text) {
        zefCommon::levelStarTast task;
        task.mId = id;
        task.mType = kind;
        task.mValue = value;
        task.mDescrib = text;
        zefCommon::Global::mStarTasks.add(id, task);
    }

    /// The first active object of that name anywhere, as the driver finds objects.
    engine::Object* named(const std::string& name) const {
        std::function<engine::Object*(engine::Object&)> walk = [&](engine::Object& o) -> engine::Object* {
            if (o.name() == name && o.activeInHierarchy() && !o.destroyed()) return &o;
            for (const auto& c : o.children())
                if (engine::Object* f = walk(*c)) return f;
            return nullptr;
        };
        for (const auto& r : world.roots())
            if (engine::Object* f = walk(*r)) return f;
        return nullptr;
    }
    engine::Text* textAt(const std::string& name) const {
        engine::Object* o = named(name);
        return o ? o->getComponent<engine::Text>() : nullptr;
    }
    std::string textOf(const std::string& path) const {
        engine::Text* t = textAt(path);
        return t ? t->text() : "<none>";
    }

    /// A finished video: watched to its reward or not.
    void videoEnds(bool rewarded) {
        if (rewarded) services->ads.listener.videoRewarded();
        services->ads.listener.videoClosed();
    }

    std::filesystem::path mFolder;
    std::vector<std::string> loadedScenes;
    std::unique_ptr<zefCommon::testing::FakeServices> services;
};

}  // namespace zefUI::testing
