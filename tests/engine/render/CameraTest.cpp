#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(CameraTest, MapsWorldToDesignPixelsAndBack) {
    World world;
    Camera* camera = testing::addCamera(world, {1, 2, -10});
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // Half-height 2.7 shows 9.6 x 5.4 units on the 960 x 540 screen: 100 design pixels a unit.
    const Case cases[] = {
        {{1, 2, 0}, {480, 270}},
        {{1 + 4.8f, 2 + 2.7f, 0}, {960, 540}},
        {{1 - 4.8f, 2 - 2.7f, 3}, {0, 0}},
        {{1.5f, 1, 0}, {530, 170}},
    };
    for (const Case& c : cases) {
        expectNear(camera->worldToScreen(c.world), c.screen);
        const Vec3 back = camera->screenToWorld(c.screen);
        expectNear({back.x, back.y}, {c.world.x, c.world.y});
    }
    const Rect view = camera->visibleRect();
    EXPECT_NEAR(view.w, 9.6f, 1e-4f);
    EXPECT_NEAR(view.h, 5.4f, 1e-4f);

    camera->setShakeOffset({0.1f, -0.2f});  // the view moves, so the world moves the other way on screen
    expectNear(camera->worldToScreen({1, 2, 0}), {470, 290});
    EXPECT_NEAR(camera->visibleRect().x, 1 - 4.8f + 0.1f, 1e-4f);
}

TEST(CameraTest, ViewportCameraMapsIntoItsCorner) {
    World world;
    Camera* map = testing::addCamera(world, {0, 0, -10}, false);
    map->setViewport({0.75f, 0.75f, 0.25f, 0.25f});
    map->setOrthographicSize(10);
    expectNear(map->worldToScreen({0, 0, 0}), {840, 472.5f});
    // 135 design pixels over 20 units.
    expectNear(map->worldToScreen({10, 10, 0}), {840 + 6.75f * 10, 540});
    EXPECT_NEAR(map->visibleRect().h, 20, 1e-4f);
}

TEST(CameraTest, MainCameraIsTheFirstActiveOneTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    testing::addCamera(world, {0, 0, -10}, false);
    Camera* first = testing::addCamera(world);
    Camera* second = testing::addCamera(world);
    EXPECT_EQ(Camera::main(world), first);
    first->object().setActive(false);
    EXPECT_EQ(Camera::main(world), second);
}

TEST(LetterboxTest, MapsWindowPixelsToDesignPixelsThroughTheBars) {
    struct Case {
        float width, height;
        Vec2 pixel, design;
    };
    const Case cases[] = {
        {960, 540, {0, 0}, {0, 540}},          // top left of the window is the top of the design screen
        {1920, 1080, {960, 540}, {480, 270}},  // twice the size
        {1920, 1080, {0, 1080}, {0, 0}},       // bottom left
        {1000, 1000, {500, 500}, {480, 270}},  // a square window: bars above and below
        {1000, 1000, {0, 218.75f}, {0, 540}},  // the top edge of the picture, under the bar
        {1000, 1000, {0, 0}, {0, 750}},        // in the bar: above the screen
        {2000, 540, {520, 0}, {0, 540}},       // a wide window: bars at the sides
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.width, c.height);
        expectNear(box.toDesign(c.pixel), c.design);
        expectNear(box.toPixel(c.design), c.pixel);
    }
}

}  // namespace
}  // namespace engine
