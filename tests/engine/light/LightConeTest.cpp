#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "engine/light/LightCone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Keeps what a drawable hands the renderer.
class MeshCatcher : public DrawContext {
public:
    // Copies the vertices, so they can be read after draw returns. A second call would replace the
    // first mesh, and with no call at all the list stays empty, which is how a cone that draws
    // nothing is recognised.
    void mesh(const Texture* texture, const Vertex* v, int vertexCount, const int*, int indexCount) override {
        textured = texture != nullptr;
        vertices.assign(v, v + vertexCount);
        indices = indexCount;
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelScale() const override { return 1; }
    // Large enough to hold a cone of radius 4 at the origin.
    Rect visibleRect() const override { return {-100, -100, 200, 200}; }

    bool textured = false;
    std::vector<Vertex> vertices;
    int indices = 0;
};

class LightConeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Object* o = world.create("sentry");
        cone = o->addComponent<LightCone>();
        cone->setAngle(60);
        cone->setRadius(4);  // facing +y: the object's front
        cone->addEnterListener([this](Object& x) { log.push_back("enter " + x.name()); });
        cone->addExitListener([this](Object& x) { log.push_back("exit " + x.name()); });
    }
    // The tag is what makes the cone notice this object while no target list is given.
    Object* soldier(const std::string& name, Vec2 at) {
        Object* o = world.create(name);
        o->setTag("Player");
        o->transform().setPosition({at.x, at.y, 0});
        return o;
    }
    void wall(Vec2 at, Vec2 size) {
        Object* o = world.create("wall");
        o->setLayer(Layers::kMap);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<BoxCollider>()->setSize(size);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    World world;
    // Members are initialised in the order they are declared, so this has to stay below world.
    Physics& physics = installPhysics(world);
    LightCone* cone = nullptr;
    std::vector<std::string> log;
};

TEST_F(LightConeTest, ReportsOnceForEachChangeAlsoWhenOnlyTheConeTurns) {
    soldier("hero", {3, 0});  // to the right, outside a cone that looks up
    steps(3);
    EXPECT_TRUE(log.empty());

    // Angles grow counterclockwise, so -90 turns the front from +y to +x, where the hero stands.
    cone->transform().setAngle(-90);  // now looking right
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter hero"}));
    EXPECT_TRUE(cone->contains(*world.find("hero")));

    cone->transform().setAngle(0);
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter hero", "exit hero"}));
}

TEST_F(LightConeTest, WallsOnTheMapLayerHideWhatIsBehindThem) {
    soldier("hero", {0, 3});
    wall({0, 1.5f}, {2, 0.2f});
    steps(2);
    EXPECT_TRUE(log.empty());

    MeshCatcher ctx;
    cone->draw(ctx);
    EXPECT_FALSE(ctx.textured);
    ASSERT_FALSE(ctx.vertices.empty());
    for (const Vertex& v : ctx.vertices) EXPECT_LE(glm::length(v.position), 4.01f);
    // The middle ray stops at the wall's near face.
    float nearest = 10;
    // The limit on y leaves out the tip of the cone at the origin. Starting from 10, beyond the
    // radius, makes the check below fail if no vertex matches.
    for (const Vertex& v : ctx.vertices)
        if (std::abs(v.position.x) < 0.05f && v.position.y > 0.5f) nearest = std::min(nearest, v.position.y);
    EXPECT_NEAR(nearest, 1.4f * 0.7f, 0.05f) << "the soft edge begins 30% before the wall";
    EXPECT_EQ(ctx.vertices.front().color.a, cone->color().a);
}

TEST_F(LightConeTest, SwitchedOffItIsSilentAndForgets) {
    soldier("hero", {0, 2});
    steps(1);
    ASSERT_EQ(log, (std::vector<std::string>{"enter hero"}));

    cone->setEnabled(false);
    // Out of reach and back again while the cone is off: neither move may be logged.
    world.find("hero")->transform().setPosition({0, 20, 0});
    steps(2);
    world.find("hero")->transform().setPosition({0, 2, 0});
    MeshCatcher ctx;
    cone->draw(ctx);
    EXPECT_TRUE(ctx.vertices.empty()) << "a switched-off cone draws nothing";
    EXPECT_EQ(log.size(), 1u) << "no exit while off";

    cone->setEnabled(true);
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter hero", "enter hero"})) << "it forgot what it saw";
}

TEST_F(LightConeTest, AGivenListReplacesTheTag) {
    soldier("hero", {0, 2});
    Object* hostage = world.create("hostage");
    hostage->transform().setPosition({0.5f, 2, 0});
    // With a full circle both objects are in view, so only the list can explain why the tagged
    // hero is not reported.
    cone->setAngle(360);
    cone->setTargets({Ref<Object>(hostage)});
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter hostage"}));
}

}  // namespace
}  // namespace engine
