/*
 * Carries a round from its creation to its removal. awake gives a copy its velocity and marks
 * where the range starts; after that update and onTriggerEnter judge the round on the owner's
 * device alone. Both end in finish, which raises m_isdestorying and sends one call, and
 * DestoryBullet answers that call by showing the hit effect and removing the copy. The creator has
 * to set playerid and mDamage itself, because the defaults of -1 and 0 mean a monster's round that
 * does no damage.
 */
#include "multiplayer/match/NetBullet.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MapNetObject.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"

namespace match {

void NetBullet::describe(engine::Type<NetBullet>& type) {
    type.field("mDamage", &NetBullet::mDamage).field("maxDis", &NetBullet::maxDis);
}

void NetBullet::describeRemote(net::Remote<NetBullet>& r) {
    bindCall(r, msg::destoryBullet, &NetBullet::DestoryBullet);
}

void NetBullet::awake() {
    const engine::Vec3 p = transform().position();
    mStart = {p.x, p.y};
    // The creation carries the velocity, so a copy flies like the original.
    net::NetView* v = getComponent<net::NetView>();
    // Data of another length or with an unreadable part leaves the body's velocity as it was, and
    // so does a component beyond 50 in either direction.
    if (!v || v->instantiationData().size() != 2) return;
    auto vx = net::WireArg<float>::from(v->instantiationData()[0]);
    auto vy = net::WireArg<float>::from(v->instantiationData()[1]);
    if (!vx || !vy || std::fabs(*vx) > 50 || std::fabs(*vy) > 50) return;
    if (auto* body = getComponent<engine::Rigidbody>()) body->setVelocity({*vx, *vy});
}

void NetBullet::startShoot(engine::Vec2 dir) {
    (void)dir;
    const engine::Vec3 p = transform().position();
    mStart = {p.x, p.y};
}

void NetBullet::update() {
    if (m_isdestorying) return;
    net::NetView* v = getComponent<net::NetView>();
    if (v && !v->isMine()) return;
    const engine::Vec3 p = transform().position();
    if (glm::distance(mStart, engine::Vec2{p.x, p.y}) >= maxDis) finish();
}

void NetBullet::onTriggerEnter(engine::Collider& other) {
    if (m_isdestorying) return;
    net::NetView* v = getComponent<net::NetView>();
    if (v && !v->isMine()) return;  // judged on the shooter's device only
    engine::Object& o = other.object();
    if (o.compareTag("map")) {
        finish();
        return;
    }
    if (o.compareTag("Player")) {
        RoleManager* r = o.getComponentInParent<RoleManager>();
        // The shooter's own round passes him without ending.
        if (!r || r->playerId() == playerid) return;
        GameManager::setDamage(playerid, r,
                               mDamage * sideHitFactor(r->transform().angle(), transform().angle()));
        finish();
        return;
    }
    // This check must stay below the soldier branch, so that a monster's round still hurts
    // soldiers and stops at the map.
    if (playerid == -1) return;  // a monster's round passes explosives and monsters
    if (o.compareTag("explosive")) {
        if (auto* target = o.getComponentInParent<MapNetObject>()) target->excuteDamage(mDamage);
        finish();
        return;
    }
    if (o.compareTag("monster")) {
        if (auto* m = o.getComponentInParent<NetMonsterAi>()) {
            net::NetView* mv = m->getComponent<net::NetView>();
            // A monster without a view counts as owned here, so the hit is applied at once.
            if (!mv || mv->isMine()) {
                m->setDamage(mDamage, playerid);
                m->setDamageEft();
            } else {
                // The monster's owner applies the hit; every device flashes it.
                sendCall(*mv, msg::monsterSetDamageRpc, mDamage, playerid);
            }
        }
        finish();
    }
}

// The plain difference is compared: 90 against 94 gives 1.5, while 359 against 1 gives 1.0 because
// they differ by 358. With mDamage 20 the first case deals 30.
float NetBullet::sideHitFactor(float soldierAngle, float bulletAngle) {
    return std::fabs(soldierAngle - bulletAngle) <= 5 ? 1.5f : 1.0f;
}

void NetBullet::finish() {
    // Set before the call goes out, so a second touch or the range check cannot send another end
    // while it is on its way.
    m_isdestorying = true;
    const engine::Vec3 p = transform().position();
    if (net::NetView* v = getComponent<net::NetView>())
        sendCall(*v, msg::destoryBullet, p);
    else
        world().destroy(&object());
}

void NetBullet::DestoryBullet(engine::Vec3 pos) {
    m_isdestorying = true;
    transform().setPosition(pos);
    if (!hitEftPrefab.empty() && engine::Resources::exists(hitEftPrefab, {".xml"}))
        if (engine::Object* fx = engine::Resources::instantiate(world(), hitEftPrefab)) {
            fx->transform().setPosition({pos.x, pos.y, -3.5f});
            fx->transform().setAngle(transform().angle());
            world().destroy(fx, hitEftDisTime);
        }
    // Each device removes its own copy.
    if (net::NetSession* s = net::NetSession::of(world());
        s && getComponent<net::NetView>() && getComponent<net::NetView>()->isMine())
        s->destroy(&object());
    else
        world().destroy(&object());
}

}  // namespace match
