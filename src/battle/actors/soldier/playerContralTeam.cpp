// Team-mates and static soldiers: registration, formation, path planning, the soldier's point in the
// map graph that enemies search towards, and the boss circle.

#include "battle/actors/soldier/SoldierShared.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/map/FollowRole.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/Pathfinding.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
/// Formation rows are this far apart; the V opens behind the leader.
constexpr float kFormationGap = 0.65f;
constexpr float kBossCircleRadius = 3.3f;
constexpr int kBossStartAngles = 90;  // a whole number of radians from 0 to 89

using engine::flat;

engine::Vec2 localTo(const engine::Object* map, engine::Vec2 world) {
    return map ? world - flat(map->transform().position()) : world;
}

/// Every living team-mate behind the player, by its place in Global::players (fallen places count).
template <class F>
void forEachTeamMate(F&& f) {
    for (size_t i = 1; i < Global::players.size(); ++i)
        if (playerContral* mate = Global::players[i].tryGet()) f(*mate, i);
}
}  // namespace

namespace soldier {

void onWake(playerContral& s) { s.followedLogic = engine::Ref<FollowRole>(s.getComponent<FollowRole>()); }

void setFollowerEnabled(playerContral& s, bool enabled) {
    FollowRole* f = s.followedLogic.tryGet();
    if (!f) f = s.getComponent<FollowRole>();
    // Every soldier of a mission walks with a follower; one made without it gets one when it must follow.
    if (!f && enabled) f = s.object().addComponent<FollowRole>();
    s.followedLogic = engine::Ref<FollowRole>(f);
    if (f) f->setEnabled(enabled);
}

void rechainFollowers(playerContral& fallen) {
    const FollowRole* own = fallen.followedLogic.tryGet();
    for (const auto& ref : Global::players) {
        playerContral* mate = ref.tryGet();
        FollowRole* f = mate && mate != &fallen ? mate->followedLogic.tryGet() : nullptr;
        if (!f || f->mRole.tryGet() != &fallen.object()) continue;
        f->mPlayerFollowed = own ? own->mPlayerFollowed : engine::Ref<playerContral>{};
        f->resetRole(own ? own->mRole.tryGet() : nullptr);
        return;
    }
}

void removeFollower(playerContral& fallen) {
    if (FollowRole* f = fallen.followedLogic.tryGet()) fallen.world().destroy(f);
    fallen.followedLogic.reset();
}

engine::Vec2 formationSlot(size_t place, size_t count) {
    const float n = static_cast<float>(count);
    const float y = kFormationGap * static_cast<float>(place - 1) - kFormationGap * (n - 2) / 2;
    return {std::abs(y) / 2 - 1, y};
}

void dropGraphPoint(playerContral& s) {
    StZefPoint* point = s.mZefPoint.get();
    if (!point || !point->mGraph) return;
    point->mGraph->deltPoint(point);
    point->reset();
}

}  // namespace soldier

void playerContral::AutoControl() {
    if (mIsStatic) {
        soldier::setFollowerEnabled(*this, false);
        object().setParent(nullptr);
        Global::staticPlayers.emplace_back(this);
        return;
    }
    soldier::setFollowerEnabled(*this, true);
    playerContral* leader = Global::players.empty() ? nullptr : Global::players.front().tryGet();
    if (auto* follower = followedLogic.tryGet()) {
        follower->resetRole(leader ? &leader->object() : nullptr);
        follower->mPlayerFollowed = engine::Ref<playerContral>(leader);
    }
    Global::players.emplace_back(this);
    const size_t count = Global::players.size();
    forEachTeamMate([count](playerContral& mate, size_t place) {
        if (auto* f = mate.followedLogic.tryGet()) {
            const engine::Vec2 slot = soldier::formationSlot(place, count);
            f->m_oftx = slot.x;
            f->m_ofty = slot.y;
        }
    });
}

void playerContral::searchPath(StZefPoint* targetPoint) {
    if (isPlayer()) return;
    MapScript* map = mMapScript.tryGet();
    StZefGraph* graph = map ? map->getGraph() : nullptr;
    engine::Object* mapObject = map ? &map->object() : nullptr;
    playerContral* leader = Global::mCurControledRole.tryGet();
    const engine::Vec2 here = localTo(mapObject, flat(transform().position()));
    mMovePath.clear();
    mMovePathInGraph.clear();
    if (!graph) {
        // A map without waypoints: straight for the target.
        if (!targetPoint && !leader) return;
        mMovePath = {
            targetPoint ? targetPoint->mVec2 : localTo(mapObject, flat(leader->transform().position())),
            here};
        mMovePathInGraph = {nullptr, nullptr};
        return;
    }

    auto start = std::make_shared<StZefPoint>(here.x, here.y);
    start->mId = graph->pointCount();
    graph->addPoint(start);

    StZefPoint* target = targetPoint;
    if (!target && leader) {
        if (!leader->mZefPoint || !leader->mZefPoint->useable()) {
            StZefPoint* p = leader->flushPoint(mapObject, graph);
            if (p && p->mLinesOut.empty()) graph->addPointLink(p, mapObject);
        }
        target = leader->mZefPoint.get();
    }
    if (target) {
        graph->addPointLink(start.get(), mapObject);
        Pathfinding::mTarget = target;
        Pathfinding::Execute(*graph, start->mId);
        // The parent chain leads back to the start; the bound guards against a chain left by another search.
        int guard = graph->pointCount() + 1;
        for (StZefPoint* p = target; p && guard-- > 0; p = p->mpParent) {
            mMovePath.push_back(p->mVec2);
            mMovePathInGraph.push_back(p == start.get() ? start
                                                        : PointPtr(PointPtr{}, p));  // the graph owns it
            if (p == start.get()) break;
        }
        if (mMovePath.size() == 1) {
            mMovePath.push_back(start->mVec2);
            mMovePathInGraph.push_back(start);
        }
    }
    graph->deltPoint(start.get());
    start->reset();
    if (targetPoint) {
        graph->deltPoint(targetPoint);
        targetPoint->reset();
    }
}

StZefPoint* playerContral::flushPoint(engine::Object* mMapObject, StZefGraph* mGraph) {
    if (!mGraph) return nullptr;  // a map without waypoints has nowhere to put it
    if (mZefPoint && mZefPoint->useable() && mZefPoint->mGraph == mGraph) return mZefPoint.get();
    // A point still standing in a graph leaves it first, so no stale point or line stays behind.
    soldier::dropGraphPoint(*this);
    if (!mZefPoint) mZefPoint = std::make_shared<StZefPoint>();
    mZefPoint->mVec2 = localTo(mMapObject, flat(transform().position()));
    mZefPoint->mId = mGraph->pointCount();
    mGraph->addPoint(mZefPoint);
    return mZefPoint.get();
}

void playerContral::updateBossHp(float pecten, engine::Transform* boss) {
    if (auto* ui = mBulletUi.tryGet()) ui->updateBossHp(pecten);
    if (pecten < 1 || !Global::mIsInTeachLevel || !boss) return;
    engine::Object* bossObject = &boss->object();
    forEachTeamMate([this, bossObject](playerContral& mate, size_t) {
        if (&mate == this) return;
        if (auto* f = mate.followedLogic.tryGet())
            f->freeToAttackBoss(bossObject, static_cast<float>(engine::Random::range(0, kBossStartAngles)),
                                kBossCircleRadius);
    });
}

void playerContral::closeAttackBoss() {
    if (!Global::mIsInTeachLevel) return;
    forEachTeamMate([this](playerContral& mate, size_t) {
        if (&mate == this) return;
        if (auto* f = mate.followedLogic.tryGet()) f->closeAttackBoss();
    });
}

}  // namespace zefCommon
