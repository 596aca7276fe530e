// The squad and the hostages in a yard split by a wall: team-mates fall in behind the soldier and come
// round the wall with him, the hostages he frees follow him back round it to their way out, and the
// mission's objective to lead them out is met.

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "battle/actors/map/CivilianLogic.h"
#include "battle/actors/map/FollowRole.h"

namespace zefCommon::testing {
namespace {

class EscortYardTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PlayerData::mIsTeachGame0 = true;
        soldier = player({-6, -3});
        root = engine::Resources::instantiate(world, "Prefabs/maps/fixtures/escort_yard");
        ASSERT_NE(root, nullptr);
        Global::mMapObject = engine::Ref<engine::Object>(root);
        root->getComponent<MapScript>()->ReadMapFile();
        frames(2);
    }
    void TearDown() override {
        CivilianLogic::mNearestToRole.reset();
        WorldTest::TearDown();
    }
    engine::Vec2 at(const engine::Object* o) const {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    /// Walks the soldier by the move stick along the corners of a route, at his own pace.
    void walk(std::initializer_list<engine::Vec2> route) {
        const engine::Vec2 centre = stickCentre(moveStick);
        input->pointerDown(7, centre);
        frames(1);
        for (engine::Vec2 corner : route)
            for (int i = 0; i < 1500 && glm::distance(at(&soldier->object()), corner) > 0.15f; ++i) {
                const engine::Vec2 d = glm::normalize(corner - at(&soldier->object()));
                input->pointerMove(7, centre + d * moveStick->radius());
                frames(1);
            }
        input->pointerUp(7, centre);
        frames(1);
    }
    CivilianLogic* hostage(const char* name) const {
        engine::Object* o = root->findChild(name);
        return o ? o->getComponent<CivilianLogic>() : nullptr;
    }

    playerContral* soldier = nullptr;
    engine::Object* root = nullptr;
};

TEST_F(EscortYardTest, TheSquadFollowsRoundTheWallAndTheFreedHostagesReachTheirWayOut) {
    ASSERT_NE(root->getComponent<MapScript>()->getGraph(), nullptr);
    // The soldier sets off: the squad is switched on and falls in.
    walk({{-5, -3}});
    ASSERT_EQ(Global::players.size(), 3u);
    playerContral* mate1 = Global::players[1].tryGet();
    playerContral* mate2 = Global::players[2].tryGet();
    ASSERT_TRUE(mate1 && mate2);
    seconds(1);
    EXPECT_TRUE(mate1->followedLogic->isActive);
    EXPECT_TRUE(mate2->followedLogic->isActive);

    // Round the north end of the wall into the pen; the squad loses sight of him and plans its way.
    walk({{-2, 3}, {1, 3.2f}, {3.9f, -2.6f}});
    seconds(4);
    for (playerContral* m : {mate1, mate2}) {
        EXPECT_GT(at(&m->object()).x, -1) << m->object().name() << " came round the wall";
        EXPECT_LT(glm::distance(at(&m->object()), at(&soldier->object())), 2.5f) << m->object().name();
    }

    // Free both hostages.
    CivilianLogic* first = hostage("hostage_1");
    CivilianLogic* second = hostage("hostage_2");
    ASSERT_TRUE(first && second);
    seconds(3.3f);
    ASSERT_TRUE(first->mSaved);
    walk({{5.4f, -3}});
    seconds(3.3f);
    ASSERT_TRUE(second->mSaved);
    EXPECT_EQ(second->mFollowObj.tryGet(), &first->object());

    // Lead them back round the wall to the way out.
    Global::mSaveCivilianNum = 0;
    walk({{1, 3.2f}, {-2, 3.2f}, {-7.2f, 3.8f}});  // past the way out, in the corner
    seconds(4);
    EXPECT_EQ(Global::mSaveCivilianNum, 2);
    EXPECT_TRUE(Global::savedCivilian.empty());
    for (int i = 0; i < 10 * 50 && Global::mGameState != Game_State_success; ++i) frames(1);
    EXPECT_EQ(Global::mGameState, Game_State_success) << "the objective to lead them out is met";
}

}  // namespace
}  // namespace zefCommon::testing
