/*
 * Runs a mission's ordered list of tasks and decides when it is won or lost. Each frame update()
 * works through the gates that can end it early, advances the mission clock, and hands the current
 * task to checkTask(), which reports completion and what the pointer should aim at. Completing a
 * task only moves mCurTaskIdx and raises mUpdateMsg, so the banner and follow-up work happen on a
 * later frame. A failure or a finished list starts a countdown in showMissionSuccessTime, after
 * which the HUD is told the result and the component destroys itself. Task progress is written to
 * strbuilder, which update() joins with the remaining time. start() must have run first, because
 * it resolves the soldier, map and HUD references.
 */
#include "battle/world/LevelTarget.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/CivilianLogic.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/world/CinemaView.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/nearToRoleLogic.h"
#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "fmt/format.h"
#include "ui/framework/Screens.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {
namespace {
constexpr float kPause = 0.02f;        // checks rest this long after most completions
constexpr float kPointerReach = 0.5f;  // the pointer circles the soldier at this distance
constexpr float kPointerZ = -0.1f;
// Half extents, around the soldier, of the rectangle that setMapGuid() clamps arrows to: at most
// 4.8 sideways and 2.7 up or down.
constexpr float kArrowHalfW = 4.8f, kArrowHalfH = 2.7f, kArrowZ = -6;
constexpr float kVipReach = 0.5f;
constexpr float kPickReach = 0.5f;
constexpr float kFreeReach = 1.0f;
constexpr float kWorkReach = 0.4f;
constexpr float kPlantReach = 0.5f;
constexpr float kFollowLeash = 4.8f;
constexpr float kSurvivedShield = 5;
constexpr int kDeathAnimation = 4;  // MONSTER_ANIMA_STATE of the death animation
// Cinema shown for both kinds of discovery: running out of mRoleHideFaildNum and losing the
// followed monster.
constexpr int kExposedCinema = 3;
constexpr float kFollowFailDelay = 1;
constexpr int kRoleStandby2 = 6, kRoleStandby3 = 7;

using engine::flat;

// A reference can still resolve to an object already marked destroyed, so list entries are tested
// with this rather than for null alone.
bool exists(const engine::Object* o) { return o && !o->destroyed(); }

// Splits at each bar and keeps empty pieces: "a|b" gives {"a", "b"}, "a|" gives {"a", ""}, and an
// empty text gives one empty piece. The result therefore has at least one entry, and with no bar
// front() and back() are the same text.
std::vector<std::string> splitAlternatives(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = text.find('|', from);
        out.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return out;
        from = bar + 1;
    }
}

/// Signed angle in degrees from +x to `d` (negative when it points down).
float angleOf(engine::Vec2 d) { return std::atan2(d.y, d.x) * 57.29578f; }

}  // namespace

// Drops the fraction and pads both parts to two digits: 75.9 gives 75, hence "01:15", and 600
// gives "10:00". The test against 599 is the one for minutes below ten. Callers clamp negative
// values to 0 first, since a negative remainder would print its minus sign inside the text.
std::string clockText(float seconds) {
    const int s = static_cast<int>(seconds);
    return fmt::format("{}{}:{}{}", s <= 599 ? "0" : "", s / 60, s % 60 <= 9 ? "0" : "", s % 60);
}

// Registers the fields under the names level data uses. mUserIntValue, mDescribLocat and script
// are left out because they are working state, filled by start() and checkTask().
void LevelTarget::taskInfo::describe(engine::Type<taskInfo>& type) {
    type.field("mType", &taskInfo::mType)
        .field("mDescrib", &taskInfo::mDescrib)
        .field("mIntValue", &taskInfo::mIntValue)
        .field("mFloatValue", &taskInfo::mFloatValue)
        .field("mTargetObject", &taskInfo::mTargetObject)
        .field("mObjList", &taskInfo::mObjList)
        .field("mEndCinemaId", &taskInfo::mEndCinemaId)
        .field("mBeActivedObject", &taskInfo::mBeActivedObject);
}

void LevelTarget::describe(engine::Type<LevelTarget>& type) {
    type.field("tasks", &LevelTarget::tasks)
        .field("mCurTaskIdx", &LevelTarget::mCurTaskIdx)
        .field("showMissionSuccessTime", &LevelTarget::showMissionSuccessTime)
        .field("startDelay", &LevelTarget::startDelay);
}

// Resolves the references the checks rely on; each may stay empty, and the users test for that.
// The map script is looked up on the parent, so this object has to be a direct child of the map.
void LevelTarget::start() {
    if (playerContral* role = Global::mCurControledRole.tryGet())
        mRole = engine::Ref<engine::Object>(&role->object());
    if (engine::Object* parent = object().parent())
        mpScript = engine::Ref<MapScript>(parent->getComponent<MapScript>());
    if (engine::Object* hud = world().find("CanvasView"))
        mBulletUi = engine::Ref<BattleUi>(hud->getComponent<BattleUi>());
    for (taskInfo& t : tasks) {
        // -1 marks the kill baseline as not yet taken; the killNum check replaces it with the
        // current kill count the first time it runs.
        t.mUserIntValue = -1;
        t.mDescribLocat = splitAlternatives(t.mDescrib);
    }
    mapguids.clear();
    // One hidden arrow is made ahead for the tasks with a single target; setMapGuid() adds more
    // when a list needs them.
    if (engine::Object* arrow = engine::Resources::instantiate(world(), "Prefabs/Mapguide")) {
        arrow->setActive(false);
        mapguids.emplace_back(arrow);
    }
    placePointer(nullptr);
}

void LevelTarget::onDestroy() {
    // The arrows live at the scene's root, not under the map: they go with the objectives.
    for (auto& ref : mapguids)
        if (engine::Object* arrow = ref.tryGet()) arrow->world()->destroy(arrow);
    mapguids.clear();
}

playerContral* LevelTarget::roleLogic() const {
    engine::Object* role = mRole.tryGet();
    return role ? role->getComponent<playerContral>() : nullptr;
}

// Without a soldier this is the origin, and distanceTo() then measures from there.
engine::Vec2 LevelTarget::rolePos() const {
    engine::Object* role = mRole.tryGet();
    return role ? flat(role->transform().position()) : engine::Vec2{0, 0};
}

float LevelTarget::distanceTo(const engine::Object& o) const {
    return glm::length(flat(o.transform().position()) - rolePos());
}

// A time limit counts as the mission clock only in the last position. Elsewhere in the list it
// would be an ordinary task that checkTask() never completes.
bool LevelTarget::lastIsTimeLimit() const {
    return !tasks.empty() && tasks.back().mType == LevelTarget_passLevelTime;
}

void LevelTarget::sendEvent(const std::string& key) const {
    if (Global::mIsInTeachLevel) androidMethd::onEvent(key, "param,1");
}

// Advances to the next task. With refreshPanel off, the next frame shows no banner, leaves the
// finished task's mBeActivedObject as it is and does not hide the arrows, because all three hang
// on mUpdateMsg.
void LevelTarget::complete(bool pause, bool refreshPanel) {
    ++mCurTaskIdx;
    if (refreshPanel) mUpdateMsg = true;
    if (pause) startDelay = kPause;
}

// Only records the failure and its cause. The rest of the current frame still runs; the countdown
// begins with the next update() that gets past the gates.
void LevelTarget::fail(const std::string& cause) {
    mGameFaild = true;
    Global::faildType = cause;
}

// Clears the velocity as well as switching to standby, so the body does not keep sliding, then
// disables the sticks so that input cannot set it moving again.
void LevelTarget::stopRole() {
    if (playerContral* role = roleLogic()) {
        if (auto* body = role->mRigibody.tryGet()) body->setVelocity({0, 0});
        role->StandBy();
    }
    if (BattleUi* hud = mBulletUi.tryGet()) hud->setSticksEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// The frame's check.

void LevelTarget::update() {
    // Game_State_end has to count as playing: boarding the plane sets it, and the countdown to the
    // success screen still has to run afterwards.
    const bool playing = Global::mGameState == Game_State_Runing || Global::mGameState == Game_State_end;
    if (!playing || Global::mCameraState != Camera_state_normal || Global::mCurCinemaIdx >= 0) return;
    const float dt = world().clock().deltaTime;
    // The mission clock is advanced further down, so neither this pause nor an open cinema costs
    // the player any time.
    if (startDelay > 0) {
        startDelay -= dt;
        return;
    }
    BattleUi* hud = mBulletUi.tryGet();
    // This comes before all task logic, so a failed mission can no longer be completed. The
    // countdown shares showMissionSuccessTime with the winning path, and destroying the component
    // after the report keeps the result from being announced twice.
    if (mGameFaild) {
        showMissionSuccessTime -= dt;
        if (showMissionSuccessTime <= 0) {
            if (hud) hud->showMissionFaild();
            world().destroy(this);
        }
        return;
    }

    MapScript* map = mpScript.tryGet();
    if (map && map->mRoleHideFaildNum < 1) {
        fail("killed by exposed too many times");
        stopRole();
        if (CinemaView* view = openCinemaView(world(), kExposedCinema)) {
            // The callback keeps a Ref instead of the raw pointer, because the HUD may be gone by
            // the time the cinema ends.
            engine::Ref<BattleUi> h = mBulletUi;
            view->mEndCallBack = [h](int id, bool passPwd) {
                if (BattleUi* ui = h.tryGet()) ui->cinemaCallback(id, passPwd);
            };
        }
        return;
    }

    const int count = static_cast<int>(tasks.size());
    if (mUpdateMsg) {
        mUpdateMsg = false;
        // A trailing time limit is the mission's clock, not a task: once it is all that is left the
        // mission is won, and its banner would open empty over the ending.
        const bool taskLeft = mCurTaskIdx < count && !(lastIsTimeLimit() && mCurTaskIdx == count - 1);
        if (taskLeft && hud) {
            const auto& texts = tasks[static_cast<std::size_t>(mCurTaskIdx)].mDescribLocat;
            // The Chinese setting takes the last alternative and every other setting the first.
            const std::string text =
                texts.empty() ? "" : (Global::resType == res_Location_ch ? texts.back() : texts.front());
            // The second argument is true only for a banner shown before the clock first advances,
            // since mGameTime is increased below.
            hud->showTaskMsgPanel(text, mGameTime == 0);
        }
        // The index has already moved on, so the task just finished is the one before it; its
        // follow-up object is switched on here. At index 0 nothing has been finished yet.
        if (mCurTaskIdx > 0 && mCurTaskIdx - 1 < count)
            if (engine::Object* next =
                    tasks[static_cast<std::size_t>(mCurTaskIdx - 1)].mBeActivedObject.tryGet())
                next->setActive(true);
        // Arrows of the finished task would otherwise stay on screen. The new task's check
        // switches on again those it needs.
        hideArrows();
        if (hud) hud->dismissCinemaTag();
    }

    mGameTime += dt;
    Global::mGamePassTime = mGameTime;
    if (lastIsTimeLimit() && mGameTime >= tasks.back().mFloatValue) mTimeOver = true;

    // With {KillBoss, passLevelTime} the count is 2, so index 1 already means everything is done.
    // Because this comes before checkTask(), a task completed just before the limit still wins
    // even if mTimeOver is set on this frame.
    const bool allDone = mCurTaskIdx >= count || (lastIsTimeLimit() && mCurTaskIdx >= count - 1);
    if (allDone) {
        showMissionSuccessTime -= dt;
        if (showMissionSuccessTime <= 0) {
            if (hud) hud->showMissionSuccess();
            world().destroy(this);
        }
        return;
    }

    // Emptied every frame, so a task without a count of its own leaves only the clock, or a blank
    // line, on the HUD.
    strbuilder.clear();
    // The reference is taken before checkTask() advances the index, so the mEndCinemaId read below
    // belongs to the task that was just finished, not to the next one.
    taskInfo& task = tasks[static_cast<std::size_t>(mCurTaskIdx)];
    const Check check = checkTask(task, dt);
    // openEndCinema() returns false only when replayingWonMission() holds. The frame then ends
    // without touching the text or pointer, and a later frame goes on with the next task. When it
    // returns true, the code below still runs.
    if ((check.completed || check.followFailed) && task.mEndCinemaId > 0 && !openEndCinema(task.mEndCinemaId))
        return;
    if (lastIsTimeLimit()) {
        if (!strbuilder.empty()) strbuilder += "   ";  // the clock stands apart from a task's count
        strbuilder += clockText(std::max(0.f, tasks.back().mFloatValue - mGameTime));
    }
    if (hud) hud->updateCiviLianMsg(strbuilder);
    // Some checks set pointAt before they complete, so the index is tested again to hide the
    // pointer once the last task is done.
    placePointer(mCurTaskIdx >= count ? nullptr : check.pointAt);
}

// The record's m_uitype picks the view class: nonzero opens CinemaView2, while zero or a missing
// record opens CinemaView. CinemaView2 reports no password result, so its callback passes false to
// the HUD.
bool LevelTarget::openEndCinema(int cinemaId) {
    if (replayingWonMission()) return false;
    engine::Ref<BattleUi> hud = mBulletUi;
    const Cinema* record = Global::mCiname.find(cinemaId);
    if (record && record->m_uitype != 0) {
        if (CinemaView2* view = openCinemaView2(world(), cinemaId))
            view->mEndCallBack = [hud](int id) {
                if (BattleUi* h = hud.tryGet()) h->cinemaCallback(id, false);
            };
    } else if (CinemaView* view = openCinemaView(world(), cinemaId)) {
        view->mEndCallBack = [hud](int id, bool passPwd) {
            if (BattleUi* h = hud.tryGet()) h->cinemaCallback(id, passPwd);
        };
    }
    stopRole();
    return true;
}

// Examines one task for this frame. It may change the task itself (countdowns, emptied list slots,
// a cached script) as well as mission state. In most cases completion is tested before mTimeOver,
// so finishing on the very frame the time runs out still counts; ClearEnemy and searchProp test
// the time first.
LevelTarget::Check LevelTarget::checkTask(taskInfo& task, float dt) {
    Check c;
    engine::Object* target = task.mTargetObject.tryGet();
    // From here on a destroyed target looks the same as one that was never there. Some kinds take
    // that as success (boss, find, move), others as a loss.
    if (target && target->destroyed()) target = nullptr;
    playerContral* role = roleLogic();
    auto completeWith = [&](bool pause, bool refresh = true) {
        complete(pause, refresh);
        c.completed = true;
    };

    switch (task.mType) {
        case LevelTarget_KillBoss: {
            // The boss's MonsterAi is looked up once and cached. A target without the "monster"
            // tag gets no script and counts as dead only when its object is gone.
            if (target && target->compareTag("monster") && !task.script)
                task.script = engine::Ref<MonsterAi>(target->getComponent<MonsterAi>());
            MonsterAi* boss = task.script.tryGet();
            // The death animation already counts as dead, so the task does not wait for the body
            // to be removed.
            const bool dead = !target || (boss && static_cast<int>(boss->mAnimaIdx) == kDeathAnimation);
            if (dead) {
                // When the boss is the last entry and its script still resolves, the success
                // screen is held back by the length of the death animation so that it can be seen.
                if (mCurTaskIdx == static_cast<int>(tasks.size()) - 1 && boss)
                    showMissionSuccessTime += boss->mDeathAnimaTime;
                sendEvent("teachlevel_killboss");
                completeWith(false);
            } else if (mTimeOver) {
                fail("time over");
            } else {
                c.pointAt = target;
                setMapGuid(0, target);
            }
            break;
        }
        case LevelTarget_SaveCivilian: {
            // A freed hostage is led to its exit: the pointer shows the way there (the last one freed
            // in list order); until one is freed it shows the waiting hostage nearest the soldier.
            bool anySaved = false, anyLeft = false;
            engine::Object* exit = nullptr;
            // The list position doubles as the arrow index, so each hostage keeps its own arrow.
            // Lost and freed hostages have theirs hidden.
            for (std::size_t i = 0; i < task.mObjList.size(); ++i) {
                engine::Object* civ = task.mObjList[i].tryGet();
                const CivilianLogic* hostage = exists(civ) ? civ->getComponent<CivilianLogic>() : nullptr;
                if (!exists(civ) || (hostage && hostage->isdie)) {
                    hideArrow(i);
                    continue;
                }
                anyLeft = true;
                if (hostage && hostage->mSaved) {
                    anySaved = true;
                    hideArrow(i);
                    if (engine::Object* to = hostage->mdestnation.tryGet(); exists(to)) exit = to;
                } else {
                    setMapGuid(static_cast<int>(i), civ);
                }
            }
            // Once someone is freed, the pointer follows the exit even if that is null, in which
            // case it is hidden rather than falling back to a waiting hostage.
            c.pointAt = anySaved ? exit : CivilianLogic::mNearestToRole.tryGet();
            // Success depends on the global rescue count, not on this list, and is tested before
            // the loss so that a met quota wins even when nobody is left.
            if (Global::mSaveCivilianNum >= task.mIntValue) {
                sendEvent("teachlevel_saveCivilian");
                completeWith(false);
            } else if (!anyLeft) {
                mGameFaild = true;  // every hostage is lost: the cause stays as it was
            } else if (mTimeOver) {
                fail("time over");
            }
            break;
        }
        case LevelTarget_ClearEnemy: {
            if (mTimeOver) {
                fail("time over");
                break;
            }
            bool anyLeft = false;
            // If there is no map script, no monsters are found and the task completes.
            if (MapScript* map = mpScript.tryGet())
                for (const auto& m : map->monsters)
                    if (m.tryGet()) anyLeft = true;
            if (!anyLeft) {
                sendEvent("teachlevel_clearenemy");
                completeWith(true);
            }
            break;
        }
        case LevelTarget_FindSomeThing:
            if (!target)
                completeWith(true);
            else if (mTimeOver)
                fail("time over");
            else
                c.pointAt = target;
            break;
        case LevelTarget_MoveToTarget:
            if (!target) {
                completeWith(true);
            } else if (distanceTo(*target) <= task.mFloatValue) {
                if (target->compareTag("plane")) {
                    if (auto* plane = target->getComponentInChildren<engine::Skeleton>()) {
                        // The take-off plays once, and its duration replaces the ending delay, so
                        // the success screen appears when the plane has left.
                        auto entry = plane->setAnimation(0, "fly", false);
                        if (entry) showMissionSuccessTime = entry->duration();
                    }
                    if (role) {
                        // The soldier is not destroyed but made invisible, with the polygon
                        // collider switched off, so references to him stay valid during the
                        // ending.
                        for (auto* drawn : role->object().getComponentsInChildren<engine::Skeleton>(true))
                            drawn->setEnabled(false);
                        if (auto* body = role->getComponent<engine::PolygonCollider>())
                            body->setEnabled(false);
                    }
                    Global::mGameState = Game_State_end;
                    if (engine::Object* cam = zefUI::mainCamera(world()))
                        cam->sendMessage("playeSound", std::string("helicopter"));
                }
                sendEvent("teachlevel_movetotarget" + target->name());
                completeWith(true);
            } else if (mTimeOver) {
                fail("time over");
            } else {
                c.pointAt = target;
                setMapGuid(0, target);
            }
            break;
        case LevelTarget_Findvip:
            if (target && distanceTo(*target) <= kVipReach) {
                completeWith(true);
            } else if (mTimeOver) {
                fail("time over");
            } else if (engine::Object* door = DoorLogic::mNearestToRole.tryGet()) {
                if (auto* d = door->getComponent<DoorLogic>();
                    d && (d->mType == DOOR_TYPE_AUTO || d->info.mAllHp > 0))
                    c.pointAt = door;
            }
            break;
        case LevelTarget_searchProp: {
            if (mTimeOver) {
                fail("time over");
                break;
            }
            int collected = 0;
            engine::Object* nearest = nullptr;
            // Items that no longer exist count as collected. One picked up now is destroyed and
            // counted on the spot, then counted as missing on later frames, so the total never
            // drops. With three items, one gone and one at distance 0.3, collected is 2 and the
            // pointer goes to the third.
            for (const auto& ref : task.mObjList) {
                engine::Object* item = ref.tryGet();
                if (!exists(item)) {
                    ++collected;
                } else if (distanceTo(*item) <= kPickReach) {
                    world().destroy(item);
                    ++collected;
                } else if (!nearest || distanceTo(*item) < distanceTo(*nearest)) {
                    nearest = item;
                }
            }
            strbuilder = fmt::format("{}{}/{}",
                                     Global::resType == res_Location_ch ? "收集數量:" : "Collect:", collected,
                                     task.mIntValue);
            if (collected >= task.mIntValue)
                completeWith(true);
            else
                c.pointAt = nearest;
            break;
        }
        case LevelTarget_protectProp: {
            int kept = 0;
            for (const auto& ref : task.mObjList)
                if (exists(ref.tryGet())) ++kept;
            // The loss is latched here, but the verdict waits for mTimeOver. With three props and
            // mIntValue 2, losing one is allowed; losing a second leaves 1 and fails the mission
            // when the time is up.
            if (kept < task.mIntValue) mtaskFaild = true;
            strbuilder = fmt::format("Prop:{}/{}", kept, task.mObjList.size());
            if (mTimeOver) {
                if (mtaskFaild)
                    fail("target prop destory");
                else
                    completeWith(false, false);
            }
            break;
        }
        case LevelTarget_clearObjs: {
            bool any = false;
            for (std::size_t i = 0; i < task.mObjList.size(); ++i) {
                engine::Object* o = task.mObjList[i].tryGet();
                if (!exists(o)) {
                    hideArrow(i);
                    continue;
                }
                any = true;
                setMapGuid(static_cast<int>(i), o);
                // The pointer takes the nearest remaining object, while every remaining object
                // gets its own edge arrow.
                if (!c.pointAt || distanceTo(*o) < distanceTo(*c.pointAt)) c.pointAt = o;
            }
            if (!any) {
                sendEvent("teachlevel_objects");
                completeWith(true);
            } else if (mTimeOver) {
                fail("time over");
            }
            break;
        }
        case LevelTarget_survivalTime:
            // The countdown is kept in the task's own mFloatValue, so the value loaded from the
            // level is used up. It runs beside the mission clock, not instead of it.
            task.mFloatValue -= dt;
            strbuilder = clockText(std::max(0.f, task.mFloatValue));
            if (task.mFloatValue < 0) {
                task.mFloatValue = 0;
                if (role) role->setAvoidInjureTime(kSurvivedShield);
                completeWith(true);
            } else if (mTimeOver) {
                fail("time over");
            }
            break;
        case LevelTarget_killNum: {
            // Kills made before this task do not count. If the total stands at 7 on the first
            // check and mIntValue is 10, the task completes at a total of 17.
            if (task.mUserIntValue < 0) task.mUserIntValue = Global::mKillNum;
            const int kills = Global::mKillNum - task.mUserIntValue;
            strbuilder = fmt::format(
                "{}{}/{}", Global::resType == res_Location_ch ? "殺敵數:" : "Kill:", kills, task.mIntValue);
            if (kills >= task.mIntValue) {
                // The target is optional here: an object kept inactive until the quota is met.
                if (target && !target->activeSelf()) target->setActive(true);
                sendEvent(fmt::format("teachlevel_killnum{}", task.mIntValue));
                completeWith(true);
            } else if (mTimeOver) {
                fail("time over");
            }
            break;
        }
        case LevelTarget_SaveTarget: {
            // The protected target is itself a playerContral, separate from mRole. If it or its
            // component is missing, the mission fails at once, without waiting for the time.
            playerContral* guarded = target ? target->getComponent<playerContral>() : nullptr;
            if (!guarded) {
                mtaskFaild = true;
                fail("mission faild - SaveTarget");
                break;
            }
            if (!target->activeSelf()) target->setActive(true);
            guarded->deathAction = "broken";
            const float hp = guarded->HpPecent();
            // Below 0.33 the worst standby is chosen and from there up to 0.66 the middle one, so
            // 0.5 gives standby2 and 0.2 gives standby3. Comparing with the current index keeps
            // the same action from being set again every frame.
            if (hp < 0.33f) {
                if (guarded->m_curAnimaidx != kRoleStandby3)
                    guarded->setAction(kRoleStandby3, "standby3", true);
            } else if (hp < 0.66f) {
                if (guarded->m_curAnimaidx != kRoleStandby2)
                    guarded->setAction(kRoleStandby2, "standby2", true);
            }
            task.mFloatValue -= dt;
            strbuilder = clockText(std::max(0.f, task.mFloatValue));
            // Either the task's own countdown or the mission limit ends the guard duty
            // successfully; the limit fails it only if mtaskFaild was latched.
            if (task.mFloatValue <= 0)
                completeWith(false, false);
            else if (mTimeOver && mtaskFaild)
                fail("mission faild - SaveTarget");
            else if (mTimeOver)
                completeWith(false, false);
            break;
        }
        case LevelTarget_SavePlayer: {
            bool anyLeft = false;
            for (auto& ref : task.mObjList) {
                engine::Object* captive = ref.tryGet();
                if (!exists(captive)) {
                    // Emptying the slot instead of erasing it keeps the loop valid and makes later
                    // frames skip it. A captive who is gone is treated like a freed one: neither
                    // holds the task open.
                    ref.reset();
                    continue;
                }
                if (!captive->activeSelf()) captive->setActive(true);
                if (distanceTo(*captive) <= kFreeReach) {
                    if (role) {
                        role->mIsSavePlayer = false;
                        role->mCurSaveObject.reset();
                    }
                    if (auto* freed = captive->getComponent<playerContral>()) {
                        // The freed captive stops being static and is handed to AutoControl().
                        freed->mIsStatic = false;
                        freed->AutoControl();
                    }
                    ref.reset();
                    continue;
                }
                anyLeft = true;
            }
            if (!anyLeft) {
                sendEvent("teachlevel_saveplayer");
                completeWith(false);
            } else if (mTimeOver) {
                if (mtaskFaild)
                    fail("mission faild - SavePlayer");
                else
                    completeWith(false, false);
            }
            break;
        }
        case LevelTarget_DownloadFile:
        case LevelTarget_DestoryObject: {
            // Both kinds are the same timed work at a spot and differ in the progress kind, the
            // flag watched and whether the target is destroyed afterwards. A lost target is only
            // latched; it turns into a failure when mTimeOver is set.
            const bool download = task.mType == LevelTarget_DownloadFile;
            if (!target) {
                mtaskFaild = true;
            } else {
                if (!target->activeSelf()) target->setActive(true);
                const int kind = download ? Role_TimerCounter_downloadfile : Role_TimerCounter_destoryObject;
                if (timedWork(*target, kWorkReach, kind,
                              download ? &playerContral::mIsDownLoading : &playerContral::mIsDestoryObj,
                              false)) {
                    if (!download) world().destroy(target);
                    completeWith(true);
                    break;
                }
            }
            if (mTimeOver) {
                if (mtaskFaild)
                    fail(download ? "mission faild - DownloadFile" : "mission faild - DestoryObject");
                else
                    completeWith(false, false);
            }
            break;
        }
        case LevelTarget_followMonster: {
            // Until the monster is active in the scene the task simply waits, so being far away
            // does not count against the player yet.
            if (!target || !target->activeInHierarchy()) break;
            c.pointAt = target;
            auto* followed = target->getComponent<MonsterAi>();
            const float d = distanceTo(*target);
            const bool patrolling = followed && followed->monsterState == MONSTER_STATE_Scanning;
            // Getting more than 4.8 away, or the monster leaving its Scanning state, loses it. The
            // index is not advanced; followFailed makes update() open the cinema, whose id is
            // swapped here for the discovery one.
            if (d > kFollowLeash || !patrolling) {
                Global::faildType = "mission faild - followMonster";
                mGameFaild = true;
                task.mEndCinemaId = kExposedCinema;
                mUpdateMsg = true;
                startDelay = kPause;
                showMissionSuccessTime = kFollowFailDelay;
                c.followFailed = true;
                break;
            }
            const engine::Vec2 at = flat(target->transform().position());
            // It is the monster, not the soldier, that has to come within mFloatValue of any one
            // of the marks.
            for (const auto& ref : task.mObjList)
                if (engine::Object* mark = ref.tryGet();
                    exists(mark) && glm::length(flat(mark->transform().position()) - at) < task.mFloatValue) {
                    completeWith(true);
                    break;
                }
            break;
        }
        case LevelTarget_equipC4:
            if (!target) break;
            if (!target->activeSelf()) target->setActive(true);
            c.pointAt = target;
            setMapGuid(0, target);
            if (timedWork(*target, kPlantReach, Role_TimerCounter_dingshizhadang,
                          &playerContral::mIsEquipTimeBomb, true)) {
                if (engine::Resources::exists("Prefabs/timeBomb", {".xml"}))
                    if (engine::Object* bomb = engine::Resources::instantiate(world(), "Prefabs/timeBomb")) {
                        const engine::Vec3 at = mRole ? mRole->transform().position() : engine::Vec3{0, 0, 0};
                        // The bomb goes where the soldier stands, not at the target, with z raised
                        // by 0.01 so the two do not share the same depth.
                        bomb->transform().setPosition({at.x, at.y, at.z + 0.01f});
                    }
                completeWith(true);
            }
            break;
        default:
            break;  // the time limit and unknown kinds never complete
    }
    return c;
}

// Carries a piece of work through start, progress and finish over many frames, and returns true
// only on the frame it finishes. The member pointer selects which of the soldier's flags tells
// that the work is running. This method clears the flag but never sets it; it relies on the
// progress task started below for that.
bool LevelTarget::timedWork(engine::Object& spot, float reach, int kind, bool playerContral::*flag,
                            bool planting) {
    playerContral* role = roleLogic();
    if (!role) return false;
    if (distanceTo(spot) <= reach) {
        if (!(role->*flag)) {
            auto* body = role->mRigibody.tryGet();
            // Download and destroy work starts only when the soldier stands completely still, and
            // a soldier without a body counts as still. Planting may start on the move. No work
            // starts while a bomb is being planted.
            const bool still = !body || glm::length(body->velocity()) == 0;
            if (planting ? !role->mIsEquipTimeBomb : (still && !role->mIsEquipTimeBomb))
                role->addProgressTask(static_cast<Role_TimerCounter_type>(kind));
        } else if (role->progressTaskPecten() >= 1) {
            // Clearing the flag first returns the state to idle, so the same finished progress
            // cannot be reported again.
            role->*flag = false;
            role->mCurSaveObject.reset();
            return true;
        }
    } else if (role->*flag) {
        role->StopProgressTask();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The pointer and the edge arrows.

void LevelTarget::placePointer(engine::Object* target) {
    auto* sprite = getComponent<engine::Sprite>();
    if (!target || !mRole) {
        if (sprite) sprite->setEnabled(false);
        return;
    }
    const engine::Vec2 from = rolePos();
    const engine::Vec2 d = flat(target->transform().position()) - from;
    const float len = glm::length(d);
    // A target exactly on the soldier has no direction; pointing right avoids a division by zero.
    const engine::Vec2 dir = len > 0 ? d / len : engine::Vec2{1, 0};
    transform().setAngle(angleOf(dir));
    transform().setPosition({from.x + dir.x * kPointerReach, from.y + dir.y * kPointerReach, kPointerZ});
    if (sprite) sprite->setEnabled(true);
}

// Shows arrow idx on its target, or at the edge of the view rectangle when the target lies
// outside. It has to be called every frame, as both ends move.
void LevelTarget::setMapGuid(int idx, engine::Object* targetObj) {
    if (idx < 0 || !targetObj) return;
    // The pool grows until idx is valid and arrows are reused afterwards. If the prefab cannot be
    // created, the call gives up instead of looping forever.
    while (static_cast<int>(mapguids.size()) <= idx) {
        engine::Object* arrow = engine::Resources::instantiate(world(), "Prefabs/Mapguide");
        if (!arrow) return;
        mapguids.emplace_back(arrow);
    }
    engine::Object* arrow = mapguids[static_cast<std::size_t>(idx)].tryGet();
    if (!arrow) return;
    const engine::Vec2 role = rolePos();
    const engine::Vec2 at = flat(targetObj->transform().position());
    const engine::Vec2 d = at - role;
    // Each axis is clamped on its own. With the soldier at (0, 0) and the target at (10, 1), x
    // becomes 4.8 while y stays 1. The angle uses the unclamped offset, about 5.7 degrees, so the
    // arrow still aims at the real target.
    const float x = std::fabs(d.x) <= kArrowHalfW ? at.x : role.x + (d.x > 0 ? kArrowHalfW : -kArrowHalfW);
    const float y = std::fabs(d.y) <= kArrowHalfH ? at.y : role.y + (d.y > 0 ? kArrowHalfH : -kArrowHalfH);
    arrow->setActive(true);
    arrow->transform().setAngle(angleOf(d));
    arrow->transform().setPosition({x, y, kArrowZ});
}

// Arrows are deactivated, not destroyed, so setMapGuid() can use them again. An index beyond the
// pool is ignored, which lets callers pass list positions that never had an arrow.
void LevelTarget::hideArrow(std::size_t idx) {
    if (idx < mapguids.size())
        if (engine::Object* arrow = mapguids[idx].tryGet()) arrow->setActive(false);
}

void LevelTarget::hideArrows() {
    for (std::size_t i = 0; i < mapguids.size(); ++i) hideArrow(i);
}

}  // namespace zefCommon
