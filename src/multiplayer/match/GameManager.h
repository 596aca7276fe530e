#pragma once
// The match manager of the arena scene: it waits until every player of the room is in the scene, has
// every device create its own soldier and the master create the computer players, lists the soldiers
// and monsters, carries the damage and sound events and takes the device back to the menus when the
// room is left.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "multiplayer/frontend/NetLink.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Object;
}

namespace match {

class RoleManager;
class NetMonsterAi;

class GameManager : public engine::Component, public net::NetObserved, public zefCommon::RoomListener {
public:
    enum Player_AI_State { patrol = 0, chase = 1, runaway = 2, goback = 3 };

    static void describe(engine::Type<GameManager>& type);
    static void describeRemote(net::Remote<GameManager>& r);

    static inline GameManager* Instance = nullptr;
    static constexpr int game_event_atk = 50;
    static constexpr int game_event_playSound = 51;
    static inline int s_CurPlayerId = 0;
    static inline int mTime = 0;

    std::string playerPrefab;  // the soldier template's networked name
    std::vector<engine::Ref<RoleManager>> mRoles;
    std::vector<engine::Ref<NetMonsterAi>> mMonsters;
    std::vector<engine::Ref<engine::Object>> mPlayersPostion;
    bool m_createRole = false;

    void createRole();
    void createAIPlayer(engine::Vec3 position, int idx, const std::string& iName);
    static void setDamage(int killer, RoleManager* r, float damage);
    static void excteDamage(int killer, int defender, int damage);
    static bool isInCamera(engine::Vec2 pos);
    /// The room client of a world's network session, or nullptr.
    static net::RoomClient* roomOf(const engine::World& world);
    RoleManager* getRoleManagerById(int idx) const;
    void CleadRoles();
    void LeaveRoom();

    /// The spawn point of a player property "posIdx" (0 when absent or not 0 to 7).
    static int spawnIndexOf(const net::NetValue& posIdx);
    /// A computer player of the room: its entry in "aipos" (its id is 100 + that, made 200 + that), its
    /// spawn point and its name from "ainame".
    struct AiSpawn {
        int entry = 0;
        int spawn = 0;
        std::string name;
    };
    /// The computer players from "aipos" and "ainame": entries that are not 0 to 7 are skipped.
    static std::vector<AiSpawn> aiSpawns(const std::string& aipos, const std::string& ainame);
    /// A computer player's shown name: random letters for an empty one, else the name and maybe one letter.
    static std::string aiName(const std::string& iName);

    // RoomListener.
    void OnEvent(int code, const net::NetValue& content, int sender) override;
    void OnLeftRoom() override;

    // The manager's state stream carries nothing.
    void writeState(net::NetValue::List&) override {}
    bool readState(const net::NetValue::List&, size_t&) override { return true; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void backToMenus();
    bool mListening = false;
    bool mRolesCreated = false;
};

}  // namespace match
