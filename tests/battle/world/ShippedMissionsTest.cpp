// The missions that ship: every mission of the level table has a map whose parts load, chain to one
// another and carry objectives that can be won as written; the dialogues they open exist; together they
// use every kind of objective and trigger.

#include <gtest/gtest.h>

#include "app/Components.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/LevelTarget.h"
#include "battle/world/nearToRoleLogic.h"
#include "core/config/ConfigTables.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"

namespace zefCommon {
namespace {

// Reads the real configuration tables and walks each mission's chain of map parts, where mnextMap
// of one part names the next and an empty name ends the chain. Each part is loaded into a world of
// its own, its objects are gathered into a flat list, and the rules are checked on their
// components. Most checks read the map as loaded without running it; the two at the end step the
// world once and then query physics. A mistake in the data is reported with the mission, part or
// object it was found in.
class ShippedMissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::app::registerAllTypes();
        // Rigs are read through the resource loader here, and TearDown takes the source away again
        // so that it does not reach other tests. The asset root has to be set before readAll()
        // looks for the tables.
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        core::setAssetRoot(engine::Resources::root());
        Global::classInit();
        ASSERT_TRUE(ConfigTables::readAll()) << ConfigTables::lastError();
    }
    void TearDown() override {
        engine::RigLibrary::setSource(nullptr);
        Global::classInit();
    }
};

/// Every object below `o` (not `o` itself), depth first.
void descendants(engine::Object& o, std::vector<engine::Object*>& out) {
    // The pointers are borrowed from the object tree, so the list is good only as long as the
    // world lives and nothing in it is destroyed.
    for (const auto& c : o.children()) {
        out.push_back(c.get());
        descendants(*c, out);
    }
}

// Searches outward from point 0 along the outgoing lines and compares the number of points reached
// with the whole. With points 0, 1 and 2 and a line only from 0 to 1, two of three are reached and
// the graph counts as split. A point is queued only when its id is new to the set, so circles end.
// The graph must have a point 0; the caller checks the count first.
bool connected(StZefGraph& graph) {
    std::set<int> reached{0};
    std::deque<StZefPoint*> open{graph.point(0)};
    while (!open.empty()) {
        StZefPoint* p = open.front();
        open.pop_front();
        for (StZefLine* l : p->mLinesOut)
            if (reached.insert(l->mEndPoint->mId).second) open.push_back(l->mEndPoint);
    }
    return static_cast<int>(reached.size()) == graph.pointCount();
}

// Tells whether something in the game can make the object disappear: it can be destroyed as a
// monster, door or explosive, or it carries a trigger of the destroying kind.
bool destroysItself(const engine::Object& target) {
    if (target.compareTag("monster") || target.compareTag("door") || target.compareTag("explosive"))
        return true;
    auto* trigger = target.getComponent<nearToRoleLogic>();
    return trigger && trigger->mLogicType == NearToRoleType_Destory;
}

/// Checks one map part's objectives; `last` is whether no part follows it.
void checkObjectives(const LevelTarget& target, const MapScript& map, bool last) {
    const auto& tasks = target.tasks;
    // A fatal check in this helper leaves only the helper; the calling test goes on with the next
    // part.
    ASSERT_FALSE(tasks.empty());
    const bool timed = tasks.back().mType == LevelTarget_passLevelTime;
    // A closing time limit is not counted as work. Three entries ending in a limit leave work = 2,
    // so the last real task is at index 1; without a limit it would be at index 2.
    const std::size_t work = timed ? tasks.size() - 1 : tasks.size();
    ASSERT_GT(work, 0u) << "a time limit alone";
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const LevelTarget::taskInfo& t = tasks[i];
        SCOPED_TRACE("task " + std::to_string(i) + ": " + t.mDescrib);
        const engine::Object* aim = t.mTargetObject.tryGet();
        switch (t.mType) {
            case LevelTarget_passLevelTime:
                EXPECT_EQ(i, tasks.size() - 1) << "a time limit must come last";
                EXPECT_GT(t.mFloatValue, 0);
                break;
            case LevelTarget_protectProp:
            case LevelTarget_SaveTarget:
                EXPECT_EQ(i, work - 1) << "it refreshes no panel: it must be the last task";
                if (t.mType == LevelTarget_protectProp) {
                    EXPECT_TRUE(timed) << "protecting needs a time limit";
                }
                break;
            case LevelTarget_FindSomeThing:
                ASSERT_NE(aim, nullptr);
                // This kind is done when its target is gone, so a target that nothing can remove
                // would leave the mission impossible to win.
                EXPECT_TRUE(destroysItself(*aim)) << "nothing ever takes " << aim->name() << " away";
                break;
            case LevelTarget_DownloadFile:
            case LevelTarget_DestoryObject:
                ASSERT_NE(aim, nullptr);
                // The opposite of the rule above: these two kinds fail when their object is
                // destroyed, so a stray shot must not be able to do it.
                EXPECT_FALSE(aim->compareTag("monster") || aim->compareTag("explosive"))
                    << "the work spot must not be destructible";
                break;
            case LevelTarget_KillBoss:
            case LevelTarget_MoveToTarget:
            case LevelTarget_Findvip:
            case LevelTarget_followMonster:
            case LevelTarget_equipC4:
                EXPECT_NE(aim, nullptr) << "a task with nothing to aim at";
                break;
            case LevelTarget_SaveCivilian:
            case LevelTarget_searchProp:
            case LevelTarget_clearObjs:
            case LevelTarget_SavePlayer:
                EXPECT_FALSE(t.mObjList.empty());
                // A reference that found no object when the map was loaded gives null here, which
                // catches a misspelled or removed target.
                for (const auto& ref : t.mObjList) EXPECT_NE(ref.tryGet(), nullptr);
                break;
            default:
                break;
        }
        // Zero or less means that the task opens no dialogue.
        if (t.mEndCinemaId > 0) {
            EXPECT_NE(Global::mCiname.find(t.mEndCinemaId), nullptr) << t.mEndCinemaId;
        }
    }
    const engine::Object* exit = map.mChangeMapFlag.tryGet();
    if (last) {
        EXPECT_EQ(exit, nullptr) << "the last part leads nowhere";
        return;
    }
    // A part that leads on must not be won: its last task waits at the exit closer than the switch.
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->activeSelf()) << "the exit is switched on by a task";
    // Counted from work, so that a time limit at the end of the list is not taken for the final
    // task.
    const LevelTarget::taskInfo& final = tasks[work - 1];
    EXPECT_EQ(final.mType, LevelTarget_MoveToTarget);
    EXPECT_EQ(final.mTargetObject.tryGet(), exit);
    EXPECT_LT(final.mFloatValue, 1.1f);
}

TEST_F(ShippedMissionsTest, EveryMissionHasPlayableMapParts) {
    ASSERT_FALSE(Global::mLevelData.empty());
    int built = 0;
    for (const auto& [key, level] : Global::mLevelData) {
        // A mission whose map does not exist yet is passed over. The count of built ones is
        // checked at the end, so that the test cannot succeed by skipping them all.
        if (!engine::Resources::exists(level.mPrefab, {".xml"})) continue;  // stages still to be built
        ++built;
        SCOPED_TRACE(level.mName);
        EXPECT_TRUE(engine::Resources::exists("audios/" + level.mMusic, {".ogg", ".wav"})) << level.mMusic;
        std::string part = level.mPrefab;
        std::set<std::string> seen;
        while (!part.empty()) {
            SCOPED_TRACE(part);
            // Without this a part that leads back to an earlier one would keep the loop going for
            // ever.
            ASSERT_TRUE(seen.insert(part).second) << "the parts run in a circle";
            // A new world for each part keeps objects of the previous one out of the checks.
            // Physics is installed before the map is loaded into it.
            engine::World world;
            engine::installPhysics(world);
            engine::Object* root = engine::Resources::instantiate(world, part);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->transform().position(), (engine::Vec3{0, 0, 0}));
            auto* map = root->getComponent<MapScript>();
            ASSERT_NE(map, nullptr);
            EXPECT_GT(map->mRoleHideFaildNum, 0);
            // No frame is run in this test, so the graph is read by hand.
            map->ReadMapFile();
            // This also protects connected(), which starts at point 0 without asking whether there
            // is one.
            ASSERT_GT(map->getGraph()->pointCount(), 1);
            EXPECT_TRUE(connected(*map->getGraph())) << map->mapfile << " falls apart";

            std::vector<engine::Object*> all;
            descendants(*root, all);
            const LevelTarget* target = nullptr;
            int objectives = 0;
            for (engine::Object* o : all) {
                if (auto* t = o->getComponent<LevelTarget>()) {
                    ++objectives;
                    EXPECT_EQ(o->parent(), root) << "objectives sit directly below the root";
                    EXPECT_NE(o->getComponent<engine::Sprite>(), nullptr) << "the pointer";
                    target = t;
                }
                // Team-mates, captives and escorts wake as the player when they start switched on.
                if (o->getComponent<playerContral>()) {
                    EXPECT_FALSE(o->activeSelf()) << o->name();
                }
                if (auto* trigger = o->getComponent<nearToRoleLogic>();
                    trigger && (trigger->mLogicType == NearToRoleType_addCinema ||
                                trigger->mLogicType == NearToRoleType_showNotifaction)) {
                    // Triggers of these two kinds keep a dialogue id in mIntValue, so it must be
                    // found in the dialogue table.
                    EXPECT_NE(Global::mCiname.find(trigger->mIntValue), nullptr) << o->name();
                }
            }
            // Exactly one is required; this also makes sure that target is set before it is
            // followed in the next line.
            ASSERT_EQ(objectives, 1);
            checkObjectives(*target, *map, map->mnextMap.empty());
            // The name is copied out while the map is still alive; its world ends with this round
            // of the loop.
            part = map->mnextMap;
        }
    }
    EXPECT_GE(built, 5) << "the training and the first stage";
}

/// The map parts of every shipped mission, each mission's parts in the order they are played.
std::vector<std::string> shippedParts() {
    // Unlike the test above, this walk reports nothing: an empty, missing or repeated name just
    // ends the mission's chain. Each part has to be loaded, because the name of the next one is
    // stored in its MapScript. The worlds are thrown away again, so callers load the parts they
    // get once more.
    std::vector<std::string> parts;
    for (const auto& [key, level] : Global::mLevelData) {
        std::set<std::string> seen;
        for (std::string part = level.mPrefab;
             !part.empty() && engine::Resources::exists(part, {".xml"}) && seen.insert(part).second;) {
            parts.push_back(part);
            engine::World world;
            engine::installPhysics(world);
            engine::Object* root = engine::Resources::instantiate(world, part);
            auto* map = root ? root->getComponent<MapScript>() : nullptr;
            part = map ? map->mnextMap : std::string();
        }
    }
    return parts;
}

TEST_F(ShippedMissionsTest, TheMissionsUseEveryObjectiveAndTriggerKind) {
    // Kinds are gathered over all parts of all missions before anything is compared, since no
    // single mission has to use every one.
    std::set<int> objectives, triggers;
    for (const std::string& part : shippedParts()) {
        engine::World world;
        engine::installPhysics(world);
        engine::Object* root = engine::Resources::instantiate(world, part);
        ASSERT_NE(root, nullptr) << part;
        std::vector<engine::Object*> all;
        descendants(*root, all);
        for (engine::Object* o : all) {
            if (auto* target = o->getComponent<LevelTarget>())
                for (const LevelTarget::taskInfo& t : target->tasks) objectives.insert(t.mType);
            if (auto* trigger = o->getComponent<nearToRoleLogic>()) triggers.insert(trigger->mLogicType);
        }
    }
    // The kinds as the tables number them: objectives 0-18 but 8, triggers 0-28 but 14.
    for (int kind = LevelTarget_KillBoss; kind <= LevelTarget_equipC4; ++kind)
        if (kind != 8) {
            // The sets hold plain numbers, so count() is 0 for a kind that no map uses and the
            // message names it.
            EXPECT_TRUE(objectives.count(kind)) << "no mission has an objective of kind " << kind;
        }
    for (int kind = NearToRoleType_Destory; kind <= NearToRoleType_enableFollowRole; ++kind)
        if (kind != 14) {
            EXPECT_TRUE(triggers.count(kind)) << "no mission has a trigger of kind " << kind;
        }
}

// What the enemies of each campaign mission drop: every enemy but a camera has a drop table whose bands
// and buffs fit in one roll of 1-99; the strongboxes are the mission's stage's (a boss may carry the
// commander's), every boss drops one for certain, and a mission holds about one box in all.
TEST_F(ShippedMissionsTest, EveryMissionsEnemiesDropAboutOneStrongboxOfItsStage) {
    constexpr int kCommandersBox = 4;
    int missions = 0;
    for (const auto& [key, level] : Global::mLevelData) {
        if (level.mType != 0) continue;  // the campaign's missions
        ++missions;
        SCOPED_TRACE(level.mName);
        // Whole-number division takes the stage from the mission's key: 12 gives 1, and 23 gives
        // 2.
        const int stageBox = key / 10;
        float boxes = 0;
        std::set<std::string> seen;
        // Here a missing map is not skipped: loading it fails the test, so each campaign mission
        // needs all of its parts.
        for (std::string part = level.mPrefab; !part.empty() && seen.insert(part).second;) {
            engine::World world;
            engine::installPhysics(world);
            engine::Object* root = engine::Resources::instantiate(world, part);
            ASSERT_NE(root, nullptr) << part;
            std::vector<engine::Object*> all;
            descendants(*root, all);
            for (engine::Object* o : all) {
                auto* data = o->getComponent<MonsterData>();
                auto* ai = o->getComponent<MonsterAi>();
                // Objects that lack either component are no enemies for this purpose, and cameras
                // carry no drops.
                if (!data || !ai || ai->monsterType == monster_type_camer) continue;
                SCOPED_TRACE(o->name());
                const MonsterData::DropData* d = data->drop();
                ASSERT_NE(d, nullptr) << "drops nothing";
                // The chances lie one after the other on a single roll. Were the sum above 99, the
                // end of the last band could never be rolled.
                EXPECT_LE(d->mBoxRdm + d->mBulletRdm + d->mMoneyRdm + d->mBomb1Rdm + d->mBomb2Rdm + d->mHpRdm,
                          99);
                EXPECT_LE(d->mNuclearRdm + d->mIceBombRdm + d->mRotateShootRdm + d->mShieldRdm +
                              d->mUpFireRateRdm + d->mUAVRdm,
                          99);
                // Amounts and weapon ids matter only where the chance is above zero; an unused
                // band may leave them at any value.
                if (d->mMoneyRdm > 0) {
                    EXPECT_GT(d->mMoneyNum, 0);
                }
                if (d->mDropGunRdm > 0) {
                    EXPECT_NE(Global::mWeapons.find(d->mDropGunIdx), nullptr);
                    EXPECT_GT(d->mGunBulletNum, 0);
                }
                const bool boss = ai->monsterType == monster_type_boss;
                if (boss) {
                    EXPECT_GE(d->mBoxRdm, 99) << "a boss drops its strongbox for certain";
                }
                if (d->mBoxRdm <= 0) continue;
                EXPECT_NE(Global::mBox.find(d->mBoxId), nullptr) << d->mBoxId;
                EXPECT_TRUE(d->mBoxId == stageBox || (boss && d->mBoxId == kCommandersBox)) << d->mBoxId;
                // Adds the expected number of boxes: a chance of 33 counts as a third, and
                // anything from 99 up as one whole box, which is why the value is capped.
                boxes += static_cast<float>(std::min(d->mBoxRdm, 99)) / 99.f;
            }
            auto* map = root->getComponent<MapScript>();
            part = map ? map->mnextMap : std::string();
        }
        // A boss alone already contributes 1, so with one boss the other enemies together may add
        // at most 0.1, which is 9 points of chance. A second boss would go over the limit.
        EXPECT_GE(boxes, 0.9f);
        EXPECT_LE(boxes, 1.1f);
    }
    EXPECT_EQ(missions, 16);
}

}  // namespace
}  // namespace zefCommon

namespace zefCommon {
namespace {

// Enemies walk their patrol and attack rounds by position, with their solid circle switched off, so a
// leg of a round that crosses a wall or a crate takes them straight through it. Doors open for them.
TEST_F(ShippedMissionsTest, NoEnemysRoundRunsThroughAWall) {
    for (const std::string& part : shippedParts()) {
        engine::World world;
        engine::Physics& physics = engine::installPhysics(world);
        engine::Object* root = engine::Resources::instantiate(world, part);
        ASSERT_NE(root, nullptr);
        // One step is run before the queries, so that they see the map's colliders in place.
        world.step();
        std::vector<engine::Object*> all;
        descendants(*root, all);
        // The collider that is hit may sit on a part of the door, so the search climbs through the
        // parents until it finds the door's component.
        auto isDoor = [](const engine::Object& o) {
            for (const engine::Object* at = &o; at; at = at->parent())
                if (at->getComponent<DoorLogic>()) return true;
            return false;
        };
        for (engine::Object* o : all) {
            const auto* ai = o->getComponent<MonsterAi>();
            if (!ai) continue;
            for (const auto* round : {&ai->ScanningPath1, &ai->AttackPath1}) {
                // An enemy without points in this round does not walk it, so there is no leg to
                // test.
                if (round->empty()) continue;
                const engine::Vec3 at = o->transform().position();
                // The round begins where the enemy stands, so the way to the first point is a leg
                // too. Two points make two legs, and a looping attack round adds a third that
                // closes the circle.
                std::vector<engine::Vec2> points{{at.x, at.y}};
                for (const auto& p : *round) points.push_back(p.mPoint);
                // An attack round that loops walks back from its last point to where he stood.
                if (round == &ai->AttackPath1 && ai->mDefAttackPathLoop) points.push_back(points.front());
                for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                    const engine::Vec2 leg = points[i + 1] - points[i];
                    const float length = glm::length(leg);
                    // Points that practically coincide have no direction, and dividing by their
                    // distance would give the ray a useless one.
                    if (length < 0.01f) continue;
                    // All hits along the leg are needed, not just the first: the nearest may be
                    // the enemy's own collider or a door, with a wall behind it.
                    for (const auto& hit : physics.raycastAll(points[i], leg / length, length,
                                                              engine::Layers::mask({"maplayer"}), false)) {
                        const engine::Object& wall = hit.collider->object();
                        if (&wall == o || wall.isChildOf(*o) || isDoor(wall)) continue;
                        ADD_FAILURE() << part << ": " << o->name() << " walks from (" << points[i].x << ", "
                                      << points[i].y << ") to (" << points[i + 1].x << ", " << points[i + 1].y
                                      << ") through " << wall.name();
                        // One report for each blocked leg is enough, even if it crosses several
                        // walls.
                        break;
                    }
                }
            }
        }
    }
}

TEST_F(ShippedMissionsTest, NoEnemyStandsInsideAWallOrAProp) {
    for (const std::string& part : shippedParts()) {
        engine::World world;
        engine::Physics& physics = engine::installPhysics(world);
        engine::Object* root = engine::Resources::instantiate(world, part);
        ASSERT_NE(root, nullptr);
        world.step();
        std::vector<engine::Object*> all;
        descendants(*root, all);
        for (engine::Object* o : all) {
            if (!o->getComponent<MonsterAi>()) continue;
            const engine::Vec3 at = o->transform().position();
            // Only the enemy's centre is tested, not his width, so standing close against a wall
            // is allowed. Doors get no exception here, unlike in the test of the rounds.
            for (engine::Collider* c :
                 physics.overlapPointAll({at.x, at.y}, engine::Layers::mask({"maplayer"}), false)) {
                const engine::Object& wall = c->object();
                // His own collider and those of his children lie over the same point and would
                // otherwise be reported for nearly every enemy.
                if (&wall == o || wall.isChildOf(*o)) continue;
                ADD_FAILURE() << part << ": " << o->name() << " stands at (" << at.x << ", " << at.y
                              << ") inside " << wall.name();
            }
        }
    }
}

}  // namespace
}  // namespace zefCommon
