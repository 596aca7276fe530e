/*
 * Five independent components animate props and effects: a skeleton playlist, a back-and-forth
 * swing, a fake spin, an expanding wave ring and a light spot cast on walls. Each keeps its own
 * state and none calls another. The playlist is driven by skeleton callbacks and the swing by a
 * tween set up once, while the other three recompute their look or position in update(). Values
 * those updates overwrite, such as the scale, are saved in awake() first.
 */
#include "battle/world/AnimatedProps.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}  // namespace

// --- SpineAnimationContral ---

void SpineAnimationContral::describe(engine::Type<SpineAnimationContral>& type) {
    type.field("m_spineAnimation", &SpineAnimationContral::m_spineAnimation)
        .field("m_listAction", &SpineAnimationContral::m_listAction)
        .field("m_lastActionLoop", &SpineAnimationContral::m_lastActionLoop)
        .field("m_endDestory", &SpineAnimationContral::m_endDestory)
        .field("m_endDisable", &SpineAnimationContral::m_endDisable)
        .field("m_enableSoundEvent", &SpineAnimationContral::m_enableSoundEvent)
        .field("m_enableShakeEvent", &SpineAnimationContral::m_enableShakeEvent)
        .field("m_curIndex", &SpineAnimationContral::m_curIndex);
}

// The skeleton may sit on another object than this component, and it is the skeleton's object that
// gets destroyed or switched off at the end.
engine::Object* SpineAnimationContral::prop() const {
    engine::Skeleton* s = m_spineAnimation.tryGet();
    return s ? &s->object() : nullptr;
}

void SpineAnimationContral::playCurrent() {
    engine::Skeleton* s = m_spineAnimation.tryGet();
    const int count = static_cast<int>(m_listAction.size());
    if (!s || m_curIndex < 0 || m_curIndex >= count) return;
    // Only the last entry may loop: with three entries and m_lastActionLoop set, 0 and 1 play once
    // and 2 loops. An empty list never gets this far.
    s->setAnimation(0, m_listAction[m_curIndex], m_curIndex == count - 1 && m_lastActionLoop);
}

void SpineAnimationContral::start() {
    mStarted = true;
    playCurrent();
    if (engine::Skeleton* s = m_spineAnimation.tryGet()) {
        // Registered here and not in onEnable, so switching the prop off and on doesn't add a
        // second set of callbacks.
        s->onComplete(*this, [this](engine::TrackEntry& e) { animationEnded(e); });
        s->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) { animationEvent(ev); });
    }
}

void SpineAnimationContral::onEnable() {
    // The first enabling comes before start(), which plays the list itself from the configured
    // m_curIndex; later enablings restart from 0.
    if (!mStarted) return;
    m_curIndex = 0;
    playCurrent();
}

void SpineAnimationContral::animationEnded(engine::TrackEntry& entry) {
    const int count = static_cast<int>(m_listAction.size());
    // Completions of an animation other than the current entry are ignored, so one set from
    // elsewhere doesn't advance the list. After a list has run out, m_curIndex equals the count
    // and this also stops further steps.
    if (m_curIndex < 0 || m_curIndex >= count || entry.animationName() != m_listAction[m_curIndex]) return;
    ++m_curIndex;
    if (m_curIndex < count) {
        playCurrent();
        return;
    }
    if (m_lastActionLoop) {
        // A looping last entry comes through here on each completion: with two entries the index
        // goes from 1 to 2, is set back to 1, and the entry is started again.
        m_curIndex = count - 1;
        playCurrent();
    } else if (m_endDestory) {
        if (engine::Object* o = prop()) world().destroy(o);
    } else if (m_endDisable) {
        m_curIndex = 0;
        if (engine::Object* o = prop()) o->setActive(false);
    }
}

// The event's text carries the clip name and its number the shake strength.
void SpineAnimationContral::animationEvent(const engine::SkeletonEvent& event) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (event.name == "playsound" && m_enableSoundEvent)
        cam->object().sendMessage("playeSound", engine::Value(event.text));
    else if (event.name == "shake" && m_enableShakeEvent)
        cam->object().sendMessage("shake", engine::Value(event.number));
}

// --- RotateObject ---

void RotateObject::describe(engine::Type<RotateObject>& type) {
    type.field("startAngle", &RotateObject::startAngle)
        .field("endAngle", &RotateObject::endAngle)
        .field("rotateSpd", &RotateObject::rotateSpd)
        .field("endDelay", &RotateObject::endDelay);
}

void RotateObject::start() {
    transform().setLocalAngle(startAngle);
    // Uses the raw difference, not the shortest way round: 0 to 720 at speed 90 takes 8 seconds
    // per leg. A negative speed counts by its size, and speed 0 gives duration 0 instead of a
    // division by zero.
    const float d = rotateSpd != 0 ? std::abs((endAngle - startAngle) / rotateSpd) : 0;
    engine::Tween there = engine::Tween::rotate(object(), endAngle, d, engine::RotateMode::Beyond360);
    engine::Tween back = engine::Tween::rotate(object(), startAngle, d, engine::RotateMode::Beyond360);
    if (endDelay > 0) {
        there.setDelay(endDelay);
        back.setDelay(endDelay);
    }
    engine::Tween swing = engine::Tween::sequence();
    // The second leg ends at startAngle, where the first begins, so the swing repeats without a
    // jump.
    swing.append(there).append(back).setLoops(-1);
}

// --- GoRotate ---

void GoRotate::describe(engine::Type<GoRotate>&) {}

// Kept because update() overwrites the x scale; scaling the current value each frame would
// compound.
void GoRotate::awake() { mBaseScaleX = transform().localScale().x; }

void GoRotate::update() {
    mAngle = std::fmod(mAngle + kSpeed * world().clock().deltaTime, 360.0f);
    // Turning about its own up axis, the prop is seen from above as its width swinging through zero.
    const engine::Vec3 s = transform().localScale();
    // With a base of 2 the width is 1 at 60 degrees, 0 at 90 and -2 at 180, where the prop appears
    // mirrored.
    transform().setLocalScale({mBaseScaleX * std::cos(mAngle * kDegToRad), s.y, s.z});
}

// --- WaveEft ---

float WaveMaterial::getFloat(const std::string& name) const {
    auto it = floats.find(name);
    // A value never set reads as 0.
    return it == floats.end() ? 0 : it->second;
}

void WaveEft::describe(engine::Type<WaveEft>& type) {
    type.field("distanceFactor", &WaveEft::distanceFactor)
        .field("timeFactor", &WaveEft::timeFactor)
        .field("totalFactor", &WaveEft::totalFactor)
        .field("waveWidth", &WaveEft::waveWidth)
        .field("waveSpeed", &WaveEft::waveSpeed)
        .field("waveStartTime", &WaveEft::waveStartTime);
}

float WaveEft::now() const { return static_cast<float>(world().clock().time); }

void WaveEft::awake() {
    if (auto* sprite = getComponent<engine::Sprite>()) mSprite = engine::Ref<engine::Sprite>(sprite);
    mBaseScale = transform().localScale().x;
}

void WaveEft::onEnable() { waveStartTime = now(); }

void WaveEft::update() {
    // The fields are copied each frame, so a change takes effect at once. applyLook() reads only
    // the material, so all values must be written before it runs.
    mMaterial.setFloat("_distanceFactor", distanceFactor);
    mMaterial.setFloat("_timeFactor", timeFactor);
    mMaterial.setFloat("_totalFactor", totalFactor);
    mMaterial.setFloat("_waveWidth", waveWidth);
    const float spread = (now() - waveStartTime) * waveSpeed;
    mMaterial.setFloat("_curWaveDis", spread);
    // The restart shows from the next frame. This frame still draws the full spread, whose alpha
    // is 0, so the jump back to a small ring is not seen.
    if (spread >= kWaveEnd) waveStartTime = now();
    applyLook();
}

void WaveEft::applyLook() {
    // The ring grows with the spread and fades as it goes; a wide wave starts larger, and the shimmer
    // rocks its strength a little over time.
    const float spread = std::min(mMaterial.getFloat("_curWaveDis"), kWaveEnd) / kWaveEnd;
    // Width 0.3, factor 60 and a half-finished spread give 0.3 + 0.5 * 60 / 100 = 0.6 times the
    // base scale.
    const float radius = mMaterial.getFloat("_waveWidth") + spread * mMaterial.getFloat("_distanceFactor") / 100;
    // Swings between 0.8 and 1.0.
    const float shimmer = 0.9f + 0.1f * std::sin(mMaterial.getFloat("_timeFactor") * now());
    const float s = mBaseScale * radius;
    transform().setLocalScale({s, s, 1});
    if (engine::Sprite* sprite = mSprite.tryGet())
        sprite->setAlpha(std::clamp(mMaterial.getFloat("_totalFactor") * (1 - spread) * shimmer, 0.0f, 1.0f));
}

// --- LightLogic ---

void LightLogic::describe(engine::Type<LightLogic>& type) {
    type.field("mRole", &LightLogic::mRole)
        .field("mDir", &LightLogic::mDir)
        .field("mLastRoleAngle", &LightLogic::mLastRoleAngle)
        .method("setRole", &LightLogic::setRole);
}

void LightLogic::setRole(engine::Object* obj) {
    mRole = engine::Ref<engine::Object>(obj);
    // Dropped first, so a new role without a body, or no role at all, doesn't leave the previous
    // role's body in use.
    mRoleRbd.reset();
    if (obj)
        if (auto* body = obj->getComponent<engine::Rigidbody>()) mRoleRbd = engine::Ref<engine::Rigidbody>(body);
}

void LightLogic::takeRole() {
    engine::Object* role = mRole.tryGet();
    if (!role) return;
    if (auto* body = role->getComponent<engine::Rigidbody>()) mRoleRbd = engine::Ref<engine::Rigidbody>(body);
    // Taking the angle now keeps the first update() from seeing a turn that never happened.
    mLastRoleAngle = role->transform().angle();
}

void LightLogic::start() { takeRole(); }

void LightLogic::update() {
    engine::Object* role = mRole.tryGet();
    if (!role) return;
    const float angle = role->transform().angle();
    bool moving = false;
    if (engine::Rigidbody* body = mRoleRbd.tryGet()) {
        const engine::Vec2 v = body->velocity();
        moving = v.x != 0 || v.y != 0;
    }
    // The ray is cast only when the role moves or turns; otherwise the spot stays where it was.
    if (moving || angle != mLastRoleAngle) {
        float turn = 90;
        if (mDir == LightDir_LEFT) turn = 180;
        else if (mDir == LightDir_RIGTH) turn = 0;
        // The side is relative to the role's own angle: at 0 degrees LightDir_LEFT casts along
        // (-1, 0), and at 90 degrees LightDir_RIGTH casts along (0, 1).
        const float a = (angle + turn) * kDegToRad;
        const engine::Vec3 from = role->transform().position();
        if (auto* physics = world().service<engine::Physics>())
            for (const engine::RaycastHit& hit :
                 physics->raycastAll({from.x, from.y}, {std::cos(a), std::sin(a)}, kReach)) {
                // Hits on anything but walls are passed over, and the first wall in the returned
                // order takes the spot. With no wall within kReach the spot keeps its old place.
                if (!hit.collider || !hit.collider->object().compareTag("map")) continue;
                transform().setPosition({hit.point.x, hit.point.y, kSpotZ});
                break;
            }
    }
    mLastRoleAngle = angle;
}

}  // namespace zefCommon
