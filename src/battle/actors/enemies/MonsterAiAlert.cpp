// Alert: an enemy drawn to a point walks there over the waypoint graph, looks round with two half
// turns and walks home. The path search that the alert and the chase share lives here too.

#include <algorithm>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterAiParts.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/Pathfinding.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {

using namespace enemy;

namespace {
constexpr float kAlarmMarkSeconds = 1.5f;
constexpr float kAlarmSoundGap = 15;  // battle seconds between two "jingzhang", for all enemies
// This is both the length of each half turn and the delay of the second one, so the look round
// takes 4 seconds in all.
constexpr float kHalfTurnSeconds = 2;
constexpr engine::Color kYellow{1, 0.85f, 0.1f, 1};
constexpr engine::Color kRed{1, 0.15f, 0.1f, 1};
}  // namespace

// Takes a point in world space and starts the alert walk, or hands over to waking up or attacking
// when one of the early checks applies. A call during a running alert starts it over towards the
// new point, without a second mark.
void MonsterAi::ToVigilanceState(engine::Vec2 vigilancePoint) {
    takeAnimationComponents();
    if (isStaticBody() || monsterState == MONSTER_STATE_DETH) return;
    if (monsterState == MONSTER_STATE_DisActive) {
        wakeUp();
        if (monsterState == MONSTER_STATE_WAKEUP) return;
    }
    if (monsterState == MONSTER_STATE_Standby && !m_wakeUpAction.empty()) {
        toWakeUpState();
        return;
    }
    if (monsterState == MONSTER_STATE_PAUSE) return;
    // An enemy with a scripted attack path or a hostage to hunt skips the walk and goes straight
    // to the attack.
    if (!AttackPath1.empty() || mTargetCivilian) {
        ToAttackState();
        return;
    }
    if (monsterState != MONSTER_STATE_Vigilance) {
        showAlarmMark(false);
        if (auto* c = getComponent<engine::CircleCollider>()) c->setEnabled(false);
    }
    // A second half turn left running would pass the state check in its completion callback and
    // send the enemy home in the middle of the new walk.
    for (auto& t : mVigilanceTurns) t.kill();
    mVigilanceTurns.clear();
    // The data holds speeds in hundredths: 250 gives 2.5 units per second.
    if (mMonsterData) mSpeed = mMonsterData->mMoveSpeed_Vigilance / 100;
    mSrcVigilancPos = mapLocalPosition();
    // Must be set before the search below, because searchPath fills mMovePathVigilance only in
    // this state.
    monsterState = MONSTER_STATE_Vigilance;
    const engine::Vec2 origin = mMapObject ? flat(mMapObject->transform().position()) : engine::Vec2{0, 0};
    // The graph works in map-local space. With the map at (10, 0), the world point (12, 5) becomes
    // (2, 5); searchPath adds the origin back for the walk.
    mVigilancePos = vigilancePoint - origin;
    retargetShared(mVigilancePos);
    mVigilanceState = Vigilance_state_toVigilancePos;
    mMovePathVigilance.clear();
    searchPathInVigilance(mAlertTarget);
}

/// The alert's own target point, placed afresh. The soldier's shared point is never moved by an alert,
/// so that chasers planning in the same frame still head for him.
void MonsterAi::retargetShared(engine::Vec2 mapLocal) {
    if (mAlertTarget) {
        // The point leaves the graph before it is reset and moved, the same order searchPath keeps
        // for its own points.
        if (mGraph) mGraph->deltPoint(mAlertTarget.get());
        mAlertTarget->reset();
        mAlertTarget->mVec2 = mapLocal;
    } else {
        mAlertTarget = std::make_shared<StZefPoint>(mapLocal.x, mapLocal.y);
    }
}

// Red marks a soldier seen in the light cone, yellow the start of an alert. The mark is spawned
// under the enemy and removed after a fixed time.
void MonsterAi::showAlarmMark(bool red) {
    engine::World& w = world();
    if (engine::Object* mark = spawnObject(w, "Prefabs/gantanghao", &object())) {
        mark->transform().setLocalPosition({0, 0, -0.1f});
        if (auto* s = mark->getComponent<engine::Skeleton>()) s->setColor(red ? kRed : kYellow);
        w.destroy(mark, kAlarmMarkSeconds);
    }
    playSound("gantanhao");
    // Zero counts as "not played yet", so the first alarm sounds even in the opening seconds.
    // After one at 40, the next may sound from 55 on.
    if (findEnemySoundTime == 0 || Global::mGameTime - findEnemySoundTime >= kAlarmSoundGap) {
        playSound("jingzhang");
        findEnemySoundTime = Global::mGameTime;
    }
}

// Plans the walk to a map-local point and starts moving to its first waypoint. The point joins the
// graph here, but searchPath takes it out again and resets it, so callers place it afresh with
// retargetShared before each search.
void MonsterAi::searchPathInVigilance(const PointPtr& targetpoint) {
    if (!targetpoint || !mGraph) {
        // No graph on this map: walk straight there.
        mMovePath.clear();
        mMovePathInGraph.clear();
        const engine::Vec2 goal = targetpoint ? targetpoint->mVec2 : mVigilancePos;
        // Same layout as a searched path: the goal at index 0, the enemy's own place last.
        mMovePath = {goal, mapLocalPosition()};
        // Kept as long as mMovePath, since both are read with the same index.
        mMovePathInGraph = {nullptr, nullptr};
        const engine::Vec2 origin =
            mMapObject ? flat(mMapObject->transform().position()) : engine::Vec2{0, 0};
        // The world-space copy is the one updateVigilance compares with the enemy's position.
        mMovePathVigilance = {goal + origin, mMovePath[1] + origin};
        mPathIdx = 0;
        mNextPointInGraph = nullptr;
        MoveTo(mMovePathVigilance[0]);
        return;
    }
    targetpoint->mId = mGraph->pointCount();
    mGraph->addPoint(targetpoint);
    mGraph->addPointLink(targetpoint.get(), mMapObject.tryGet());
    searchPath(targetpoint);
    // searchPath leaves the index on the start, where the enemy already stands. With four entries
    // it is 3 there and 2 here, the first waypoint to walk to.
    mPathIdx -= 1;
    // Index 0 is the goal, which has no graph point, so the look-up is needed only from 1 up.
    mNextPointInGraph = mPathIdx >= 1 ? mMovePathInGraph[static_cast<size_t>(mPathIdx)] : nullptr;
    if (mPathIdx >= 0 && mPathIdx < static_cast<int>(mMovePathVigilance.size()))
        MoveTo(mMovePathVigilance[static_cast<size_t>(mPathIdx)]);
}

// Returns the graph point to chase, or null without a target. Sets temporary when the point was
// made for this search and the caller must take it out of the graph. It uses mGraph unchecked, so
// the caller has to test it first, as searchPath does.
PointPtr MonsterAi::chaseTarget(bool& temporary) {
    temporary = false;
    if (!mTargetEnemy) {
        if (playerContral* soldier = playerSoldier()) mTargetEnemy = &soldier->object();
    }
    engine::Object* t = mTargetEnemy.tryGet();
    if (!t) return nullptr;
    playerContral* soldier = t->getComponent<playerContral>();
    StZefPoint* raw = nullptr;
    // While mflushRolePoint is set and a last target exists, that point is reused and the soldier
    // is not asked again.
    if (soldier && !(mflushRolePoint && mLastTarget)) raw = soldier->flushPoint(mMapObject.tryGet(), mGraph);
    if (!soldier || (!raw && !(mflushRolePoint && mLastTarget))) {
        // A hostage, or a soldier without a graph point: a temporary one at its place, for this search alone.
        temporary = true;
        const engine::Vec2 at = flat(t->transform().position()) -
                                (mMapObject ? flat(mMapObject->transform().position()) : engine::Vec2{0, 0});
        auto p = std::make_shared<StZefPoint>(at.x, at.y);
        p->mId = mGraph->pointCount();
        mGraph->addPoint(p);
        mGraph->addPointLink(p.get(), mMapObject.tryGet());
        return p;
    }
    if (mflushRolePoint && mLastTarget) return mLastTarget;
    mflushRolePoint = true;
    if (soldier->mZefPoint.get() == raw) {
        mLastTarget = soldier->mZefPoint;
    } else {
        // This shared pointer has no owner behind it: it neither deletes the point nor keeps it
        // alive, yet it still tests as non-null in the checks on mLastTarget.
        mLastTarget = PointPtr(PointPtr{}, raw);  // the soldier owns it
    }
    if (mLastTarget->mLinesOut.empty()) {
        // Makes the point its own target, so addPointToGraph skips the direct-line test and links
        // it to the map points.
        mSearchTarget = mLastTarget.get();
        addPointToGraph(mLastTarget.get(), false);
    }
    return mLastTarget;
}

// Builds mMovePath from the goal at index 0 back to the start at the end. A null argument means
// the chase target; a given point must already be in the graph and is removed and reset
// afterwards.
void MonsterAi::searchPath(const PointPtr& targetPoint) {
    if (isStaticBody() || !mGraph) return;
    const engine::Vec2 s = mapLocalPosition();
    if (mLastPoint) {
        mLastPoint->reset();
        mLastPoint->mVec2 = s;
    } else {
        mLastPoint = std::make_shared<StZefPoint>(s.x, s.y);
    }
    mLastPoint->mId = mGraph->pointCount();
    mGraph->addPoint(mLastPoint);

    bool temporary = false;
    PointPtr T;
    if (targetPoint) {
        T = targetPoint;
        // Marks the caller's point for removal at the end, like a point made by chaseTarget.
        temporary = true;
    } else {
        T = chaseTarget(temporary);
    }
    mMovePath.clear();
    mMovePathInGraph.clear();
    if (!T) {
        mGraph->deltPoint(mLastPoint.get());
        mLastPoint->reset();
        // An index of -1 stops both walkers: updateVigilance returns on it and takeNextWaypoint
        // takes no point.
        mPathIdx = -1;
        return;
    }
    // addPointToGraph tests the start against this target; without it, it would fall back to
    // mLastTarget.
    mSearchTarget = T.get();
    // True means the start links straight to the target, so the graph search is skipped.
    if (addPointToGraph(mLastPoint.get(), false)) {
        T->mpParent = mLastPoint.get();
        mMovePath.push_back(T->mVec2);
        mMovePathInGraph.push_back(T.get());
    } else {
        Pathfinding::mTarget = T.get();
        Pathfinding::Execute(*mGraph, mLastPoint->mId);
        // The parent chain leads back to the start; a bound guards against a chain left by another search.
        int guard = mGraph->pointCount() + 1;
        for (StZefPoint* p = T.get(); p && guard-- > 0; p = p->mpParent) {
            mMovePath.push_back(p->mVec2);
            mMovePathInGraph.push_back(p);
        }
    }
    // Holds after a direct link, and also when the target has no parent. Adding the start gives
    // every path at least two entries, here a straight walk from start to goal.
    if (mMovePath.size() == 1) {
        mMovePath.push_back(mLastPoint->mVec2);
        mMovePathInGraph.push_back(mLastPoint.get());
    }
    // Only the alert walk needs world positions; the chase compares map-local ones.
    if (monsterState == MONSTER_STATE_Vigilance) {
        const engine::Vec2 origin =
            mMapObject ? flat(mMapObject->transform().position()) : engine::Vec2{0, 0};
        mMovePathVigilance.clear();
        for (const engine::Vec2& p : mMovePath) mMovePathVigilance.push_back(p + origin);
    }
    mPathIdx = static_cast<int>(mMovePath.size()) - 1;
    // Lets takeNextWaypoint pick from the new path at once instead of finishing the old leg.
    mMoveState = 0;
    // The two ends leave the graph; only map points stay referenced by the path.
    mMovePathInGraph.front() = nullptr;
    mMovePathInGraph.back() = nullptr;
    mGraph->deltPoint(mLastPoint.get());
    if (temporary) {
        mGraph->deltPoint(T.get());
        // The path holds copies of the positions, so resetting the point does not disturb it.
        T->reset();
    }
    mLastPoint->reset();
    // A point made by chaseTarget is freed when this method returns, so no raw pointer to it may
    // stay behind.
    mSearchTarget = nullptr;
}

// Returns true only if the point links directly to the current target. Otherwise it links the
// point to the map points and returns false. With repeatadd and a known target it stops after the
// test and adds no links.
bool MonsterAi::addPointToGraph(StZefPoint* point, bool repeatadd) {
    if (!mGraph || !point) return false;
    StZefPoint* L = mSearchTarget ? mSearchTarget : mLastTarget.get();
    if (point != L && L) {
        if (mGraph->cheackPointCanLink(point, L, mMapObject.tryGet())) return true;
        if (repeatadd) return false;
    }
    if (point == L && repeatadd) return false;
    mGraph->addPointLink(point, mMapObject.tryGet());
    // The waypoint now being walked to is tried as well. An id may have passed to another point
    // since, hence the check that the graph still holds this very point under it. The result does
    // not change the answer.
    if (point != L && mNextPointInGraph && mGraph->hasPoint(mNextPointInGraph->mId) &&
        mGraph->point(mNextPointInGraph->mId) == mNextPointInGraph)
        mGraph->cheackPointCanLink(point, mNextPointInGraph, mMapObject.tryGet());
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The alert walk

void MonsterAi::updateVigilance(float dt) {
    // A frozen enemy stands still in the alert: neither the search timer nor the waypoint index
    // moves on.
    if (m_freezPos || m_freezRotate) return;
    switch (mVigilanceState) {
        case Vigilance_state_toVigilancePos: {
            mSeachPathTime += dt;
            // On the way out the path is planned again from the current place at each interval;
            // the search also sets off towards the new first waypoint.
            if (mSeachPathTime >= mSeachPathDelta) {
                mSeachPathTime = 0;
                retargetShared(mVigilancePos);
                searchPathInVigilance(mAlertTarget);
            } else {
                if (mPathIdx < 0 || mPathIdx >= static_cast<int>(mMovePathVigilance.size())) return;
                const engine::Vec2 w = mMovePathVigilance[static_cast<size_t>(mPathIdx)];
                // The reach is one frame's step, so the enemy cannot run past a waypoint: at speed
                // 2 and a frame of 0.02 s it is 0.04.
                if (distance2D(position2D(), w) > mSpeed * dt) return;
                const float z = transform().position().z;
                transform().setPosition({w.x, w.y, z});
                mPathIdx -= 1;
                mNextPointInGraph = mPathIdx >= 1 ? mMovePathInGraph[static_cast<size_t>(mPathIdx)] : nullptr;
                // Index 0 was the goal, so -1 means it has been reached.
                if (mPathIdx < 0) {
                    mVigilanceState = Vigilance_state_scanning;
                    stopBody();
                    return;
                }
                MoveTo(mMovePathVigilance[static_cast<size_t>(mPathIdx)]);
            }
            if (mAnimaIdx != MONSTER_ANIMA_STATE_MOVE)
                playAnimation(monsterAnimaNameMove, true, MONSTER_ANIMA_STATE_MOVE);
            return;
        }
        case Vigilance_state_scanning: {
            // While the turns run, this holds the state here; without it a new pair would start
            // each frame.
            if (engine::Tween::isTweening(object())) return;
            // Read once for both turns, since the second is created now but starts later. From 30
            // degrees they end at 210 and 390, which is the first facing again.
            const float z = transform().localAngle();
            mVigilanceTurns.clear();
            mVigilanceTurns.push_back(
                engine::Tween::rotate(object(), z + 180, kHalfTurnSeconds, engine::RotateMode::Beyond360));
            engine::Tween last =
                engine::Tween::rotate(object(), z + 360, kHalfTurnSeconds, engine::RotateMode::Beyond360);
            last.setDelay(kHalfTurnSeconds).linkTo(*this).onComplete([this] {
                // The enemy may have left the alert during the turns; then it must not be sent
                // home.
                if (monsterState != MONSTER_STATE_Vigilance) return;
                mVigilanceTurns.clear();
                mSeachPathTime = 0;
                mVigilanceState = Vigilance_state_backToSrcPoint;
                retargetShared(mSrcVigilancPos);
                searchPathInVigilance(mAlertTarget);
            });
            mVigilanceTurns.push_back(last);
            return;
        }
        case Vigilance_state_backToSrcPoint: {
            if (mPathIdx < 0 || mPathIdx >= static_cast<int>(mMovePathVigilance.size())) return;
            const engine::Vec2 w = mMovePathVigilance[static_cast<size_t>(mPathIdx)];
            if (distance2D(position2D(), w) > mSpeed * dt) {
                // Something stopped the walk (a pause, a dialogue, a shove): set off again.
                if (mRigidbody && !isStaticBody()) {
                    const engine::Vec2 v = mRigidbody->velocity();
                    // Set off again only when fully at rest, so a walk under way is not restarted
                    // each frame.
                    if (v.x == 0 && v.y == 0) MoveTo(w);
                }
                return;
            }
            mSeachPathTime += dt;
            if (mSeachPathTime >= mSeachPathDelta) {
                mSeachPathTime = 0;
                retargetShared(mSrcVigilancPos);
                searchPathInVigilance(mAlertTarget);
                return;
            }
            const float z = transform().position().z;
            transform().setPosition({w.x, w.y, z});
            mPathIdx -= 1;
            if (mPathIdx >= 0) {
                MoveTo(mMovePathVigilance[static_cast<size_t>(mPathIdx)]);
                return;
            }
            // Back home, an enemy with a patrol path resumes it; one without stands by.
            monsterState = ScanningPath1.empty() ? MONSTER_STATE_Standby : MONSTER_STATE_Scanning;
            if (mMonsterData) mSpeed = mMonsterData->mMoveSpeed / 100;
            stopBody();
            return;
        }
        default:
            return;
    }
}

// ---------------------------------------------------------------------------------------------------
// Sight cone

void MonsterAi::onLightEnter(engine::Object& obj) {
    // A soldier in the cone sets off the attack, unless he is in a hide area. Both counters below
    // change on each entry that passes these checks, even for a soldier seen before.
    if (!obj.compareTag("Player") || monsterState == MONSTER_STATE_DETH) return;
    playerContral* soldier = obj.getComponent<playerContral>();
    if (!soldier || soldier->mInHideArea) return;
    if (mMapLogic) mMapLogic->mRoleHideFaildNum -= 1;
    Global::m_ExposeNum += 1;
    if (std::none_of(mcurAtkAblePlayer.begin(), mcurAtkAblePlayer.end(),
                     [&](const engine::Ref<playerContral>& p) { return p.tryGet() == soldier; }))
        mcurAtkAblePlayer.emplace_back(soldier);
    if (monsterState == MONSTER_STATE_Standby && !m_wakeUpAction.empty()) toWakeUpState();
    ToAttackState();
    // ToAttackState alerts the allies with the default player; this call also passes them the
    // soldier who was seen.
    activeOthers(soldier);
    if (monsterState != MONSTER_STATE_Vigilance) showAlarmMark(true);
}

// Leaving the cone changes nothing: a soldier once seen stays in the list of targets.
void MonsterAi::onLightExit(engine::Object&) {}

}  // namespace zefCommon
