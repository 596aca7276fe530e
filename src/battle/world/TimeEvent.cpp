/*
 * Drives map scripting from timers, tweens and enable or disable calls. Timed events and enemy
 * loaders share one gated clock, while the bomb dropper and the mover run on plain frame time and
 * let a tween carry their object. The freezer sends messages when it is switched on and off, and
 * the spawn area only computes lines to draw. Several of these components destroy themselves or
 * their object when done, so their work is ordered to finish first.
 */
#include "battle/world/TimeEvent.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {
// Depth given to dropped copies; they take only x and y from the dropper.
constexpr float kDropZ = -2;
constexpr float kTurnTime = 1;

/// Timed events and loaders count only running game time with the camera at rest.
bool scriptClockRuns() {
    // Both conditions must hold. While either fails, the timers keep their value and carry on from
    // there later.
    return Global::mGameState == Game_State_Runing && Global::mCameraState == Camera_state_normal;
}

engine::Vec2 planar(const engine::Object& o) {
    const engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}
}  // namespace

void TimeEvent::describe(engine::Type<TimeEvent>& type) {
    type.field("mEventType", &TimeEvent::mEventType)
        .field("TimeDelta", &TimeEvent::TimeDelta)
        .field("mLoop", &TimeEvent::mLoop)
        .field("mListObject", &TimeEvent::mListObject)
        .field("mTiming", &TimeEvent::mTiming);
}

// The delay starts over each time the component is enabled, so an object that begins inactive
// counts from its activation, not from the map load.
void TimeEvent::onEnable() { mTiming = 0; }

void TimeEvent::update() {
    if (!scriptClockRuns()) return;
    mTiming += engine::Time::deltaTime();
    if (mTiming < TimeDelta) return;
    // Copies made by the action join the targets' parents; act on a snapshot of the list.
    const std::vector<engine::Ref<engine::Object>> targets = mListObject;
    for (const auto& ref : targets)
        if (engine::Object* o = ref.tryGet(); o && !o->destroyed()) act(*o);
    // A looping event restarts from zero and drops any overshoot. A single event destroys its
    // whole object, including other components on it, and does so after the targets were handled.
    if (mLoop)
        mTiming = 0;
    else
        world().destroy(&object());
}

void TimeEvent::act(engine::Object& target) {
    switch (mEventType) {
        case TimeEvent_type_activeObject: target.setActive(true); break;
        case TimeEvent_type_disActiveObject: target.setActive(false); break;
        case TimeEvent_type_destoryObject: world().destroy(&target); break;
        case TimeEvent_type_activeMonster: {
            // The listed object serves as a template: the copy joins the same parent and the
            // original is left unchanged, so a looping event can spawn from it again.
            engine::Object* copy = world().instantiate(target, target.parent());
            // The copy has not started yet: it enters the attack state when it does.
            if (auto* enemy = copy ? copy->getComponent<MonsterAi>() : nullptr)
                enemy->monsterState = MONSTER_STATE_Attack;
            break;
        }
        case TimeEvent_type_StopMonsterFire:
        case TimeEvent_type_ResumeMonsterFire:
            // One branch serves both event types: the comparison gives true for resume and false
            // for stop. Targets without a MonsterAi of their own are passed over.
            if (auto* enemy = target.getComponent<MonsterAi>())
                enemy->enableFire = mEventType == TimeEvent_type_ResumeMonsterFire;
            break;
    }
}

void LoadEnemy::describe(engine::Type<LoadEnemy>& type) {
    type.field("mLoadObject", &LoadEnemy::mLoadObject)
        .field("mLoadWaves", &LoadEnemy::mLoadWaves)
        .field("mLoadDelta", &LoadEnemy::mLoadDelta)
        .field("mLoadTiming", &LoadEnemy::mLoadTiming);
}

void LoadEnemy::update() {
    if (!scriptClockRuns()) return;
    mLoadTiming += engine::Time::deltaTime();
    if (mLoadTiming < mLoadDelta) return;
    mLoadTiming = 0;
    // New copies are added to the scene during the loop, so it walks a snapshot of the templates.
    const std::vector<engine::Ref<engine::Object>> templates = mLoadObject;
    // A template that is gone is skipped, but the wave still counts. Copies are switched on
    // explicitly, so the templates themselves can stay inactive.
    for (const auto& ref : templates)
        if (engine::Object* t = ref.tryGet(); t && !t->destroyed())
            if (engine::Object* copy = world().instantiate(*t, t->parent())) copy->setActive(true);
    // The count drops after spawning, so at least one wave always comes. With mLoadWaves 3 and
    // mLoadDelta 2, waves come at about 2, 4 and 6 seconds of running time, then the loader's
    // object is destroyed.
    if (--mLoadWaves <= 0) world().destroy(&object());
}

void DropBomb::describe(engine::Type<DropBomb>& type) {
    type.field("mDropDelta", &DropBomb::mDropDelta)
        .field("mTargetPos", &DropBomb::mTargetPos)
        .field("mMoveTime", &DropBomb::mMoveTime)
        .field("m_dropGameobject", &DropBomb::m_dropGameobject)
        .field("mTiming", &DropBomb::mTiming);
}

void DropBomb::start() {
    mTiming = 0;
    engine::Object* target = mTargetPos.tryGet();
    // Without a target there is no flight, and so no arrival to destroy the object; update keeps
    // dropping bombs from where it stands.
    if (!target) return;
    const engine::Vec2 to = planar(*target);
    const engine::Vec2 from = planar(object());
    // Equal points give no direction, so the angle is then left alone. The 90 is taken off because
    // the object's zero angle corresponds to a heading of 90.
    if (to != from) transform().setAngle(headingOf(to - from) - 90);
    const float z = transform().position().z;
    engine::Tween::move(object(), {to.x, to.y, z}, mMoveTime)
        .linkTo(*this)
        .onComplete([self = engine::Ref<engine::Object>(&object())] {
            if (engine::Object* o = self.tryGet(); o && !o->destroyed()) o->world()->destroy(o);
        });
}

void DropBomb::update() {
    mTiming += engine::Time::deltaTime();
    engine::Object* bomb = m_dropGameobject.tryGet();
    // The timer also runs while no bomb is set, so one assigned after the interval has passed
    // drops on the next update.
    if (mTiming < mDropDelta || !bomb) return;
    mTiming = 0;
    const engine::Vec2 at = planar(object());
    if (engine::Object* copy = world().instantiate(*bomb, object().parent())) {
        copy->setActive(true);
        copy->transform().setPosition({at.x, at.y, kDropZ});
    }
}

void MoveObject::describe(engine::Type<MoveObject>& type) {
    type.base<BaseScript>()
        .field("m_targetPos", &MoveObject::m_targetPos)
        .field("m_time", &MoveObject::m_time)
        .field("m_delayTime", &MoveObject::m_delayTime)
        .field("m_endDestroyObject", &MoveObject::m_endDestroyObject)
        .field("m_moveWithRotate", &MoveObject::m_moveWithRotate);
}

void MoveObject::start() {
    // The soldier is looked up once, at the start; a later change of the controlled role does not
    // change the target.
    if (!m_targetPos)
        if (playerContral* role = Global::mCurControledRole.tryGet())
            m_targetPos = engine::Ref<engine::Object>(&role->object());
    if (m_delayTime <= 0) startMove();
}

void MoveObject::update() {
    // The base update runs before the early return, so the inherited behaviour goes on during the
    // delay and the move.
    BaseScript::update();
    if (mMoving || m_delayTime <= 0) return;
    m_delayTime -= engine::Time::deltaTime();
    if (m_delayTime <= 0) startMove();
}

void MoveObject::startMove() {
    // Set before the target check, so a move that finds no target is not tried again by update.
    mMoving = true;
    engine::Object* target = m_targetPos.tryGet();
    if (!target) return;
    const engine::Vec2 to = planar(*target);  // where the target is now; it may move on
    if (m_moveWithRotate && !m_freezRotate) LookAt(to, kTurnTime);
    engine::Tween::move(object(), {to.x, to.y, transform().position().z}, m_time)
        .linkTo(*this)
        .onComplete([this] {
            // The object and the flag are read before the component is destroyed, because its
            // members must not be used after that.
            engine::Object* o = &object();
            const bool destroyObject = m_endDestroyObject;
            world().destroy(this);
            if (destroyObject) world().destroy(o);
        });
}

void FreezTranform::describe(engine::Type<FreezTranform>& type) {
    type.field("freezPosistion", &FreezTranform::freezPosistion)
        .field("freezrtate", &FreezTranform::freezrtate)
        .field("unfreezOnDisable", &FreezTranform::unfreezOnDisable)
        .field("m_freezedObjs", &FreezTranform::m_freezedObjs);
}

// Each listed object gets the bits as they are at this moment: both flags give 6, position alone
// gives 2. Changing a flag later has no effect until the component is enabled again.
void FreezTranform::onEnable() {
    for (const auto& ref : m_freezedObjs)
        if (engine::Object* o = ref.tryGet()) o->broadcastMessage("freezTranform", engine::Value(freezBits()));
}

void FreezTranform::onDisable() {
    // With the flag off, the objects stay held after this component is disabled.
    if (!unfreezOnDisable) return;
    for (const auto& ref : m_freezedObjs)
        if (engine::Object* o = ref.tryGet()) o->broadcastMessage("unfreezTranform");
}

void TriggerParam::Monster::describe(engine::Type<Monster>& type) {
    type.field("mShowTime", &Monster::mShowTime).field("mObject", &Monster::mObject);
}

void TriggerParam::describe(engine::Type<TriggerParam>& type) {
    type.field("max_X", &TriggerParam::max_X)
        .field("max_Y", &TriggerParam::max_Y)
        .field("mTriggerCount", &TriggerParam::mTriggerCount)
        .field("mDelta", &TriggerParam::mDelta)
        .field("gameobj", &TriggerParam::gameobj);
}

std::vector<TriggerParam::Line> TriggerParam::drawLine() const {
    const engine::Vec2 c = planar(object());
    // Corners run round the rectangle from the one with the lowest x and y, so consecutive pairs
    // form its sides. A centre of (5, 5) with max_X 2 and max_Y 1 gives (3, 4), (7, 4), (7, 6) and
    // (3, 6).
    const engine::Vec2 a{c.x - max_X, c.y - max_Y}, b{c.x + max_X, c.y - max_Y}, d{c.x + max_X, c.y + max_Y},
        e{c.x - max_X, c.y + max_Y};
    std::vector<Line> lines{{a, b}, {b, d}, {d, e}, {e, a}};
    // Entries whose object is gone add no line, so the result can hold fewer than four plus the
    // list's size.
    for (const Monster& m : gameobj)
        if (const engine::Object* o = m.mObject.tryGet()) lines.push_back({c, planar(*o)});
    return lines;
}

}  // namespace zefCommon
