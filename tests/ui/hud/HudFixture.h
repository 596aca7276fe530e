#pragma once
// The shipped battle HUD over a soldier without a map: the prefab "CanvasView" in place of the soldier
// tests' own small HUD, and character 0 carrying a rifle in slot 0.

#include "../../battle/actors/soldier/SoldierFixture.h"
#include "app/Components.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "ui/UiTypes.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/GameMaskPanel.h"
#include "ui/hud/HPProgress.h"

namespace zefCommon::testing {

class HudTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        // A map change warms every prefab the battle may show, as the game does with every type known.
        ::app::registerAllTypes();
        zefUI::registerUiTypes();
        engine::registerType<GameMaskPanel>("GameMaskPanel");
        engine::registerType<HPProgress>("HPProgress");
        world.destroyImmediate(canvas);
        if (engine::Object* events = world.find("EventSystem")) world.destroyImmediate(events);
        Global::mIsTeachAddBullet = true;
        canvas = engine::Resources::instantiate(world, "Prefabs/CanvasView");
        ASSERT_NE(canvas, nullptr);
        canvas->setName("CanvasView");
        hud = canvas->getComponent<BattleUi>();
        moveStick = hud->m_moveStick.tryGet();
        fireStick = hud->m_shootStick.tryGet();
        Global::mGameState = Game_State_Runing;
    }
    playerContral* makePlayer() {
        playerContral* s = makeSoldier("soldier_0", 0);
        frames(2);
        return s;
    }
    engine::Object* part(const std::string& name) const { return BattleUi::findUiByName(canvas, name); }
    bool shown(const std::string& name) const {
        engine::Object* o = part(name);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& name) const {
        engine::Object* o = part(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    void seconds(float s) { frames(static_cast<int>(s / engine::Clock::kStep + 0.5f)); }
};

}  // namespace zefCommon::testing
