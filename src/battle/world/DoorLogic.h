#pragma once
// A door of the map. It blocks the way with its box collider until it opens or breaks:
//   AUTO doors open when the soldier (or an enemy pushing against them) comes near and close again;
//   NEEDKEY doors behave the same once every key object is gone, and then stay open;
//   NEEDATTACKBYROLE / NEEDATTACKBYALL doors have hit points with damage stages and break (the
//   weapons choose which of them they hurt); NEEDATTACKBYMONSTER doors never open.
// Opening or breaking removes the darkness over the room behind and wakes the enemies listed there.
// The doors also publish the one nearest to the soldier for the objective arrow.
//
//   <DoorLogic mType="2" mOpenDoorDistance="1.5" objetBlackLayer="@../dark_room">
//     <info mAllHp="1000"><states curHp="800" curAnimaName="damage1"/>...</info>
//   </DoorLogic>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Skeleton;
class AudioSource;
class TrackEntry;
}  // namespace engine

namespace zefCommon {

class MonsterAi;

enum DOOR_STATE : std::int32_t {
    DOOR_STATE_NONE = -1,
    DOOR_STATE_OPEN = 0,
    DOOR_STATE_NORMAL = 1,
    DOOR_STATE_CLOSE = 2,
    DOOR_STATE_BROKEN = 3,
    DOOR_STATE_DESTORY = 4,
    DOOR_STATE_MAX = 5,
};

enum DOOR_TYPE : std::int32_t {
    DOOR_TYPE_NONE = -1,
    DOOR_TYPE_AUTO = 0,
    DOOR_TYPE_NEEDKEY = 1,
    DOOR_TYPE_NEEDATTACKBYROLE = 2,
    DOOR_TYPE_NEEDATTACKBYMONSTER = 3,
    DOOR_TYPE_NEEDATTACKBYALL = 4,
    DOOR_TYPE_MAX = 5,
};

/// One damage stage: it applies while the remaining hit points are at or below `curHp`.
struct AtkedDoorStateInfo {
    static void describe(engine::Type<AtkedDoorStateInfo>& type);
    float curHp = 0;
    std::string curAnimaName;
};

struct AtkedDoorInfo {
    static void describe(engine::Type<AtkedDoorInfo>& type);
    float mAllHp = 100;                      // remaining hit points
    std::vector<AtkedDoorStateInfo> states;  // from the highest threshold down
    std::int32_t mCurStateIdx = -1;
};

class DoorLogic : public engine::Component {
public:
    struct MonsterInDoor {
        static void describe(engine::Type<MonsterInDoor>& type);
        engine::Ref<MonsterAi> monster;
        std::int32_t mActiveMonsterState = 1;  // MONSTER_STATE_Standby
    };

    static constexpr std::uint8_t DoorAnimaState_open = 0;
    static constexpr std::uint8_t DoorAnimaState_move = 1;
    static constexpr std::uint8_t DoorAnimaState_close = 2;

    static void describe(engine::Type<DoorLogic>& type);

    /// Ignored once destroyed. Lowers the hit points and plays the stage entered; at 0 or less the
    /// door breaks open at once (collider off, fire and darkness gone, enemies woken) and becomes
    /// DESTORY when its stage animation ends; otherwise, with `needfire`, it burns for 5 s.
    void excuteDamage(float damage, bool needfire);
    DOOR_STATE doorState() const { return mState; }
    /// Wakes the held enemies that still lie dormant, each in the way it was given.
    void activeMonsters();
    /// Starts opening when `cmpRole` is clear or the soldier is nearer than the open distance;
    /// otherwise lets an open AUTO door close.
    void ChangeDoorStateByDistance(bool cmpRole);
    /// Whether any key object of a NEEDKEY door is still held.
    bool keyHeld() const;

    /// Whether a blast or shot of the soldier's side may hurt this door (the weapons ask).
    bool breakableBySoldier() const {
        return mType == DOOR_TYPE_NEEDATTACKBYROLE || mType == DOOR_TYPE_NEEDATTACKBYALL;
    }
    bool destructible() const {
        return mType >= DOOR_TYPE_NEEDATTACKBYROLE && mType <= DOOR_TYPE_NEEDATTACKBYALL;
    }

    // Level data.
    DOOR_TYPE mType = DOOR_TYPE_AUTO;
    float mOpenDoorDistance = 1.5f;
    std::vector<engine::Ref<engine::Object>> mKeyObject;
    AtkedDoorInfo info;
    engine::Ref<engine::Object> objetBlackLayer;
    bool mIsHideDoor = false;
    std::string mOpenAudio;
    std::string mDestroyAudio;
    float mContinueDamage = 0;
    float mContinueTime = 0;
    std::vector<MonsterInDoor> ManagedMonster;

    // State.
    DOOR_STATE mState = DOOR_STATE_CLOSE;
    std::uint8_t mAniamState = DoorAnimaState_close;
    float mOpenTime = 0;
    engine::Ref<engine::Object> mRole;
    /// The remaining hit points under the name the weapons' callers know.
    float& mHp = info.mAllHp;

    static inline engine::Ref<engine::Object> mNearestToRole;
    static inline float mNearestDisToRole = 100000;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onDestroy() override;

private:
    void findRole();
    engine::Skeleton* skeleton() const;
    void play(const std::string& name);
    void playSound(const std::string& clip);
    void animationEnded(engine::TrackEntry& entry);
    void setColliderEnabled(bool enabled);
    void removeDarkness();

    engine::Ref<engine::Skeleton> mSkeleton;
    engine::Ref<engine::AudioSource> mAudio;
};

/// Attaches "Prefabs/fire" as a child named "fire" for 5 s, unless one burns already.
void setOnFire(engine::Object& target);

}  // namespace zefCommon
