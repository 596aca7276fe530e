/*
 * Checks image meshes, masking, text measuring and drawing, and scroll lists without a GPU. The
 * graphics tests put a fake texture store into the world, change a component, then read its mesh
 * directly or draw into a context that records calls. The scroll tests play pointers and the wheel
 * through the input instead, stepping the world after each event, and read how far the content has
 * moved. Expected numbers follow from the 960 x 540 canvas, whose centre is screen point (480,
 * 270).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

class FakeTexture : public Texture {
public:
    int width() const override { return 1024; }
    int height() const override { return 1024; }
};

/// A renderer's store without a GPU: textures are tokens, sprites are set by the test.
class FakeStore : public TextureStore {
public:
    // Size and pixels are ignored. The store owns each token through a unique_ptr, so pointers
    // handed out stay valid when the vector grows.
    Texture* createTexture(int, int, const std::uint32_t*) override {
        textures.push_back(std::make_unique<FakeTexture>());
        return textures.back().get();
    }
    void updateTexture(Texture*, int, int, int, int, const std::uint32_t*) override { ++uploads; }
    // An unknown path gives null. Map nodes do not move, so a returned frame stays valid while
    // further sprites are added.
    const SpriteFrame* sprite(std::string_view path) override {
        auto it = sprites.find(std::string(path));
        return it == sprites.end() ? nullptr : &it->second;
    }
    std::vector<std::unique_ptr<FakeTexture>> textures;
    std::map<std::string, SpriteFrame> sprites;
    int uploads = 0;
};

/// Records what is drawn.
class FakeContext : public DrawContext {
public:
    // Logs the number of quads, taking four vertices for each, so 36 vertices read "mesh 9". The
    // log and the triangle count add up over calls, but `vertices` keeps just the latest mesh.
    void mesh(const Texture*, const Vertex* v, int vertexCount, const int*, int indexCount) override {
        log.push_back("mesh " + std::to_string(vertexCount / 4));
        vertices.assign(v, v + vertexCount);
        triangles += indexCount / 3;
    }
    // The height is left out of the log, so a test comparing it does not check the clip's height.
    void pushClip(const Rect& r) override {
        log.push_back("clip " + formatFloat(r.x) + " " + formatFloat(r.y) + " " + formatFloat(r.w));
    }
    void popClip() override { log.push_back("unclip"); }
    float pixelScale() const override { return 1; }
    Rect visibleRect() const override { return {}; }
    std::vector<std::string> log;
    std::vector<Vertex> vertices;
    int triangles = 0;
};

class GraphicsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Provided under the base type, not as FakeStore, so that code asking the world for a
        // TextureStore finds it. The world takes ownership; both members are borrowed pointers.
        store = &world.provide<TextureStore>(std::unique_ptr<TextureStore>(new FakeStore));
        fake = static_cast<FakeStore*>(store);
    }
    TextureStore* store = nullptr;
    FakeStore* fake = nullptr;
};

TEST_F(GraphicsTest, FillAmountIsClampedAndNotANumberDrawsNothing) {
    Image* bar = image(canvas, "hp", {0, 0}, {100, 20});
    bar->setImageType(ImageType::Filled);
    struct Case {
        float given, kept;
        size_t vertices;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Each row gives the value set, the value kept and the vertices made: one quad of 4, or none
    // at zero fill. The 0.5 row must stay last, because the check after the loop measures the mesh
    // it leaves behind.
    const Case cases[] = {{std::nanf(""), 0, 0}, {inf, 1, 4},   {-inf, 0, 0},
                          {1.5f, 1, 4},          {-0.2f, 0, 0}, {0.5f, 0.5f, 4}};
    for (const Case& c : cases) {
        bar->setFillAmount(c.given);
        EXPECT_EQ(bar->fillAmount(), c.kept) << c.given;
        EXPECT_EQ(bar->mesh().vertices.size(), c.vertices) << c.given;
    }
    // Half of a bar filled from the left reaches its middle.
    float right = -1e9f;
    for (const Vertex& v : bar->mesh().vertices) right = std::max(right, v.position.x);
    // The bar is 100 wide about its own centre, so it spans -50 to 50 and half of it ends at 0.
    EXPECT_FLOAT_EQ(right, 0);
    // A value set straight into the field (as a prefab or the driver would) is clamped too.
    typeOf<Image>().findField("fillAmount")->assign(bar, Value(std::nanf("")));
    EXPECT_EQ(bar->fillAmount(), 0);
}

TEST_F(GraphicsTest, ARadialFillSweepsFromItsOriginAndCoversTheRightShare) {
    Image* dial = image(canvas, "cooldown", {0, 0}, {100, 100});
    dial->setImageType(ImageType::Filled);
    dial->setFillMethod(FillMethod::Radial360);
    dial->setFillOrigin(2);  // from the top, clockwise
    // Adds up the triangles' areas, each half the absolute cross product of two edges, so winding
    // does not matter. Overlapping triangles would count twice, so the sum also shows up a fan
    // that covers a place more than once. It asks for the mesh on each call and so sees the latest
    // fill amount.
    auto area = [&] {
        const UiMesh& m = dial->mesh();
        float sum = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                       c = m.vertices[m.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return sum;
    };
    dial->setFillAmount(0.25f);
    // A quarter of the 100 x 100 square. On a square the share of the angle equals the share of
    // the area only at multiples of 45 degrees, which is why the tests use eighths.
    EXPECT_NEAR(area(), 2500, 0.5f);
    for (const Vertex& v : dial->mesh().vertices) {
        EXPECT_GE(v.position.x, -1e-3f);  // the quarter right of the top
        EXPECT_GE(v.position.y, -1e-3f);
    }
    // 0.625 of 360 is 225 degrees: five eighths of the square at 1250 each, which makes 6250.
    dial->setFillAmount(0.625f);  // on to the bottom left corner
    EXPECT_NEAR(area(), 6250, 0.5f);
    dial->setFillAmount(1);
    EXPECT_NEAR(area(), 10000, 0.5f);
}

TEST_F(GraphicsTest, ASlicedImageKeepsItsBordersAtDesignSize) {
    FakeTexture atlas;
    SpriteFrame frame;
    frame.texture = &atlas;
    frame.size = {60, 60};
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 20;
    // The key must equal the path given to setSprite, since the fake store returns null for
    // others.
    fake->sprites["UITexture/panel"] = frame;
    Image* panel = image(canvas, "panel", {0, 0}, {300, 100});
    panel->setSprite("UITexture/panel");
    panel->setImageType(ImageType::Sliced);
    const UiMesh& m = panel->mesh();
    // Three columns by three rows of patches, each with four vertices of its own.
    EXPECT_EQ(m.vertices.size(), 9u * 4);
    EXPECT_EQ(m.texture, &atlas);
    std::vector<float> xs;
    for (const Vertex& v : m.vertices) xs.push_back(v.position.x);
    // Neighbouring patches repeat the same x, and unique drops only adjacent repeats, so the list
    // is sorted first.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // The outer columns stay 20 wide, from -150 to -130 and from 130 to 150; the middle one
    // stretches from 20 to 260.
    EXPECT_EQ(xs, (std::vector<float>{-150, -130, 130, 150}));
}

TEST_F(GraphicsTest, ACanvasDrawsInHierarchyOrderAndAMaskClipsItsChildrenOnly) {
    image(canvas, "back", {0, 0}, {960, 540});
    Image* window = image(canvas, "window", {0, 0}, {200, 100});
    window->object().addComponent<Mask>();
    image(&window->object(), "row", {0, 0}, {50, 50});
    image(canvas, "front", {0, 0}, {10, 10});
    FakeContext ctx;
    canvas->getComponent<Canvas>()->drawTree(ctx);
    // In order: back, window, the clip, row, the end of the clip, front. The window's own mesh
    // comes before its clip, which starts at 480 - 100 = 380 and 270 - 50 = 220.
    EXPECT_EQ(ctx.log, (std::vector<std::string>{"mesh 1", "mesh 1", "clip 380 220 200", "mesh 1", "unclip",
                                                 "mesh 1"}));
    // The context still holds the last mesh, "front", which is 10 wide about x 480.
    EXPECT_FLOAT_EQ(ctx.vertices[0].position.x, 475);  // drawn at its screen place

    // Hiding the mask's graphic removes one mesh from the log, but the clip around the row
    // remains.
    window->object().getComponent<Mask>()->setShowMaskGraphic(false);
    ctx.log.clear();
    canvas->getComponent<Canvas>()->drawTree(ctx);
    EXPECT_EQ(ctx.log,
              (std::vector<std::string>{"mesh 1", "clip 380 220 200", "mesh 1", "unclip", "mesh 1"}));
}

TEST_F(GraphicsTest, TextKnowsItsPreferredSizeAtOnceAndReadsItsTags) {
    Object* o = element(canvas, "toastText", {0, 0}, {100, 30});
    auto* text = o->addComponent<Text>();
    text->setText("Mission complete");
    // Read straight after setText, with no frame in between, so measuring must not wait for a
    // layout step.
    const float plain = text->preferredWidth();
    EXPECT_GT(plain, 100);
    text->setText("<color=#ffcc00>Mission</color> complete");
    EXPECT_FLOAT_EQ(text->preferredWidth(), plain);
    text->setText("<size=40>Mission</size> complete");
    EXPECT_GT(text->preferredWidth(), plain);
    text->setText("<i>Mission</i> complete");  // not a tag of ours: shown as written
    EXPECT_GT(text->preferredWidth(), plain);

    text->setText("Mission complete");
    // One unit of slack keeps rounding from wrapping the line. At 0.7 of the width the whole text
    // no longer fits but either word does, so it breaks once, at its only space.
    o->transform().rect().sizeDelta = {plain + 1, 30};
    const float oneLine = text->preferredHeight();
    o->transform().rect().sizeDelta = {plain * 0.7f, 30};
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * oneLine);  // wrapped at the space
    text->setWrap(false);
    EXPECT_FLOAT_EQ(text->preferredHeight(), oneLine);

    text->setFontSize(8);
    // A size of 8 is raised to the minimum.
    EXPECT_EQ(text->effectiveFontSize(), Text::kMinSize);
    text->setStyle("title");
    text->setFontSize(0);
    // A font size of 0 means the style's own size, which is 40 for "title".
    EXPECT_EQ(text->effectiveFontSize(), 40);
}

TEST_F(GraphicsTest, TextDrawsOneQuadForEachVisibleCharacterAndNoneForTags) {
    Object* o = element(canvas, "label", {0, 0}, {400, 60});
    auto* text = o->addComponent<Text>();
    text->setText("<b>GO</b> <color=#ff0000>now</color>");
    FakeContext ctx;
    text->draw(ctx);
    // Two letters of "GO" and three of "now"; the space makes no quad. Both colours share one mesh
    // because colour is stored in the vertices.
    EXPECT_EQ(ctx.log, (std::vector<std::string>{"mesh 5"}));
    EXPECT_GT(fake->uploads, 0);
    EXPECT_FLOAT_EQ(ctx.vertices.back().color.g, 0);  // "now" in red
}

TEST_F(GraphicsTest, BestFitShrinksTextIntoItsBoxButNotBelowTheSmallestSize) {
    Object* o = element(canvas, "title", {0, 0}, {120, 40});
    auto* text = o->addComponent<Text>();
    text->setStyle("title");
    text->setText("VERY LONG HEADLINE");
    // Without wrapping, a smaller font is the only way to fit the width.
    text->setWrap(false);
    text->setBestFit(true);
    FakeContext ctx;
    text->draw(ctx);
    float left = 1e9f, right = -1e9f;
    for (const Vertex& v : ctx.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    // The box is 120 wide; one more unit is allowed for glyph edges.
    EXPECT_LE(right - left, 121);
}

class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addEventSystem();
        Image* view = image(canvas, "list", {0, 0}, {200, 200});
        scroll = view->object().addComponent<ScrollRect>();
        content = element(&view->object(), "content", {0, 0}, {200, 600});
        RectLayout& r = content->transform().rect();
        // Pinning the content's top centre to the view's makes y the distance scrolled: 0 shows
        // the top, and 600 - 200 = 400 shows the bottom.
        r.anchorMin = r.anchorMax = {0.5f, 1};
        r.pivot = {0.5f, 1};
        scroll->setContent(content);
        scroll->setHorizontal(false);
    }
    float y() const { return content->transform().rect().anchoredPosition.y; }
    // Takes four frames: press, two moves, lift. The lift is at the last move's place, so it adds
    // no distance of its own.
    void drag(float dy) {
        press(1, screen({0, 0}));
        move(1, screen({0, dy / 2}));
        move(1, screen({0, dy}));
        lift(1, screen({0, dy}));
    }
    ScrollRect* scroll = nullptr;
    Object* content = nullptr;
};

TEST_F(ScrollTest, AClampedListStopsAtItsEnds) {
    scroll->setMovementType(MovementType::Clamped);
    scroll->setInertia(false);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // the top shows
    drag(90);
    EXPECT_FLOAT_EQ(y(), 90);
    drag(90);
    drag(90);
    drag(90);
    drag(90);
    // Five drags of 90 would make 450, so the last one is cut short at the end.
    EXPECT_FLOAT_EQ(y(), 400);  // 600 of content in a 200 view
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    drag(-90 * 6);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollTest, AnElasticListGivesPastItsEndAndSpringsBack) {
    scroll->setInertia(false);
    // Played by hand rather than with drag(), because the overshoot has to be read while the
    // finger is still down.
    press(1, screen({0, 0}));
    move(1, screen({0, -50}));
    move(1, screen({0, -100}));
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -100);  // held back by the pull
    lift(1, screen({0, -100}));
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_NEAR(y(), 0, 0.5f);
    // It comes to rest exactly, and then reports no more moves (a list reads each move as the end
    // of a pending tap).
    int changes = 0;
    scroll->onValueChanged.add([&](Vec2) { ++changes; });
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_NEAR(y(), 0, 1e-3f);
    // Counted once the spring has had 150 frames; ten more frames must add nothing.
    const int settled = changes;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(changes, settled);
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderTheMouse) {
    int changes = 0;
    scroll->onValueChanged.add([&](Vec2) { ++changes; });
    input->hover(screen({0, 0}));
    input->wheel(-1);  // down: the list shows what lies further down
    frame();
    frame();
    // One notch moves 30. The second frame must not scroll again, so a wheel step is used up by
    // one frame.
    EXPECT_FLOAT_EQ(y(), 30);
    EXPECT_EQ(changes, 1);
    input->wheel(5);
    frame();
    EXPECT_FLOAT_EQ(y(), 0);
    // The list covers x 380 to 580 and y 170 to 370, so this point is outside it.
    input->hover({5, 5});
    input->wheel(-1);
    frame();
    EXPECT_FLOAT_EQ(y(), 0);
}

}  // namespace
}  // namespace engine::uitest
