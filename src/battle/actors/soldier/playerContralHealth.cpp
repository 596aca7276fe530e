// Damage through armour and traits, hit feedback, healing, death and the revive.

#include <cmath>

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
/// Seconds of invulnerability after a revive.
constexpr float kReliveGrace = 5;
constexpr float kHitEffectSeconds = 0.5f;
constexpr float kRedTintSeconds = 0.2f;
constexpr float kLastStandCooldown = 180;
constexpr float kMedkitShare = 0.4f;
constexpr engine::Color kHitTint{1, 0.35f, 0.35f, 1};
}  // namespace

// The square root of def is taken off as a percentage: def 100 gives 10, so a hit of 50 becomes
// 45, and def 400 gives 20, so it becomes 40. Negative def counts as 0. Above 10000 the factor
// would turn negative, and the clamp returns 0 so that a hit can't heal.
float soldier::damageAfterArmour(float damage, float def) {
    const float d = damage * (1 - std::sqrt(std::max(def, 0.f)) / 100);
    return d < 0 ? 0 : d;
}

// A share from 0 to 1, despite the name. A maximum of 0 gives 0 instead of a division by zero.
float playerContral::HpPecent() const { return mHpAll > 0 ? mCurHp / mHpAll : 0; }

void playerContral::excuteDamage(float damage, bool enableSound) {
    if (Global::mCameraState != Camera_state_normal || Global::mGameState != Game_State_Runing) return;
    // The check on mCurHp also keeps death to a single run: a further hit on a soldier already at
    // 0 ends here and can't start the death steps again.
    if (mAvoidInjureTime > 0 || mCurHp <= 0) return;
    float d = soldier::damageAfterArmour(damage, mCurRole ? mCurRole->getDef() : 0);
    // While mIsTeachGame0 is false, a hit that lands below half health costs nothing, though its
    // sound and feedback still follow. The test uses the health before the hit: with 100 at most,
    // 60 minus 30 leaves 30, and the next hit takes 0.
    if (!PlayerData::mIsTeachGame0 && mCurHp < mHpAll / 2) d = 0;
    const int role = mCurRole ? mCurRole->mRoleId : -1;
    // The share is measured before this hit, so the hit that first brings role 2 under 30 percent
    // still counts in full.
    if (role == 2 && HpPecent() < 0.3f) d *= 0.7f;
    mCurHp = std::max(0.f, mCurHp - d);
    if (enableSound) playSound("player_hit2");
    // This share is measured after the hit. With 100 at most, role 3 falling from 25 to 15 is
    // lifted to 30, and m_skilltime then blocks another lift while it is above 0. A hit that takes
    // the last point is not rescued, because mCurHp must still be positive.
    if (role == 3 && HpPecent() < 0.2f && m_skilltime <= 0 && mCurHp > 0) {
        m_skilltime = kLastStandCooldown;
        mCurHp = 0.3f * mHpAll;
    }
    // Only the player's own health counts for the mission's health star.
    if (isPlayer()) {
        Global::mHpPecnet = HpPecent();
        if (auto* ui = mBulletUi.tryGet()) {
            ui->updateHpPectet(HpPecent(), mCurHp);
            ui->showHurtEft();
        }
    }
    if (mCurHp <= 0) {
        if (isPlayer())
            dieAsPlayer();
        else
            dieAsTeamMate();
        // The hit feedback must not follow a death: dieAsTeamMate() has already handed both the
        // effect and this component over for destruction.
        return;
    }
    showHitFeedback();
}

void playerContral::showHitFeedback() {
    // The effect is created once as a child of the soldier and then only switched on and off, so
    // the animation picked at its creation stays for later hits.
    if (!mHitEft) {
        if (engine::Object* eft = engine::Resources::instantiate(world(), "Prefabs/hit_eft", &object())) {
            eft->transform().setLocalPosition({0, 0, -2.1f});
            mHitEft = engine::Ref<engine::Object>(eft);
            if (auto* sk = eft->getComponentInChildren<engine::Skeleton>(true))
                sk->setAnimation(0, engine::Random::range(0, 2) == 0 ? "default" : "default2", true);
        }
    } else {
        mHitEft->setActive(true);
    }
    if (auto* sk = skeleton.tryGet()) sk->setColor(kHitTint);
    // Zero starts the tint's clock, and a new hit starts it again. A negative value means that no
    // tint is running.
    ColorTime = 0;
    // One timer at a time: a second hit while the effect shows does not extend it. Hits at 0 and
    // 0.4 seconds both end with the hiding at 0.5, after which DisAbleHitEft() lets the next hit
    // start a timer.
    if (mHitEftState == 0) {
        mHitEftState = 1;
        mHitEftCounter = CallBackDelay(kHitEffectSeconds, [this] { DisAbleHitEft(); });
    }
}

void playerContral::DisAbleHitEft() {
    if (auto* eft = mHitEft.tryGet()) {
        mHitEftState = 0;
        eft->setActive(false);
    }
}

void playerContral::ageHitTint(float dt) {
    if (ColorTime < 0) return;
    ColorTime += dt;
    if (ColorTime >= kRedTintSeconds) {
        ColorTime = -1;
        if (auto* sk = skeleton.tryGet()) sk->setColor({1, 1, 1, 1});
    }
}

// The player's object stays in the world and only its skeleton is switched off, which relife()
// reverses.
void playerContral::dieAsPlayer() {
    if (auto* b = mRigibody.tryGet()) {
        b->setVelocity({0, 0});
        b->setMass(100);
        b->setDrag(0);
    }
    if (auto* sk = skeleton.tryGet()) sk->setEnabled(false);
    for (auto* stick : {mMoveStick.tryGet(), mShootStick.tryGet()})
        if (stick) stick->setEnabled(false);
    if (auto* ui = mBulletUi.tryGet()) ui->showRelifeDialog();
    playSound("player_die");
}

void playerContral::dieAsTeamMate() {
    if (auto* sk = skeleton.tryGet()) sk->setAnimation(0, deathAction, false);
    // This has to come before removeFollower(), because it reads the fallen soldier's own follower
    // to pass its leader on to the one walking behind.
    soldier::rechainFollowers(*this);
    if (auto* eft = mHitEft.tryGet()) world().destroy(eft);
    if (auto* player = Global::mCurControledRole.tryGet();
        player && player->mIsSavePlayer && player->mCurSaveObject.tryGet() == &object())
        player->StopProgressTask();
    playSound("player_die");
    // The object stays for two more seconds so that the death animation can be seen, while the
    // follower, the body and this component are given up without that delay.
    world().destroy(&object(), 2);
    soldier::removeFollower(*this);
    if (auto* b = mRigibody.tryGet()) world().destroy(b);
    // The soldier's entry in Global::players reads as empty from here on and keeps its place.
    world().destroy(this);
}

// The effect borrows a pickup prefab, so its colliders, body and pickup behaviour are taken away
// first. Otherwise the picture of healing could still act as an item.
void playerContral::showHealEffect(engine::Vec3 local) {
    engine::Object* eft = engine::Resources::instantiate(world(), "Prefabs/prop_bloodbox", &object());
    if (!eft) return;
    eft->transform().setLocalPosition(local);
    for (auto* c : eft->getComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
    if (auto* b = eft->getComponent<engine::Rigidbody>()) world().destroyImmediate(b);
    soldier::disablePickup(*eft);
    if (auto* sk = eft->getComponentInChildren<engine::Skeleton>(true)) sk->setAnimation(0, "effect", false);
    world().destroy(eft, 0.9f);
}

// The argument is a share of full health: 0.4 with a maximum of 200 adds 80, capped at 200.
// addHpByNum() takes plain points instead.
void playerContral::addHp(float pecent) {
    mCurHp = std::min(mHpAll, mCurHp + mHpAll * pecent);
    if (auto* ui = mBulletUi.tryGet()) ui->updateHpPectet(HpPecent(), mCurHp);
    showHealEffect({0, 0, -0.1f});
}

void playerContral::addHpByNum(float nums) {
    mCurHp = std::min(mHpAll, mCurHp + nums);
    if (auto* ui = mBulletUi.tryGet()) ui->updateHpPectet(HpPecent(), mCurHp);
    showHealEffect({0, 0, 0});
}

// False means that health was already full and nothing was changed.
bool playerContral::useHpNum() {
    if (mCurHp >= mHpAll) return false;
    addHp(kMedkitShare);
    return true;
}

void playerContral::relife() {
    if (mCurTriedGun) ThrowGun();
    if (auto* sk = skeleton.tryGet()) sk->setEnabled(true);
    mCurHp = mHpAll;
    Global::mHpPecnet = 1;
    if (auto* ui = mBulletUi.tryGet()) ui->updateHpPectet(1, mCurHp);
    // Damage and stick movement both require the running state, so the soldier could neither be
    // hurt nor steered without this.
    Global::mGameState = Game_State_Runing;
    mAvoidInjureTime = kReliveGrace;
    // Reserve and charger are counted together. If they fall short, the reserve is set so that the
    // sum is exactly kReliveRounds: with 10 in the charger it becomes kReliveRounds minus 10. A
    // gun that already has enough keeps its rounds.
    if (playerWeapon* gun = mCurUsedWeapon;
        gun && gun->BulletNum() + gun->BulletNumInCharger() < soldier::kReliveRounds) {
        gun->setBulletNum(soldier::kReliveRounds - gun->BulletNumInCharger());
        UpdateBulletNum();
    }
}

}  // namespace zefCommon
