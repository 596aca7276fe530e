#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using testing::addCamera;
using testing::addSprite;

std::vector<std::string> gDrawn;

/// Draws nothing; notes that it was asked to.
class DrawRecorder : public Drawable {
public:
    void draw(DrawContext&) override { gDrawn.push_back(object().name()); }
    int sortOrder() const override { return order; }
    int order = 0;
};

/// A UI root, as the UI's canvas is one.
class TestCanvas : public Component, public CanvasRoot {};

/// A UI rectangle in canvas units, with an optional clip around its children.
class TestPanel : public Drawable {
public:
    bool isUi() const override { return true; }
    void draw(DrawContext& context) override {
        gDrawn.push_back(object().name());
        const Vertex corners[4] = {{{rect.x, rect.y}, color, {0, 0}},
                                   {{rect.x + rect.w, rect.y}, color, {1, 0}},
                                   {{rect.x + rect.w, rect.y + rect.h}, color, {1, 1}},
                                   {{rect.x, rect.y + rect.h}, color, {0, 1}}};
        context.quad(nullptr, corners);
        if (clips) context.pushClip(rect);
    }
    void drawAfterChildren(DrawContext& context) override {
        if (clips) context.popClip();
    }
    Rect rect;
    Color color;
    bool clips = false;
};

/// Counts the visibility notices its object gets.
class VisibilityRecorder : public Component {
public:
    void onBecameVisible() override { gDrawn.push_back(object().name() + " visible"); }
    void onBecameInvisible() override { gDrawn.push_back(object().name() + " invisible"); }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        gDrawn.clear();
        renderer.setAssetRoot(assets.root);
    }
    DrawRecorder* recorder(const std::string& name, float z, int order = 0) {
        Object* o = world.create(name);
        o->transform().setPosition({0, 0, z});
        auto* r = o->addComponent<DrawRecorder>();
        r->order = order;
        return r;
    }
    static void expectColor(const PixelImage& image, int x, int y, Color want) {
        const Color got = image.at(x, y);
        EXPECT_NEAR(got.r, want.r, 0.02f) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 0.02f) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.02f) << "at " << x << "," << y;
    }

    testing::AssetFolder assets;
    World world;
    Renderer& renderer = Renderer::install(world);
};

TEST_F(RendererTest, WorldDrawsBackToFrontByZThenDrawOrderThenSceneOrder) {
    addCamera(world);
    recorder("near", -1);
    recorder("far", 5);
    recorder("mid first", 0);
    recorder("mid raised", 0, 1);
    recorder("mid second", 0);
    recorder("behind the camera", -11);
    renderer.drawOffscreen();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"far", "mid first", "mid second", "mid raised", "near"}));
}

TEST_F(RendererTest, CamerasDrawInDepthOrderOnlyTheLayersTheyShow) {
    Camera* map = addCamera(world, {0, 0, -10}, false);
    map->setDepth(1);
    map->setCullingMask(1 << 10);
    Camera* main = addCamera(world);
    main->setCullingMask(~(1 << 10));
    recorder("ground", 0);
    recorder("wall", 0)->object().setLayer(10);
    renderer.drawOffscreen();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"ground", "wall"}));
}

TEST_F(RendererTest, SpritesOfOneAtlasBatchIntoOneDrawCall) {
    addCamera(world);
    for (int i = 0; i < 10; ++i)
        addSprite(world, "s", {i * 0.3f - 1.5f, 0, 0}, {0, 0}, {1, 1, 1, 1}, i % 2 ? "art/red" : "art/green");
    renderer.drawOffscreen();
    EXPECT_EQ(renderer.stats().meshes, 10);
    EXPECT_EQ(renderer.stats().drawCalls, 1);

    addSprite(world, "plain", {0, 0, 0}, {1, 1}, {1, 1, 1, 1});  // last in scene order: one more call
    addSprite(world, "between", {0, 0, 0}, {1, 1}, {1, 1, 1, 1})
        ->setOrder(-1);  // splits nothing: drawn first
    renderer.drawOffscreen();
    EXPECT_EQ(renderer.stats().drawCalls, 3);
}

TEST_F(RendererTest, AtlasIndexGivesSizesInDesignPixelsAndUvsOfItsRectangle) {
    const SpriteFrame* green = renderer.textures().sprite("art/green");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->size, Vec2(16, 16));  // 32 atlas pixels at scale 2
    EXPECT_FLOAT_EQ(green->u0, 0.5f);
    EXPECT_FLOAT_EQ(green->u1, 1.f);
    EXPECT_FLOAT_EQ(green->v0, 0.f);
    EXPECT_FLOAT_EQ(green->v1, 1.f);
    EXPECT_EQ(green->pivot, Vec2(0, 1));
    EXPECT_FLOAT_EQ(green->borderTop, 4);
    EXPECT_EQ(green->texture, renderer.textures().sprite("art/red")->texture);
}

TEST_F(RendererTest, BrokenAtlasIndexIsReportedWithFileAndLineAndTheRestStillLoads) {
    std::ofstream(assets.root / "atlas" / "broken.xml") << "<atlas image=\"../escape.png\">\n</atlas>\n";
    std::ofstream(assets.root / "atlas" / "partly.xml") << R"(<atlas image="test.png" scale="2">
  <sprite name="art/fine" x="0" y="0" w="8" h="8" pivot=" 0.5  1 "/>
  <sprite name="art/no-size" x="0" y="0"/>
  <sprite name="art/two-x" x="1 2" y="0" w="8" h="8"/>
  <sprite name="art/half-pivot" x="0" y="0" w="8" h="8" pivot="0.5"/>
  <sprite name="art/five-borders" x="0" y="0" w="8" h="8" border="1 2 3 4 5"/>
  <sprite name="art/pixels" x="0" y="0" w="8px" h="8"/>
</atlas>)";
    std::vector<std::string> errors;
    {
        testsupport::ExpectLoggedErrors expected;
        log::ScopedListener listen([&](log::Level level, std::string_view message) {
            if (level == log::Level::Error) errors.emplace_back(message);
        });
        renderer.setAssetRoot(assets.root);
    }
    // Each number list must hold its count of numbers, and nothing else.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("broken.xml:1"), std::string::npos) << errors[0];  // the image may not leave
    for (int line = 3; line <= 7; ++line)
        EXPECT_NE(errors[line - 2].find("partly.xml:" + std::to_string(line)), std::string::npos)
            << errors[line - 2];
    const SpriteFrame* fine = renderer.textures().sprite("art/fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->pivot, Vec2(0.5f, 1));
    EXPECT_NE(renderer.textures().sprite("art/red"), nullptr);
}

TEST_F(RendererTest, MissingPictureIsReportedOnceAndThenEmpty) {
    int reports = 0;
    {
        log::ScopedListener listen([&](log::Level, std::string_view message) {
            if (message.find("art/none") != std::string_view::npos) ++reports;
        });
        EXPECT_EQ(renderer.textures().sprite("art/none"), nullptr);
        EXPECT_EQ(renderer.textures().sprite("art/none"), nullptr);
    }
    EXPECT_EQ(reports, 1);
    // A sprite showing it draws nothing and the frame goes on.
    addCamera(world);
    addSprite(world, "ghost", {0, 0, 0}, {1, 1}, {1, 1, 1, 1}, "art/none");
    renderer.drawOffscreen();
    EXPECT_EQ(renderer.stats().meshes, 0);
}

TEST_F(RendererTest, ShotOfASmallSceneShowsEachThingWhereItStands) {
    Camera* main = addCamera(world);
    main->setBackground({0, 0, 1, 1});
    main->setCullingMask(~(1 << 10));
    addSprite(world, "red", {0, 0, 0}, {1, 1}, {1, 0, 0, 1});
    addSprite(world, "yellow behind", {-0.4f, 0, 1}, {0.4f, 0.4f}, {1, 1, 0, 1});
    addSprite(world, "white in front", {0.4f, 0, -1}, {0.4f, 0.4f}, {1, 1, 1, 1});
    addSprite(world, "green picture", {-3, 0, 0}, {1, 1}, {1, 1, 1, 1}, "art/green");
    // A mini-map in the top right corner, showing layer 10 only.
    Camera* map = addCamera(world, {0, 0, -10}, false);
    map->setViewport({0.75f, 0.75f, 0.25f, 0.25f});
    map->setDepth(1);
    map->setCullingMask(1 << 10);
    addSprite(world, "on the map", {0, 0, 0}, {1, 1}, {0, 1, 1, 1})->object().setLayer(10);
    // A canvas with a magenta panel at the bottom left, 100 x 100 design pixels.
    Object* canvas = world.create("Canvas");
    canvas->addComponent<TestCanvas>();
    auto* panel = world.create("panel", canvas)->addComponent<TestPanel>();
    panel->rect = {0, 0, 100, 100};
    panel->color = {1, 0, 1, 1};

    const PixelImage& shot = renderer.drawOffscreen();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // 1280 x 720 shows the design screen at 4/3; world (0, 0) is its centre, 100 design pixels a unit.
    expectColor(shot, 640, 360, {1, 0, 0});  // red
    expectColor(shot, 587, 360, {1, 0, 0});  // red covers yellow, which lies behind it
    expectColor(shot, 693, 360, {1, 1, 1});  // white lies in front of red
    expectColor(shot, 300, 420,
                {0, 1, 0});  // the green picture hangs from its pivot, its top left, at (-3, 0)
    expectColor(shot, 1000, 600, {0, 0, 1});  // background
    expectColor(shot, 20, 700, {1, 0, 1});    // the panel
    expectColor(shot, 1120, 90, {0, 1, 1});   // the map shows layer 10 at its centre, 25 pixels a unit
    expectColor(shot, 1180, 90, {0, 0, 0});   // and its own background round it
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"panel"}));

    const auto file = assets.root / "shot.png";
    std::string error;
    EXPECT_TRUE(renderer.shot(file, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

TEST_F(RendererTest, TurnedPictureShowsTurnedInTheShot) {
    // The large picture is copied as a rectangle by the software renderer, the small one would batch.
    struct Case {
        Vec2 size;
        float angle;
        bool flipX;
        int redX, redY, greenX,
            greenY;  // pixels that the picture's left (red) and right (green) halves cover
    };
    const Case cases[] = {
        {{6, 3}, 0, false, 440, 360, 840, 360},        {{6, 3}, 90, false, 640, 560, 640, 160},
        {{6, 3}, -90, false, 640, 160, 640, 560},      {{6, 3}, 180, false, 840, 360, 440, 360},
        {{6, 3}, 90, true, 640, 160, 640, 560},        {{1.2f, 0.6f}, 0, false, 600, 360, 680, 360},
        {{1.2f, 0.6f}, 90, false, 640, 400, 640, 320}, {{1.2f, 0.6f}, -90, true, 640, 400, 640, 320},
    };
    addCamera(world)->setBackground({0, 0, 1, 1});
    Sprite* picture = addSprite(world, "halves", {0, 0, 0}, {6, 3}, {1, 1, 1, 1}, "art/halves");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.size.x << " wide, turned " << c.angle << (c.flipX ? ", mirrored" : ""));
        picture->setSize(c.size);
        picture->object().transform().setLocalAngle(c.angle);
        picture->setFlipX(c.flipX);
        const PixelImage& shot = renderer.drawOffscreen();
        expectColor(shot, c.redX, c.redY, {1, 0, 0});
        expectColor(shot, c.greenX, c.greenY, {0, 1, 0});
    }
}

TEST_F(RendererTest, TurnedUiImageShowsTurnedInTheShot) {
    // A canvas unit is 4/3 of a pixel at 1280 x 720; angles turn counter-clockwise, so -90 takes the
    // picture's left (red) half up and its right (green) half down. 600 units wide is copied as a
    // rectangle by the software renderer, 60 units would batch.
    struct Case {
        Vec2 size;
        float angle;
        int redX, redY, greenX, greenY;
    };
    const Case cases[] = {
        {{600, 300}, 0, 440, 360, 840, 360},  {{600, 300}, -90, 640, 160, 640, 560},
        {{600, 300}, 90, 640, 560, 640, 160}, {{600, 300}, 180, 840, 360, 440, 360},
        {{60, 30}, -90, 640, 340, 640, 380},  {{60, 30}, 90, 640, 380, 640, 340},
    };
    addCamera(world)->setBackground({0, 0, 1, 1});
    Object* canvas = world.create("Canvas");
    canvas->addComponent<Canvas>();
    Object* element = world.create("arrow", canvas);
    element->transform().makeRect();
    auto* image = element->addComponent<Image>();
    image->setSprite("art/halves");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.x << " wide, turned " << c.angle);
        element->transform().rect().sizeDelta = c.size;
        element->transform().setLocalAngle(c.angle);
        const PixelImage& shot = renderer.drawOffscreen();
        expectColor(shot, c.redX, c.redY, {1, 0, 0});
        expectColor(shot, c.greenX, c.greenY, {0, 1, 0});
    }
}

TEST_F(RendererTest, CanvasesDrawInHierarchyOrderLaterRootsAboveAndClipTheirChildren) {
    Object* first = world.create("first");
    first->addComponent<TestCanvas>();
    auto* mask = world.create("mask", first)->addComponent<TestPanel>();
    mask->rect = {0, 0, 100, 100};
    mask->color = {0, 0, 1, 1};
    mask->clips = true;
    auto* wide = world.create("wide", &mask->object())->addComponent<TestPanel>();
    wide->rect = {0, 0, 300, 100};  // clipped to its parent's 100 x 100
    wide->color = {0, 1, 0, 1};
    Object* second = world.create("second");
    second->addComponent<TestCanvas>();
    auto* top = world.create("top", second)->addComponent<TestPanel>();
    top->rect = {50, 0, 100, 100};
    top->color = {1, 0, 0, 1};

    const PixelImage& shot = renderer.drawOffscreen();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"mask", "wide", "top"}));
    expectColor(shot, 20, 700, {0, 1, 0});   // the child over its parent
    expectColor(shot, 100, 700, {1, 0, 0});  // the later canvas over the earlier
    expectColor(shot, 300, 700, {0, 0, 0});  // the child's part outside the clip is not drawn
}

TEST_F(RendererTest, VisibilityNoticesFollowTheMainCameraWithoutAWindow) {
    addCamera(world);
    Camera* other = addCamera(world, {50, 0, -10}, false);
    (void)other;
    Sprite* s = addSprite(world, "crate", {0, 0, 0}, {1, 1}, {1, 1, 1, 1});
    s->object().addComponent<VisibilityRecorder>();
    world.step();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"crate visible"}));
    world.step();
    EXPECT_EQ(gDrawn.size(), 1u);  // once for each change

    s->transform().setPosition({5.2f, 0, 0});  // still over the edge at x 4.8
    world.step();
    EXPECT_EQ(gDrawn.size(), 1u);
    s->transform().setPosition({50, 0, 0});  // only the other camera sees it there
    world.step();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"crate visible", "crate invisible"}));
    s->transform().setPosition({0, 0, 0});
    world.step();
    s->setEnabled(false);
    world.step();
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"crate visible", "crate invisible", "crate visible",
                                                "crate invisible"}));
}

}  // namespace
}  // namespace engine
