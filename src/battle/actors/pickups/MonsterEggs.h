#pragma once
// A spawner egg on a mission map (tag "egg"). It sleeps, untouchable, until the player's soldier comes
// within activeDis; from then on it releases waves of enemies at its own position, one enemy every
// monsterDelta and mWaveDelta between waves, until it is destroyed. Only the flame hurts it (it answers
// the message "excuteDamage"); it flashes red when hit and bursts when its hit points run out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Skeleton;
class AudioSource;
}  // namespace engine

namespace zefCommon {

class MonsterEggs : public engine::Component {
public:
    static void describe(engine::Type<MonsterEggs>& type);

    /// Ignored while it sleeps, once it burst, and while the game is held.
    void excuteDamage(float damge);

    float mHp = 0;
    float mCurHp = 0;
    engine::Ref<engine::Skeleton> mAnimation;
    std::vector<std::string> mmonsterList;
    float mWaveDelta = 0;
    float mWaveTime = 0;
    float monsterDelta = 0;
    float monsterTime = 0;
    bool callMonster = false;
    float activeDis = 0;
    bool isActive = false;
    engine::Ref<engine::Object> mRole;
    std::int32_t callMonsterIdx = 0;
    bool misDie = false;
    float mDamageTime = -1;
    std::string mHitedAudio;
    std::string mDestroyAudio;
    std::int32_t monsterLevel = 0;
    engine::Ref<engine::AudioSource> mAudioSource;

    void start() override;
    void update() override;

private:
    void release();
    void setColliderEnabled(bool enabled);
    void playClip(const std::string& clip);
};

}  // namespace zefCommon
