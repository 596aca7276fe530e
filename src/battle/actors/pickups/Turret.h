#pragma once
// A stationary enemy gun on a mission map (tag "turret"). While the player's soldier is within
// mAtkDistance it fires a volley every m_fireDelta from each muzzle, turning to face him; it can run dry
// and reload, flashes red when hit and is destroyed with an animation when its hit points run out. Only
// the soldier's bullets and the flame hurt it.

#include <string>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
class Skeleton;
class AudioSource;
}  // namespace engine

namespace zefCommon {

class Turret : public BaseScript {
public:
    static void describe(engine::Type<Turret>& type);

    /// Ignored once its destruction began.
    void excuteDamage(float damage);
    /// Bit value 2 freezes its aim, 4 its rotation; a clear bit changes nothing.
    void freezTranform(int state);
    void unfreezTranform();

    float mAtkDistance = 0;
    std::vector<engine::Ref<engine::Object>> m_bulletOutPoint;
    std::string m_bulletPrefab;
    float m_fireDelta = 1;
    engine::Ref<engine::Object> mRole;
    std::int32_t mAnimaStateIdx = 0;
    engine::Ref<engine::Skeleton> mSkeleton;
    float mDamage = 0;
    float mHp = 0;
    float mHpSrc = 0;
    std::string mHitedAudio;
    std::string mShootAudio;
    std::string mDestroyAudio;
    engine::Ref<engine::AudioSource> mAudioSource;
    std::string m_standbyAnimation = "standby1";
    std::string m_attackAnimation = "attack1";
    std::string m_bombAnimation = "died";
    bool m_aimRole = true;
    std::int32_t m_bulletCap = 1000000;
    float m_bulletEquipTime = 1;
    std::int32_t m_curBulletNum = 0;
    float m_equipBulletTimeCount = 0;
    float m_fireTimeCount = 0;
    float mDamageTime = -1;

    void start() override;
    void update() override;

private:
    void volley();
    void playClip(const std::string& clip);
};

}  // namespace zefCommon
