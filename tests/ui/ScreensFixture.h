#pragma once
// A world for the screens' tests: the UI fixture's canvas, input and event system, the world made
// current (tweens and pop-ups use it), clean game state, and helpers to run time and play pointers
// straight into a widget.

#include <gtest/gtest.h>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/EngineTypes.h"
#include "engine/ui/UiFixture.h"
#include "ui/UiTypes.h"

namespace zefUI::testing {

class ScreensTest : public engine::uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        world.makeCurrent();
        engine::registerEngineTypes();
        registerUiTypes();
        zefCommon::Global::classInit();
        zefCommon::PlayerData::classInit();
    }

    /// Runs frames for `seconds` of game time (whole 20 ms steps, rounded up).
    void run(float seconds) {
        const int steps = static_cast<int>(seconds / engine::Clock::kStep + 0.999f);
        for (int i = 0; i < steps; ++i) frame();
    }

    static engine::PointerEvent pointer(engine::Vec2 at, engine::Vec2 pressedAt) {
        engine::PointerEvent e;
        e.position = at;
        e.pressPosition = pressedAt;
        return e;
    }
};

}  // namespace zefUI::testing
