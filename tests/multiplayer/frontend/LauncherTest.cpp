// The multiplayer launcher as shipped, on the menu scene: the first visit, the free rentals, the gated
// buttons, the video reward and the practice match; the name dialog and the aim-mode chooser.

#include "../../frontend/MenuRoadFixture.h"

#include "core/services/AdsScript.h"
#include "engine/ui/InputField.h"
#include "frontend/ShopView.h"
#include "multiplayer/frontend/ContralSelectedDialog.h"
#include "multiplayer/frontend/MultiplayerTypes.h"
#include "multiplayer/frontend/MutiLaucher.h"
#include "multiplayer/frontend/NameSet.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/frontend/teachInMulitiMode.h"
#include "ui/framework/ViewParts.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

// Runs the launcher through the real menu road. Views are looked up anew on each call, since a
// switch or a closed dialog would leave an old pointer behind.
class LauncherTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        // The multiplayer component types have to be known before a menu view or prefab that
        // contains them is created.
        registerMultiplayerTypes();
        // Catalogues left from an earlier test would count as the surviving instance, so both
        // pointers are cleared and the launcher brings its own.
        zefCommon::NetWeaponData::s_Instance = nullptr;
        zefCommon::NetEquipData::s_Instance = nullptr;
        Global::m_showMulitiTeach1 = false;
    }
    MutiLaucher* launcher() const { return viewComponent<MutiLaucher>(); }
    NameSet* nameDialog() const { return world.findComponent<NameSet>(); }
};

TEST_F(LauncherTest, AFirstVisitAsksForANameGrantsTheFreeRentalsOnceAndWaitsForPractice) {
    openMenus(zefCommon::ui_view_mulity);
    run(1.5f);
    ASSERT_NE(launcher(), nullptr);
    ASSERT_NE(zefCommon::NetWeaponData::s_Instance, nullptr);
    ASSERT_NE(nameDialog(), nullptr);
    // Two free guns, 0 and 4, and five free armour pieces, 0, 3, 6, 9 and 12, make seven. The
    // second argument below tells the kinds apart: 0 is a gun, 1 is armour.
    EXPECT_EQ(PlayerData::mListRendItem.size(), 7u);
    EXPECT_TRUE(PlayerData::isItemRended(4, 0));
    EXPECT_TRUE(PlayerData::isItemRended(12, 1));

    // The name dialog: an empty name keeps it open and changes nothing; a name closes it.
    NameSet* dialog = nameDialog();
    dialog->KeyConfirm();
    EXPECT_TRUE(PlayerData::mPlayerName.empty());
    dialog->Choose(6);
    world.findComponent<engine::InputField>()->setText("Kite");
    dialog->KeyConfirm();
    // The confirmed dialog leaves the world during the next frames, so its absence is checked only
    // after a short run.
    run(0.1f);
    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_EQ(PlayerData::mPlayerName, "Kite");
    EXPECT_EQ(engine::Settings::current().getString("playerName"), "Kite");
    EXPECT_EQ(engine::Settings::current().getInt("headidx"), 6);
    EXPECT_EQ(parts::text(part("Head/Name")), "Kite");  // the launcher's profile already shows it

    // Before the first practice match the gated buttons do nothing.
    launcher()->keyBack();
    launcher()->keyMuliti();
    launcher()->keyEquip();
    launcher()->keyShop();
    // Long enough for a view switch to finish, so a button that wrongly reacted would show by now.
    run(1.5f);
    EXPECT_EQ(launcher(), viewComponent<MutiLaucher>());
    EXPECT_NE(launcher(), nullptr);
    EXPECT_FALSE(engine::Settings::current().hasKey("teach_muili_equip"));

    // A second visit adds no rental twice.
    closeMenus();
    openMenus(zefCommon::ui_view_mulity);
    run(1);
    EXPECT_EQ(PlayerData::mListRendItem.size(), 7u);
}

TEST_F(LauncherTest, AVideoRewardShowsTheNewTotalsAndIsSaved) {
    PlayerData::mPlayerName = "Kite";
    PlayerData::m_isteachMuliti = true;
    // One video left: the reward uses it up, which brings the counter to 0 and hides the button.
    Global::mAdsNum = 1;
    Global::mNeedLoad = false;  // as after the start-up load: the progress may be written
    openMenus(zefCommon::ui_view_mulity);
    run(1.5f);
    ASSERT_NE(launcher(), nullptr);
    const int before = PlayerData::Diamond();
    launcher()->adsCallBack(true, "test");
    EXPECT_EQ(PlayerData::Diamond(), before + 2);
    // The "gold" label shows PlayerData's Diamond count; the purse that the code calls Gold is the
    // cash.
    EXPECT_EQ(parts::text(part("TitleBar/gold/value")), std::to_string(before + 2));
    EXPECT_EQ(Global::mAdsNum, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::current().getInt("AdsNum", -1), 0);
    EXPECT_FALSE(parts::shown(part("btnads")));
    EXPECT_EQ(Global::mAdsTime, 30);
    // The progress file carries the reward: reading it back gives the new total.
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    closeMenus();
    // Wipes the progress in memory, so the total checked at the end can only come from the file.
    // The tables and the write path are reset too and must be restored before loading.
    PlayerData::classInit();
    Global::classInit();
    ASSERT_TRUE(zefCommon::GameLoder::initData());
    Global::mWritePath = mFolder.string() + "/";
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::Diamond(), before + 2);
}

TEST_F(LauncherTest, PracticeMarksTheTutorialAndLoadsTheLoadingSceneOffline) {
    PlayerData::mPlayerName = "Kite";
    openMenus(zefCommon::ui_view_mulity);
    run(1.5f);
    // Practice is the one way on that stays open before the first match, and choosing it sets the
    // flag that the other buttons wait for.
    launcher()->AiMode();
    EXPECT_TRUE(PlayerData::m_isteachMuliti);
    EXPECT_EQ(engine::Settings::current().getInt("isteachMuliti"), 1);
    ASSERT_NE(Global::m_mulitiLoading.tryGet(), nullptr);
    run(1.1f);
    EXPECT_EQ(loadedScene, Global::m_MulitiModeScene);
    // The handle is static, so it is dropped here rather than left pointing into this test's
    // world.
    Global::m_mulitiLoading.reset();
}

// The "+" beside each purse opens the shop on that currency's packs, and the shop's back returns here.
TEST_F(LauncherTest, ThePlusBesideEachPurseOpensTheShopOnItsPacks) {
    PlayerData::mPlayerName = "Kite";
    PlayerData::m_isteachMuliti = true;
    engine::Settings::current().setInt("teach_muili_equip", 1);
    // Each pair is a purse and the shop page it must open: purse 0 leads to page 3, purse 1 to
    // page 2.
    for (const auto& [idx, page] : {std::pair{0, 3}, std::pair{1, 2}}) {
        openMenus(zefCommon::ui_view_mulity);
        run(1.5f);
        ASSERT_NE(launcher(), nullptr);
        launcher()->keyShopDialog(idx);
        run(1.5f);
        ShopView* shop = viewComponent<ShopView>();
        ASSERT_NE(shop, nullptr) << "purse " << idx;
        EXPECT_EQ(shop->page(), page) << "purse " << idx;
        // Closing the menus lets the second purse start from a fresh launcher instead of the open
        // shop.
        closeMenus();
    }
}

TEST_F(LauncherTest, TheAimChooserMarksTheModeInForceAndOnlyTheOtherReacts) {
    // Set before the dialog is made, because its buttons and marker take their first state from
    // the mode in force.
    Global::mAutoAim = true;
    engine::Object* made = engine::Resources::instantiate(world, "Prefabs/ContralModeDialog");
    ASSERT_NE(made, nullptr);
    run(0.5f);
    auto button = [&](const char* name) {
        return made->findChild(std::string("Canvas/bg/") + name)->getComponent<engine::Button>();
    };
    EXPECT_FALSE(button("auto")->interactable());
    EXPECT_TRUE(button("manual")->interactable());
    EXPECT_EQ(made->findChild("Canvas/bg/auto")->getComponent<engine::Image>()->sprite(),
              ContralSelectedDialog::kMarked);
    // The marker sits at x = -160 for automatic aim and moves to 146.3 for manual. The second
    // value has no exact float form, hence the tolerant comparison there.
    EXPECT_EQ(made->findChild("Canvas/bg/selected")->transform().localPosition().x, -160);
    made->getComponent<ContralSelectedDialog>()->keySetAutoAim(false);
    EXPECT_FALSE(Global::mAutoAim);
    EXPECT_TRUE(button("auto")->interactable());
    EXPECT_FALSE(button("manual")->interactable());
    EXPECT_FLOAT_EQ(made->findChild("Canvas/bg/selected")->transform().localPosition().x, 146.3f);
    // The mode is static, so it is put back for the tests that follow.
    Global::mAutoAim = true;
}

TEST_F(LauncherTest, TheTutorialRunsFourStepsThenClosesOnTheNextVisitAndAsksForARating) {
    engine::Object* canvas = world.create("Canvas");
    // Called twice, once for each visit; the two overlays share nothing but the static flag and
    // the stored settings.
    auto overlay = [&] { return engine::Resources::instantiate(world, MutiLaucher::kTeachPrefab, canvas); };
    engine::Object* first = overlay();
    run(0.1f);
    teachInMulitiMode* t = first->getComponent<teachInMulitiMode>();
    for (int step = 1; step <= 3; ++step) {
        // Touches one to three each advance idx by one and start a shrink that ends within 0.6 s;
        // the fourth, after the loop, closes the overlay.
        t->Touched();
        EXPECT_EQ(t->idx, step);
        EXPECT_TRUE(t->mUpdateclip);  // the hole follows the shrinking highlight
        run(0.6f);
        EXPECT_FALSE(t->mUpdateclip);
    }
    t->Touched();
    run(0.1f);
    // This flag carries over to the next visit: the second overlay finds it set, starts at the
    // closing step and clears it, so a single touch ends it.
    EXPECT_TRUE(Global::m_showMulitiTeach1);
    EXPECT_EQ(engine::Settings::current().getInt("teachmuliti"), 1);
    EXPECT_EQ(world.findComponent<teachInMulitiMode>(), nullptr);

    engine::Object* closing = overlay();
    run(0.1f);
    t = closing->getComponent<teachInMulitiMode>();
    EXPECT_EQ(t->idx, teachInMulitiMode::kClosingStep);
    EXPECT_FALSE(Global::m_showMulitiTeach1);
    t->Touched();
    run(0.1f);
    EXPECT_EQ(world.findComponent<teachInMulitiMode>(), nullptr);
}

}  // namespace
}  // namespace zefUI::testing
