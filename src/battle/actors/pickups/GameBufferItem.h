#pragma once
// A battle buff lying on a mission map for a while: the player's soldier sets it off by walking onto it.
// Its kinds are a blast that hurts the enemies around it, an ice blast that freezes them, a rotating fan
// of friendly shots, a shield that stops enemy bullets, a raised fire rate and rebounding bullets. The
// timed ones show their time in the HUD's buff icon. Nothing of a buff counts down while the game is
// not running; its animation handlers still act.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Skeleton;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace zefCommon {

class MapScript;

enum bufferItemType : std::int32_t {
    bufferItemType_bomb = 0,
    bufferItemType_ice = 1,
    bufferItemType_Rotateshoot = 2,
    bufferItemType_shield = 3,
    bufferItemType_shootRate = 4,
    bufferItemType_bulletRebound = 5,
};

enum spineActionState : std::int32_t {
    spineActionState_showout = 0,
    spineActionState_standby = 1,
    spineActionState_actived = 2,
    spineActionState_destory = 3,
};

class GameBufferItem : public engine::Component {
public:
    static void describe(engine::Type<GameBufferItem>& type);

    /// The per-frame step.
    virtual void bufferUpdate(float Deltatime);
    /// Applies the effect; the soldier has just reached the buff.
    void bufActived();
    void actionEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void actionComplete(engine::TrackEntry& entry);

    float mShowTime = 10;
    float mActiveDistance = 0.2f;
    bufferItemType mBufType = bufferItemType_bomb;
    float mRotateShootDelta = 0.01f;
    float mRotateShootNum = 20;
    float mDamageRadius = 2.7f;
    float mDamage = 0;
    float mXuanYunShijian = 0;
    engine::Ref<engine::Skeleton> mSkeleton;
    bool isdismiss = false;
    spineActionState mActionState = spineActionState_standby;
    engine::Ref<engine::Object> mRole;
    float mRotateShootTiming = 0;
    std::int32_t mShootedNum = 0;
    engine::Ref<MapScript> mMapScript;

    /// Degrees between two rotating shots.
    static constexpr float kRotateStep = 15;

    void start() override;
    void update() override;

private:
    void rotateShoot(float dt);
    void blast();
    void removeSelf();
};

}  // namespace zefCommon
