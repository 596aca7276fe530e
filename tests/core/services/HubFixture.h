#pragma once
// A world with the services the app hub uses, over the core tests' clean state, and a main camera
// that carries the hub.

#include <chrono>
#include <functional>
#include <thread>

#include "core/CoreTestBase.h"
#include "core/services/AudioManager.h"
#include "core/services/ConfigKeys.h"
#include "core/services/HostServices.h"
#include "core/services/HttpUtils.h"
#include "core/services/LocalServer.h"
#include "core/services/MianCamera.h"
#include "core/services/exitGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/storage/Http.h"

namespace zefCommon::testing {

/// The machine's own date server, answering at once with a fixed reply.
class FixedDateServer : public LocalServer {
public:
    void get(std::string_view pathAndQuery, std::function<void(const engine::HttpResult&)> done,
             const engine::Lifetime*) override {
        asked.emplace_back(pathAndQuery);
        done(engine::HttpResult{true, 200, reply, {}});
    }
    std::string reply = "2026,6,1";
    std::vector<std::string> asked;
};

class HubFixture : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        MianCamera::resetStartUp();
        engine::Config::current().clear();
        AudioManager::mDicAudio.clear();
        exitGame::hasView = false;
        world.makeCurrent();
        world.provide(std::make_unique<engine::Input>());
        engine::Http::install(world);
        HostServices::install(HostServices{.server = &localServer});
    }
    void TearDown() override {
        HostServices::clear();
        MianCamera::mOpenBoxDialog = {};
        HttpUtils::mTimeoutSeconds = 10;
        engine::Config::current().clear();
        CoreTestBase::TearDown();
    }

    /// A main camera with its hub (woken inside this call: the first hub runs the start-up load).
    MianCamera& makeHub() {
        engine::Object* o = world.create("MianCamera");
        o->setTag("MainCamera");
        o->addComponent<engine::Camera>();
        o->addComponent<engine::AudioSource>();
        return *o->addComponent<MianCamera>();
    }
    /// A hub on progress that is already loaded (the start-up load is not under test).
    MianCamera& loadedHub() {
        loadTables();
        Global::mNeedLoad = false;
        return makeHub();
    }

    /// Steps frames, in real time, until `done` holds or `limit` passes.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    FixedDateServer localServer;
    engine::World world;
};

}  // namespace zefCommon::testing
