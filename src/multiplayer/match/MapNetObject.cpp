/*
 * Damage here runs one way: a skeleton event or the fire timer calls AttackPlayer, which on the
 * master alone strikes the soldiers that the trigger area has gathered in collidPlayer. Switching
 * runs by message: NetTimeEvent keeps time on the master and calls EventActive or EventDisActive
 * by name, and these broadcast the RPC pair that sets m_enable on the receiving devices. Hide
 * zones and teleporters use no messages; each device compares its own copy of the positions in
 * GameManager::mRoles with the zone on every update.
 */
#include "multiplayer/match/MapNetObject.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/client/RoomClient.h"

namespace match {

using zefCommon::Global;

namespace {
// A world without a room client counts as master, so the master's work also runs with no network
// session.
bool masterHere(engine::World& w) {
    net::RoomClient* c = GameManager::roomOf(w);
    return !c || c->isMaster();
}

bool matchEnded() { return Global::mGameState == zefCommon::Game_State_end; }

// An empty clip means no sound, so the audio fields may stay blank. Once the settlement view
// shows, hits are silent too.
void playSound(engine::World& w, const std::string& clip) {
    if (clip.empty() || (BattleView::s_instance && BattleView::s_instance->settlementShowing())) return;
    zefCommon::playCameraSound(w, clip);
}
}  // namespace

// ---- destructible objects and hazards

void MapNetObject::AtkedStateInfo::describe(engine::Type<AtkedStateInfo>& type) {
    type.field("curHp", &AtkedStateInfo::curHp).field("curAnimaName", &AtkedStateInfo::curAnimaName);
}

void MapNetObject::AtkedInfo::describe(engine::Type<AtkedInfo>& type) {
    type.field("mAllHp", &AtkedInfo::mAllHp).field("states", &AtkedInfo::states);
}

// The method names matter: NetTimeEvent::switchAll reaches EventActive and EventDisActive through
// sendMessage with exactly these strings.
void MapNetObject::describe(engine::Type<MapNetObject>& type) {
    type.field("info", &MapNetObject::info)
        .field("mDamage", &MapNetObject::mDamage)
        .field("mFire", &MapNetObject::mFire)
        .field("mFireDamage", &MapNetObject::mFireDamage)
        .field("mFireAtkDelta", &MapNetObject::mFireAtkDelta)
        .field("m_AttackBox", &MapNetObject::m_AttackBox)
        .field("mHitAudio", &MapNetObject::mHitAudio)
        .field("mDestroyAudio", &MapNetObject::mDestroyAudio)
        .method("EventActive", &MapNetObject::EventActive)
        .method("EventDisActive", &MapNetObject::EventDisActive);
}

void MapNetObject::describeRemote(net::Remote<MapNetObject>& r) {
    bindCall(r, msg::rpcEventActive, &MapNetObject::RPCEventActive);
    bindCall(r, msg::rpcEventDisActive, &MapNetObject::RPCEventDisActive);
}

bool MapNetObject::isMaster() const { return masterHere(const_cast<engine::World&>(world())); }

void MapNetObject::start() {
    mSkeleton = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    if (auto* box = m_AttackBox.tryGet()) box->mObject = engine::Ref<MapNetObject>(this);
    if (auto* sk = mSkeleton.tryGet()) {
        // The fire is lit when an animation completes with the health used up, so the destruction
        // animation plays out first. m_attackedAble is read at that moment and not when binding,
        // so start can still clear it below.
        sk->onComplete(*this, [this](engine::TrackEntry&) {
            if (info.mAllHp <= 0 && m_attackedAble)
                if (engine::Object* fire = mFire.tryGet()) fire->setActive(true);
        });
        // The animation times the strike through its "attacking" event. Devices other than the
        // master return here, so one strike is not dealt again by each of them.
        sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.name != "attacking" || !isMaster() || matchEnded()) return;
            if (m_attackedAble) zefCommon::shakeCamera(world(), 6);
            AttackPlayer(mDamage);
        });
    }
    // Health of zero or less at the start marks a fixed hazard: shots, fire and update pass it by,
    // and its skeleton events remain its way to strike.
    if (info.mAllHp <= 0) m_attackedAble = false;
}

void MapNetObject::tint(engine::Color c) {
    if (auto* sk = mSkeleton.tryGet()) sk->setColor(c);
}

// The hit that takes mAllHp to zero or below still runs damageEft; later hits stop at the health
// check, so destruction plays out once.
void MapNetObject::excuteDamage(float damage) {
    if (info.mAllHp <= 0 || !m_enable || !m_attackedAble) return;
    info.mAllHp -= damage;
    damageEft();
}

void MapNetObject::damageEft() {
    playSound(world(), mHitAudio);
    // The last state whose curHp is at or above the health wins, so states must be listed from
    // high to low. With thresholds 100, 50 and 0, a health of 60 gives stage 0, 40 gives stage 1
    // and -10 gives stage 2.
    int stage = -1;
    for (int i = 0; i < static_cast<int>(info.states.size()); ++i)
        if (info.states[static_cast<size_t>(i)].curHp >= info.mAllHp) stage = i;
    // An animation starts only when the stage changes; otherwise each hit would restart it. Stage
    // -1, health above all thresholds, leaves the current animation alone.
    if (stage != info.mCurStateIdx) {
        info.mCurStateIdx = stage;
        if (stage >= 0)
            if (auto* sk = mSkeleton.tryGet())
                sk->setAnimation(0, info.states[static_cast<size_t>(stage)].curAnimaName, false);
    }
    // Solid boxes are switched off so that the wreck no longer blocks the way, while trigger boxes
    // stay enabled.
    if (info.mAllHp <= 0) {
        for (engine::BoxCollider* c : object().getComponents<engine::BoxCollider>())
            if (!c->isTrigger()) c->setEnabled(false);
        playSound(world(), mDestroyAudio);
    }
    tint({1, 0.3f, 0.3f, 1});
    // Zero starts the flash timer that update runs down; another hit during the flash starts it
    // afresh.
    mHurtEftTime = 0;
}

void MapNetObject::update() {
    if (matchEnded() || !m_attackedAble || !m_enable) return;
    const float dt = world().clock().deltaTime;
    // A negative mHurtEftTime means that no flash is running; after 0.1 seconds the tint returns
    // to white.
    if (mHurtEftTime >= 0) {
        mHurtEftTime += dt;
        if (mHurtEftTime >= 0.1f) {
            tint({1, 1, 1, 1});
            mHurtEftTime = -1;
        }
    }
    engine::Object* fire = mFire.tryGet();
    if (info.mAllHp <= 0 && fire && fire->activeSelf()) {
        // fireAtkTime begins at 0, so the first burn lands on the first update that finds the fire
        // active. With the defaults, 50 damage then follows about once a second.
        fireAtkTime -= dt;
        if (fireAtkTime <= 0) {
            fireAtkTime = mFireAtkDelta;
            AttackPlayer(mFireDamage);
        }
    }
}

void MapNetObject::AttackPlayer(float damage) {
    if (!isMaster() || !m_enable) return;
    auto* box = m_AttackBox.tryGet();
    if (!box) return;
    const engine::Vec3 p = transform().position();
    auto& list = box->collidPlayer;
    // Walking from the back keeps the remaining indexes valid while entries are erased.
    for (size_t i = list.size(); i-- > 0;) {
        RoleManager* r = list[i].tryGet();
        // The trigger list is checked again by distance: a soldier 2 or more units away is
        // dropped, as is one that no longer exists. A dropped soldier is listed again only by a
        // new trigger entry.
        if (!r || glm::distance(r->position2(), engine::Vec2{p.x, p.y}) >= kReach) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        GameManager::setDamage(-1, r, damage);
    }
}

// The device's own state is not touched here; it changes when the call arrives, as the declared
// target includes the sender. Without a NetView nothing happens.
void MapNetObject::EventActive() {
    if (net::NetView* v = getComponent<net::NetView>()) sendCall(*v, msg::rpcEventActive);
}

void MapNetObject::EventDisActive() {
    if (net::NetView* v = getComponent<net::NetView>()) sendCall(*v, msg::rpcEventDisActive);
}

void MapNetObject::RPCEventActive() {
    m_enable = true;
    if (auto* sk = mSkeleton.tryGet()) sk->setEnabled(true);
    tint({1, 1, 1, 1});
}

// The skeleton is not stopped, so its events may still fire while the object is invisible; the
// m_enable check in AttackPlayer is what withholds the damage.
void MapNetObject::RPCEventDisActive() {
    m_enable = false;
    tint({1, 1, 1, 0});
}

void MapNetExplosivesAttackBox::describe(engine::Type<MapNetExplosivesAttackBox>&) {}

// Each entering collider tagged "Player" adds one entry for its soldier, and each exit removes
// one, so the two must stay paired.
void MapNetExplosivesAttackBox::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (RoleManager* r = other.object().getComponentInParent<RoleManager>()) collidPlayer.emplace_back(r);
}

void MapNetExplosivesAttackBox::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    RoleManager* r = other.object().getComponentInParent<RoleManager>();
    auto it = std::find_if(collidPlayer.begin(), collidPlayer.end(),
                           [r](const auto& ref) { return ref.tryGet() == r; });
    if (it != collidPlayer.end()) collidPlayer.erase(it);
}

// ---- hide zones

void MaskLayer::describe(engine::Type<MaskLayer>&) {}

// Gathers the cover's sprites from this object and its direct children; deeper descendants are not
// faded.
void MaskLayer::start() {
    if (auto* own = getComponent<engine::Sprite>()) render.emplace_back(own);
    for (const auto& c : object().children())
        if (auto* s = c->getComponent<engine::Sprite>()) render.emplace_back(s);
    box2d = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    circle2D = engine::Ref<engine::CircleCollider>(getComponent<engine::CircleCollider>());
}

// A box takes precedence over a circle, and with neither collider nothing is inside. The box
// includes its lower edges but not its upper ones: centred on 0 with width 4, it holds x = -2 but
// not x = 2. The circle includes its rim.
bool MaskLayer::inBox(engine::Vec2 p) const {
    const engine::Vec3 at = transform().position();
    if (auto* box = box2d.tryGet()) {
        const engine::Vec2 c = engine::Vec2{at.x, at.y} + box->offset();
        const engine::Vec2 half = box->size() / 2.0f;
        return p.x >= c.x - half.x && p.x < c.x + half.x && p.y >= c.y - half.y && p.y < c.y + half.y;
    }
    if (auto* circle = circle2D.tryGet())
        return glm::distance(engine::Vec2{at.x, at.y}, p) <= circle->radius();
    return false;
}

void MaskLayer::setCover(float alpha) {
    for (const auto& ref : render)
        if (engine::Sprite* s = ref.tryGet()) s->setColor({1, 1, 1, alpha});
}

// mInsertRoles remembers who was inside at the last update, so cover, minimap marker and mask flag
// change only on entering or leaving. Leavers are handled before newcomers.
void MaskLayer::update() {
    if (matchEnded()) return;
    for (size_t i = mInsertRoles.size(); i-- > 0;) {
        RoleManager* r = mInsertRoles[i].tryGet();
        if (!r || inBox(r->position2())) continue;
        if (r == RoleManager::s_LocalInstance)
            setCover(1);
        else if (auto* marker = r->mLittleMap.tryGet())
            marker->setEnabled(true);
        r->setInMask(false);
        mInsertRoles.erase(mInsertRoles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (const auto& ref : gm->mRoles) {
        RoleManager* r = ref.tryGet();
        if (!r || !inBox(r->position2())) continue;
        if (std::any_of(mInsertRoles.begin(), mInsertRoles.end(),
                        [r](const auto& x) { return x.tryGet() == r; }))
            continue;
        // For the own soldier the cover turns half transparent; for another one the minimap marker
        // is hidden instead, and the leaving branch above undoes either.
        if (r == RoleManager::s_LocalInstance)
            setCover(0.5f);
        else if (auto* marker = r->mLittleMap.tryGet())
            marker->setEnabled(false);
        mInsertRoles.emplace_back(r);
        r->setInMask(true);
    }
}

// ---- teleporters

void NetResetRolePos::describe(engine::Type<NetResetRolePos>& type) {
    type.field("m_destPos", &NetResetRolePos::m_destPos);
}

// Each device moves only the person it owns, computer soldiers excluded. The destination should
// lie more than kReach from a teleporter leading back, or the soldier is moved again on a
// following update.
void NetResetRolePos::update() {
    GameManager* gm = GameManager::Instance;
    engine::Object* dest = m_destPos.tryGet();
    if (!gm || !dest) return;
    const engine::Vec3 at = transform().position();
    for (const auto& ref : gm->mRoles) {
        RoleManager* r = ref.tryGet();
        if (!r || !r->isMine() || r->m_isAI) continue;
        if (glm::distance(r->position2(), engine::Vec2{at.x, at.y}) > kReach) continue;
        const engine::Vec3 to = dest->transform().position();
        // The soldier keeps its own z, so only its place on the plane changes.
        r->transform().setPosition({to.x, to.y, r->transform().position().z});
    }
}

// ---- timed events

void NetTimeEvent::describe(engine::Type<NetTimeEvent>& type) {
    type.field("m_waiteTime", &NetTimeEvent::m_waiteTime)
        .field("showTimeDelta", &NetTimeEvent::showTimeDelta)
        .field("disTimeDelta", &NetTimeEvent::disTimeDelta)
        .field("m_startWithActive", &NetTimeEvent::m_startWithActive)
        .field("mListObject", &NetTimeEvent::mListObject);
}

// No object is switched here, so m_startWithActive has to match the state in which the listed
// objects begin.
void NetTimeEvent::start() {
    mTiming = 0;
    m_isDoingDisActive = m_startWithActive;
}

// Enabling again restarts the current phase from zero but does not change which phase it is.
void NetTimeEvent::onEnable() { mTiming = 0; }

void NetTimeEvent::update() {
    if (Global::mGameState != zefCommon::Game_State_Runing ||
        Global::mCameraState != zefCommon::Camera_state_normal)
        return;
    const float dt = world().clock().deltaTime;
    // Every device runs down the initial wait, so a client that becomes master later does not
    // begin it anew. The phase timer below advances on the master only.
    if (m_waiteTime >= 0) {
        m_waiteTime -= dt;
        return;
    }
    if (!masterHere(world())) return;
    mTiming += dt;
    // m_isDoingDisActive means that the objects are on and due to go off. With both intervals at 5
    // and an active start, they go off after 5 seconds, on again after 10, and so forth.
    if (m_isDoingDisActive && mTiming >= showTimeDelta) {
        mTiming = 0;
        m_isDoingDisActive = false;
        switchAll(false);
    } else if (!m_isDoingDisActive && mTiming >= disTimeDelta) {
        mTiming = 0;
        m_isDoingDisActive = true;
        switchAll(true);
    }
}

void NetTimeEvent::switchAll(bool on) {
    for (const auto& ref : mListObject) {
        engine::Object* o = ref.tryGet();
        if (!o) continue;
        // An object with a NetView is told by message, which MapNetObject turns into a broadcast;
        // a plain one is switched directly.
        if (o->getComponent<net::NetView>())
            o->sendMessage(on ? "EventActive" : "EventDisActive");
        else
            o->setActive(on);
    }
}

}  // namespace match
