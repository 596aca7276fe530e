/*
 * Turns the move stick or the computer player's state into m_velocity in update(), then carries
 * the soldier along it in Move() at each physics step. On a copy m_velocity is not computed here
 * but comes from readState(), and fixedUpdate() moves it just as it moves the owner's soldier.
 * Move() notes where a run of steps began and how long it should be, and the next update()
 * compares that with the place really reached to shift the NetTransform target. RoleAI steers
 * through m_AIStateSpeed and drawHeading().
 */
#include "multiplayer/match/NetRoleMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetTransform.h"

namespace match {
namespace {
constexpr float kPi = 3.14159265358979f;
float rad(float deg) { return deg * kPi / 180; }
engine::Vec2 along(float deg) { return {std::cos(rad(deg)), std::sin(rad(deg))}; }
}  // namespace

void NetRoleMovement::describe(engine::Type<NetRoleMovement>& type) {
    type.field("m_Speed", &NetRoleMovement::m_Speed);
}

// The arc cosine gives 0 to 180 degrees and the sign of y picks the half: (0, -2) has length 2,
// acos(0) is 90, so the result is -90. A zero vector gives 0.
float NetRoleMovement::angleOf(engine::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= 0) return 0;
    // Rounding can push x / len just past 1, where acos would return NaN; the clamp prevents that.
    const float a = std::acos(std::clamp(v.x / len, -1.0f, 1.0f)) * 180 / kPi;
    return v.y < 0 ? -a : a;
}

void NetRoleMovement::awake() {
    // The table holds hundredths, so a MoveSpd of 250 becomes 2.5; without entry 0 the field keeps
    // the value it had.
    if (const zefCommon::roleData* role = zefCommon::Global::mRoledata.find(0))
        m_Speed = static_cast<float>(role->MoveSpd()) / 100;
    m_Rigidbody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    m_roleManager = engine::Ref<RoleManager>(getComponent<RoleManager>());
    m_aiMoveAngle = static_cast<float>(engine::Random::range(5, 360));
    m_AIStateSpeed = along(m_aiMoveAngle) * m_Speed;
    m_curRotate = transform().angle();
}

void NetRoleMovement::face(float a) {
    // At rotation 0 the body looks along +y, so a heading of 90 degrees becomes rotation 0.
    const float body = a - 90;
    transform().setAngle(body);
    m_curRotate = transform().angle();
}

void NetRoleMovement::drawHeading() {
    m_aiMoveAngle = static_cast<float>(engine::Random::range(5, 360));
    m_AIStateSpeed = along(m_aiMoveAngle) * m_Speed;
}

void NetRoleMovement::update() {
    // Movement is done by setting positions, so any velocity a contact gave the body would add
    // drift to it.
    if (auto* body = m_Rigidbody.tryGet()) body->setVelocity({0, 0});
    RoleManager* r = m_roleManager.tryGet();
    if (!r) return;
    // A copy runs on between its owner's streams, and where it heard the owner was runs on with it, but
    // only as far as the copy itself got: a copy held up by a wall must not carry that place through the
    // wall and jump after it. A copy put elsewhere meanwhile (a respawn) carries nothing. (This runs
    // after the physics step and before the transform's glide.)
    if (mStepped) {
        mStepped = false;
        const engine::Vec3 p = transform().position();
        const engine::Vec2 travelled = engine::Vec2{p.x, p.y} - mStepFrom;
        if (auto* sync = getComponent<net::NetTransform>();
            sync && !r->isMine() && glm::length(travelled) <= mStepLength + 0.05f)
            sync->shiftTarget(travelled);
    }
    if (r->m_isAI) {
        // A copy of a computer player stops here and keeps the velocity it was last sent.
        if (!r->isMine()) return;
        RoleManager* target = r->mTargetAiEnemy.tryGet();
        switch (r->m_AiState) {
            case GameManager::chase:
                if (target) {
                    const engine::Vec2 d = target->position2() - r->position2();
                    face(angleOf(d));
                    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
                    // Within 3.5 it stands still but keeps turning to the target; the division is
                    // reached only for a larger distance, so never by zero.
                    m_velocity = dist > 3.5f ? d / dist * m_Speed : engine::Vec2{0, 0};
                }
                break;
            case GameManager::patrol:
                // The two differ only when a new heading was set, so the body turns once per
                // heading rather than every frame.
                if (m_velocity != m_AIStateSpeed) {
                    if (target)
                        face(angleOf(target->position2() - r->position2()));
                    else
                        face(m_aiMoveAngle);
                }
                m_velocity = m_AIStateSpeed;
                break;
            case GameManager::runaway:
                // Runs along the heading last drawn or reversed in patrol, without turning the
                // body.
                if (target) m_velocity = m_AIStateSpeed;
                break;
            default:
                break;
        }
        return;
    }
    if (!r->isMine()) return;
    BattleView* hud = BattleView::s_instance;
    zefUI::JoyStick* stick = hud ? hud->m_moveStick.tryGet() : nullptr;
    if (stick && stick->isActive()) {
        const float a = angleOf(stick->dir());
        // Only the stick's direction counts, not how far it is pushed.
        m_velocity = along(a) * m_Speed;
        if (r->m_firUneContralTime > 1.5f) face(a);
    } else {
        m_velocity = {0, 0};
    }
}

void NetRoleMovement::fixedUpdate() {
    if (auto* body = m_Rigidbody.tryGet()) body->setVelocity({0, 0});
    Move(world().clock().deltaTime);
}

void NetRoleMovement::Move(float dt) {
    // Standing still leaves mStepped alone, so update() has nothing to shift.
    if (m_velocity.x == 0 && m_velocity.y == 0) return;
    RoleManager* r = m_roleManager.tryGet();
    // With speed 2 and a step of 0.02 s the soldier moves 0.04, or 0.06 while the speed buff
    // lasts.
    const float factor = r && r->m_speedBufTime > 0 ? 1.5f : 1.0f;
    const engine::Vec3 p = transform().position();
    const engine::Vec2 step = m_velocity * (dt * factor);
    // Several physics steps can fall between two updates: the start is kept from the first and the
    // lengths add up.
    if (!mStepped) {
        mStepFrom = {p.x, p.y};
        mStepLength = 0;
    }
    mStepLength += glm::length(step);
    mStepped = true;
    transform().setPosition({p.x + step.x, p.y + step.y, -1});
}

void NetRoleMovement::writeState(net::NetValue::List& out) {
    out.emplace_back(net::NetValue::List{double(m_velocity.x), double(m_velocity.y)});
    out.emplace_back(double(m_curRotate));
}

bool NetRoleMovement::readState(const net::NetValue::List& in, size_t& at) {
    // The position in the list advances only after both values have passed, so a refused state
    // changes nothing.
    if (at + 2 > in.size()) return false;
    auto v = net::WireArg<engine::Vec2>::from(in[at]);
    auto rot = net::WireArg<float>::from(in[at + 1]);
    if (!v || !rot || std::fabs(v->x) > 100 || std::fabs(v->y) > 100) return false;
    at += 2;
    m_velocity = *v;
    m_curRotate = *rot;
    transform().setAngle(m_curRotate);
    return true;
}

}  // namespace match
