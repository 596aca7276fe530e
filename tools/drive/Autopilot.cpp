#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "Driver.h"
#include "MatchPilot.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/CivilianLogic.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/Pathfinding.h"
#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/world/CinemaView.h"
#include "battle/world/CoverAreas.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/LevelTarget.h"
#include "battle/world/Siren.h"
#include "battle/world/TeachPrompt.h"
#include "battle/world/nearToRoleLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/playerWeapon.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "ui/dialogs/BuyDialog.h"

namespace drive {
namespace {

using zefCommon::Global;
using zefCommon::LevelTarget;
using zefCommon::MapScript;
using zefCommon::MonsterAi;
using zefCommon::playerContral;
using zefCommon::PlayerData;

using engine::flat;
engine::Vec2 placeOf(const engine::Object& o) { return flat(o.transform().position()); }
bool alive(const engine::Object* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

constexpr float kFireReach = 4.3f;    // inside the soldier's automatic aim (4.5)
constexpr float kStandOff = 3.0f;     // how close it walks up to an enemy it hunts
constexpr float kTooClose = 1.2f;     // an enemy nearer than this is backed away from
constexpr float kHeavyEnemy = 400;    // hit points from which an enemy is circled while fought
constexpr float kStrafeTurn = 1.6f;   // seconds between turns of the circling
constexpr float kFutileFight = 2.5f;  // seconds of fire that did an enemy no harm
constexpr float kReplan = 6.0f;       // seconds before a way still being walked is searched again
constexpr float kStuckTime = 1.2f;    // no headway for this long while walking: side-step
constexpr float kShoulder = 0.24f;    // half the soldier's width, with a little room
constexpr float kWaypointReach = 0.35f;
constexpr float kHealBelow = 0.45f;    // health fraction at which the medkit is used
constexpr float kTapRest = 0.35f;      // between taps on a dialogue
constexpr float kGrenadeRest = 6.0f;   // between grenades
constexpr float kRescueStand = 0.75f;  // where it stands still to free a hostage (inside its 1.0)
constexpr float kRescueStall = 1.5f;   // seconds a rescue may stand without progress
constexpr float kFetchFrom = 3.5f;     // a freed hostage this far behind is gone back for
constexpr float kFetchDone = 1.5f;     // and led on again from this near

/// What the objective asks of the soldier this moment.
struct Goal {
    enum Kind { None, Go, Hunt, Work, Shoot, Hold, Follow, Rescue } kind = None;
    engine::Vec2 at{0, 0};
    float reach = 0.3f;
    const engine::Object* object = nullptr;
};

class Pilot {
public:
    Pilot(Driver& d, bool buysMedkits) : mDriver(d), mWorld(d.host().world()), mBuysMedkits(buysMedkits) {}

    AutoplayOutcome run(float seconds, const std::function<bool()>& stop) {
        AutoplayOutcome out;
        const double start = mWorld.clock().unscaledTime;
        auto elapsed = [&] { return static_cast<float>(mWorld.clock().unscaledTime - start); };
        while (elapsed() < seconds && !mDriver.host().quitting()) {
            const int state = Global::mGameState;
            if (state == zefCommon::Game_State_success || state == zefCommon::Game_State_faild ||
                mWorld.sceneName() != "GameScene") {
                out.ended = true;
                break;
            }
            if (stop && stop()) {
                out.stopped = true;
                break;
            }
            const std::int64_t frame = mWorld.clock().frameCount;
            think();
            if (mWorld.clock().frameCount == frame) mDriver.steps(1);
        }
        release();
        out.state = Global::mGameState;
        out.seconds = elapsed();
        return out;
    }

private:
    float now() const { return static_cast<float>(mWorld.clock().unscaledTime); }

    void release() {
        mDriver.releaseStick("move");
        mDriver.releaseStick("fire");
    }

    void think() {
        // Dialogues and the spotlight come first: they hold the battle until read.
        if (readDialogue()) return;
        if (engine::Object* mask = mDriver.findObject("maskPanel")) {
            release();
            if (now() - mLastTap > kTapRest) {
                mLastTap = now();
                // The spotlight's hole lets a tap through: the dark around it takes it.
                bool tapped = false;
                for (engine::Vec2 beside : {engine::Vec2{0, 0}, engine::Vec2{0, 250}, engine::Vec2{-450, 0}})
                    if (!tapped) tapped = mDriver.tapIfReachable(*mask, beside);
                if (!tapped) mDriver.pressKey("Return");
            }
            return;
        }
        if (buyKits()) return;
        playerContral* soldier = Global::mCurControledRole.tryGet();
        if (Global::mGameState != zefCommon::Game_State_Runing || !soldier ||
            Global::mCameraState != zefCommon::Camera_state_normal) {
            // A fall is final (no revive), a purchase or pause dialog is not the autopilot's.
            release();
            return;
        }
        MapScript* map = currentMap();
        const engine::Vec2 me = placeOf(soldier->object());
        useTalkButton();
        if (obeyPrompt()) return;
        keepArmed(*soldier);
        heal(*soldier);

        Goal goal = chooseGoal(map, me);
        if (!carriesRounds(*soldier)) fetchRounds(me, goal);
        if (playStealthily(*soldier, map, me, goal)) return;
        breakDoorInTheWay(me, goal);
        MonsterAi* enemy = mStealth ? nullptr : nearestEnemy(map, me, kFireReach, true);
        // Taps and stick moves run frames, in which the enemy may fall and go.
        const engine::Ref<MonsterAi> fought(enemy);
        auto stillThere = [&fought] {
            MonsterAi* m = fought.tryGet();
            return m && alive(&m->object()) ? m : nullptr;
        };
        throwGrenade(map, me, enemy);
        enemy = stillThere();

        std::optional<engine::Vec2> walk = chooseWalk(map, me, goal, enemy);
        if (goal.kind == Goal::Rescue && rescueStalled(*soldier) && glm::distance(me, goal.at) > 0.01f)
            walk = me + glm::normalize(me - goal.at) * 2.0f;  // break it off and start again
        const float dist = glm::distance(me, goal.at);
        const bool working = goal.kind == Goal::Work && dist <= goal.reach;
        const bool shootObject = goal.kind == Goal::Shoot && !walk;

        if (walk) {
            steer(map, me, *walk);
        } else if (shootObject && !enemy) {
            // The automatic aim only turns to enemies: a touch of the stick turns the soldier to the
            // object before the shots.
            const engine::Vec2 to = glm::normalize(goal.at - me);
            const float a = (soldier->transform().angle() + 90) * 0.0174533f;
            if (glm::dot(to, engine::Vec2{std::cos(a), std::sin(a)}) < 0.97f) {
                mDriver.holdStick("move", to * 0.5f);
                mDriver.releaseStick("move");
            }
        } else {
            mDriver.releaseStick("move");
        }

        enemy = stillThere();
        // Firing breaks off a rescue too: beside a hostage it holds its fire at an enemy its shots
        // cannot harm (one behind cover), so that the rescue can run.
        const bool rescuing = goal.kind == Goal::Rescue && dist <= goal.reach;
        if ((enemy && !working && !(rescuing && futileFight(enemy))) || shootObject) {
            engine::Vec2 aim = enemy ? placeOf(enemy->object()) - me : goal.at - me;
            if (glm::length(aim) > 0.01f) aim = glm::normalize(aim) * 0.9f;
            mDriver.holdStick("fire", aim);
        } else {
            mDriver.releaseStick("fire");
        }
    }

    /// Where the soldier walks this frame, if anywhere: to the goal, but a fight comes first.
    std::optional<engine::Vec2> chooseWalk(MapScript* map, engine::Vec2 me, const Goal& goal,
                                           MonsterAi* enemy) {
        std::optional<engine::Vec2> walk;
        const float dist = glm::distance(me, goal.at);
        switch (goal.kind) {
            case Goal::None:
            case Goal::Hold:
                break;
            case Goal::Hunt:
                if (!(enemy && glm::distance(me, placeOf(enemy->object())) < kStandOff))
                    walk = goal.at;
                else if (futileFight(enemy))
                    walk = sideStepFrom(me, placeOf(enemy->object()));  // a corner takes the shots
                break;
            case Goal::Shoot:
                if (dist > 2.2f || (dist > 1.4f && map && !map->inSight(me, goal.at)))
                    walk = goal.at;
                else if (dist < 1.0f && dist > 0.01f)
                    walk = me + glm::normalize(me - goal.at) * 2.0f;  // room for the shots to leave
                break;
            case Goal::Follow:
                if (dist > 2.6f) walk = goal.at;
                break;
            case Goal::Go:
            case Goal::Work:
            case Goal::Rescue:
                if (dist > goal.reach) walk = goal.at;
                break;
        }
        // A hostage is freed only while the soldier stands still beside her: it fights from where it
        // stands, as any step would break off the rescue.
        if (goal.kind == Goal::Rescue && dist <= goal.reach) return std::nullopt;
        // A fight comes first: stand and shoot, and step back from one that comes too close for the
        // shots to land.
        if (enemy && !futileFight(enemy)) {
            const engine::Vec2 away = me - placeOf(enemy->object());
            const float d = glm::length(away);
            const bool heavy = enemy->mHp >= kHeavyEnemy || &enemy->object() == mBoss;
            if (d < kTooClose && d > 0.01f) {
                walk = me + glm::normalize(away) * 2.0f;
            } else if (heavy && d > 0.01f) {
                // A heavy enemy is circled, never stood before: its shots fall behind a moving target.
                if (now() - mStrafeTurn > kStrafeTurn) {
                    mStrafeTurn = now();
                    mStrafeSign = -mStrafeSign;
                }
                const engine::Vec2 n = glm::normalize(away);
                const float keep = d < kFireReach - 1.2f ? 0.7f : (d > kFireReach - 0.3f ? -0.7f : 0.f);
                walk = me + (engine::Vec2{-n.y, n.x} * mStrafeSign + n * keep) * 2.0f;
            } else if (!heavy && (goal.kind != Goal::Work || dist > goal.reach))
                walk.reset();
        } else if (enemy && !walk && goal.kind != Goal::Rescue && goal.kind != Goal::Hold &&
                   !(goal.kind == Goal::Work && dist <= goal.reach)) {
            // Standing, its shots do no harm (a timed task at hand keeps it where it stands).
            walk = sideStepFrom(me, placeOf(enemy->object()));
        }
        return walk;
    }

    // --- the map and its graph --------------------------------------------------------------------

    MapScript* currentMap() {
        engine::Object* root = Global::mMapObject.tryGet();
        MapScript* map = root ? root->getComponent<MapScript>() : nullptr;
        if (map != mMap.tryGet()) {
            mMap = engine::Ref<MapScript>(map);
            mGraph.reset();
            mPath.clear();
            if (map && map->getGraph()) {
                mGraph = map->getGraph()->CloneGraph();
                mGraph->mSrcPointNum = map->getGraph()->mSrcPointNum;  // the copy links to map points too
            }
        }
        return map;
    }

    engine::Vec2 mapOrigin() const {
        engine::Object* root = Global::mMapObject.tryGet();
        return root ? placeOf(*root) : engine::Vec2{0, 0};
    }

    /// A way from `from` to `to` (world points) over the map's waypoints, through the game's own
    /// search on the autopilot's copy of the graph; empty when there is none.
    std::vector<engine::Vec2> searchWay(engine::Vec2 from, engine::Vec2 to) {
        std::vector<engine::Vec2> way;
        engine::Object* root = Global::mMapObject.tryGet();
        if (!mGraph || !root) return way;
        const engine::Vec2 o = mapOrigin();
        auto start = std::make_shared<zefCommon::StZefPoint>(from.x - o.x, from.y - o.y);
        auto end = std::make_shared<zefCommon::StZefPoint>(to.x - o.x, to.y - o.y);
        start->mId = mGraph->mMaxPoibtId + 1;
        mGraph->addPoint(start);
        end->mId = mGraph->mMaxPoibtId + 1;
        mGraph->addPoint(end);
        mGraph->addPointLink(start.get(), root);
        mGraph->addPointLink(end.get(), root);
        zefCommon::Pathfinding::mTarget = end.get();
        zefCommon::Pathfinding::Execute(*mGraph, start->mId);
        int guard = mGraph->pointCount() + 1;
        for (zefCommon::StZefPoint* p = end.get(); p && guard-- > 0; p = p->mpParent) {
            way.push_back(p->mVec2 + o);
            if (p == start.get()) break;
        }
        if (way.empty() || guard <= 0 || glm::distance(way.back(), from) > 0.01f) way.clear();
        std::reverse(way.begin(), way.end());
        mGraph->deltPoint(start.get());
        mGraph->deltPoint(end.get());
        return way;
    }

    /// Whether the soldier's whole body passes on the straight way: the middle and both shoulders.
    static bool clearWay(const MapScript& map, engine::Vec2 from, engine::Vec2 to) {
        const engine::Vec2 d = to - from;
        if (glm::length(d) < 0.01f) return true;
        const engine::Vec2 side = engine::Vec2{-d.y, d.x} / glm::length(d) * kShoulder;
        return map.inSight(from, to) && map.inSight(from + side, to + side) &&
               map.inSight(from - side, to - side);
    }

    void steer(MapScript* map, engine::Vec2 me, engine::Vec2 to) {
        const bool direct = !map || clearWay(*map, me, to);
        if (direct) {
            mPath.clear();
        } else if (mPath.empty() || now() - mPlannedAt > kReplan || glm::distance(mPathGoal, to) > 0.5f) {
            mPath = searchWay(me, to);
            mPlannedAt = now();
            mPathGoal = to;
            mPathIdx = 1;
        }
        // On along the way while the whole body reaches the point after the next in a straight line.
        engine::Vec2 next = to;
        if (!direct && !mPath.empty()) {
            while (mPathIdx + 1 < static_cast<int>(mPath.size()) &&
                   (glm::distance(me, mPath[static_cast<size_t>(mPathIdx)]) < kWaypointReach ||
                    clearWay(*map, me, mPath[static_cast<size_t>(mPathIdx + 1)])))
                ++mPathIdx;
            next = mPath[static_cast<size_t>(std::min(mPathIdx, static_cast<int>(mPath.size()) - 1))];
        }
        engine::Vec2 d = next - me;
        if (glm::length(d) < 0.01f) return;
        d = glm::normalize(d);

        // No headway for a while (held, or pushed back by the hostages it leads): a side-step clears a
        // corner the straight line cut, or the crowd.
        const float left = glm::distance(me, next);
        if (glm::distance(next, mProgressGoal) > 0.5f || left < mProgressLeft - 0.25f) {
            mProgressGoal = next;
            mProgressLeft = left;
            mProgressTime = now();
        } else if (now() - mProgressTime > kStuckTime) {
            mSideStepUntil = now() + 0.5f;
            mSideSign = -mSideSign;
            mProgressTime = now();
        }
        if (now() < mSideStepUntil) d = glm::normalize(engine::Vec2{-d.y, d.x} * mSideSign + d * 0.3f);
        if (!mCautious || cautiousStep(map, me, d)) mDriver.holdStick("move", d);
    }

    // --- what to do -------------------------------------------------------------------------------

    static bool enemyCounts(const MonsterAi* m, bool shownOnly = true) {
        if (!m || m->object().destroyed() || (shownOnly && !m->object().activeInHierarchy())) return false;
        return m->monsterState != zefCommon::MONSTER_STATE_DETH && m->mHp > 0;
    }

    /// The nearest enemy within `reach`; dormant ones (hidden until something wakes them) only when
    /// asked, as an objective to clear counts them.
    MonsterAi* nearestEnemy(MapScript* map, engine::Vec2 me, float reach, bool inSightOnly,
                            bool dormantToo = false) const {
        if (!map) return nullptr;
        MonsterAi* best = nullptr;
        float bestD = reach;
        for (const auto& ref : map->monsters) {
            MonsterAi* m = ref.tryGet();
            if (!enemyCounts(m, !dormantToo) ||
                (!dormantToo && m->monsterState == zefCommon::MONSTER_STATE_DisActive))
                continue;
            const float d = glm::distance(me, placeOf(m->object()));
            if (d >= bestD || (inSightOnly && !map->inSight(me, placeOf(m->object())))) continue;
            best = m;
            bestD = d;
        }
        return best;
    }

    Goal chooseGoal(MapScript* map, engine::Vec2 me) {
        Goal g;
        mStealth = false;
        mBoss = nullptr;
        LevelTarget* target = mWorld.findComponent<LevelTarget>();
        if (target && target->mCurTaskIdx < static_cast<int>(target->tasks.size())) {
            const auto& task = target->tasks[static_cast<size_t>(target->mCurTaskIdx)];
            const engine::Object* object = task.mTargetObject.tryGet();
            if (object && object->destroyed()) object = nullptr;
            auto at = [&](const engine::Object* o, Goal::Kind kind, float reach) {
                g.kind = kind;
                g.at = placeOf(*o);
                g.reach = reach;
                g.object = o;
            };
            auto nearestOf = [&](const std::vector<engine::Ref<engine::Object>>& list) {
                const engine::Object* best = nullptr;
                for (const auto& ref : list)
                    if (const engine::Object* o = ref.tryGet(); o && !o->destroyed())
                        if (!best || glm::distance(me, placeOf(*o)) < glm::distance(me, placeOf(*best)))
                            best = o;
                return best;
            };
            switch (task.mType) {
                case zefCommon::LevelTarget_KillBoss:
                    mBoss = object;
                    if (object) at(object, Goal::Hunt, 0);
                    break;
                case zefCommon::LevelTarget_ClearEnemy:
                case zefCommon::LevelTarget_killNum:
                    if (MonsterAi* m = nearestEnemy(map, me, 1e9f, false, true))
                        at(&m->object(), Goal::Hunt, 0);
                    break;
                case zefCommon::LevelTarget_MoveToTarget:
                    if (object) at(object, Goal::Go, std::max(0.2f, task.mFloatValue * 0.6f));
                    break;
                case zefCommon::LevelTarget_FindSomeThing:
                    if (object) at(object, Goal::Go, 0.3f);
                    break;
                case zefCommon::LevelTarget_Findvip:
                    if (object) at(object, Goal::Go, 0.3f);
                    break;
                case zefCommon::LevelTarget_SaveCivilian:
                    rescueGoal(task.mObjList, me, g);
                    break;
                case zefCommon::LevelTarget_searchProp:
                case zefCommon::LevelTarget_SavePlayer:
                    if (const engine::Object* o = nearestOf(task.mObjList)) at(o, Goal::Go, 0.3f);
                    break;
                case zefCommon::LevelTarget_clearObjs:
                    if (const engine::Object* o = nearestOf(task.mObjList)) at(o, Goal::Shoot, 0);
                    break;
                case zefCommon::LevelTarget_DownloadFile:
                case zefCommon::LevelTarget_DestoryObject:
                    if (object) at(object, Goal::Work, 0.2f);
                    break;
                case zefCommon::LevelTarget_equipC4:
                    if (object) at(object, Goal::Work, 0.3f);
                    break;
                case zefCommon::LevelTarget_followMonster:
                    mStealth = true;
                    if (object) at(object, Goal::Follow, 0);
                    break;
                case zefCommon::LevelTarget_protectProp:
                case zefCommon::LevelTarget_SaveTarget:
                    if (object) at(object, Goal::Hold, 0);
                    break;
                default:
                    break;
            }
            if (g.kind == Goal::None && task.mType != zefCommon::LevelTarget_survivalTime &&
                task.mType != zefCommon::LevelTarget_protectProp) {
                // No target to read: the pointer circling the soldier shows the way.
                const engine::Vec2 p = placeOf(target->object());
                if (glm::distance(p, me) > 0.1f && glm::distance(p, me) < 1) {
                    g.kind = Goal::Go;
                    g.at = me + glm::normalize(p - me) * 2.0f;
                }
            }
        }
        // The way on to the next part of the map.
        if (g.kind == Goal::None && map)
            if (engine::Object* exit = map->mChangeMapFlag.tryGet(); alive(exit))
                g = Goal{Goal::Go, placeOf(*exit), MapScript::kExitReach * 0.5f, exit};
        // With nothing to do, hunt what is left.
        if (g.kind == Goal::None && !mStealth)
            if (MonsterAi* m = nearestEnemy(map, me, 1e9f, false))
                g = Goal{Goal::Hunt, placeOf(m->object()), 0, nullptr};
        return g;
    }

    /// Hostages: the nearest one still waiting is walked up to and stood beside until freed; once all
    /// follow, the soldier leads them to their exit. A freed hostage walks straight at the one ahead, so
    /// one left behind a car or a corner is fetched: the soldier goes back to her and leads again.
    void rescueGoal(const std::vector<engine::Ref<engine::Object>>& hostages, engine::Vec2 me, Goal& g) {
        const zefCommon::CivilianLogic* waiting = nullptr;
        const zefCommon::CivilianLogic* straggler = nullptr;
        const engine::Object* exit = nullptr;
        auto nearer = [&](const zefCommon::CivilianLogic* a, const zefCommon::CivilianLogic* b) {
            return glm::distance(me, placeOf(a->object())) < glm::distance(me, placeOf(b->object()));
        };
        for (const auto& ref : hostages) {
            const engine::Object* o = ref.tryGet();
            const auto* c = o && !o->destroyed() ? o->getComponent<zefCommon::CivilianLogic>() : nullptr;
            if (!c || c->isdie) continue;
            if (!c->mSaved) {
                if (!waiting || nearer(c, waiting)) waiting = c;
                continue;
            }
            if (!straggler || nearer(straggler, c)) straggler = c;
            if (!exit) exit = c->mdestnation.tryGet();
        }
        if (waiting) {
            g = Goal{Goal::Rescue, placeOf(waiting->object()), kRescueStand, &waiting->object()};
            return;
        }
        if (!straggler) return;
        // On the way a hostage held up too far behind a shut door or a wall catches up by herself; one
        // that stays short of the exit once the soldier stands there is fetched.
        const float behind = glm::distance(me, placeOf(straggler->object()));
        const bool atExit = exit && glm::distance(me, placeOf(*exit)) < 1.0f;
        if (mFetching ? behind < kFetchDone : atExit && behind > kFetchFrom) mFetching = !mFetching;
        if (mFetching)
            g = Goal{Goal::Go, placeOf(straggler->object()), kFetchDone * 0.7f, &straggler->object()};
        else if (exit)
            g = Goal{Goal::Go, placeOf(*exit), 0.3f, exit};
    }

    /// Whether a rescue under way has stood still for a while: then the soldier steps out of reach,
    /// which breaks it off, and comes back to start it again.
    bool rescueStalled(const playerContral& soldier) {
        if (now() < mBreakOffUntil) return true;
        const float progress = soldier.mIsSaveCivilian ? soldier.progressTaskPecten() : -1;
        if (progress != mRescueProgress) {
            mRescueProgress = progress;
            mRescueSince = now();
            return false;
        }
        if (progress < 0 || now() - mRescueSince < kRescueStall) return false;
        mBreakOffUntil = now() + 0.8f;
        mRescueSince = now();
        return true;
    }

    /// A point beside the soldier, across the line to `from`, for another angle on it; the side
    /// changes now and then.
    engine::Vec2 sideStepFrom(engine::Vec2 me, engine::Vec2 from) {
        const engine::Vec2 away = me - from;
        if (glm::length(away) < 0.01f) return me;
        if (now() - mStrafeTurn > kStrafeTurn) {
            mStrafeTurn = now();
            mStrafeSign = -mStrafeSign;
        }
        const engine::Vec2 n = glm::normalize(away);
        return me + engine::Vec2{-n.y, n.x} * mStrafeSign * 2.0f;
    }

    /// Whether standing to fight `enemy` has done it no harm for a while (a fence or a post takes the
    /// shots): then the soldier goes on with the objective and fires on the way.
    bool futileFight(MonsterAi* enemy) {
        if (enemy != mFightTarget.tryGet() || enemy->mHp < mFightHp) {
            mFightTarget = engine::Ref<MonsterAi>(enemy);
            mFightHp = enemy->mHp;
            mFightSince = now();
        }
        return now() - mFightSince > kFutileFight;
    }

    /// A closed door that shots break, between the soldier and the goal: it is shot open.
    void breakDoorInTheWay(engine::Vec2 me, Goal& goal) {
        if (goal.kind == Goal::None || goal.kind == Goal::Hold || mStealth) return;
        const engine::Vec2 toGoal = goal.at - me;
        if (glm::length(toGoal) < 0.5f) return;
        for (zefCommon::DoorLogic* door : mWorld.findComponents<zefCommon::DoorLogic>()) {
            if (!door->isActiveAndEnabled() || !door->breakableBySoldier() || door->mHp <= 0 ||
                door->doorState() == zefCommon::DOOR_STATE_OPEN ||
                door->doorState() == zefCommon::DOOR_STATE_DESTORY)  // a damage stage is not broken open
                continue;
            const engine::Vec2 toDoor = placeOf(door->object()) - me;
            const float d = glm::length(toDoor);
            if (d > 2.5f || d < 0.01f || d > glm::length(toGoal) + 0.5f) continue;
            if (glm::dot(toDoor / d, glm::normalize(toGoal)) < 0.3f) continue;
            goal = Goal{Goal::Shoot, placeOf(door->object()), 0, &door->object()};
            return;
        }
    }

    // --- the HUD's buttons ------------------------------------------------------------------------

    bool tapNamed(const std::string& name) {
        engine::Object* o = mDriver.findObject(name);
        return o && mDriver.tapIfReachable(*o);
    }

    /// Whether a gun slot other than the one in hand holds a gun that is not a handgun, with rounds.
    static bool betterGunCarried(const playerContral& soldier) {
        const int idx = PlayerData::mCurUsedPlayIdx;
        if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return false;
        for (int owned : PlayerData::mListRole[static_cast<size_t>(idx)].mCurUsedWeapon) {
            zefCommon::playerWeapon* gun = owned >= 0 ? PlayerData::getWeaponByGetIdx(owned) : nullptr;
            if (!gun || gun == soldier.getCurUsedWeapon()) continue;
            const zefCommon::structWeapon* data = gun->getWpData();
            if (data && data->mGunType != zefCommon::GUN_TYPE_HANDGUN &&
                gun->BulletNum() + gun->BulletNumInCharger() > 0)
                return true;
        }
        return false;
    }

    /// Whether any carried gun has a round left, in its magazine or its stock.
    static bool carriesRounds(const playerContral& soldier) {
        if (Global::m_disableGun) return true;  // the knife needs none
        const int idx = PlayerData::mCurUsedPlayIdx;
        if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return true;
        for (int owned : PlayerData::mListRole[static_cast<size_t>(idx)].mCurUsedWeapon)
            if (zefCommon::playerWeapon* gun = owned >= 0 ? PlayerData::getWeaponByGetIdx(owned) : nullptr;
                gun && gun->BulletNum() + gun->BulletNumInCharger() > 0)
                return true;
        const zefCommon::playerWeapon* inHand = soldier.getCurUsedWeapon();
        return inHand && inHand->BulletNum() + inHand->BulletNumInCharger() > 0;
    }

    /// With every gun empty and no money for more, the nearest box of rounds lying on the map comes first.
    void fetchRounds(engine::Vec2 me, Goal& goal) {
        const zefCommon::DropItem* best = nullptr;
        for (zefCommon::DropItem* item : mWorld.findComponents<zefCommon::DropItem>())
            if (item->isActiveAndEnabled() && item->mPropType == zefCommon::PROP_ITEM_BULLET &&
                (!best ||
                 glm::distance(me, placeOf(item->object())) < glm::distance(me, placeOf(best->object()))))
                best = item;
        if (best) goal = Goal{Goal::Go, placeOf(best->object()), 0.1f, &best->object()};
    }

    void keepArmed(playerContral& soldier) {
        // The handgun is the last resort: the gun switch brings out a heavier one while it has rounds.
        if (soldier.CurWeaponData().mGunType == zefCommon::GUN_TYPE_HANDGUN && now() - mLastSwitch > 3 &&
            betterGunCarried(soldier)) {
            mLastSwitch = now();
            tapNamed("btn_gunbg_2");
            return;
        }
        zefCommon::playerWeapon* gun = soldier.getCurUsedWeapon();
        if (!gun || now() - mLastArm < 1.0f) return;
        if (gun->BulletNumInCharger() > 0) return;
        // A reload under way (the spinner on the button) would start again with another press. With no
        // rounds in reserve none is under way, whatever the timer holds: rounds are bought.
        if (gun->BulletNum() > 0 && (soldier.mBulletTime > 0 || mDriver.findObject("reload"))) return;
        mLastArm = now();
        if (gun->BulletNum() > 0) {
            tapNamed("btn_reload");
        } else if (!roundsAffordable(*gun) || !tapNamed("price")) {
            // No rounds and none to buy (the price, tapped without the cash, opens the shop): the other gun.
            tapNamed("btn_gunbg_2");
        }
    }

    static bool roundsAffordable(const zefCommon::playerWeapon& gun) {
        const zefCommon::structWeapon* data = gun.getWpData();
        return data && PlayerData::Gold() >= Global::getBulletPrice(data->mGunType);
    }

    void heal(playerContral& soldier) {
        if (soldier.HpPecent() >= kHealBelow || now() - mLastHeal < 2) return;
        if (PlayerData::HpNum() <= 0) {
            // Out of medkits: the medkit button offers three for gold, which the careful player takes
            // while the purse holds it.
            if (!mBuysMedkits || PlayerData::Diamond() < zefUI::BuyDialog::priceOf(zefUI::buyType_hp)) return;
            mBuyingKitsSince = now();
        }
        mLastHeal = now();
        tapNamed("btnaddhp");
    }

    /// The medkit offer that heal opened: BUY once its buttons show, then close it, which lets the
    /// battle go on. True while the offer holds the battle.
    bool buyKits() {
        if (mBuyingKitsSince < 0) return false;
        release();
        const bool open = mWorld.findComponent<zefUI::BuyDialog>() != nullptr;
        if (!open) {
            // Gone, or never opened (the battle was not running): give up after a while.
            if (PlayerData::HpNum() > 0 || now() - mBuyingKitsSince > 3) mBuyingKitsSince = -1;
            return mBuyingKitsSince >= 0;
        }
        if (now() - mLastTap > kTapRest) {
            if (PlayerData::HpNum() <= 0 && tapNamed("btn_sell2")) {
                mLastTap = now();
            } else if (PlayerData::HpNum() > 0 || now() - mBuyingKitsSince > 3) {
                if (tapNamed("btn_equipboxback_1")) mLastTap = now();
            }
        }
        return true;
    }

    void throwGrenade(MapScript* map, engine::Vec2 me, MonsterAi* enemy) {
        if (!enemy || !map || now() - mLastGrenade < kGrenadeRest) return;
        const float d = glm::distance(me, placeOf(enemy->object()));
        if (d < 2.0f || d > 4.0f) return;
        int near = 0;
        for (const auto& ref : map->monsters)
            if (MonsterAi* m = ref.tryGet();
                enemyCounts(m) && glm::distance(placeOf(m->object()), placeOf(enemy->object())) < 2.5f)
                ++near;
        // Grenades are few: they go to heavy enemies and to groups.
        const bool heavy = enemy->mHp >= kHeavyEnemy || &enemy->object() == mBoss;
        if (near < 3 && !heavy) return;
        engine::Object* button = mDriver.findObject("btn_prop_2");
        engine::Object* count = mDriver.findObject("btn_prop_2/badge/count");
        if (!button || !count || mDriver.evaluate("text:btn_prop_2/badge/count") == "0") return;
        mLastGrenade = now();
        mDriver.tapIfReachable(*button);
    }

    /// A tutorial prompt's hand points at a control: the autopilot uses it as told. The move prompt is
    /// obeyed by walking on.
    bool obeyPrompt() {
        zefCommon::TeachPrompt* prompt = nullptr;
        for (auto* p : mWorld.findComponents<zefCommon::TeachPrompt>())
            if (p->isActiveAndEnabled()) prompt = p;
        if (!prompt || prompt->mTeachIdx == zefCommon::teachIdx_move) return false;
        mDriver.releaseStick("move");
        if (prompt->mTeachIdx == zefCommon::teachIdx_attack) {
            mDriver.holdStick("fire", {0.9f, 0});
            mDriver.steps(5);
            mDriver.releaseStick("fire");
            return true;
        }
        if (now() - mLastTap < kTapRest) return false;
        mLastTap = now();
        const char* control = "btn_gunbg_2";
        switch (prompt->mTeachIdx) {
            case zefCommon::teachIdx_flashbomb:
            case zefCommon::teachIdx_teachDiLei:
                control = "btn_prop_2";
                break;
            case zefCommon::teachIdx_StealthAtk:
                control = "atk_dao";
                break;
            default:
                break;
        }
        tapNamed(control);
        return true;
    }

    void useTalkButton() {
        engine::Object* talk = mDriver.findObject("talk");
        const bool shown = talk != nullptr;
        if (shown && !mTalkShown) {
            release();
            mDriver.tapIfReachable(*talk);
        }
        mTalkShown = shown;
    }

    /// Reads an open dialogue: a tap finishes a line or shows the next; a code pad gets its code.
    bool readDialogue() {
        zefCommon::CinemaView* view = nullptr;
        for (auto* v : mWorld.findComponents<zefCommon::CinemaView>())
            if (v->isActiveAndEnabled()) view = v;
        zefCommon::CinemaView2* view2 = nullptr;
        for (auto* v : mWorld.findComponents<zefCommon::CinemaView2>())
            if (v->isActiveAndEnabled()) view2 = v;
        if (!view && !view2) return false;
        release();
        if (now() - mLastTap < kTapRest) {
            mDriver.steps(1);
            return true;
        }
        mLastTap = now();
        if (view && view->m_exit) {
            mDriver.steps(1);
            return true;
        }
        if (view && view->m_hasPWD && view->m_pwdPanel && view->m_pwdPanel->activeInHierarchy()) {
            for (char c : view->m_pwd) mDriver.pressKey(std::string(1, c));
            mDriver.pressKey("Return");
            return true;
        }
        engine::Object* blocker = mDriver.findObject("blocker");
        engine::Object& face = blocker ? *blocker : (view ? view->object() : view2->object());
        if (!mDriver.tapIfReachable(face)) mDriver.steps(1);
        return true;
    }

    // --- stealth ----------------------------------------------------------------------------------

    /// A light that finds the soldier: an enemy's sight cone, a camera's, a lamp's.
    struct Watch {
        engine::Vec2 at, face;
        float halfAngle = 0, radius = 0;  // degrees, units
        bool walking = false;             // its owner walks a round: it comes on, and turns at the ends
    };
    /// A tripwire's beam, from end to end; `hot` while it shows or is about to.
    struct Beam {
        engine::Vec2 a, b;
        bool hot = false;
    };

    /// Whether the map asks to be played unseen: it fails after a few sightings, or forbids guns.
    static bool stealthMission(const MapScript* map) {
        return map && (map->mRoleHideFaildNum <= kStealthSightings || Global::m_disableGun);
    }

    /// Plays the frame unseen where the map asks for it: stalks unaware enemies and knifes them from
    /// behind, keeps out of lights and beams on the way to any goal, and fights only once seen (with
    /// the knife when guns are forbidden). False leaves the frame to the open play, which then walks
    /// cautiously and holds its fire.
    bool playStealthily(playerContral& soldier, MapScript* map, engine::Vec2 me, const Goal& goal) {
        mCautious = false;
        if (!stealthMission(map)) return false;
        gatherWatches(map, soldier);
        if (MonsterAi* foe = awareFoe(map, me)) {
            if (!Global::m_disableGun) return false;  // seen: the guns answer
            mDriver.releaseStick("fire");
            const engine::Vec2 at = placeOf(foe->object());
            if (glm::distance(me, at) < 0.9f) {
                mDriver.releaseStick("move");
                tapKnife();
            } else {
                steer(map, me, at);
            }
            return true;
        }
        mStealth = true;  // no shots, no doors broken, no open hunting
        mCautious = true;
        mDriver.releaseStick("fire");
        if (knifeOffered(soldier)) {
            mDriver.releaseStick("move");
            tapKnife();
            return true;
        }
        const bool hunting = goal.kind == Goal::Hunt && goal.object != mBoss;
        const bool blocked = mBlockedSince >= 0 && now() - mBlockedSince > kBlockedPatience;
        if (hunting || goal.kind == Goal::None || blocked)
            if (MonsterAi* prey = stealthPrey(map, soldier, me, hunting ? 1e9f : kWayBlockReach)) {
                stalk(map, me, *prey);
                return true;
            }
        return false;
    }

    void gatherWatches(const MapScript* map, const playerContral& soldier) {
        mWatches.clear();
        mBeams.clear();
        for (engine::LightCone* cone : mWorld.findComponents<engine::LightCone>()) {
            if (!cone->isActiveAndEnabled() || cone->object().getComponentInParent<playerContral>()) continue;
            const MonsterAi* owner = cone->object().getComponentInParent<MonsterAi>();
            if (owner && (!enemyCounts(owner) || owner->monsterState == zefCommon::MONSTER_STATE_DisActive))
                continue;
            const engine::Transform& t = cone->transform();
            const float a = (t.angle() + 90) * kRadians;
            const bool walking = owner && owner->monsterState == zefCommon::MONSTER_STATE_Scanning;
            mWatches.push_back({placeOf(cone->object()),
                                {std::cos(a), std::sin(a)},
                                cone->angle() * 0.5f,
                                cone->radius(),
                                walking});
        }
        for (zefCommon::Siren* wire : mWorld.findComponents<zefCommon::Siren>()) {
            const engine::Object* a = wire->EndPoint1.tryGet();
            const engine::Object* b = wire->EndPoint2.tryGet();
            if (!wire->isActiveAndEnabled() || !a || !b) continue;
            const bool hot = wire->isShow || wire->DismissTime - wire->mDisTimeCount < kBeamWarning;
            mBeams.push_back({placeOf(*a), placeOf(*b), hot});
        }
        mSoldierHidden = soldier.mInHideArea;
        mMapForWatch = map;
    }

    bool inHidingPlace(engine::Vec2 p) const {
        for (zefCommon::hideArea* hide : mWorld.findComponents<zefCommon::hideArea>()) {
            const auto* box =
                hide->isActiveAndEnabled() ? hide->getComponent<engine::BoxCollider>() : nullptr;
            if (!box) continue;
            const engine::Transform& t = hide->transform();
            const float a = -t.angle() * kRadians;
            const engine::Vec2 v = p - placeOf(hide->object());
            engine::Vec2 local{v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
            const engine::Vec2 scale = t.lossyScale();
            const engine::Vec2 half = box->size() * 0.5f * engine::Vec2{std::abs(scale.x), std::abs(scale.y)};
            if (std::abs(local.x) < half.x - 0.1f && std::abs(local.y) < half.y - 0.1f) return true;
        }
        return false;
    }

    /// Whether a point lies in a light or on a beam, each widened by `margin` (units; a light's angle
    /// by a matching part of a turn, as sweeps and walks move it).
    bool watched(engine::Vec2 p, float margin) const {
        for (const Beam& beam : mBeams) {
            if (!beam.hot) continue;
            const engine::Vec2 ab = beam.b - beam.a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(p - beam.a, ab) / len2, 0.f, 1.f) : 0.f;
            if (glm::distance(p, beam.a + ab * t) < 0.3f + margin) return true;
        }
        if (inHidingPlace(p)) return false;
        for (const Watch& w : mWatches) {
            const engine::Vec2 v = p - w.at;
            const float d = glm::length(v);
            if (d > w.radius + margin + (w.walking ? kWalkingReach : 0) || d < 0.01f) continue;
            const float off = std::acos(std::clamp(glm::dot(v / d, w.face), -1.f, 1.f)) / kRadians;
            if (off > w.halfAngle + margin * kMarginDegrees) continue;
            if (!mMapForWatch || mMapForWatch->inSight(w.at, p)) return true;
        }
        return false;
    }

    /// Filters a step of the cautious walk: true lets it be taken. A step into a light waits for the
    /// light to sweep or walk on; standing in one's way, the soldier slips to the nearest dark spot,
    /// a hiding place first.
    bool cautiousStep(const MapScript* map, engine::Vec2 me, engine::Vec2 d) {
        const bool here = !mSoldierHidden && watched(me, kHereMargin);
        const bool ahead = watched(me + d * 0.45f, kStepMargin) || watched(me + d * 0.9f, kStepMargin);
        if (!here && !ahead) {
            mBlockedSince = -1;
            return true;
        }
        if (mBlockedSince < 0) mBlockedSince = now();
        if (!here) {
            mDriver.releaseStick("move");
            return false;
        }
        engine::Vec2 best = -d;
        float bestScore = -1e9f;
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 22.5f * kRadians;
            const engine::Vec2 dir{std::cos(a), std::sin(a)};
            const engine::Vec2 spot = me + dir * 0.7f;
            if (map && !clearWay(*map, me, spot)) continue;
            const float score = glm::dot(dir, d) * 0.5f - (watched(spot, kHereMargin + 0.15f) ? 10.f : 0.f) +
                                (watched(me + dir * 0.35f, kHereMargin) ? -2.f : 0.f) +
                                (inHidingPlace(spot) ? 3.f : 0.f);
            if (score > bestScore) bestScore = score, best = dir;
        }
        mDriver.holdStick("move", best);
        return false;
    }

    /// An enemy who has seen the soldier and is after him.
    MonsterAi* awareFoe(MapScript* map, engine::Vec2 me) const {
        MonsterAi* best = nullptr;
        for (const auto& ref : map->monsters) {
            MonsterAi* m = ref.tryGet();
            if (!enemyCounts(m) || m->monsterState != zefCommon::MONSTER_STATE_Attack ||
                m->mcurAtkAblePlayer.empty())
                continue;
            if (!best || glm::distance(me, placeOf(m->object())) < glm::distance(me, placeOf(best->object())))
                best = m;
        }
        return best;
    }

    /// The enemy within `reach` that a knife from behind would take silently: the one already stalked
    /// while he still can be, else the nearest.
    MonsterAi* stealthPrey(MapScript* map, const playerContral& soldier, engine::Vec2 me, float reach) {
        auto takeable = [&](MonsterAi* m) {
            return enemyCounts(m) && m->StealthAtkEnable(const_cast<playerContral*>(&soldier)) &&
                   m->monsterType != zefCommon::monster_type_camer &&
                   m->monsterType != zefCommon::monster_type_turret;
        };
        MonsterAi* best = nullptr;
        float bestD = reach;
        for (const auto& ref : map->monsters) {
            MonsterAi* m = ref.tryGet();
            if (!takeable(m)) continue;
            const float d = glm::distance(me, placeOf(m->object()));
            if (d < bestD) best = m, bestD = d;
        }
        MonsterAi* stalked = mPrey.tryGet();
        if (stalked && takeable(stalked) && best &&
            glm::distance(me, placeOf(stalked->object())) < bestD * kPreyLoyalty + 0.01f)
            best = stalked;
        mPrey = engine::Ref<MonsterAi>(best);
        return best;
    }

    /// Where to come up on an enemy: behind him, else at a side, out of every light.
    engine::Vec2 approachSpot(const MapScript* map, const MonsterAi& prey) const {
        const engine::Vec2 at = placeOf(prey.object());
        const float facing = (prey.transform().angle() + 90) * kRadians;
        for (float turn : {0.f, 45.f, -45.f, 90.f, -90.f}) {
            const float a = facing + 180 * kRadians + turn * kRadians;
            const engine::Vec2 spot = at + engine::Vec2{std::cos(a), std::sin(a)} * kBehind;
            if (map && !clearWay(*map, at, spot)) continue;
            if (!watched(spot, 0.2f)) return spot;
        }
        return at + engine::Vec2{-std::cos(facing), -std::sin(facing)} * kBehind;
    }

    /// Creeps up behind an unaware enemy; the knife follows once the HUD offers the silent kill. Near
    /// his back it goes straight at him, as a walking enemy keeps a spot behind him moving.
    void stalk(MapScript* map, engine::Vec2 me, const MonsterAi& prey) {
        const engine::Vec2 at = placeOf(prey.object());
        const float d = glm::distance(me, at);
        const float facing = (prey.transform().angle() + 90) * kRadians;
        const engine::Vec2 front{std::cos(facing), std::sin(facing)};
        const bool atHisBack = d < kRushFrom && d > 0.01f && glm::dot((me - at) / d, front) < kBackCone &&
                               (!map || clearWay(*map, me, at));
        if (atHisBack) {
            mCautious = false;
            steer(map, me, at);
            return;
        }
        steer(map, me, approachSpot(map, prey));
    }

    bool knifeOffered(const playerContral& soldier) const {
        const engine::Object* flag = soldier.SteathAtkFlag.tryGet();
        return flag && flag->activeSelf();
    }

    void tapKnife() {
        if (now() - mLastKnife < kKnifeRest) return;
        mLastKnife = now();
        tapNamed("atk_dao");
    }

    static constexpr float kRadians = 0.0174533f;
    static constexpr int kStealthSightings = 20;  // a map failing after this few sightings is played unseen
    static constexpr float kBehind = 0.7f;        // how far behind an enemy the stalk ends (knife reach 1)
    static constexpr float kStepMargin = 0.35f;   // room kept from a light's edge when stepping
    static constexpr float kHereMargin = 0.3f;  // nearer than this to a light's edge, the soldier slips away
    static constexpr float kWalkingReach = 0.8f;  // a walking enemy's light is taken as this much longer
    static constexpr float kMarginDegrees = 40;   // a light's angle widened per unit of margin
    static constexpr float kBeamWarning = 0.6f;   // seconds before a beam shows again that it counts as on
    static constexpr float kBlockedPatience = 3;  // seconds held up by a light before its owner is stalked
    static constexpr float kWayBlockReach = 7;    // how far such an owner may be
    static constexpr float kKnifeRest = 0.3f;
    static constexpr float kRushFrom = 1.9f;   // how near his back it goes straight at an enemy
    static constexpr float kBackCone = -0.3f;  // cosine from his front beyond which the soldier is behind him
    static constexpr float kPreyLoyalty = 2;   // a stalked enemy is left only for one this many times nearer

    engine::Ref<MonsterAi> mPrey;
    std::vector<Watch> mWatches;
    std::vector<Beam> mBeams;
    const MapScript* mMapForWatch = nullptr;
    bool mSoldierHidden = false;
    bool mCautious = false;
    float mBlockedSince = -1;
    float mLastKnife = -100;

    Driver& mDriver;
    engine::World& mWorld;
    engine::Ref<MapScript> mMap;
    std::unique_ptr<zefCommon::StZefGraph> mGraph;
    std::vector<engine::Vec2> mPath;
    int mPathIdx = 1;
    float mPlannedAt = -100;
    engine::Vec2 mPathGoal{0, 0};
    engine::Vec2 mProgressGoal{1e9f, 1e9f};
    float mProgressLeft = 1e9f;
    float mProgressTime = 0;
    float mSideStepUntil = -1;
    float mSideSign = 1;
    float mStrafeSign = 1;
    float mStrafeTurn = -100;
    float mLastTap = -100;
    float mLastArm = -100;
    float mLastSwitch = -100;
    float mLastHeal = -100;
    bool mBuysMedkits = false;
    float mBuyingKitsSince = -1;  // when heal opened the medkit offer, -1 while it is not open
    float mLastGrenade = -100;
    engine::Ref<MonsterAi> mFightTarget;
    float mFightHp = 0;
    float mFightSince = 0;
    bool mTalkShown = false;
    bool mStealth = false;
    bool mFetching = false;
    float mRescueProgress = -1;
    float mRescueSince = 0;
    float mBreakOffUntil = -1;
    const engine::Object* mBoss = nullptr;  // the enemy a kill-the-boss task names, only compared
};

}  // namespace

AutoplayOutcome autoplay(Driver& driver, float seconds, const std::function<bool()>& stop, bool buysMedkits) {
    if (inMatch(driver)) return autoplayMatch(driver, seconds, stop);
    return Pilot(driver, buysMedkits).run(seconds, stop);
}

}  // namespace drive
