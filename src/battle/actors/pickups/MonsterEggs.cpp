/*
 * Runs the egg on timers advanced from update, behind two gates: the battle must be running, and
 * the soldier must once have come within range. After that mWaveTime spaces the waves and
 * monsterTime spaces the enemies inside one, while callMonster says which of the two is counting.
 * excuteDamage is called by message name and shares mDamageTime with update, which takes the red
 * tint off again. Bursting disables the component, which ends the updates and with them the waves.
 */
#include "battle/actors/pickups/MonsterEggs.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {
constexpr float kFlashTime = 0.1f;
constexpr float kBurstZ = -0.1f;
constexpr float kRemoveDelay = 5;

bool battleRuns() {
    return Global::mGameState == Game_State_Runing && Global::mCameraState == Camera_state_normal;
}
}  // namespace

void MonsterEggs::describe(engine::Type<MonsterEggs>& type) {
    type.field("mHp", &MonsterEggs::mHp)
        .field("mmonsterList", &MonsterEggs::mmonsterList)
        .field("mWaveDelta", &MonsterEggs::mWaveDelta)
        .field("monsterDelta", &MonsterEggs::monsterDelta)
        .field("activeDis", &MonsterEggs::activeDis)
        .field("mHitedAudio", &MonsterEggs::mHitedAudio)
        .field("mDestroyAudio", &MonsterEggs::mDestroyAudio)
        .field("monsterLevel", &MonsterEggs::monsterLevel)
        .method("excuteDamage", &MonsterEggs::excuteDamage);
}

void MonsterEggs::start() {
    if (engine::Object* cam = world().findWithTag("MainCamera"))
        mAudioSource = engine::Ref<engine::AudioSource>(cam->getComponent<engine::AudioSource>());
    mAnimation = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    mCurHp = mHp;
    if (auto* sk = mAnimation.tryGet()) sk->setAnimation(0, "standby", true);
    mRole = engine::Ref<engine::Object>(world().find(Global::mcurBattleRoleObjectName));
    setColliderEnabled(false);
}

void MonsterEggs::setColliderEnabled(bool enabled) {
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(enabled);
}

void MonsterEggs::playClip(const std::string& clip) {
    if (clip.empty()) return;
    if (auto* source = mAudioSource.tryGet()) playClipOn(&source->object(), clip);
}

void MonsterEggs::update() {
    if (!battleRuns()) return;
    const float dt = engine::Time::deltaTime();
    if (!isActive) {
        engine::Object* role = mRole.tryGet();
        if (role && planarDistance(role->transform().position(), transform().position()) <= activeDis) {
            setColliderEnabled(true);
            isActive = true;
            // Starts with a full wave timer, so the first wave opens on the next running frame
            // instead of mWaveDelta later.
            mWaveTime = mWaveDelta;
        }
        return;
    }
    // A negative mDamageTime means that no flash is showing. A hit sets it to 0, so hits in quick
    // succession keep the egg red until 0.1 s after the last one.
    if (mDamageTime >= 0) {
        mDamageTime += dt;
        if (mDamageTime > kFlashTime) {
            if (auto* sk = mAnimation.tryGet()) sk->setColor(engine::Color{1, 1, 1, 1});
            mDamageTime = -1;
        }
    }
    if (!callMonster) {
        mWaveTime += dt;
        if (mWaveTime < mWaveDelta) return;
        callMonster = true;
        mWaveTime = 0;
        callMonsterIdx = 0;
        // Filled in advance so that the wave's first enemy comes out in this same frame. With
        // three entries, monsterDelta 1 and mWaveDelta 5, releases fall at about 0, 1 and 2 s and
        // the next wave opens at about 7 s, because mWaveTime counts only between waves.
        monsterTime = monsterDelta;
    }
    monsterTime += dt;
    if (monsterTime >= monsterDelta) {
        monsterTime = 0;
        release();
    }
    if (callMonsterIdx >= static_cast<std::int32_t>(mmonsterList.size())) callMonster = false;
}

void MonsterEggs::release() {
    const auto idx = static_cast<size_t>(callMonsterIdx);
    if (idx >= mmonsterList.size()) return;  // an empty list releases nothing
    // Advanced before the enemy is made, so an entry that yields no object is skipped and the wave
    // still ends.
    ++callMonsterIdx;
    engine::Object* o = engine::Resources::instantiate(world(), mmonsterList[idx], object().parent());
    if (!o) return;
    o->transform().setPosition(transform().position());
    if (auto* enemy = o->getComponent<MonsterAi>()) enemy->wakeUp();
    if (auto* data = o->getComponent<MonsterData>()) data->mLevel = monsterLevel;
}

void MonsterEggs::excuteDamage(float damge) {
    if (!isActive || misDie || !battleRuns()) return;
    playClip(mHitedAudio);
    mDamageTime = 0;
    mCurHp -= damge;
    auto* sk = mAnimation.tryGet();
    if (mCurHp <= 0) {
        misDie = true;
        playClip(mDestroyAudio);
        const engine::Vec3 p = transform().position();
        transform().setPosition({p.x, p.y, kBurstZ});
        // The component is disabled below, so update will not clear the tint of an earlier hit.
        if (sk) sk->setColor(engine::Color{1, 1, 1, 1});
        setColliderEnabled(false);
        if (sk) sk->setAnimation(0, "bomb", false);
        world().destroy(&object(), kRemoveDelay);
        setEnabled(false);
    } else if (sk) {
        sk->setColor(engine::Color{1, 0, 0, 1});
    }
}

}  // namespace zefCommon
