// The quick-buy packs over the battle HUD: a purchase inside refreshes the HUD's counters while the
// battle stays held; the battle resumes only when the dialog has closed.

#include <gtest/gtest.h>

#include <functional>

#include "../hud/HudFixture.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/storage/ReadCount.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/ShopDialog.h"

namespace zefCommon::testing {
namespace {

void click(engine::Object* dialog, const std::string& path) {
    engine::Object* o = dialog ? dialog->findChild(path) : nullptr;
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<engine::Button>()->onClick();
}

TEST_F(HudTest, AQuickBuyPurchaseKeepsTheBattleHeldUntilThePacksDialogHasClosed) {
    shopData pack;
    pack.mId = 0;
    pack.mName = "Cash Bundle";
    pack.mPayType = payType_diamond;
    pack.setPrice(20);
    Global::mShopDatas.add(0, pack);
    makePlayer();
    PlayerData::setGold(0);
    PlayerData::setDiamond(20);
    hud->buyBullet();  // no cash for rounds: the packs open and the battle holds
    engine::Object* dialog = hud->openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getComponent<zefUI::ShopDialog>(), nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    seconds(0.6f);
    click(dialog, "Canvas/DialogBg/img_shopbg1/btn_shop1");
    EXPECT_EQ(PlayerData::Gold(), 10000);
    seconds(0.5f);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    click(dialog, "Canvas/DialogBg/btnExit");
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);  // still closing
    seconds(0.7f);
    EXPECT_EQ(hud->openDialog(), nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    EXPECT_EQ(text("cash/value"), "10000");
}

// Closing an in-battle purchase dialog keeps the prefab templates: the fight's next grenade is made
// without reading a file.
TEST_F(HudTest, ClosingAPurchaseDialogInBattleKeepsTheFightsPrefabsInMemory) {
    makePlayer();
    PlayerData::setGold(0);
    PlayerData::setHpNum(0);
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* close;
    };
    const Case cases[] = {
        {"cash packs", [this] { hud->buyBullet(); }, "keyBack"},
        {"medkit quick-buy", [this] { hud->keyAddhp(); }, "keyExit"},
        {"package offer", [this] { hud->keyBuy99Package(); }, "keyExit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::mGameState = Game_State_Runing;
        ASSERT_NE(engine::Resources::loadPrefab("Prefabs/bomb2"), nullptr);
        c.open();
        engine::Object* dialog = hud->openDialog();
        ASSERT_NE(dialog, nullptr);
        seconds(0.6f);
        for (engine::Component* part : dialog->getComponentsInChildren<engine::Component>(true))
            part->call(c.close);
        seconds(1.2f);
        EXPECT_EQ(hud->openDialog(), nullptr);
        EXPECT_EQ(Global::mGameState, Game_State_Runing);
        const std::uint64_t before = engine::files::readCount();
        EXPECT_NE(engine::Resources::loadPrefab("Prefabs/bomb2"), nullptr);
        EXPECT_EQ(engine::files::readCount(), before);
    }
}

}  // namespace
}  // namespace zefCommon::testing
