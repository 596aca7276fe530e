// Aim with the fire stick (automatic or by hand), team-mates' own aim, and firing every gun kind.

#include <cmath>

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerWeapon.h"
#include "core/services/androidMethd.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
// Bullet headings are worked out in degrees, while std::cos and std::sin take radians.
constexpr float kDegToRad = 0.0174532925f;
// Stands in for the gun's own bullet prefab while Global::mFireRateOft is above zero; the bazooka
// keeps its own rocket.
constexpr const char* kHighLevelBullet = "Prefabs/HighLevel_bullet";
// Applies under the same buff and the same bazooka exception, so a bullet of 20 damage deals 30.
constexpr float kBuffDamageFactor = 1.5f;

// fireOnce indexes the table by gun kind, so its rows must stay in the order of the GUN_TYPE
// values, 0 to 6. The ids are compared with mCurWeaponData.mId, and -1 fills the rows that have no
// second animation.
struct MuzzleLook {
    const char* animation;
    const char* second;  // for the guns named in `secondIds`, else nullptr
    int secondA, secondB;
    int shake;  // 0: no message
};
/// Muzzle flash and camera shake by gun kind.
constexpr MuzzleLook kMuzzle[] = {
    {"HG_shoot", "HG_shoot2", 2, 3, 1},    // handgun
    {"SMG_shoot", nullptr, -1, -1, 1},     // submachine gun
    {"AR_shoot", nullptr, -1, -1, 1},      // rifle
    {"SG_shoot", nullptr, -1, -1, 2},      // shotgun
    {"RPG_shoot", nullptr, -1, -1, 3},     // bazooka
    {"SMG_shoot", nullptr, -1, -1, 0},     // flame gun
    {"MG_shoot2", "MG_shoot", 24, 24, 1},  // light machine gun: "MG_shoot" for gun 24 only
};

// Stick presses and drags are dropped while this is false. Releases don't ask it, so a stick let
// go during a pause is still let go.
bool gameActs() {
    return Global::mGameState == Game_State_Runing && Global::mCameraState == Camera_state_normal;
}

using engine::flat;
}  // namespace

void playerContral::shootStickActive() {
    if (!isPlayer() || !gameActs()) return;
    m_shootstickActive = true;
    // The first press ends the attack lesson and gives back the controls it had locked. Clearing
    // the flag first keeps later presses out of this branch.
    if (Global::mIsTeachAtk) {
        Global::mIsTeachAtk = false;
        if (auto* ui = mBulletUi.tryGet()) {
            if (auto* teach = ui->mTeachObj.tryGet()) world().destroy(teach);
            if (auto* move = ui->m_moveStick.tryGet()) move->setEnabled(true);
            for (const char* name : {"btn_prop_1", "btn_prop_2", "btn_prop_3", "btnaddhp"})
                ui->setUIEnable(name, true);
        }
        auto& settings = engine::Settings::current();
        // A missing setting reads as "0", so the event is sent once and the stored "1" holds it
        // back in later lessons.
        if (settings.getString("atkteach", "0") == "0") {
            androidMethd::onEvent("teach_atk", "param,1");
            settings.setString("atkteach", "1");
            settings.save();
        }
    }
    // With a mine in hand, the press also lays it where the soldier stands. The flag is cleared
    // first, so one press uses up one mine.
    if (m_isCollectedmine) {
        m_isCollectedmine = false;
        if (auto* map = Global::mMapObject.tryGet())
            if (auto* mine = engine::Resources::instantiate(world(), "Prefabs/bombmine_2", map))
                mine->transform().setPosition(transform().position());
    }
    StopProgressTask();
    mcontinuousFire = false;
    // Clearing the wait lets the first shot leave on the next aimAndFire. A shotgun keeps what is
    // left of its wait, so quick tapping can't beat its fire rate.
    if (mCurWeaponData.mGunType != GUN_TYPE_SANDANG) mShootTime = 0;
    auto* stick = mShootStick.tryGet();
    // With automatic aim the stick works as a button: it turns grey and its direction is ignored.
    // The body snaps to the target at once, or to the fallback when none is in range.
    if (Global::mAutoAim) {
        if (stick)
            if (auto* img = stick->getComponent<engine::Image>()) img->setColor({0.6f, 0.6f, 0.6f, 1});
        engine::Object* target = findTarget();
        if (!target) target = soldier::autoAimFallback(*this);
        if (target) lookAtNow(target, 0);
        return;
    }
    if (!stick) return;
    shootAngle = soldier::angleOf(stick->direction());
    // Inside the dead zone the direction is too small to mean anything, so the angle is zeroed and
    // the body isn't turned.
    const bool inDeadZone = stick->displacement() <= stick->pointRadius();
    if (stick->touched() && inDeadZone) shootAngle = 0;
    if (stick->touched() && !inDeadZone) {
        mcontinuousFire = true;
        turnBody(shootAngle, 0.2f);
    }
}

void playerContral::ShootStickDrag(engine::Vec2 dir) {
    if (!isPlayer() || !gameActs()) return;
    // A press that was dropped, for instance during a pause, is made up for by the first drag that
    // gets through.
    if (!m_shootstickActive) shootStickActive();
    StopProgressTask();
    if (Global::mAutoAim) return;
    auto* stick = mShootStick.tryGet();
    if (!stick) return;
    shootAngle = soldier::angleOf(dir);
    const bool inDeadZone = stick->displacement() <= stick->pointRadius();
    // Once the thumb has left the dead zone, mcontinuousFire keeps the stick steering even when it
    // slides back to the centre. Only a new press clears it.
    if (stick->touched() && inDeadZone && !mcontinuousFire) shootAngle = 0;
    if (stick->touched() && (!inDeadZone || mcontinuousFire)) {
        mcontinuousFire = true;
        // Tweens still running on this object are completed first, so that they don't pull against
        // the new turn.
        engine::Tween::completeAll(object(), false);
        turnBody(shootAngle, 0.1f);
    }
}

void playerContral::shootStickDisActive() {
    if (Global::mAutoAim)
        if (auto* stick = mShootStick.tryGet())
            if (auto* img = stick->getComponent<engine::Image>()) img->setColor({1, 1, 1, 1});
    m_shootstickActive = false;
}

void playerContral::getRoleDir(float oftangle) {
    // Adding 90 undoes the body's own -90 offset. At rotation 0 with no offset the angle is 90
    // degrees, which gives the direction (0, 1).
    const float a = (transform().angle() + 90 + oftangle) * kDegToRad;
    mRoleDir = {std::cos(a), std::sin(a)};
}

// Works the damage out afresh on each call, so moving or losing health changes the very next
// bullet. With an attack of 50, role 2 deals 60 while standing, and role 3 deals 57.5 at 80 of 100
// health. Without a gun the result is 0.
float playerContral::getDamage() {
    mDamge = mCurUsedWeapon ? mCurUsedWeapon->getAtk() : 0;
    if (mCurRole && mCurRole->mRoleId == 2) {
        auto* move = mMoveStick.tryGet();
        // A team-mate has no move stick; it counts as standing while its body rests.
        const bool moving =
            move ? move->touched() : (mRigibody && glm::length(mRigibody->velocity()) > 0.01f);
        if (!moving) mDamge *= 1.2f;
    }
    if (mCurRole && mCurRole->mRoleId == 3 && mHpAll > 0 && mCurHp / mHpAll >= 0.8f) mDamge *= 1.15f;
    return mDamge;
}

// Lets fireOnce play the next muzzle flash and shake.
void playerContral::spineFireEftComplete(engine::TrackEntry&) { mIsFireEftCopmlete = true; }

void playerContral::lookAtNow(engine::Object* target, float time) {
    if (!target) return;
    const engine::Vec2 to = flat(target->transform().position()) - flat(transform().position());
    // Two objects on the same spot give no direction, so the body keeps its angle.
    if (to == engine::Vec2{0, 0}) return;
    turnBody(soldier::angleOf(to), time);
}

engine::Object* playerContral::findTarget() {
    // mFireVoiceFlag still tells of the last shot here, which is why aimAndFire clears it only
    // after this search.
    engine::Object* target = soldier::nearestEnemy(*this, AutoAttackDistance, mFireVoiceFlag);
    return target;
}

void playerContral::aimAndFire(float dt) {
    // A soldier in the middle of a knife stroke is held on the spot.
    if (m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK)
        if (auto* b = mRigibody.tryGet()) b->setVelocity({0, 0});
    engine::Object* target = findTarget();
    mFireVoiceFlag = false;

    bool mateFires = false;
    // A team-mate's wait is tested before this frame's dt is taken off, so it fires on the frame
    // after the wait runs out. The player, tested further down, fires on the same frame.
    if (!isPlayer() && mShootTime <= 0) {
        if (target) {
            autoControlFiring = true;
            lookAtNow(target, 0.2f);
            mateFires = true;
        } else {
            mShootTime = 0;
            autoControlFiring = false;
        }
    }
    m_lookAtEnemy = false;
    // The player turns to a close enemy even with the fire stick at rest.
    if (isPlayer() && target &&
        glm::distance(flat(target->transform().position()), flat(transform().position())) <=
            soldier::kFaceEnemyDistance) {
        lookAtNow(target, 0);
        m_lookAtEnemy = true;
    }
    mShootTime -= dt;
    auto* stick = mShootStick.tryGet();
    const bool holding = isPlayer() && stick && stick->touched();
    // fireOnce sets the wait again for the bullet guns. The flame gun leaves it at or below zero
    // and so burns on each frame it is held. The early return keeps the flame from being stopped
    // on a frame that fired.
    if ((mateFires || holding) && mShootTime <= 0) {
        fireOnce(target);
        return;
    }
    // The flame goes out between bursts: the player's when the stick is let go, a team-mate's when it
    // has nothing to burn.
    if (mCurWeaponData.mGunType == GUN_TYPE_FIREGUN && mFireObj && !holding) stopFlame();
}

void playerContral::fireOnce(engine::Object* target) {
    if (isPlayer() && Global::mAutoAim && target) lookAtNow(target, 0);
    // Keeps the index inside kMuzzle whatever gun type the data holds.
    const int kind = std::clamp<int>(mCurWeaponData.mGunType, 0, 6);
    const MuzzleLook& look = kMuzzle[kind];
    // A gun that fires faster than its flash lasts shares one flash and one shake among several
    // shots. Without an effect skeleton no completion would ever arrive, so the flag is put back
    // at once.
    if (mIsFireEftCopmlete) {
        mIsFireEftCopmlete = false;
        const bool second =
            look.second && (mCurWeaponData.mId == look.secondA || mCurWeaponData.mId == look.secondB);
        if (auto* fx = skeletonAnimationFireEft.tryGet())
            fx->setAnimation(0, second ? look.second : look.animation, false);
        else
            mIsFireEftCopmlete = true;
        if (look.shake > 0)
            if (auto* cam = engine::Camera::main())
                cam->object().sendMessage("shake", engine::Value(look.shake));
    }
    // One shot from another kind of gun is enough to end the record of using only handguns, and
    // likewise for submachine guns below.
    if (kind != GUN_TYPE_HANDGUN) Global::mKeepUseHandGun = false;
    if (kind != GUN_TYPE_SUBMACHINE) Global::mKeepUseSubmachineGun = false;
    mFireVoiceFlag = true;
    if (kind == GUN_TYPE_FIREGUN) return fireFlame();

    const bool buffed = Global::mFireRateOft > 0;
    mShootTime = mShootDelta;
    // Under the buff mFireRateOft is the number of shots per second: 10 gives a wait of 0.1 s. The
    // shotgun stays at its own pace.
    if (buffed && kind != GUN_TYPE_SANDANG) mShootTime = 1.0f / Global::mFireRateOft;

    engine::Vec3 muzzle = transform().position();
    // Bullets start at the gun bone, or at the body's centre when the skeleton or the bone can't
    // be found.
    if (auto* sk = skeleton.tryGet())
        if (auto bone = sk->boneWorldPosition("gun_pistol_1")) muzzle = *bone;
    const float a = transform().angle();
    addShell();

    int n = static_cast<int>(mBulletObject.size());
    // The light machine gun draws its bullet count for each burst by whole division, so 350 gives
    // 3. The count may differ from the length of mBulletObject, hence the modulo below.
    if (kind == GUN_TYPE_LMG) n = engine::Random::range(200, 500) / 100;
    for (int i = 0; i < n; ++i) {
        const bool high = buffed && kind != GUN_TYPE_BAZOOKA;
        const std::string& path = high ? std::string(kHighLevelBullet)
                                       : mBulletObject[static_cast<size_t>(i) % mBulletObject.size()];
        if (!isPlayer()) getRoleDir(0);
        float o = 0;
        // Spreads the pellets over 26 degrees around the heading, then shifts each by up to 2.
        // Five pellets start from -13, -6.5, 0, 6.5 and 13. Other guns stray by up to 5 degrees
        // either way, and a rocket not at all.
        if (kind == GUN_TYPE_SANDANG)
            o = (n > 1 ? 26.0f / static_cast<float>(n - 1) * static_cast<float>(i) : 0.f) - 13 +
                static_cast<float>(engine::Random::range(0, 4)) - 2;
        else if (kind != GUN_TYPE_BAZOOKA)
            o = static_cast<float>(engine::Random::range(0, 10)) - 5;
        if (kind != GUN_TYPE_BAZOOKA) getRoleDir(o);
        soldier::Shot shot;
        shot.prefab = path;
        shot.position = {muzzle.x, muzzle.y, -2.1f};
        shot.angle = a + 90 + o;
        // Normalizing a zero vector would give NaN, so a zero direction is passed on as it is.
        shot.direction = glm::length(mRoleDir) > 0 ? glm::normalize(mRoleDir) : mRoleDir;
        shot.damage = getDamage() * (buffed && kind != GUN_TYPE_BAZOOKA ? kBuffDamageFactor : 1.0f);
        shot.kind = kind;
        shot.rocket = kind == GUN_TYPE_BAZOOKA;
        soldier::launch(*this, shot);
    }
    // One round is spent per shot, however many pellets or bullets left the barrel.
    takeRound();
    if (auto* audio = world().service<engine::Audio>(); audio && mFireSound)
        mFireSound->playOneShot(audio->clip("audios/" + mCurWeaponData.mShootSound));
}

void playerContral::fireFlame() {
    bool blocked = false;
    if (auto* flame = mFireObj.tryGet()) {
        const engine::Vec2 from = flat(transform().position());
        const engine::Vec2 to = flat(flame->transform().position());
        const float dist = glm::distance(from, to);
        // A wall between the body and the flame's origin blocks both damage and particles. The
        // distance test also guards the division.
        if (auto* physics = world().service<engine::Physics>(); physics && dist > 0)
            blocked = physics->raycast(from, (to - from) / dist, dist, engine::Layers::mask({"maplayer"}))
                          .has_value();
        if (!blocked) {
            soldier::burn(*this, getDamage());
            for (auto* ps : flame->getComponentsInChildren<engine::Particles>(true))
                if (!ps->isPlaying()) ps->play();
        }
    }
    // Runs on each burning frame, so the clip is started only when silent; otherwise it would
    // restart all the time.
    if (auto* source = mFireSound.tryGet(); source && !source->isPlaying())
        if (auto* audio = world().service<engine::Audio>()) {
            source->setClip(audio->clip("audios/" + mCurWeaponData.mShootSound));
            source->play();
        }
    takeRound();
    // The round is spent even against a wall. An empty magazine puts the flame out here because
    // reloadStep then holds back aiming and firing.
    if ((mCurUsedWeapon && mCurUsedWeapon->BulletNumInCharger() <= 0) || blocked) stopFlame();
}

// Only the particles stop. The flame object stays in mFireObj for the next burst, until
// resetGunData gives it back.
void playerContral::stopFlame() {
    if (auto* flame = mFireObj.tryGet())
        for (auto* ps : flame->getComponentsInChildren<engine::Particles>(true)) ps->stop();
}

}  // namespace zefCommon
