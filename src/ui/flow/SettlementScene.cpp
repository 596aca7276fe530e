#include "ui/flow/SettlementScene.h"

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/services/AdsScript.h"
#include "core/services/GameObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefUI {

using zefCommon::Global;

void SettlementScene::start() {
    for (auto& soldier : Global::staticPlayers)
        if (auto* s = soldier.tryGet()) world().destroy(&s->object());
    Global::staticPlayers.clear();
    zefCommon::AdsScript::showHuTui();
    Global::m_unStealthAblemonster.clear();
    zefCommon::GameObjectPool::getInstance().ClearAll();
    if (Global::mGameState == zefCommon::Game_State_faild)
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_MissionFaild");
    else if (Global::mGameState == zefCommon::Game_State_success)
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_MissionSuccess");
    Global::mRequestIntisAds = true;
}

void test::describe(engine::Type<test>& type) { type.method("tt", &test::tt); }

void test::tt() {
    world().loadScene("UIScene");
    Global::mNextLevel = false;
}

}  // namespace zefUI
