// The computer players' behaviour: patrol in straight runs, chase a soldier in sight, fire from close
// range, fall back, and turn away from walls. It runs on the master client only.

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "multiplayer/match/RoleManager.h"

namespace match {
namespace {
constexpr float kTargetLost = 6;
constexpr float kChaseLeash = 3;
constexpr float kRunawayLeash = 4;
constexpr float kFiringDistance = 3.5f;
constexpr float kWallHoldOff = 1;

// A fifth or less counts as low: 200 of 1000 does, 201 does not.
bool lowHp(const RoleManager& r) { return r.mCurHp <= r.mAllHp / 5; }
}  // namespace

// Entering a state, even the current one again, restarts its leash from the present position.
// mTargetAiEnemy is not cleared, so a soldier back in patrol still faces its old target.
void RoleManager::setAIState(GameManager::Player_AI_State state) {
    m_AiState = state;
    m_recordPosistion = position2();
    SetAnimaState(2, true);
    if (state == GameManager::patrol) {
        // The upper bound is exclusive, so a run lasts 3, 4 or 5 seconds.
        m_AiPatrolMoveTime = static_cast<float>(engine::Random::range(3, 6));
        if (auto* m = movement.tryGet()) m->drawHeading();
    }
}

void RoleManager::AILogic() {
    const float dt = world().clock().deltaTime;
    mEnableFire = true;
    if (m_CollisionMapTime > 0) m_CollisionMapTime -= dt;
    // Refilled on every call, so a computer player does not run out of ammunition.
    m_bulletNumInCharge = 1000;

    auto fire = [this] { fireOnce(false); };
    switch (m_AiState) {
        case GameManager::patrol: {
            m_AiPatrolMoveTime -= dt;
            // Only patrol looks for a target; the other states work with the one found here.
            engine::Object* seen = searchTargetEmeny();
            RoleManager* target = seen ? seen->getComponent<RoleManager>() : nullptr;
            if (target) {
                mTargetAiEnemy = engine::Ref<RoleManager>(target);
                setAIState(lowHp(*this) ? GameManager::runaway : GameManager::chase);
            } else if (m_AiPatrolMoveTime <= 0) {
                // Re-entering patrol is what draws the next heading and run time.
                setAIState(GameManager::patrol);
            }
            break;
        }
        case GameManager::chase: {
            RoleManager* target = mTargetAiEnemy.tryGet();
            if (!target) {
                setAIState(GameManager::patrol);
                break;
            }
            const float d = glm::distance(position2(), target->position2());
            // The order decides: a lost target wins over low HP, and low HP over the leash. After
            // 3 units of chase, a target at 3.8 leads to runaway and one at 5 to patrol.
            if (d >= kTargetLost) {
                setAIState(GameManager::patrol);
            } else if (lowHp(*this)) {
                setAIState(GameManager::runaway);
            } else if (glm::distance(position2(), m_recordPosistion) >= kChaseLeash) {
                setAIState(d < kRunawayLeash ? GameManager::runaway : GameManager::patrol);
            }
            // Tested after the changes above, so a shot can still go off in the call that leaves
            // chase. When it cannot fire, runaway replaces whatever state was just chosen.
            if (d > kFiringDistance) break;
            if (canFire())
                fire();
            else
                setAIState(GameManager::runaway);
            break;
        }
        case GameManager::runaway: {
            // Falling back ends more than 4 units from where it began; the shot below is still
            // tried in the same call.
            if (glm::distance(position2(), m_recordPosistion) > kRunawayLeash)
                setAIState(GameManager::patrol);
            RoleManager* target = mTargetAiEnemy.tryGet();
            if (target && glm::distance(position2(), target->position2()) <= kFiringDistance && canFire())
                fire();
            break;
        }
        default:
            break;
    }
}

void RoleManager::mapContact(bool starting) {
    if (!m_isAI || !isMine() || m_CollisionMapTime > 0) return;
    // Stay contacts keep arriving while the wall is touched; this second, counted down in
    // AILogic(), lets the soldier get clear before it reacts again.
    m_CollisionMapTime = kWallHoldOff;
    // A first touch, or a touch in another state, starts a fresh patrol with a random heading. If
    // patrol still presses the wall once the hold-off has run out, the heading is reversed
    // instead.
    if (starting || m_AiState != GameManager::patrol) {
        setAIState(GameManager::patrol);
    } else if (auto* m = movement.tryGet()) {
        m->m_AIStateSpeed = -m->m_AIStateSpeed;
    }
}

void RoleManager::onCollisionEnter(const engine::Collision& c) {
    if (c.object().compareTag("map")) mapContact(true);
}

void RoleManager::onCollisionStay(const engine::Collision& c) {
    if (c.object().compareTag("map")) mapContact(false);
}

}  // namespace match
