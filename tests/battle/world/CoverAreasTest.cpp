// Dark areas and the soldier's lamp, hiding places, collectibles and the camera drag.

#include "WorldFixture.h"
#include "battle/world/CoverAreas.h"
#include "battle/world/ScreenDrag.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace zefCommon::testing {
namespace {

// Places prefabs around a soldier who is moved by hand. Two frames follow each move, so that
// entering or leaving an area has been noticed before the checks.
class CoverAreasTest : public WorldTest {
protected:
    FrogLogic* darkArea(engine::Vec2 at) {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/dark_area");
        o->transform().setPosition({at.x, at.y, 0});
        return o->getComponent<FrogLogic>();
    }
    // A soldier without a lamp object counts as unlit, so this can be asked before he has entered
    // a dark area.
    static bool lampLit(playerContral* p) { return p->mFrogLight && p->mFrogLight->activeSelf(); }
};

TEST_F(CoverAreasTest, OverlappingDarkAreasShareOneLampAndLiftTheirCoversWhileHeIsInside) {
    playerContral* p = player({-8, 0});
    FrogLogic* west = darkArea({0, 0});
    FrogLogic* east = darkArea({3, 0});  // overlapping from x 1 to 2
    frames(2);
    EXPECT_TRUE(west->mBlack->enabled());
    EXPECT_FALSE(lampLit(p));

    moveTo(p, {0, 0});
    frames(2);
    EXPECT_TRUE(lampLit(p));
    EXPECT_FALSE(west->mBlack->enabled()) << "his area's cover lifts";
    EXPECT_TRUE(east->mBlack->enabled());
    // The stop at 1.5 lies in both areas, so he enters the east one before leaving the west. The
    // lamp hangs on the count of areas around him: it must drop from two to one here, not to zero,
    // or the light would go out on the way.
    moveTo(p, {1.5f, 0});
    frames(2);
    moveTo(p, {3, 0});
    frames(2);
    EXPECT_TRUE(lampLit(p)) << "walked from one into the other";
    EXPECT_TRUE(west->mBlack->enabled());
    EXPECT_EQ(p->mFrogNums, 1);
    moveTo(p, {9, 0});
    frames(2);
    EXPECT_FALSE(lampLit(p));
    EXPECT_EQ(p->mFrogNums, 0);
}

TEST_F(CoverAreasTest, ADarkAreaDestroyedAroundTheSoldierPutsHisLampOut) {
    playerContral* p = player({0, 0});
    FrogLogic* area = darkArea({0, 0});
    frames(2);
    ASSERT_EQ(p->mFrogNums, 1);
    // He never walks out of this area, so its removal has to give back its share of the count;
    // otherwise the lamp would burn on.
    world.destroy(&area->object());
    frames(2);
    EXPECT_EQ(p->mFrogNums, 0);
    EXPECT_FALSE(lampLit(p));
}

TEST_F(CoverAreasTest, AHidingPlaceHidesTheSoldierWhileHeIsInsideIt) {
    playerContral* p = player({-5, 0});
    engine::Object* grass = engine::Resources::instantiate(world, "Prefabs/level/hiding_place");
    grass->transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_FALSE(p->mInHideArea);
    moveTo(p, {0, 0});
    frames(2);
    EXPECT_TRUE(p->mInHideArea);
    moveTo(p, {-5, 0});
    frames(2);
    EXPECT_FALSE(p->mInHideArea);
}

TEST_F(CoverAreasTest, CollectiblesCountByKindWhenTheSoldierComesWithinHalfAUnit) {
    playerContral* p = player({-5, -5});
    struct Placed {
        const char* prefab;
        engine::Vec2 at;
    };
    // References instead of pointers, because collected items are destroyed and are asked about
    // afterwards.
    std::vector<engine::Ref<engine::Object>> items;
    for (const Placed& it : {Placed{"collect_data", {0, 0}}, Placed{"collect_data", {3, 0}},
                             Placed{"collect_sample", {6, 0}}}) {
        engine::Object* o = engine::Resources::instantiate(world, std::string("Prefabs/level/") + it.prefab);
        o->transform().setPosition({it.at.x, it.at.y, -0.5f});
        items.emplace_back(o);
    }
    frames(1);
    moveTo(p, {0.51f, 0});
    frames(2);
    EXPECT_FALSE(gone(items[0])) << "0.51 is out of reach";
    // 0.45 is within the half unit that 0.51 just missed; the other two stops are right on their
    // items.
    for (float x : {0.45f, 3.f, 6.f}) {
        moveTo(p, {x, 0});
        frames(2);
    }
    EXPECT_TRUE(gone(items[0]) && gone(items[1]) && gone(items[2]));
    EXPECT_EQ(Global::mCollectionNum[collection_type_data], 2);
    EXPECT_EQ(Global::mCollectionNum[collection_type_sample], 1);
    // Asks with count(), because reading a map with [] would create the entry whose absence is
    // checked.
    EXPECT_EQ(Global::mCollectionNum.count(collection_type_feed), 0u);
}

TEST_F(CoverAreasTest, DraggingPansTheCameraAgainstThePointerWithinTheMapBounds) {
    camera->addComponent<engine::Camera>();
    camera->transform().setPosition({1, 0, -10});
    Global::mMapMinX = -1;
    Global::mMapMaxX = 10;
    Global::mMapMinY = -5;
    Global::mMapMaxY = 5;
    engine::Object* area = world.create("drag_area");
    auto* drag = area->addComponent<ScreenDrag>();
    engine::PointerEvent e;
    e.position = {100, 200};
    drag->onPointerDown(e);
    e.position = {200, 250};
    // At 100 pixels to the unit, x goes from 1 to 1 - 100/100 = 0 and y from 0 to 0 - 50/100 =
    // -0.5. The depth must stay at -10.
    drag->onDrag(e);
    EXPECT_TRUE(Global::mDragingScreen);
    EXPECT_NEAR(camera->transform().position().x, 0, 1e-4f) << "100 pixels right: 1 unit left";
    EXPECT_NEAR(camera->transform().position().y, -0.5f, 1e-4f);
    EXPECT_NEAR(camera->transform().position().z, -10, 1e-4f);
    e.position = {450, 250};
    // Measured from the last drag point: 450 - 200 = 250 pixels would put x at -2.5, and the lower
    // bound holds it at -1.
    drag->onDrag(e);
    EXPECT_NEAR(camera->transform().position().x, -1, 1e-4f) << "2.5 units more, stopped at the bound";
}

}  // namespace
}  // namespace zefCommon::testing
