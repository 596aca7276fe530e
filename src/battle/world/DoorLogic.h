#pragma once
// A door of the map. Bullets, rockets and the flame damage the destructible ones; at 0 HP the door
// breaks open: its box collider goes off, a burning child "fire" is removed and the enemies it held
// are woken.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace zefCommon {

class MonsterAi;

enum DOOR_STATE : std::int32_t {
    DOOR_STATE_NONE = -1,
    DOOR_STATE_OPEN = 0,
    DOOR_STATE_NORMAL = 1,
    DOOR_STATE_CLOSE = 2,
    DOOR_STATE_BROKEN = 3,
    DOOR_STATE_DESTORY = 4,
};

enum DOOR_TYPE : std::int32_t {
    DOOR_TYPE_NONE = -1,
    DOOR_TYPE_AUTO = 0,
    DOOR_TYPE_NEEDKEY = 1,
    DOOR_TYPE_NEEDATTACKBYROLE = 2,
    DOOR_TYPE_NEEDATTACKBYMONSTER = 3,
    DOOR_TYPE_NEEDATTACKBYALL = 4,
};

class DoorLogic : public engine::Component {
public:
    struct MonsterInDoor {
        static void describe(engine::Type<MonsterInDoor>& type);
        engine::Ref<MonsterAi> monster;
        std::int32_t mActiveMonsterState = 1;
    };

    static void describe(engine::Type<DoorLogic>& type);

    /// Ignored once destroyed. Lowers the HP; at 0 or less the door breaks open; otherwise, with
    /// `needfire`, it burns for 5 s.
    void excuteDamage(float damage, bool needfire);
    DOOR_STATE doorState() const { return mState; }
    /// Wakes the held enemies that still lie dormant, each in the way it was given.
    void activeMonsters();

    DOOR_TYPE mType = DOOR_TYPE_AUTO;
    float mHp = 100;
    DOOR_STATE mState = DOOR_STATE_NORMAL;
    std::vector<MonsterInDoor> ManagedMonster;

    /// Whether a blast or shot may hurt this door: the door types that the player's side breaks.
    bool breakableBySoldier() const {
        return mType == DOOR_TYPE_NEEDATTACKBYROLE || mType == DOOR_TYPE_NEEDATTACKBYALL;
    }

private:
    void breakOpen();
};

/// Attaches "Prefabs/fire" as a child named "fire" for 5 s, unless one burns already.
void setOnFire(engine::Object& target);

}  // namespace zefCommon
