#include "MatchPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Driver.h"
#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/NetDropItem.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetTransform.h"

namespace drive {
namespace {

using match::BattleView;
using match::RoleManager;

engine::Vec2 placeOf(const engine::Object& o) {
    const engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}

constexpr float kStandOff = 2.6f;     // how near it closes on an enemy it fights
constexpr float kTooClose = 1.0f;     // an enemy nearer than this is backed away from
constexpr float kStrafeTurn = 1.3f;   // seconds between turns of the circling in a fight
constexpr float kPickupReach = 5.0f;  // pick-ups this near and in sight are fetched
constexpr float kFeelAhead = 0.7f;    // how far ahead it feels for a wall
constexpr float kShoulder = 0.22f;    // half the soldier's width, with a little room
constexpr float kStuckTime = 1.0f;    // no headway for this long: a fresh heading for a while
constexpr float kHealBelow = 0.45f;   // health fraction at which a health pack is used
constexpr float kButtonRest = 1.0f;   // between presses of the same button
constexpr float kRoundSpeed = 6.5f;   // how fast a soldier's round flies

MotionFigures gMotion;

/// Samples the remote soldiers' drawn positions once a look.
constexpr float kJump = 0.5f;  // a step longer than this between two looks is no glide

class MotionMeter {
public:
    void sample(const engine::World& world) {
        match::GameManager* gm = match::GameManager::Instance;
        match::BattleView* hud = match::BattleView::s_instance;
        if (!gm || !hud) return;
        const double t = world.clock().unscaledTime;
        for (const auto& ref : gm->mRoles) {
            const RoleManager* r = ref.tryGet();
            if (!r || r->isMine()) continue;
            // Each soldier's deaths since it was first seen. They are kept when it is gone: the match's
            // end takes the soldiers down a moment before the settlement shows.
            if (const auto* row = hud->findPlayer(r->playerId())) {
                const int died = row->m_diedNum;
                mDied.try_emplace(r->playerId(), Died{died, died}).first->second.now = died;
            }
            const match::NetRoleMovement* m = r->movement.tryGet();
            const float speed = m && m->speed() > 0 ? m->speed() : 2.0f;
            const engine::Vec2 p = r->position2();
            auto [it, fresh] = mLast.try_emplace(r->playerId(), Seen{p, t});
            if (fresh) continue;
            const float dt = static_cast<float>(t - it->second.t);
            if (dt <= 0) continue;
            const float step = glm::distance(p, it->second.p);
            it->second = Seen{p, t};
            if (step > kJump) {
                ++mJumps;
                // A copy that lands right where its owner was last heard of snapped to it.
                if (const auto* sync = r->getComponent<net::NetTransform>();
                    sync && glm::distance(sync->target(), p) < 0.01f)
                    ++mSnaps;
                continue;
            }
            const float ratio = step / (speed * dt);
            mRatios.push_back(ratio);
            mWorstStep = std::max(mWorstStep, step);
        }
    }

    MotionFigures figures() {
        MotionFigures f;
        f.samples = static_cast<int>(mRatios.size());
        f.soldiers = static_cast<int>(mLast.size());
        f.jumps = mJumps;
        f.snaps = mSnaps;
        for (const auto& [id, d] : mDied) f.deaths += std::max(0, d.now - d.first);
        f.worstStep = mWorstStep;
        if (!mRatios.empty()) {
            std::sort(mRatios.begin(), mRatios.end());
            f.worstRatio = mRatios.back();
            f.p99Ratio = mRatios[std::min(mRatios.size() - 1, mRatios.size() * 99 / 100)];
        }
        return f;
    }

private:
    struct Seen {
        engine::Vec2 p;
        double t;
    };
    std::map<int, Seen> mLast;
    std::vector<float> mRatios;
    float mWorstStep = 0;
    int mJumps = 0;
    int mSnaps = 0;
    struct Died {
        int first;
        int now;
    };
    std::map<int, Died> mDied;
};

class MatchPilot {
public:
    explicit MatchPilot(Driver& d) : mDriver(d), mWorld(d.host().world()) {
        mWalls = engine::Layers::mask({"maplayer"});
    }

    AutoplayOutcome run(float seconds, const std::function<bool()>& stop) {
        AutoplayOutcome out;
        const double start = mWorld.clock().unscaledTime;
        auto elapsed = [&] { return static_cast<float>(mWorld.clock().unscaledTime - start); };
        while (elapsed() < seconds && !mDriver.host().quitting()) {
            BattleView* hud = BattleView::s_instance;
            if (!inMatch(mDriver) || (hud && hud->settlementShowing())) {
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
            mMeter.sample(mWorld);
        }
        release();
        gMotion = mMeter.figures();
        out.state = zefCommon::Global::mGameState;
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
        RoleManager* me = RoleManager::s_LocalInstance;
        BattleView* hud = BattleView::s_instance;
        if (!me || !hud || hud->m_GameTime <= 0 ||
            zefCommon::Global::mGameState != zefCommon::Game_State_Runing) {
            release();
            return;
        }
        const engine::Vec2 here = me->position2();
        // A respawn lets go of both sticks under the finger: the hand lifts and presses again.
        for (auto [which, stick] :
             {std::pair{"move", hud->m_moveStick.tryGet()}, std::pair{"fire", hud->m_shootStick.tryGet()}})
            if (stick && mDriver.holdingStick(which) && !stick->touched()) mDriver.releaseStick(which);
        keepArmed(*me);
        heal(*me);

        // The soldier's own sight decides what it can shoot; it turns to it by itself once firing.
        engine::Object* enemy = me->searchTargetEmeny();
        if (enemy) {
            const engine::Vec2 to = placeOf(*enemy) - here;
            const float d = glm::length(to);
            // A running soldier is led by the way it runs while the round flies.
            engine::Vec2 aim = to;
            if (const RoleManager* r = enemy->getComponent<RoleManager>())
                if (const match::NetRoleMovement* m = r->movement.tryGet())
                    aim += m->velocity() * (d / kRoundSpeed);
            const float a = glm::length(aim);
            mDriver.holdStick("fire", a > 0.01f ? aim / a * 0.9f : engine::Vec2{0.9f, 0});
            steer(*me, fightStep(here, to, d, me->getBulletRange()));
            return;
        }
        mDriver.releaseStick("fire");
        if (const engine::Object* pickup = nearestPickup(here)) {
            steer(*me, placeOf(*pickup) - here);
            return;
        }
        steer(*me, huntDirection(*me, here));
    }

    /// Where to step in a fight: close in to stand-off, back away from one too near, circle otherwise.
    engine::Vec2 fightStep(engine::Vec2 here, engine::Vec2 to, float d, float range) {
        (void)here;
        if (d < 0.01f) return {0, 0};
        const engine::Vec2 n = to / d;
        if (now() - mStrafeTurn > kStrafeTurn) {
            mStrafeTurn = now();
            mStrafeSign = -mStrafeSign;
        }
        const engine::Vec2 side{-n.y * mStrafeSign, n.x * mStrafeSign};
        if (d > std::min(kStandOff, std::max(1.5f, range * 0.8f))) return n + side * 0.4f;
        if (d < kTooClose) return -n + side * 0.5f;
        return side;
    }

    /// A pick-up that lies near, in sight and untaken.
    const engine::Object* nearestPickup(engine::Vec2 here) {
        const engine::Object* best = nullptr;
        float bestDist = kPickupReach;
        for (match::NetDropItem* item : mWorld.findComponents<match::NetDropItem>()) {
            if (!item->isActiveAndEnabled() || item->taken() || item->mWaiteTime > 0) continue;
            const engine::Vec2 p = placeOf(item->object());
            const float d = glm::distance(here, p);
            if (d < bestDist && clearLine(here, p)) {
                bestDist = d;
                best = &item->object();
            }
        }
        return best;
    }

    /// With nobody in sight: towards the nearest other soldier or monster, round the walls.
    engine::Vec2 huntDirection(const RoleManager& me, engine::Vec2 here) {
        engine::Vec2 best{0, 0};
        float bestDist = 1e9f;
        if (match::GameManager* gm = match::GameManager::Instance) {
            for (const auto& ref : gm->mRoles) {
                const RoleManager* r = ref.tryGet();
                if (!r || r == &me || !r->object().activeInHierarchy()) continue;
                const float d = glm::distance(here, r->position2());
                if (d < bestDist) {
                    bestDist = d;
                    best = r->position2();
                }
            }
            for (const auto& ref : gm->mMonsters) {
                const match::NetMonsterAi* m = ref.tryGet();
                if (!m || !m->object().activeInHierarchy() || m->m_AnimaState == match::NetMonsterAi::kDead)
                    continue;
                const float d = glm::distance(here, placeOf(m->object()));
                if (d < bestDist) {
                    bestDist = d;
                    best = placeOf(m->object());
                }
            }
        }
        if (bestDist > 1e8f) return wander();
        return best - here;
    }

    engine::Vec2 wander() {
        if (now() > mWanderUntil) {
            const float a = engine::Random::range(0.0f, 6.2831853f);
            mWander = {std::cos(a), std::sin(a)};
            mWanderUntil = now() + 2.5f;
        }
        return mWander;
    }

    bool clearLine(engine::Vec2 from, engine::Vec2 to) const {
        engine::Physics* physics = mWorld.service<engine::Physics>();
        const engine::Vec2 d = to - from;
        const float len = glm::length(d);
        if (!physics || len < 0.01f) return true;
        const engine::Vec2 dir = d / len;
        const engine::Vec2 side{-dir.y * kShoulder, dir.x * kShoulder};
        for (engine::Vec2 o : {engine::Vec2{0, 0}, side, -side})
            if (physics->raycast(from + o, dir, len, mWalls, false)) return false;
        return true;
    }

    /// Walks along `want`, turned as little as it takes for the way ahead to be free of walls; with no
    /// headway for a while it takes a fresh heading.
    void steer(const RoleManager& me, engine::Vec2 want) {
        const engine::Vec2 here = me.position2();
        if (glm::length(want) < 0.05f) {
            mDriver.releaseStick("move");
            return;
        }
        if (glm::distance(here, mProgressFrom) > 0.4f) {
            mProgressFrom = here;
            mProgressTime = now();
        } else if (now() - mProgressTime > kStuckTime) {
            mProgressTime = now();
            const float a = engine::Random::range(0.0f, 6.2831853f);
            mEscape = {std::cos(a), std::sin(a)};
            mEscapeUntil = now() + 0.8f;
        }
        engine::Vec2 dir = glm::normalize(now() < mEscapeUntil ? mEscape : want);
        const float reach = std::min(kFeelAhead, glm::length(want) + 0.1f);
        if (!clearLine(here, here + dir * reach)) {
            // Feel round, both ways in turn, for the least turn that frees the way.
            for (int step = 1; step <= 6; ++step) {
                bool found = false;
                for (int sign : {mTurnSign, -mTurnSign}) {
                    const float a = std::atan2(dir.y, dir.x) + static_cast<float>(sign * step) * 0.5236f;
                    const engine::Vec2 d{std::cos(a), std::sin(a)};
                    if (clearLine(here, here + d * kFeelAhead)) {
                        dir = d;
                        mTurnSign = sign;
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
        }
        mDriver.holdStick("move", dir);
    }

    bool tapNamed(const std::string& name) {
        engine::Object* o = mDriver.findObject(name);
        return o && mDriver.tapIfReachable(*o);
    }

    void keepArmed(const RoleManager& me) {
        if (now() - mLastArm < kButtonRest) return;
        const bool handgun = me.curUsedGunId == me.m_curHandGunIdx;
        const int inHand = handgun ? me.m_curHandGunBullet : me.m_curGunBullet;
        if (inHand > 0) return;
        // A reload under way shows its spinner; another press would start it again.
        if (BattleView* hud = BattleView::s_instance)
            if (auto* spinner = hud->mAddBulletPecent.tryGet();
                spinner && spinner->object().activeInHierarchy())
                return;
        mLastArm = now();
        if (!handgun && me.m_bulletNumInCharge <= 0)
            tapNamed("btnChange");  // the second gun is spent: the handgun never runs dry
        else
            tapNamed("btnReload");
    }

    void heal(const RoleManager& me) {
        if (me.mAllHp <= 0 || me.mCurHp / me.mAllHp >= kHealBelow || now() - mLastHeal < 2) return;
        if (mDriver.evaluate("text:btnAddHp/badge/count") == "0") return;
        mLastHeal = now();
        tapNamed("btnAddHp");
    }

    Driver& mDriver;
    engine::World& mWorld;
    MotionMeter mMeter;
    engine::LayerMask mWalls = 0;
    float mStrafeSign = 1;
    float mStrafeTurn = -100;
    int mTurnSign = 1;
    engine::Vec2 mProgressFrom{1e9f, 1e9f};
    float mProgressTime = 0;
    engine::Vec2 mEscape{1, 0};
    float mEscapeUntil = -1;
    engine::Vec2 mWander{1, 0};
    float mWanderUntil = -1;
    float mLastArm = -100;
    float mLastHeal = -100;
};

}  // namespace

std::string MotionFigures::describe() const {
    char buf[200];
    std::snprintf(
        buf, sizeof buf,
        "soldiers=%d samples=%d worst_ratio=%.2f p99_ratio=%.2f worst_step=%.3f jumps=%d snaps=%d deaths=%d",
        soldiers, samples, worstRatio, p99Ratio, worstStep, jumps, snaps, deaths);
    return buf;
}

const MotionFigures& lastMotion() { return gMotion; }

bool inMatch(Driver& driver) { return driver.host().world().sceneName() == "MultiModeGame"; }

AutoplayOutcome autoplayMatch(Driver& driver, float seconds, const std::function<bool()>& stop) {
    return MatchPilot(driver).run(seconds, stop);
}

}  // namespace drive
