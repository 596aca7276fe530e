/*
 * Runs a blinking beam between two emitters that raises an alarm when a soldier enters it. start()
 * fits the beam to the emitters and notes where its slide begins. update() switches isShow by two
 * timers and moves beam and emitters as one. onTriggerEnter() reads isShow to decide whether an
 * entry counts; showContact holds back the emitters' alarm while one is running, but not the alert
 * to the enemies.
 */
#include "battle/world/Siren.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {
constexpr float kBeamZ = -1;
constexpr float kRadToDeg = 57.29577951308232f;

using engine::flat;

void sendToCamera(const char* message, const std::string& arg) {
    if (engine::Camera* cam = engine::Camera::main()) cam->object().sendMessage(message, engine::Value(arg));
}
}  // namespace

void Siren::describe(engine::Type<Siren>& type) {
    type.base<BaseScript>()
        .field("EndPoint1", &Siren::EndPoint1)
        .field("EndPoint2", &Siren::EndPoint2)
        .field("showTime", &Siren::showTime)
        .field("DismissTime", &Siren::DismissTime)
        .field("mActivedMonster", &Siren::mActivedMonster)
        .field("mVec", &Siren::mVec)
        .field("MoveDistance", &Siren::MoveDistance)
        .field("isShow", &Siren::isShow)
        .field("showContact", &Siren::showContact);
}

void Siren::start() {
    engine::Object* a = EndPoint1.tryGet();
    engine::Object* b = EndPoint2.tryGet();
    // Unless both emitters are there, the beam keeps the position, angle and scale it was given in
    // the level.
    if (a && b) {
        const engine::Vec2 p1 = flat(a->transform().position()), p2 = flat(b->transform().position());
        const engine::Vec2 span = p2 - p1;
        float width = 1;
        if (auto* box = getComponent<engine::BoxCollider>()) width = box->size().x;
        // Scales the collider's width to the distance between the emitters: 4 units apart with a
        // box 1 wide gives 4, with a box 2 wide gives 2. A width of zero would divide by zero, so
        // the scale is then left alone.
        if (width > 0) transform().setLocalScale({glm::length(span) / width, 1, 1});
        const engine::Vec2 mid = (p1 + p2) * 0.5f;
        transform().setPosition({mid.x, mid.y, kBeamZ});
        // The angle from +x, negative when the far emitter lies below the near one.
        transform().setAngle(std::atan2(span.y, span.x) * kRadToDeg);
    }
    if (auto* sprite = getComponent<engine::Sprite>()) mRender = engine::Ref<engine::Sprite>(sprite);
    // Taken after the placement above, so the slide is measured from the beam's final centre.
    mSrcPos = flat(transform().position());
}

void Siren::update() {
    const float dt = world().clock().deltaTime;
    engine::Sprite* beam = mRender.tryGet();
    if (isShow) {
        mShowTimeCount += dt;
        if (mShowTimeCount >= showTime) {
            if (beam) beam->setEnabled(false);
            isShow = false;
            // Each phase clears the other's counter as it ends, so the next one runs its full
            // time. The phases go on even when there is no sprite to switch.
            mDisTimeCount = 0;
        }
    } else {
        mDisTimeCount += dt;
        if (mDisTimeCount >= DismissTime) {
            if (beam) beam->setEnabled(true);
            isShow = true;
            mShowTimeCount = 0;
        }
    }
    if (mVec.x != 0 || mVec.y != 0) {
        const engine::Vec2 here = flat(transform().position());
        if (glm::length(here - mSrcPos) >= MoveDistance) {
            // The turning point becomes the new origin; with the old one the distance would still
            // be too large in the next frame and the direction would flip again. With mVec (1, 0)
            // and MoveDistance 1, the beam goes about 1 unit right, then about 1 unit back.
            mSrcPos = here;
            mVec = -mVec;
        }
        const engine::Vec2 step = mVec * dt;
        // The emitters take the same step as the beam, because its length and angle are worked out
        // just once, in start().
        for (engine::Object* o : {&object(), EndPoint1.tryGet(), EndPoint2.tryGet()}) {
            if (!o) continue;
            const engine::Vec3 p = o->transform().position();
            o->transform().setPosition({p.x + step.x, p.y + step.y, p.z});
        }
    }
    updateTimeCounters();
}

void Siren::setEmitterAnimation(engine::Object* emitter, const char* name) {
    if (!emitter) return;
    if (auto* s = emitter->getComponent<engine::Skeleton>()) s->setAnimation(0, name, true);
}

void Siren::onTriggerEnter(engine::Collider& other) {
    if (!isShow || !other.object().compareTag("Player")) return;
    // While showContact is set, another entry neither restarts the animations nor queues a second
    // reset. It is set only if the second emitter has a skeleton; the first emitter's animation
    // and the alarm sound depend on the first one's skeleton alone.
    if (!showContact) {
        engine::Object* a = EndPoint1.tryGet();
        if (a && a->getComponent<engine::Skeleton>()) {
            setEmitterAnimation(a, "animation3");
            sendToCamera("playeSound", "alarm");
        }
        engine::Object* b = EndPoint2.tryGet();
        if (b && b->getComponent<engine::Skeleton>()) {
            setEmitterAnimation(b, "animation3");
            showContact = true;
            CallBackDelay(kAlarmTime, [this]() {
                showContact = false;
                // The emitters are looked up again here, since either may have gone during the 6
                // s; setEmitterAnimation() accepts null.
                setEmitterAnimation(EndPoint1.tryGet(), "animation");
                setEmitterAnimation(EndPoint2.tryGet(), "animation");
            });
        }
    }
    // From here on the code runs for every counted entry, even during a running alarm, so the
    // enemies get the soldier's latest position.
    sendToCamera("playeSound", "gantanhao");
    const engine::Vec2 at = flat(other.object().transform().position());
    for (const auto& ref : mActivedMonster) {
        MonsterAi* m = ref.tryGet();
        if (!m) continue;
        // Enemies in other states are passed over, so the alarm does not pull them out of what
        // they are doing.
        if (m->monsterState == MONSTER_STATE_DisActive || m->monsterState == MONSTER_STATE_Standby ||
            m->monsterState == MONSTER_STATE_Scanning)
            m->ToVigilanceState(at);
    }
}

}  // namespace zefCommon
