#pragma once
// Devices on the road into a match: each a world with the shipped views and its own room client, all
// over one room service in memory. A device's player name is the saved one, so each step puts that
// device's own name in place before it runs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "multiplayer/frontend/LobbyView.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/RoomView.h"
#include "net/client/RoomClient.h"
#include "net/transport/MemoryTransport.h"
#include "net/views/NetSession.h"
#include "ui/framework/ViewParts.h"

namespace zefUI::testing {

struct Device {
    Device(net::MemoryHub& hub, std::string playerName, bool reachable) : name(std::move(playerName)) {
        world.makeCurrent();
        net::NetSession::install(world, client);
        zefCommon::NetLink::install(world, client,
                                    [&hub, reachable]() -> std::unique_ptr<net::ClientTransport> {
                                        if (!reachable) return nullptr;
                                        return hub.connect();
                                    });
        world.setSceneLoader([this](engine::World& w, std::string_view scene) {
            scenes.emplace_back(scene);
            // Every scene but the two loading scenes is left empty here; the loading scenes are loaded
            // as shipped so that their view stands in the world.
            if (zefCommon::NetLink::isSyncableScene(std::string(scene)))
                return engine::Resources::loadScene(w, scene);
            return true;
        });
    }
    void step() {
        zefCommon::PlayerData::mPlayerName = name;
        world.makeCurrent();
        world.step();
    }
    void openLobby() {
        world.makeCurrent();
        zefCommon::PlayerData::mPlayerName = name;
        engine::Resources::instantiate(world, LobbyView::kPrefab);
    }
    RoomView* room() const { return world.findComponent<RoomView>(); }
    LobbyView* lobby() const { return world.findComponent<LobbyView>(); }
    bool loaded(const std::string& scene) const {
        return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    }
    std::vector<std::string> nicknames() const {
        std::vector<std::string> out;
        for (const net::Player& p : client.players()) out.push_back(p.nickname);
        return out;
    }
    std::string placeName(int place) const {
        RoomView* r = room();
        engine::Object* o =
            r ? r->object().findChild("Canvas/places/headbg" + std::to_string(place) + "/Text_name")
              : nullptr;
        return o && o->activeSelf() ? parts::text(o) : std::string();
    }

    std::string name;
    net::RoomClient client;  // outlives nothing: the world goes first
    engine::World world;
    std::vector<std::string> scenes;
};

class RoadIntoMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::registerAllTypes();
        const auto assets = engine::Resources::findDefaultRoot();
        engine::Resources::setRoot(assets);
        core::setAssetRoot(assets);
        ASSERT_TRUE(zefCommon::GameLoder::initData());
        zefCommon::Global::m_MulitiModeScene = "MulitiGameScene";
        zefCommon::PlayerData::m_headIdx = 2;
    }
    void TearDown() override {
        devices.clear();
        zefCommon::Global::m_mulitiLoading.reset();
    }
    Device& device(const std::string& name, bool reachable = true) {
        devices.push_back(std::make_unique<Device>(hub, name, reachable));
        return *devices.back();
    }
    /// Runs every device one frame at a time, in turn, for `seconds` of game time.
    void run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / engine::Clock::kStep));
        for (int i = 0; i < steps; ++i) frame();
    }
    void frame() {
        for (auto& d : devices) d->step();
        hub.advance(engine::Clock::kStep);
        hub.pump();
    }
    template <class Pred>
    bool runUntil(Pred done, float limit) {
        for (float t = 0; t < limit; t += engine::Clock::kStep) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    net::MemoryHub hub;
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace zefUI::testing
