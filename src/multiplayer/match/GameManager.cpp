/*
 * Starts the arena match, shares its hits and sounds between devices, and ends it. Each device
 * marks itself "ingame" in start; the master's update waits for all marks and sends createRole,
 * which spawns the soldiers through the network session. A hit enters at setDamage, is reduced by
 * defence once, and goes out as an event and into excteDamage; on other devices OnEvent feeds the
 * same excteDamage. The static functions reach the soldiers through Instance, so they do nothing
 * useful before awake or after onDestroy.
 */
#include "multiplayer/match/GameManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"
#include "ui/framework/UIManager.h"

namespace match {
namespace {

// The letter f is absent, which makes the count 25. The bound in randomLetter has to follow the
// length of this string.
constexpr const char* kLetters = "abcdeghijklmnopqrstuvwxyz";  // 25 letters

char randomLetter() { return kLetters[engine::Random::range(0, 25)]; }

// Empty pieces are kept, so "3,,5" gives "3", "" and "5", and an empty text gives one empty piece.
// aiSpawns relies on this, because it pairs positions and names by index.
std::vector<std::string> splitText(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// A missing property and one that is not text both read as empty, so callers need no type check of
// their own.
std::string textProp(const net::NetValue::Map& props, std::string_view key) {
    auto it = props.find(key);
    return it != props.end() && it->second.isText() ? it->second.asText() : std::string();
}

}  // namespace

void GameManager::describe(engine::Type<GameManager>& type) {
    type.field("playerPrefab", &GameManager::playerPrefab)
        .field("mPlayersPostion", &GameManager::mPlayersPostion)
        .method("LeaveRoom", &GameManager::LeaveRoom)
        .method("CleadRoles", &GameManager::CleadRoles);
}

// The message name must be the one that update sends, or the call would not reach createRole.
void GameManager::describeRemote(net::Remote<GameManager>& r) {
    bindCall(r, msg::createRole, &GameManager::createRole);
}

void GameManager::awake() {
    Instance = this;
    zefCommon::Global::mGameState = zefCommon::Game_State_Runing;
}

void GameManager::start() {
    net::RoomClient* client = roomOf(world());
    // This mark is what the master's update counts; a player who has not set it holds up the start
    // for the whole room.
    if (client && client->inRoom())
        client->setPlayerProps(client->localActor(), {{"ingame", net::NetValue("yes")}});
    // The value is static and outlives the scene, so it must be cleared for each match.
    mTime = 0;
    // Leaves before the listener is added; mListening then stays false and onDestroy has nothing
    // to remove.
    if (!client || !client->connected() || !client->inRoom()) {
        backToMenus();
        return;
    }
    if (zefCommon::NetLink* link = zefCommon::NetLink::of(world())) {
        link->addListener(this);
        mListening = true;
    }
}

void GameManager::onDestroy() {
    if (zefCommon::NetLink* link = mListening ? zefCommon::NetLink::of(world()) : nullptr)
        link->removeListener(this);
    mListening = false;
    // Another manager may already have taken over Instance in its awake, and that one must not be
    // cleared.
    if (Instance == this) Instance = nullptr;
}

void GameManager::update() {
    net::RoomClient* client = roomOf(world());
    // Only the master gives the start signal, and only until the roles have been ordered.
    if (m_createRole || !client || !client->isMaster()) return;
    int inGame = 0;
    for (const auto& p : client->players())
        if (textProp(p.props, "ingame") == "yes") ++inGame;
    // With four players in the room and three marks the match keeps waiting. The player list is
    // read afresh each time, so someone leaving also lowers the number needed.
    if (inGame < static_cast<int>(client->players().size())) return;
    m_createRole = true;
    if (auto* v = getComponent<net::NetView>()) sendCall(*v, msg::createRole);
}

// An integer 5 stays 5, while 9, -1 or a text falls back to 0.
int GameManager::spawnIndexOf(const net::NetValue& posIdx) {
    if (!posIdx.isInt() || posIdx.asInt() < 0 || posIdx.asInt() > 7) return 0;
    return static_cast<int>(posIdx.asInt());
}

// The index in the list is kept as the entry, because the id is built from it. "-1,3" with the
// names ",ann" gives one player: entry 1, spawn point 3, name "ann". A missing name stays empty
// and aiName makes one up.
std::vector<GameManager::AiSpawn> GameManager::aiSpawns(const std::string& aipos, const std::string& ainame) {
    std::vector<AiSpawn> out;
    if (aipos.empty()) return out;
    const auto positions = splitText(aipos, ',');
    const auto names = splitText(ainame, ',');
    for (size_t i = 0; i < positions.size(); ++i) {
        const std::string& p = positions[i];
        if (p.size() != 1 || p[0] < '0' || p[0] > '7') continue;  // the room starts with -1s
        out.push_back({static_cast<int>(i), p[0] - '0', i < names.size() ? names[i] : std::string()});
    }
    return out;
}

std::string GameManager::aiName(const std::string& iName) {
    std::string name = iName;
    if (name.empty()) {
        const int len = engine::Random::range(4, 7);
        for (int i = 0; i < len; ++i) name += randomLetter();
    } else if (engine::Random::range(0, 2) == 1) {
        name += randomLetter();
    }
    return name;
}

void GameManager::createRole() {
    net::RoomClient* client = roomOf(world());
    net::NetSession* session = net::NetSession::of(world());
    if (mRolesCreated || !client || !session) return;  // obeyed once
    // This flag is separate from m_createRole because the master sets that one before sending the
    // call; testing it here would make the master skip its own soldier.
    mRolesCreated = true;
    // Set on every device that obeys, so a player who becomes master later does not order the
    // roles again.
    m_createRole = true;

    const net::Player* me = client->player(client->localActor());
    const int p = me ? spawnIndexOf(me->props.count("posIdx") ? me->props.at("posIdx") : net::NetValue()) : 0;
    // An unknown index or an empty spawn reference falls back to the origin instead of failing.
    // The depth is -1 in either case, whatever the spawn object has.
    auto spawn = [&](int idx) -> engine::Vec3 {
        if (idx < 0 || idx >= static_cast<int>(mPlayersPostion.size()) || !mPlayersPostion[idx].tryGet())
            return {0, 0, -1};
        const engine::Vec3 at = mPlayersPostion[idx]->transform().position();
        return {at.x, at.y, -1};
    };
    // Every device creates its own soldier here; the computer players below come from one device
    // only, otherwise each would appear several times.
    session->instantiate(playerPrefab, spawn(p), 0);

    if (client->offlineMode()) {
        std::vector<int> taken(client->players().size(), p - 1);
        // Takes the lowest free number from 2 to 8 for each of seven opponents. With p at 0 they
        // get 2 to 8, which means spawn points 1 to 7 and ids 102 to 108.
        for (int n = 0; n < 7; ++n) {
            int c = 0;
            for (int k = 2; k <= 8; ++k)
                if (std::find(taken.begin(), taken.end(), k) == taken.end()) {
                    c = k;
                    break;
                }
            taken.push_back(c);
            createAIPlayer(spawn(c - 1), c, "");
        }
    } else if (client->isMaster()) {
        const auto& room = client->roomProps();
        const auto ais = aiSpawns(textProp(room, "aipos"), textProp(room, "ainame"));
        // createAIPlayer adds another 100, so entries 0 to 7 become ids 200 to 207, which still
        // fit the 8-bit id.
        for (const AiSpawn& ai : ais) createAIPlayer(spawn(ai.spawn), ai.entry + 100, ai.name);
    }
}

void GameManager::createAIPlayer(engine::Vec3 position, int idx, const std::string& iName) {
    net::NetSession* session = net::NetSession::of(world());
    if (!session) return;
    const auto id = static_cast<std::uint8_t>(idx + 100);
    // The name can contain random letters, so it is drawn once here and sent along; drawing it on
    // each device would give different names.
    const std::string name = aiName(iName);
    // Who the computer player is travels with its creation, so every copy knows before it starts.
    engine::Object* o = session->instantiate(playerPrefab, position, 0, net::NetValue::List{int(id), name});
    if (!o) return;
    if (auto* r = o->getComponent<RoleManager>()) r->setComputerPlayer(id, name);
}

// Defence takes off its square root in percent, and counts double for computer players: 52 damage
// against defence 100 becomes 46, against a computer player with the same defence 44. The inner
// max keeps a negative defence out of the root; the outer one stops a defence above 10000 from
// turning the hit into healing.
void GameManager::setDamage(int killer, RoleManager* r, float damage) {
    if (!r || !Instance) return;
    const int victim = r->playerId();
    float d = r->getDefense();
    if (r->m_isAI) d *= 2;
    const int amount = std::max(0, static_cast<int>(damage * (1 - std::sqrt(std::max(0.0f, d)) / 100)));
    // The event carries the finished amount, so receivers do not work out the defence again.
    // Outside a room only the local call below takes effect.
    if (net::RoomClient* client = roomOf(r->world()); client && client->inRoom())
        client->raiseEvent(kEventDamage, writeDamageEvent({killer, victim, amount}));
    excteDamage(killer, victim, amount);
}

// A victim that is no longer listed is ignored, which can happen when an event arrives after the
// soldier has gone.
void GameManager::excteDamage(int killer, int defender, int damage) {
    if (RoleManager* r = Instance ? Instance->getRoleManagerById(defender) : nullptr)
        r->setDamage(static_cast<float>(damage), killer);
}

net::RoomClient* GameManager::roomOf(const engine::World& world) {
    net::NetSession* s = net::NetSession::of(const_cast<engine::World&>(world));
    return s ? &s->client() : nullptr;
}

// The view is taken as a box of 11.6 by 7.4 around the camera. With the camera at 0,0 x runs from
// -5.8 up to but not including 5.8, and y from -3.7 to 3.7 in the same way.
bool GameManager::isInCamera(engine::Vec2 pos) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec3 c = cam->transform().position();
    const float x0 = c.x - 5.8f, y0 = c.y - 3.7f;
    return pos.x >= x0 && pos.x < x0 + 11.6f && pos.y >= y0 && pos.y < y0 + 7.4f;
}

RoleManager* GameManager::getRoleManagerById(int idx) const {
    for (const auto& ref : mRoles) {
        RoleManager* r = ref.tryGet();
        if (r && r->playerId() == idx) return r;
    }
    return nullptr;
}

void GameManager::CleadRoles() {
    // Every way out of the match passes here; the online loading cover lives across scenes and would
    // otherwise stay over the menus.
    if (engine::Object* cover = zefCommon::Global::m_mulitiLoading.tryGet()) world().destroy(cover);
    // References to soldiers already destroyed are skipped. After the clear a second call finds no
    // soldiers, so keyBack and backToMenus may both come through here.
    for (const auto& ref : mRoles)
        if (RoleManager* r = ref.tryGet()) world().destroy(&r->object());
    mRoles.clear();
}

// Only asks to leave; the return to the menus follows from OnLeftRoom.
void GameManager::LeaveRoom() {
    if (net::RoomClient* client = roomOf(world())) client->leaveRoom();
}

void GameManager::OnEvent(int code, const net::NetValue& content, int sender) {
    net::RoomClient* client = roomOf(world());
    if (code == kEventDamage) {
        auto e = readDamageEvent(content);
        // An event that cannot be read, or whose sender damageSenderAllowed refuses given the
        // current master, is logged and dropped. An accepted one goes to excteDamage and not to
        // setDamage, which would apply the defence twice and send the event out again.
        if (!e || !client || !damageSenderAllowed(*e, sender, client->masterActor())) {
            engine::log::warn("dropped a damage event from player {}", sender);
            return;
        }
        excteDamage(e->killer, e->victim, e->damage);
    } else if (code == kEventSound) {
        // Sounds stop once the settlement is on screen, and a sender counts only if a listed
        // soldier's view belongs to it.
        if (BattleView::s_instance && BattleView::s_instance->settlementShowing()) return;
        bool known = false;
        for (const auto& ref : mRoles)
            if (RoleManager* r = ref.tryGet(); r && r->view() && r->view()->owner() == sender) known = true;
        if (!known) return;
        auto e = readSoundEvent(content);
        if (!e) {
            engine::log::warn("dropped a sound event from player {}", sender);
            return;
        }
        // Sounds from outside the camera box are not played.
        if (isInCamera({e->x, e->y})) zefCommon::playCameraSound(world(), e->clip);
    }
}

void GameManager::OnLeftRoom() { backToMenus(); }

// The next view and the game state are set before the scene change is requested, and
// BattleView::keyBack sets the same two values; keep both exits alike.
void GameManager::backToMenus() {
    CleadRoles();
    zefUI::UIManager::next_PrefabView = zefCommon::ui_view_mulity;
    zefCommon::Global::mGameState = zefCommon::Game_State_end;
    world().loadScene("UIScene");
}

}  // namespace match
