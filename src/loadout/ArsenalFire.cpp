// The arsenal's firing show: the chosen gun kicks back in the rhythm of its fire rate, its muzzle
// flashes and real projectiles of its kind fly out across the showcase.

#include <cmath>

#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "loadout/ArsenalRules.h"
#include "loadout/ArsenalView.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using namespace zefCommon;

/// The fire rate that paces the show: the gun with every part at this level.
constexpr int kShowLevel = 10;
/// The flash's animations last this long at time scale 1: one cycle per shot once scaled.
constexpr float kFlashCycle = 0.667f;
constexpr float kFlashScale = 0.6f;
constexpr float kLmgFlashTimeScale = 2;
constexpr float kShowRange = 5.5f;
constexpr float kBulletScale = 1.5f;
constexpr float kRocketLife = 1;
constexpr float kPelletSpeedMin = 15.5f, kPelletSpeedMax = 25.5f;
constexpr float kLmgSpeedSpread = 5;
constexpr float kPixelsPerUnit = 100;
constexpr float kShotDepth = -1;

/// The flash's looping animation for a gun type; empty for none.
const char* flashAnimation(GUN_TYPE type) {
    // A light machine gun gets the empty default because instanceBullet() plays its flash on
    // copies.
    switch (type) {
        case GUN_TYPE_HANDGUN:
            return "fire1";
        case GUN_TYPE_SANDANG:
        case GUN_TYPE_BAZOOKA:
            return "fire3";
        case GUN_TYPE_SUBMACHINE:
        case GUN_TYPE_RIFLE:
            return "fire2";
        default:
            return "";
    }
}

}  // namespace

// Turns the muzzle's canvas position into world units: undoes the canvas scale, moves the origin
// from the corner to the centre, then divides by 100. At scale 1 on a canvas 1280 wide, x = 740
// becomes (740 - 640) / 100 = 1. Without a live canvas, scale 1 and the default canvas size are
// used.
engine::Vec3 ArsenalView::muzzleToWorld(const engine::Object& muzzle) const {
    const engine::Vec3 m = muzzle.transform().position();
    engine::Vec3 s{1, 1, 1};
    engine::Vec2 size{engine::Canvas::kWidth, engine::Canvas::kHeight};
    if (const engine::Object* c = mCanvas.tryGet()) {
        s = c->transform().localScale();
        size = c->transform().rectSize();
    }
    return {(m.x / s.x - size.x / 2) / kPixelsPerUnit, (m.y / s.y - size.y / 2) / kPixelsPerUnit, kShotDepth};
}

// Restarts the show for the chosen gun: stops the previous recoil, places the flash, fires the
// first shot at once and lets a looping recoil fire the rest through instanceBullet(). A missing
// gun picture, style or muzzle, or a rate of zero or less, ends it early.
void ArsenalView::fire(const structWeapon& sw) {
    engine::Object* show = part("img_arsenalbg_1/img_arsenalbg_4");
    engine::Object* gun = parts::find(show, "img_arsenalgun_1");
    if (!gun) return;
    // The old recoil must stop first, or its step callback would go on using up the new show's
    // m_tweenerNum.
    if (mRecoil) mRecoil->kill();
    mRecoil.reset();
    engine::Tween::completeAll(*gun, false);
    // (1, 1, 1) marks pgun as not yet filled. Later calls put the gun back there, since a killed
    // recoil can leave it partway through a kick and the offsets would add up.
    if (pgun.x == 1 && pgun.y == 1 && pgun.z == 1)
        pgun = gun->transform().localPosition();
    else
        gun->transform().setLocalPosition(pgun);

    const std::optional<arsenal::FireStyle> style = arsenal::fireStyle(sw.mGunType, sw.mId);
    if (!style) return;
    engine::Object* muzzle = parts::find(show, style->muzzle);
    if (!muzzle) return;
    engine::SkeletonGraphic* flash = m_fireEft.tryGet();
    if (flash) flash->object().transform().setPosition(muzzle->transform().position());

    const float rate = sw.getFireRateByLecel(kShowLevel);
    if (rate <= 0) return;
    const float t = 1 / rate;
    const int shots = arsenal::showShots(*style, rate);
    // Counts the shots still to come, down to -1. With cycles 1.5 and rate 5, shots is 7 and this
    // is 6: the direct call below fires the first, six loop ends fire the others, and the seventh
    // finds -1 and hides the flash.
    m_tweenerNum = shots - 1;

    if (flash) {
        // At rate 5 a shot lasts 0.2 s, so the scale is about 3.3 and one flash cycle fits one
        // shot.
        flash->setTimeScale(kFlashCycle / t);
        flash->object().setActive(true);
        flash->clearTracks();
        flash->object().transform().setLocalScale({kFlashScale, kFlashScale, 1});
        if (sw.mGunType == GUN_TYPE_BAZOOKA) flash->object().transform().setLocalScale({1, 1, 1});
        if (const char* anim = flashAnimation(sw.mGunType); *anim) flash->setAnimation(0, anim, true);
    }

    const engine::Vec3 p = muzzleToWorld(*muzzle);
    instanceBullet(p, sw);
    if (shots < 1) return;
    const float x0 = gun->transform().localPosition().x;
    engine::Tween recoil = engine::Tween::sequence();
    // A third of the shot's time goes into the kick and two thirds into the return, so one loop
    // lasts exactly t.
    recoil.append(engine::Tween::localMoveX(*gun, x0 - style->recoil, t / 3));
    recoil.append(engine::Tween::localMoveX(*gun, x0, 2 * t / 3));
    // p and sw are captured by value because the loops run on after this call has returned.
    recoil.setLoops(shots).linkTo(*this).onStepComplete([this, p, sw] { instanceBullet(p, sw); });
    mRecoil = recoil;
}

// Fires one shot of the show, or hides the flash and stops firing once m_tweenerNum is below zero.
void ArsenalView::instanceBullet(engine::Vec3 p, const structWeapon& sw) {
    engine::SkeletonGraphic* flash = m_fireEft.tryGet();
    if (m_tweenerNum < 0) {
        if (flash) flash->object().setActive(false);
        return;
    }
    if (engine::Object* camera = mainCamera(world()))
        camera->sendMessage("playeSound", engine::Value(sw.mShootSound));
    if (sw.mGunType == GUN_TYPE_LMG && flash) {
        flash->object().setActive(false);
        // Each shot gets its own one-off flash at the template's place, destroyed when its
        // animation completes, so quick shots can overlap. The template itself stays hidden.
        engine::Object* copy = world().instantiate(flash->object(), flash->object().parent());
        copy->transform().setLocalPosition(flash->object().transform().localPosition());
        copy->transform().setLocalScale(flash->object().transform().localScale());
        copy->setActive(true);  // awake first: a restart drops every handler
        if (auto* g = copy->getComponent<engine::SkeletonGraphic>()) {
            g->setTimeScale(kLmgFlashTimeScale);
            g->setStartingAnimation("fire3", false);
            g->restart();
            engine::Ref<engine::Object> self(copy);
            g->onComplete(*copy, [this, self](engine::TrackEntry&) {
                if (engine::Object* o = self.tryGet()) world().destroy(o);
            });
        }
    }
    --m_tweenerNum;

    const int count = arsenal::projectilesPerShot(sw.mGunType);
    for (int i = 0; i < count; ++i) {
        engine::Object* shot = engine::Resources::instantiate(world(), sw.mBulletPrefab);
        if (!shot) return;
        shot->setActive(false);  // launched once set up, as a pooled shot is
        shot->transform().setPosition(p);
        const float angle = arsenal::projectileAngle(sw.mGunType, i);
        shot->transform().setAngle(angle);
        const float rad = angle * 3.14159265f / 180;
        const engine::Vec2 d{std::cos(rad), std::sin(rad)};
        if (sw.mGunType == GUN_TYPE_BAZOOKA) {
            if (auto* rocket = shot->getComponent<RocketLogic>()) {
                rocket->setStartPos(p);
                shot->transform().setLocalScale({kBulletScale, kBulletScale, 1});
                rocket->setVelocity(d);
            }
            // A rocket gets a fixed life of one second, whereas the other projectiles are given a
            // range in maxDis.
            world().destroy(shot, kRocketLife);
        } else if (auto* bullet = shot->getComponent<BulletLogic>()) {
            bullet->mNeedRecycle = false;
            bullet->isEnemy = false;
            bullet->maxDis = kShowRange;
            // The machine gun varies m_BulletSpeed around the prefab's bulletSpeed by up to 5
            // either way; shotgun pellets replace both with one draw between 15.5 and 25.5.
            if (sw.mGunType == GUN_TYPE_LMG) {
                bullet->m_BulletSpeed = engine::Random::range(bullet->bulletSpeed - kLmgSpeedSpread,
                                                              bullet->bulletSpeed + kLmgSpeedSpread);
            } else if (sw.mGunType == GUN_TYPE_SANDANG) {
                bullet->bulletSpeed = bullet->m_BulletSpeed =
                    engine::Random::range(kPelletSpeedMin, kPelletSpeedMax);
            } else {
                shot->transform().setLocalScale({kBulletScale, kBulletScale, 1});
            }
            bullet->startShoot(d);
        }
        shot->setActive(true);
    }
}

}  // namespace zefUI
