/*
 * Runs two explosives that differ in who sets them off. A grenade counts down on each device that
 * holds it and hurts only soldiers and monsters owned there, so no damage call is needed between
 * copies. A mine is set off by the device whose soldier steps into its light, which broadcasts the
 * burst, while the master alone times its return. The mine's cycle rests on m_isBombed and on
 * whether its skeleton is enabled.
 */
#include "multiplayer/match/NetBomb.h"

#include <glm/geometric.hpp>

#include "battle/actors/weapons/WeaponSupport.h"
#include "engine/base/Log.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/RoleManager.h"
#include "net/client/RoomClient.h"
#include "net/views/NetSession.h"

namespace match {

namespace {
using engine::flat;

// With no BattleView sounds are on; they stop once the settlement view shows.
bool matchSoundsOn() { return !BattleView::s_instance || !BattleView::s_instance->settlementShowing(); }
}  // namespace

// ---- the grenade

void netBombLogic::describe(engine::Type<netBombLogic>& type) {
    type.base<zefCommon::BaseScript>()
        .field("mBomb", &netBombLogic::mBomb)
        .field("mDelta", &netBombLogic::mDelta)
        .field("mBombType", &netBombLogic::mBombType)
        .method("setPlayerId", &netBombLogic::setPlayerId);
}

// The skeleton sits on the mBomb object. If either is absent the reference stays empty, and
// explode takes its path without animation.
void netBombLogic::awake() {
    engine::Object* body = mBomb.tryGet();
    if (!body) return;
    skeletonAnimation = engine::Ref<engine::Skeleton>(body->getComponent<engine::Skeleton>());
    if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, "standby", true);
}

void netBombLogic::start() {
    if (auto* c = getComponent<engine::PolygonCollider>()) c->setEnabled(false);
    if (engine::Object* body = mBomb.tryGet()) body->transform().setLocalScale({2, 2, 1});
}

void netBombLogic::update() {
    mDelta -= world().clock().deltaTime;
    // While more than 0.6 seconds remain, the body shrinks towards normal size: 1.0 left gives
    // scale 1.5, 0.8 gives 1.25, and near 0.6 it reaches 1. The collider that start switched off
    // comes on in this phase.
    if (mDelta > 0.6f) {
        const float s = 1 + (mDelta - 0.6f) * 0.5f / 0.4f;
        if (engine::Object* body = mBomb.tryGet()) body->transform().setLocalScale({s, s, 1});
        if (auto* c = getComponent<engine::PolygonCollider>()) c->setEnabled(true);
        return;
    }
    if (mDelta <= 0 && !mIsbomb) explode();
}

// mIsbomb is set first so that update, where mDelta stays below zero, does not explode the grenade
// again.
void netBombLogic::explode() {
    mIsbomb = true;
    engine::Object* body = mBomb.tryGet();
    auto* sk = skeletonAnimation.tryGet();
    if (sk) {
        sk->clearTracks();
        sk->setAnimation(0, "bomb", false);
        // Damage waits for the animation's "attacking" event, so it falls together with the
        // visible burst; the object is removed when "bomb" completes.
        sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.name == "attacking") blast();
        });
        sk->onComplete(*this, [this](engine::TrackEntry& e) {
            if (e.animationName() != "bomb") return;
            if (engine::Object* b = mBomb.tryGet()) world().destroy(b == &object() ? b : &object());
        });
    }
    // Without its rigidbody and box the grenade takes no further part in the physics while the
    // animation plays.
    if (body) {
        if (auto* rb = body->getComponent<engine::Rigidbody>()) world().destroy(rb);
        if (auto* box = body->getComponent<engine::BoxCollider>()) world().destroy(box);
    }
    if (GameManager::isInCamera(flat(transform().position())) && matchSoundsOn())
        zefCommon::playCameraSound(world(), "explode_grenade1");
    if (!sk) {
        // A grenade without its animation still bursts, once.
        blast();
        world().destroy(&object());
    }
}

void netBombLogic::blast() {
    zefCommon::shakeCamera(world(), 6.0f);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const engine::Vec2 at = flat(transform().position());
    // The loop walks a copy, so it stays valid even if dealing damage changes the manager's list;
    // the monsters below are handled the same way.
    for (const auto& ref : std::vector(gm->mRoles)) {
        RoleManager* r = ref.tryGet();
        if (!r || !r->isMine() || glm::distance(r->position2(), at) > kReach) continue;
        // Spares the thrower. Computer soldiers are owned by the master, so their owner number can
        // equal the master's playerid; testing m_isAI first keeps them from being spared with him.
        if (!r->m_isAI && r->view() && r->view()->owner() == playerid) continue;
        GameManager::setDamage(playerid, r, kDamage);
    }
    for (const auto& ref : std::vector(gm->mMonsters)) {
        NetMonsterAi* m = ref.tryGet();
        if (!m || !m->isMine() || glm::distance(m->position2(), at) > kReach) continue;
        m->setDamage(kDamage, -1);
    }
}

// ---- the mine

void NetMine::describe(engine::Type<NetMine>& type) {
    type.field("m_reactiveDelta", &NetMine::m_reactiveDelta)
        .field("m_light", &NetMine::m_light)
        .field("m_Damage", &NetMine::m_Damage)
        .method("setDisActive", &NetMine::setDisActive);
}

void NetMine::describeRemote(net::Remote<NetMine>& r) {
    bindCall(r, msg::bomb, &NetMine::Bomb);
    bindCall(r, msg::reActive, &NetMine::ReActive);
}

void NetMine::start() {
    if (!m_light.tryGet())
        if (engine::Object* child = object().findChild("2DLight"))
            m_light = engine::Ref<engine::LightCone>(child->getComponent<engine::LightCone>());
    if (auto* light = m_light.tryGet()) {
        light->setTargets({engine::Ref<engine::Object>()});  // nobody until the soldiers are handed over
        light->addEnterListener([this](engine::Object& o) { OnLightEnter(o); }, this);
    }
    m_spineAnima = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
}

void NetMine::update() {
    GameManager* gm = GameManager::Instance;
    // The light is given its targets once, when there are at least as many soldiers as players in
    // the room. With three players and two soldiers it keeps waiting; outside a room one soldier
    // is enough.
    if (!m_addcollider && gm) {
        net::RoomClient* client = GameManager::roomOf(world());
        const size_t humans = client && client->inRoom() ? client->players().size() : 1;
        if (gm->mRoles.size() >= humans) {
            std::vector<engine::Ref<engine::Object>> watched;
            for (const auto& ref : gm->mRoles)
                if (RoleManager* r = ref.tryGet()) watched.emplace_back(&r->object());
            if (auto* light = m_light.tryGet()) light->setTargets(std::move(watched));
            m_addcollider = true;
        }
    }
    net::RoomClient* client = GameManager::roomOf(world());
    if (client && !client->isMaster()) return;
    auto* anim = m_spineAnima.tryGet();
    // A disabled skeleton shows that setDisActive has run, so m_reactiveDelta counts from the end
    // of the burst and not from its start.
    if (m_isBombed && (!anim || !anim->enabled())) {
        m_activeTimeCount += world().clock().deltaTime;
        if (m_activeTimeCount >= m_reactiveDelta) {
            // Cleared before sending, so that the following updates do not send the call again
            // while it is under way.
            m_isBombed = false;
            if (net::NetView* v = getComponent<net::NetView>())
                sendCall(*v, msg::reActive);
            else
                ReActive();
        }
    }
}

void NetMine::OnLightEnter(engine::Object& obj) {
    if (!obj.compareTag("Player") || m_isBombed) return;
    RoleManager* r = obj.getComponentInParent<RoleManager>();
    // Only the device that owns the soldier reacts, so one step gives one report and one damage.
    // This is why the bomb call must be open to any member of the room.
    if (!r || !r->isMine()) return;
    if (net::NetView* v = getComponent<net::NetView>())
        sendCall(*v, msg::bomb);
    else
        Bomb();
    GameManager::setDamage(-1, r, m_Damage);
}

void NetMine::Bomb() {
    // Two soldiers stepping in at nearly the same time can send two calls; the second one ends
    // here.
    if (m_isBombed) return;
    m_isBombed = true;
    // The light goes out with the burst, so the spent mine stops detecting soldiers until ReActive
    // lights it again.
    if (auto* light = m_light.tryGet()) light->object().setActive(false);
    if (auto* anim = m_spineAnima.tryGet()) anim->setAnimation(0, "bomb", false);
    const engine::Vec3 p = transform().position();
    if (GameManager::isInCamera({p.x, p.y}) && matchSoundsOn())
        zefCommon::playCameraSound(world(), "explosion");
    // The delay leaves the burst visible for 2.3 seconds before the skeleton is switched off, so
    // the mine is back about 2.3 seconds plus m_reactiveDelta after bursting.
    invoke("setDisActive", 2.3f);
}

void NetMine::setDisActive() {
    m_activeTimeCount = 0;
    if (auto* anim = m_spineAnima.tryGet()) anim->setEnabled(false);
}

// Undoes both Bomb and setDisActive. The flag is cleared here too, since the other devices did not
// clear it in update as the master did.
void NetMine::ReActive() {
    if (auto* light = m_light.tryGet()) light->object().setActive(true);
    if (auto* anim = m_spineAnima.tryGet()) {
        anim->setEnabled(true);
        anim->setAnimation(0, "standby", true);
    }
    m_isBombed = false;
}

}  // namespace match
