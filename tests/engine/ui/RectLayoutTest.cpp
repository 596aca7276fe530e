/*
 * Checks where rectangles land on screen, from anchors, pivots and sizes up to rows, columns and
 * grids. Elements are built under a 960 x 540 canvas, their layout fields are changed, and
 * positions are read back at once; groups are arranged by calling layoutNow() rather than by
 * stepping the world. The y axis points up, so a rectangle's y is its bottom edge and stacking
 * downward lowers it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectUtil.h"

namespace engine::uitest {
namespace {

using RectLayoutTest = UiTest;

TEST_F(RectLayoutTest, RootCanvasCoversTheScreenWithItsCentreAtTheMiddle) {
    EXPECT_EQ(canvas->transform().rectSize(), (Vec2{960, 540}));
    EXPECT_EQ(canvas->transform().position(), (Vec3{480, 270, 0}));
}

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceAnElementInItsParent) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vec2 worldPosition, size;
    };
    // The size is sizeDelta plus the span between the anchors: stretched gives 960 - 20 = 940 by
    // 540 - 40 = 500. The world position is that of the pivot, so the top right element sits at
    // 960 - 10 = 950 and 540 - 20 = 520.
    const Case cases[] = {
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {480, 270}, {100, 50}},  // centred
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {100, 50}},              // bottom left
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {950, 520}, {100, 50}},          // top right
        {{0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {480, 270}, {940, 500}},        // stretched
        {{0, 1}, {1, 1}, {.5f, 1}, {0, 60}, {0, 0}, {480, 540}, {960, 60}},              // top bar
        {{0, 0}, {1, 0}, {0, 0}, {-100, 40}, {50, 5}, {50, 5}, {860, 40}},               // bottom strip
    };
    for (const Case& c : cases) {
        Object* o = element(canvas, "e", c.anchoredPosition, c.sizeDelta);
        // Writing through this reference is enough: the position read below must reflect the new
        // values without any update call.
        RectLayout& r = o->transform().rect();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        const Vec3 p = o->transform().position();
        EXPECT_FLOAT_EQ(p.x, c.worldPosition.x);
        EXPECT_FLOAT_EQ(p.y, c.worldPosition.y);
        EXPECT_EQ(o->transform().rectSize(), c.size);
        world.destroyImmediate(o);
    }
}

TEST_F(RectLayoutTest, ChildPositionsAreFromTheParentsPivotAndScreenTestsFollowTheRectangle) {
    Object* panel = element(canvas, "panel", {0, 0}, {200, 100});
    panel->transform().rect().anchorMin = panel->transform().rect().anchorMax = {0, 0};
    panel->transform().rect().pivot = {0, 0};
    panel->transform().rect().anchoredPosition = {100, 100};
    Object* child = element(panel, "child", {0, 0}, {20, 20});
    // The panel's corner is at (100, 100) and the child is anchored to its middle, another (100,
    // 50) away.
    EXPECT_EQ(child->transform().position(), (Vec3{200, 150, 0}));
    child->transform().setLocalScale({2, 2, 1});
    // Scaled by 2 about its centre, the child covers x 180 to 220 and y 130 to 170, so 219 is
    // inside and 221 is not.
    EXPECT_TRUE(rectContainsScreenPoint(child->transform(), {219, 169}));
    EXPECT_FALSE(rectContainsScreenPoint(child->transform(), {221, 150}));
    Vec2 local;
    ASSERT_TRUE(screenPointToLocal(child->transform(), {210, 150}, local));
    // The point is 10 to the right of the pivot on screen, which is 5 in the child's own units
    // after the scale.
    EXPECT_EQ(local, (Vec2{5, 0}));
}

TEST_F(RectLayoutTest, ReparentingKeepsTheWorldPlaceOrTheLocalValuesAsAsked) {
    Object* left = element(canvas, "left", {-200, 0}, {100, 100});
    Object* right = element(canvas, "right", {200, 0}, {100, 100});
    Object* item = element(left, "item", {10, 20}, {30, 30});
    EXPECT_EQ(item->transform().position(), (Vec3{290, 290, 0}));

    item->setParent(right, true);
    EXPECT_EQ(item->transform().position(), (Vec3{290, 290, 0}));
    // The right panel's centre is at x 680, and 290 - 680 = -390.
    EXPECT_EQ(item->transform().rect().anchoredPosition, (Vec2{-390, 20}));

    item->setParent(left, false);
    // Keeping the local values means the item moves on screen, to 280 - 390 = -110.
    EXPECT_EQ(item->transform().rect().anchoredPosition, (Vec2{-390, 20}));

    // A fresh element made at the root and parented without keeping the world keeps its local place.
    Object* toast = world.create("toastText");
    toast->addComponent<Image>();
    toast->transform().setLocalPosition({0, -70, 0});
    toast->setParent(canvas, false);
    EXPECT_EQ(toast->transform().localPosition(), (Vec3{0, -70, 0}));
    EXPECT_EQ(toast->transform().position(), (Vec3{480, 200, 0}));
}

TEST_F(RectLayoutTest, RowsAndColumnsPlaceChildrenWithPaddingSpacingAndAlignment) {
    Object* group = element(canvas, "row", {0, 0}, {400, 100});
    for (int i = 0; i < 3; ++i) element(group, "c" + std::to_string(i), {0, 0}, {100, 50});
    auto* row = group->addComponent<HorizontalLayout>();
    row->setPadding({5, 5, 10, 10});
    row->setSpacing(10);
    row->layoutNow();
    // Group spans x 280..680, y 220..320 on the screen; children from the top left corner inward.
    auto rectOf = [](Object* o) { return screenRect(o->transform()); };
    EXPECT_FLOAT_EQ(rectOf(group->child(0)).x, 285);
    // The first child starts at 280 + 5; each next one is 100 + 10 further along.
    EXPECT_FLOAT_EQ(rectOf(group->child(1)).x, 395);
    EXPECT_FLOAT_EQ(rectOf(group->child(2)).x, 505);
    // The rectangle's y is the bottom edge, so 50 is added to compare the top with 320 - 10.
    EXPECT_FLOAT_EQ(rectOf(group->child(0)).y + 50, 310);

    row->setChildAlignment(TextAnchor::Center);
    row->layoutNow();
    // Inside the padding the row is 390 wide and the children need 3 * 100 + 2 * 10 = 320, so half
    // of the spare 70 goes before the first.
    EXPECT_FLOAT_EQ(rectOf(group->child(0)).x, 280 + 5 + (390 - 320) / 2.f);
    EXPECT_FLOAT_EQ(rectOf(group->child(0)).y, 270 - 25);

    row->setControlChildSize(true, true);
    row->layoutNow();
    // With controlled sizes the children share what the two gaps leave, and fill the 80 of height
    // inside the padding.
    EXPECT_FLOAT_EQ(group->child(1)->transform().rectSize().x, (390 - 20) / 3.f);
    EXPECT_FLOAT_EQ(group->child(1)->transform().rectSize().y, 80);

    // An inactive child takes no place.
    group->child(0)->setActive(false);
    row->setControlChildSize(false, false);
    // The controlled layout overwrote the sizes, and turning control off does not bring the old
    // ones back here, so they are set again.
    group->child(1)->transform().rect().sizeDelta = {100, 50};
    group->child(2)->transform().rect().sizeDelta = {100, 50};
    row->setChildAlignment(TextAnchor::TopLeft);
    row->layoutNow();
    EXPECT_FLOAT_EQ(rectOf(group->child(1)).x, 285);
}

TEST_F(RectLayoutTest, ColumnStacksDownwardAndGridFillsRowsFromTheTopLeft) {
    Object* col = element(canvas, "col", {0, 0}, {100, 300});
    for (int i = 0; i < 2; ++i) element(col, "c", {0, 0}, {100, 40});
    auto* column = col->addComponent<VerticalLayout>();
    column->setSpacing(5);
    column->layoutNow();
    EXPECT_FLOAT_EQ(screenRect(col->child(0)->transform()).y, 420 - 40);
    // The column's top is at 270 + 150 = 420; the second child's bottom lies 40 + 5 + 40 below it.
    EXPECT_FLOAT_EQ(screenRect(col->child(1)->transform()).y, 420 - 85);

    Object* g = element(canvas, "grid", {0, 0}, {300, 300});
    for (int i = 0; i < 5; ++i) element(g, "c", {0, 0}, {10, 10});
    auto* grid = g->addComponent<GridLayout>();
    grid->setCellSize({50, 40});
    grid->setSpacing({10, 20});
    grid->setConstraint(GridConstraint::FixedColumnCount, 2);
    grid->layoutNow();
    // Grid spans x 330..630, y 120..420.
    const Rect fourth = screenRect(g->child(3)->transform());
    // With two columns, child 3 is second in the second row: one cell and gap across (50 + 10) and
    // one down (40 + 20).
    EXPECT_FLOAT_EQ(fourth.x, 330 + 60);
    EXPECT_FLOAT_EQ(fourth.y, 420 - 60 - 40);
    // The cell size replaces the child's own 10 x 10.
    EXPECT_EQ(g->child(4)->transform().rectSize(), (Vec2{50, 40}));
    EXPECT_FLOAT_EQ(screenRect(g->child(4)->transform()).x, 330);
}

}  // namespace
}  // namespace engine::uitest
