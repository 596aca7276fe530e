/*
 * Runs a sniper's crosshair from one timer, mFireTiming: it counts up to mFireDelta, shoot() sets
 * it below zero, and follow() runs while it is above zero. start() records the map part and the
 * scope and then cuts the crosshair loose from both. From then on update() keeps the scope at the
 * camera, and the enable, disable and destroy handlers pass the crosshair's own state on to the
 * scope.
 */
#include "battle/world/Sight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
constexpr float kCrossZ = -4;
constexpr float kScopeZ = -6;
constexpr float kHitEftZ = -3.5f;
constexpr float kHitEftLife = 0.2f;
constexpr float kShotShake = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.1f;
constexpr int kPulseBeats = 5;

using engine::flat;
}  // namespace

void Sight::describe(engine::Type<Sight>& type) {
    type.field("mDamage", &Sight::mDamage)
        .field("mMoveSpeed", &Sight::mMoveSpeed)
        .field("mFireDelta", &Sight::mFireDelta)
        .field("mFireSound", &Sight::mFireSound)
        .field("mFireTiming", &Sight::mFireTiming);
}

void Sight::start() {
    mStarted = true;
    // The field can be loaded through describe(), but the count starts from zero whatever the
    // level data holds.
    mFireTiming = 0;
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* source = cam->object().getComponent<engine::AudioSource>())
            mAudio = engine::Ref<engine::AudioSource>(source);
    if (playerContral* role = Global::mCurControledRole.tryGet()) {
        const engine::Vec3 at = role->transform().position();
        transform().setPosition({at.x, at.y, kCrossZ});
    }
    // This must come before the detaching below, after which no parent leads to the map. mHadMap
    // lets update() tell a map that has gone from a crosshair that was placed without one.
    if (MapScript* map = object().getComponentInParent<MapScript>()) {
        mMap = engine::Ref<engine::Object>(&map->object());
        mHadMap = true;
    }
    engine::Object* scope = object().parent();
    if (!scope) return;
    mJingtou = engine::Ref<engine::Object>(scope);
    // The scope follows the camera and the crosshair the soldier: the crosshair may not ride on it.
    for (int i = scope->childCount() - 1; i >= 0; --i) scope->child(i)->setParent(nullptr, true);
}

void Sight::onEnable() {
    if (!mStarted) return;
    if (engine::Object* scope = mJingtou.tryGet()) scope->setActive(true);
}

void Sight::onDisable() {
    sq.kill();
    // A pulse stopped halfway would leave the crosshair somewhere between scale 1 and 1.1, so the
    // size is put back by hand.
    transform().setLocalScale({1, 1, 1});
    if (engine::Object* scope = mJingtou.tryGet()) scope->setActive(false);
}

void Sight::onDestroy() {
    if (engine::Object* scope = mJingtou.tryGet()) world().destroy(scope);
}

void Sight::update() {
    // A map part counts as gone both when the reference is empty and when the object can still be
    // reached but is marked destroyed.
    if (mHadMap && (!mMap.tryGet() || mMap.tryGet()->destroyed())) {
        world().destroy(&object());  // its map part has gone
        return;
    }
    const float dt = world().clock().deltaTime;
    mFireTiming += dt;
    if (mFireTiming >= mFireDelta) {
        shoot();
    } else if (mFireTiming >= mFireDelta - kPulseLead && !sq.isActive()) {
        // With mFireDelta at 5 the pulse starts at 3 s. A sequence is five beats of 0.2 s, so 1 s;
        // the isActive() test keeps a running one from being replaced every frame and lets another
        // start when it is over.
        sq = engine::Tween::sequence();
        sq.append(engine::Tween::scale(object(), kPulseScale, kPulseHalf))
            .append(engine::Tween::scale(object(), 1, kPulseHalf))
            .setLoops(kPulseBeats);
    }
    // Tested after shoot(), so the crosshair already stands still in the frame of the shot.
    if (mFireTiming > 0) follow(dt);
    if (engine::Object* scope = mJingtou.tryGet())
        if (engine::Camera* cam = engine::Camera::main()) {
            const engine::Vec3 c = cam->transform().position();
            scope->transform().setPosition({c.x, c.y, kScopeZ});
        }
}

void Sight::follow(float dt) {
    playerContral* role = Global::mCurControledRole.tryGet();
    if (!role || mMoveSpeed <= 0) return;
    const engine::Vec2 here = flat(transform().position()), there = flat(role->transform().position());
    const float distance = glm::length(there - here);
    if (distance <= 0) return;  // on the soldier already: nothing to close (and no 0/0 when paused)
    // The share of the gap to close in this frame: at speed 1, a 0.1 s frame and a gap of 0.5, it
    // is 0.2, a step of 0.1 units. The cap at 1 keeps a long frame from carrying the crosshair
    // past the soldier.
    const float t = std::min(1.0f, dt * mMoveSpeed / distance);
    const engine::Vec2 to = here + (there - here) * t;
    transform().setPosition({to.x, to.y, kCrossZ});
}

void Sight::shoot() {
    // The count resumes from -0.5, so with mFireDelta at 5 the first shot comes after 5 s and
    // later ones about 5.5 s apart.
    mFireTiming = kAfterShot;
    // Plays on the camera's audio source if start() found one, otherwise on AudioManager's default
    // source.
    if (!mFireSound.empty())
        AudioManager::playAudio(mAudio ? mAudio.tryGet() : AudioManager::m_defaultAudio.tryGet(), mFireSound);
    if (engine::Camera* cam = engine::Camera::main())
        cam->object().sendMessage("shake", engine::Value(kShotShake));
    if (engine::Object* eft = engine::Resources::instantiate(world(), "Prefabs/bulet_hiteft2")) {
        eft->transform().setAngle(transform().angle());
        const engine::Vec3 at = transform().position();
        if (auto* particles = eft->getComponentInChildren<engine::Particles>(true)) {
            particles->object().transform().setPosition({at.x, at.y, kHitEftZ});
            particles->play();
        }
        world().destroy(eft, kHitEftLife);
    }
    // Measured from where the crosshair is now, before it can move again; a soldier exactly 0.3
    // units away is still hit.
    if (playerContral* role = Global::mCurControledRole.tryGet())
        if (glm::length(flat(role->transform().position()) - flat(transform().position())) <= kHitReach)
            role->excuteDamage(mDamage, true);
}

}  // namespace zefCommon
