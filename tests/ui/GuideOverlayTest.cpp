/*
 * Checks the tutorial cover: a mask that swallows presses except inside a hole, and the shipped
 * panel that moves this hole and an arrow onto a target. A real button lies beneath, and its click
 * count shows which presses get through. GuidView starts the hole wide and shrinks it onto the
 * target, so a test runs frames until the animation is over before it relies on the final edges.
 * The last test reads the mask's mesh to check the geometry behind the hole.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/widgets/GuidView.h"
#include "ui/widgets/GuideHighlightMask.h"

namespace zefUI::testing {
namespace {

/// A button at (200, 100) from the canvas centre, and the tutorial cover over the whole canvas.
class GuideOverlayTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        addEventSystem();
        // The button covers x from 140 to 260 and y from 75 to 125 from the canvas centre; the
        // taps and mesh corners below are chosen around these edges.
        target = &image(canvas, "btn_target", {200, 100}, {120, 50})->object();
        target->addComponent<engine::Button>()->onClick.add([this] { ++clicks; });
    }
    void tapAt(engine::Vec2 at) {
        press(1, at);
        lift(1, at);
    }
    /// The shipped tutorial panel, placed as a screen places it.
    GuidView* openPanel() {
        engine::Object* panel = engine::Resources::instantiate(world, "Prefabs/teachPanel", canvas);
        // EXPECT_NE, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_NE(panel, nullptr);
        panel->transform().setLocalPosition({0, 0, 0});
        frame();
        return panel->getComponent<GuidView>();
    }

    engine::Object* target = nullptr;
    int clicks = 0;
};

TEST_F(GuideOverlayTest, AMaskWithoutAHoleLetsEveryPressThroughAndWithOneOnlyThoseInsideIt) {
    engine::Object* hole = element(canvas, "hole", {200, 100}, {120, 50});
    auto* cover = element(canvas, "mask", {0, 0}, {960, 540})->addComponent<GuideHighlightMask>();
    cover->setColor({0, 0, 0, 0.75f});

    tapAt(screen({200, 100}));
    EXPECT_EQ(clicks, 1) << "no hole: the cover takes nothing";

    cover->setClip(hole, false);
    tapAt(screen({230, 110}));
    EXPECT_EQ(clicks, 2) << "inside the hole the control beneath is pressed";
    // 15 above the hole's top edge at 125.
    tapAt(screen({200, 140}));
    EXPECT_EQ(clicks, 2) << "just above the hole the cover swallows the press";
    tapAt(screen({-300, -200}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuideOverlayTest, TheHoleClosesInFromFiveTimesTheTargetAsTheArrowArrives) {
    GuidView* guide = openPanel();
    guide->setTargetObject(target, canvas, false);
    engine::Object* clip = guide->clip();
    EXPECT_EQ(clip->transform().position(), target->transform().position());
    // The scale at which the clip object is exactly as large as the target. With a clip 60 wide,
    // say, s.x would be 120 / 60 = 2, and the hole would start at a scale of 10.
    const engine::Vec2 s = target->transform().rectSize() / clip->transform().rectSize();
    EXPECT_FLOAT_EQ(clip->transform().localScale().x, 5 * s.x);
    EXPECT_TRUE(guide->animating());
    // At five times the target's size the hole reaches up to 100 + 125 = 225, so y = 170 is inside
    // it now but outside once it has closed.
    tapAt(screen({200, 170}));  // inside the wide hole that is still closing
    run(0.54f);
    EXPECT_FALSE(guide->animating());
    EXPECT_NEAR(clip->transform().localScale().x, s.x, 1e-4f);
    EXPECT_NEAR(clip->transform().localScale().y, s.y, 1e-4f);
    const engine::Vec3 arrow = guide->arrow()->transform().localPosition();
    EXPECT_NEAR(arrow.x, 200, 1e-3f);
    EXPECT_NEAR(arrow.y, 100, 1e-3f);

    // Counted afresh here, so the checks do not depend on what the early tap did.
    const int before = clicks;
    tapAt(screen({200, 140}));
    EXPECT_EQ(clicks, before) << "outside the closed hole";
    tapAt(screen({200, 100}));
    EXPECT_EQ(clicks, before + 1);
}

TEST_F(GuideOverlayTest, AMovingTargetGetsItsHoleOnlyAtUpdateClip) {
    GuidView* guide = openPanel();
    // The tween has to be running before the target is set: that is how the panel comes to hold
    // back the hole, which would otherwise close on a place the target is about to leave.
    engine::Tween::localMoveX(*target, 300, 0.3f);
    guide->setTargetObject(target, canvas, false);
    engine::Object* clip = guide->clip();
    EXPECT_NE(clip->transform().position(), target->transform().position());
    EXPECT_FALSE(guide->animating());
    run(0.32f);
    // By now the 0.3 s move is over, so the hole takes the target's final position and then needs
    // its own time to close.
    guide->updateClip();
    EXPECT_EQ(clip->transform().position(), target->transform().position());
    run(0.52f);
    tapAt(screen({300, 100}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideOverlayTest, TheStepTextUnfoldsAfterTheHoleHasClosed) {
    GuidView* guide = openPanel();
    guide->setTargetObject(target, canvas, false);
    guide->setDescrib("Tap here to equip", 0);
    EXPECT_FLOAT_EQ(guide->textPanel()->transform().localScale().y, 0);
    run(0.48f);
    EXPECT_FLOAT_EQ(guide->textPanel()->transform().localScale().y, 0) << "waits 0.5 s while the hole closes";
    // 0.84 s in all: the wait of 0.5 s and then the unfolding, which has to fit into the remaining
    // 0.34 s.
    run(0.36f);
    EXPECT_NEAR(guide->textPanel()->transform().localScale().y, 1, 1e-4f);
}

}  // namespace
}  // namespace zefUI::testing

namespace zefUI::testing {
namespace {

TEST_F(GuideOverlayTest, TheCoverIsDrawnInFourBandsAroundTheHole) {
    engine::Object* hole = element(canvas, "hole", {200, 100}, {120, 50});
    auto* cover = element(canvas, "mask", {0, 0}, {960, 540})->addComponent<GuideHighlightMask>();
    frame();
    EXPECT_EQ(cover->mesh().vertices.size(), 4u) << "no hole: one quad";
    cover->setClip(hole, true);
    const engine::UiMesh& mesh = cover->mesh();
    // The bands share corners: 24 indices make 8 triangles, two for each band, while four separate
    // quads would need 16 vertices.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    EXPECT_EQ(mesh.vertices[4].position, (engine::Vec2{140, 125})) << "the hole's top left";
    EXPECT_EQ(mesh.vertices[11].position, (engine::Vec2{260, 75})) << "the hole's bottom right";
    // The bottom right corner of the cover itself, half of 960 by 540 from its centre.
    EXPECT_EQ(mesh.vertices[8].position, (engine::Vec2{480, -270}));
    EXPECT_FALSE(cover->needsUpdate()) << "building the mesh ends the follow-up";
}

}  // namespace
}  // namespace zefUI::testing
