// Arbitrary match messages from a third member of a room, to a device in a running arena match: remote
// calls on the match's views, raised events, creations and streams, in any order and shape. The input
// is one packed value, a list of messages:
//   [0, view, method, target, args]   a remote call on the view at that index of the match's views
//   [1, code, content]                a raised event
//   [2, prefab, data]                 a creation
//   [3, view, list]                   a stream of a view's state
// The match runs on between inputs; every so often the stranger leaves and comes back, and a match
// that has ended is loaded afresh.

#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "Scratch.h"
#include "Tables.h"
#include "app/Components.h"
#include "core/config/Global.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/storage/Settings.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/transport/MemoryTransport.h"
#include "net/views/NetSession.h"
#include "net/views/NetView.h"

namespace {

using net::NetValue;

// Keeps one long-lived match with two members on an in-memory hub, and feeds it fuzzed messages
// through the second member, the stranger. Each input is decoded, turned into calls on the
// stranger's client, and given a few simulated frames to take effect. The constructor loads the
// tables and catalogues first, then connects both members, opens the room and lets the stranger in
// before the match scene loads. State carries over from one input to the next, so a result can
// depend on earlier inputs.
struct Arena {
    Arena() {
        fuzz::loadTables();
        fuzz::freshProgress();
        zefCommon::Global::mWritePath = fuzz::scratchFolder().string() + "/";
        engine::Settings::open(fuzz::scratchFolder());
        engine::Resources::setRoot(KESTROVA_ASSETS);
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        ::app::registerAllTypes();
        engine::Resources::clearCache();
        catalogues.makeCurrent();
        engine::Resources::instantiate(catalogues, zefCommon::NetWeaponData::kPrefab);
        engine::Resources::instantiate(catalogues, zefCommon::NetEquipData::kPrefab);
        zefCommon::Global::mGameState = zefCommon::Game_State_Runing;

        world.makeCurrent();
        engine::installPhysics(world);
        client.setNickname("Ada");
        client.connect(hub.connect(), "156");
        net::NetSession& s = net::NetSession::install(world, client);
        // A prefab name with no template path yields null instead of an object, so made-up names
        // from the stranger load nothing.
        s.setFactory([](engine::World& w, const std::string& prefab) -> engine::Object* {
            const std::string path = match::networkTemplatePath(prefab);
            return path.empty() ? nullptr : engine::Resources::instantiate(w, path);
        });
        s.setAdmission([](const net::ViewCreation& c, int master) {
            return match::creationAllowed(c.prefab, c.owner, master);
        });
        // Instance is null while no match is loaded; events that arrive then are dropped.
        client.onEvent = [](int sender, int code, const NetValue& content) {
            if (match::GameManager::Instance) match::GameManager::Instance->OnEvent(code, content, sender);
        };
        stranger.connect(hub.connect(), "156");
        settle(10);
        client.createRoom("arena", net::RoomOptions{});
        // Gives the room time to exist before the stranger asks to join it by name.
        settle(10);
        joinStranger();
        loadMatch();
    }

    void joinStranger() {
        stranger.joinRoom("arena");
        settle(10);
        stranger.setPlayerProps(stranger.localActor(), {{"ingame", NetValue("yes")}});
        settle(2);
    }
    void loadMatch() {
        world.makeCurrent();
        engine::Resources::loadScene(world, "MultiModeGame");
        settle(50);
    }
    // Time is simulated: each frame adds one clock step to now whatever the real time, so 50
    // frames always advance it by 50 steps. The hub is pumped before the stranger updates.
    void settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.makeCurrent();
            world.step();
            hub.pump();
            now += engine::Clock::kStep;
            stranger.update(now);
        }
    }
    // Gathered afresh for each message, since the views in the world can change as the match runs.
    std::vector<std::int64_t> views() {
        std::vector<std::int64_t> ids;
        for (net::NetView* v : world.findComponents<net::NetView>()) ids.push_back(v->viewId());
        return ids;
    }

    net::MemoryHub hub;
    engine::World catalogues;
    engine::World world;
    net::RoomClient client;
    net::RoomClient stranger;
    double now = 0;
    int inputs = 0;
};

Arena& arena() {
    // Built on the first input, because the set-up is far too slow to repeat for each one.
    static Arena* a = new Arena();  // lives to the end of the process
    return *a;
}

// Maps a fuzzed number onto a real view so that most calls find a target. With three views, 7
// gives 7 % 3 = 1, the second id. A negative number, or any integer when there are no views,
// passes through as a raw id, and a non-integer becomes 0, so unknown ids are tried too.
std::int64_t pickView(const std::vector<std::int64_t>& ids, const NetValue& index) {
    if (ids.empty() || !index.isInt()) return index.isInt() ? index.asInt() : 0;
    const std::int64_t i = index.asInt();
    return i < 0 ? i : ids[static_cast<std::size_t>(i) % ids.size()];
}

void deliver(Arena& a, const NetValue& m) {
    // Both readers get the value before its shape is checked, so they also meet values that are no
    // message at all.
    match::readDamageEvent(m);
    match::readSoundEvent(m);
    if (!m.isList() || m.size() == 0 || !m.at(0).isInt()) return;
    const std::vector<std::int64_t> ids = a.views();
    switch (m.at(0).asInt()) {
        case 0:
            // The mask keeps the target within 0 to 3; a 6 becomes 2.
            if (m.at(2).isText() && m.at(3).isInt() && m.at(4).isList())
                a.stranger.rpc(pickView(ids, m.at(1)), m.at(2).asText(),
                               static_cast<net::Target>(m.at(3).asInt() & 3), m.at(4).asList());
            break;
        case 1:
            if (m.at(1).isInt()) a.stranger.raiseEvent(static_cast<int>(m.at(1).asInt()), m.at(2));
            break;
        case 2:
            if (m.at(1).isText()) {
                net::ViewCreation c;
                // Owner and view id are the stranger's own; the prefab name and data come from the
                // input.
                c.owner = a.stranger.localActor();
                c.viewId = a.stranger.allocateViewId();
                c.prefab = m.at(1).asText();
                if (m.at(2).isList()) c.data = m.at(2).asList();
                a.stranger.instantiate(c);
            }
            break;
        case 3:
            if (m.at(2).isList()) a.stranger.stream(pickView(ids, m.at(1)), m.at(2).asList());
            break;
        default:
            break;
    }
}

}  // namespace

KESTROVA_FUZZ_TARGET(match) {
    fuzz::quietLog();
    Arena& a = arena();
    bool ok = false;
    const NetValue messages = net::decode(fuzz::text(data, size), net::DecodeLimits{}, ok);
    if (!ok) return 0;
    // A list is taken as a list of messages, so a lone message needs an outer list: [[1, 5, 0]]
    // raises one event, while [1, 5, 0] delivers three bare integers.
    if (messages.isList())
        for (const NetValue& m : messages.asList()) deliver(a, m);
    else
        deliver(a, messages);
    a.settle(3);
    // On every 256th input the stranger leaves and rejoins, which runs the leave and join paths
    // against a match in progress.
    if (++a.inputs % 256 == 0) {
        a.stranger.leaveRoom();
        a.settle(5);
        a.joinStranger();
    }
    // Checked after the frames have run, so a match that this input ended is replaced before the
    // next input.
    if (!match::GameManager::Instance) a.loadMatch();
    return 0;
}
