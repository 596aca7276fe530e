/*
 * Steps several copies of one match in lockstep, so that a test can compare what each device sees.
 * The fixture first loads the tables and catalogues, then a test builds its devices, calls
 * loadMatch on them and drives them with run. For each frame a device passes through enter, one
 * world step and leave, which swaps its singletons into the shared statics and out again. Between
 * frames those statics are null, so test code that calls into the match directly must bracket the
 * call with enter and leave.
 */
#pragma once
// Devices of a match in one process: each a world with the shipped arena scene, its own room client and
// network session over one in-memory hub. The match's singletons (the manager, the HUD, the own soldier)
// are per device; a device's are put in place while its world steps and set aside after.

#include <gtest/gtest.h>
#include "support/SourcePath.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/CoreTestBase.h"
#include "core/config/Global.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/transport/MemoryTransport.h"
#include "net/views/NetSession.h"

namespace match::testing {

inline std::filesystem::path shippedAssets() {
    // Resolved from this header's folder, three levels up, so the tests do not depend on the
    // working directory.
    return testsupport::sourceFolder(__FILE__) / "../../../assets";
}

struct Device {
    Device(net::MemoryHub* hub, const std::string& name) {
        world.makeCurrent();
        engine::installPhysics(world);
        client.setNickname(name);
        // A null hub gives a device that is never connected here, for tests that need no peers.
        if (hub) client.connect(hub->connect(), "156");
        net::NetSession& s = net::NetSession::install(world, client);
        s.setFactory([](engine::World& w, const std::string& prefab) -> engine::Object* {
            const std::string path = networkTemplatePath(prefab);
            // A name without a template path creates nothing instead of loading whatever a peer
            // asked for.
            return path.empty() ? nullptr : engine::Resources::instantiate(w, path);
        });
        s.setAdmission([](const net::ViewCreation& c, int master) {
            return creationAllowed(c.prefab, c.owner, master);
        });
        // The game's room link fans events out to the match; here each device routes its own.
        client.onEvent = [this](int sender, int code, const net::NetValue& data) {
            // Uses the saved pointer, not the static, so an event reaches this device's manager
            // whichever device is entered. Events before the first leave() after loading find it
            // null and are dropped. The argument order changes on the way.
            if (manager) manager->OnEvent(code, data, sender);
        };
    }
    void enter() {
        world.makeCurrent();
        GameManager::Instance = manager;
        BattleView::s_instance = hud;
        RoleManager::s_LocalInstance = own;
    }
    void leave() {
        // Saved before clearing, because the step may have created or replaced any of the three,
        // such as the own soldier.
        manager = GameManager::Instance;
        hud = BattleView::s_instance;
        own = RoleManager::s_LocalInstance;
        GameManager::Instance = nullptr;
        BattleView::s_instance = nullptr;
        RoleManager::s_LocalInstance = nullptr;
    }
    void loadMatch() {
        enter();
        ASSERT_TRUE(engine::Resources::loadScene(world, "MultiModeGame"));
        leave();
    }
    net::NetSession& session() { return *net::NetSession::of(world); }
    /// This device's copy of the soldier with that player id.
    RoleManager* soldier(int playerId) {
        for (RoleManager* r : world.findComponents<RoleManager>())
            if (r->playerId() == playerId && r->isInit) return r;
        return nullptr;
    }
    int count(const std::string& name) {
        int n = 0;
        for (const auto& root : world.roots())
            if (root->name().rfind(name, 0) == 0 && !root->destroyed()) ++n;
        return n;
    }

    engine::World world;
    net::RoomClient client;
    GameManager* manager = nullptr;
    BattleView* hud = nullptr;
    RoleManager* own = nullptr;
};

class MatchTest : public zefCommon::testing::CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        engine::Resources::setRoot(shippedAssets());
        core::setAssetRoot(shippedAssets());
        // Rig texts are read through Resources, so they come from the root set above.
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        ::app::registerAllTypes();
        engine::Resources::clearCache();
        loadTables();
        catalogues.world.makeCurrent();
        // The catalogues live in a world of their own that run never steps. It belongs to the
        // fixture, so it stays alive through the test body, whatever the devices do.
        engine::Resources::instantiate(catalogues.world, zefCommon::NetWeaponData::kPrefab);
        engine::Resources::instantiate(catalogues.world, zefCommon::NetEquipData::kPrefab);
        ASSERT_NE(zefCommon::NetWeaponData::s_Instance, nullptr);
        zefCommon::Global::mGameState = zefCommon::Game_State_Runing;
    }
    void TearDown() override {
        // The statics outlast the test, so they are cleared lest the next one start with pointers
        // to objects of this one.
        GameManager::Instance = nullptr;
        BattleView::s_instance = nullptr;
        RoleManager::s_LocalInstance = nullptr;
        CoreTestBase::TearDown();
    }

    /// Runs frames on every device in turn.
    void run(std::initializer_list<Device*> devices, float seconds, const std::function<void()>& each = {}) {
        // Adding 0.5 rounds to the nearest frame: a quotient of 49.9998 gives 50, where the cast
        // alone would give 49.
        const int frames = static_cast<int>(seconds / engine::Clock::kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            for (Device* d : devices) {
                d->enter();
                d->world.step();
                d->leave();
            }
            // Called once a frame after all devices have stepped, with the singletons set aside.
            if (each) each();
        }
    }

    struct Catalogues {
        engine::World world;
    } catalogues;
};

}  // namespace match::testing
