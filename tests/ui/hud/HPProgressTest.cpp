/*
 * Checks a health bar that closes a tenth of the gap to its target each frame and refuses targets
 * outside 0 to 1. The fixture builds a small scene, an image with the bar on a canvas under an
 * actor, and runs one frame, so each test begins with the bar already moving.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/hud/HPProgress.h"

namespace zefCommon {
namespace {

class HPProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        engine::registerType<HPProgress>("HPProgress");
        world.makeCurrent();
        engine::Object* actor = world.create("actor");
        engine::Object* canvas = world.create("canvas", actor);
        canvas->addComponent<engine::Canvas>();
        engine::Object* fill = world.create("fill", canvas);
        fill->transform().makeRect();
        fill->addComponent<engine::Image>();
        bar = fill->addComponent<HPProgress>();
        // Set before the step below, in which the bar starts.
        bar->m_canvas = engine::Ref<engine::Canvas>(canvas->getComponent<engine::Canvas>());
        world.step();
    }
    engine::World world;
    HPProgress* bar = nullptr;
};

TEST_F(HPProgressTest, TheFillClimbsATenthOfTheGapEachFrame) {
    // Started: aiming at 1 from 0, so 0.1 after the first frame and 0.19 after the second.
    EXPECT_NEAR(bar->shown(), 0.1f, 1e-5f);
    // The gap is now 0.9, and a tenth of it added to 0.1 gives 0.19.
    world.step();
    EXPECT_NEAR(bar->shown(), 0.19f, 1e-5f);
    EXPECT_NEAR(bar->object().getComponent<engine::Image>()->fillAmount(), 0.19f, 1e-5f);
}

TEST_F(HPProgressTest, AFractionOutsideZeroToOneIsRefusedWithALogLine) {
    int lines = 0;
    engine::log::ScopedListener listen([&](engine::log::Level, std::string_view m) {
        if (m.find("传入错误血量值") != std::string::npos) ++lines;
    });
    bar->UpdateBlood(1.2f);
    bar->UpdateBlood(-0.1f);
    EXPECT_EQ(lines, 2);
    // The refused values leave the starting target of 1 in place.
    EXPECT_FLOAT_EQ(bar->target(), 1);
    bar->UpdateBlood(0.4f);
    EXPECT_FLOAT_EQ(bar->target(), 0.4f);
}

}  // namespace
}  // namespace zefCommon
