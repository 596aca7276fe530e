/*
 * Drives the menu dialogs as a player would, through their key methods and button clicks, then
 * checks the balance, the visible text, the stored settings and whether the dialog still exists.
 * The code dialogs talk to a real HTTP server on loopback, so those tests pump frames until the
 * reply arrives. The others run on fake services that record calls and give answers on demand.
 * Balances, reward flags and settings are shared state, so the fixtures note the starting balance
 * and tests check differences from it. Several tests also call a result handler directly to reach
 * replies the server does not send.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../core/services/FakeServices.h"
#include "MenuRoadFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/HttpUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Config.h"
#include "engine/storage/Http.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/CoverView.h"
#include "frontend/FaceBookDialog.h"
#include "frontend/FrontRewards.h"
#include "frontend/RateView.h"
#include "frontend/RedemptionCodes.h"
#include "frontend/SetingView.h"
#include "frontend/activeCodeView.h"
#include "frontend/btnonclick.h"
#include "frontend/hutui_inster.h"
#include "frontend/updatePhy.h"
#include "host/ConfigKeys.h"
#include "support/Loopback.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

// Compares the whole string, so "Gold X5" does not match a label reading "Gold X50". Labels under
// an inactive parent are skipped: a text left in a hidden panel does not count as shown.
bool onScreen(engine::World& world, const std::string& text) {
    for (engine::Text* t : world.findComponents<engine::Text>())
        if (t->object().activeInHierarchy() && t->text() == text) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Redemption codes: the reply and the two tables.

TEST(RedemptionCodes, EachScreenGrantsFromItsOwnTable) {
    struct Case {
        const char* reply;
        int hubDiamonds, hubGrenades;
        bool hubKnown;
        int coverDiamonds;
        bool coverKnown;
    };
    // The same number can pay differently on each screen: "5" is 50 diamonds in the hub and 100 on
    // the cover. "3" is a grenade code that only the hub knows. " 4\n" shows that surrounding
    // whitespace is tolerated, and "9" that a well-formed number may be in neither table, which
    // must come out as not known rather than as a rejected reply.
    const Case cases[] = {
        {"3", 0, 3, true, 0, false},    {" 4\n", 10, 0, true, 10, true}, {"5", 50, 0, true, 100, true},
        {"6", 100, 0, true, 250, true}, {"7", 250, 0, true, 700, true},  {"9", 0, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        const codes::Reply reply = codes::readReply(c.reply);
        ASSERT_FALSE(reply.rejected) << c.reply;
        // An assertion and not an expectation, because the optional is dereferenced just below.
        ASSERT_TRUE(reply.kind.has_value()) << c.reply;
        const codes::Grant hub = codes::hubGrant(*reply.kind);
        const codes::Grant cover = codes::coverGrant(*reply.kind);
        EXPECT_EQ(hub.known, c.hubKnown) << c.reply;
        EXPECT_EQ(hub.diamonds, c.hubDiamonds) << c.reply;
        EXPECT_EQ(hub.grenades, c.hubGrenades) << c.reply;
        EXPECT_EQ(cover.known, c.coverKnown) << c.reply;
        EXPECT_EQ(cover.diamonds, c.coverDiamonds) << c.reply;
    }
    // Three ways to yield no grant: an error text sets rejected, while trailing words after a
    // number and an empty body leave kind without a value. "5 gold" must not be read as 5.
    EXPECT_TRUE(codes::readReply("code error: used").rejected);
    EXPECT_FALSE(codes::readReply("5 gold").kind.has_value());
    EXPECT_FALSE(codes::readReply("").kind.has_value());
    EXPECT_EQ(codes::grantToast(codes::hubGrant(5), false, false), "Gold X50");
    EXPECT_EQ(codes::grantToast(codes::hubGrant(3), false, false), "Grenade X3,Cryo Grenade X3");
}

/// The menus with a real HTTP service and the code server on loopback.
class CodeDialogTest : public MenuRoadTest {
protected:
    // The HTTP service goes into the world before any dialog can send, and the route is registered
    // before the server starts. The address is written to the config only after the start, and
    // requests go wherever that config entry points. The balances are read last, as the baseline
    // for each test.
    void SetUp() override {
        MenuRoadTest::SetUp();
        engine::Http::install(world);
        Global::mNeedLoad = false;
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        server.get(codes::kCodePath, [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            // httplib hands over the decoded query value, so this is the text the player typed,
            // not its escaped form.
            asked = req.get_param_value("keycode");
            res.set_content(reply, "text/plain");
        });
        server.start();
        engine::Config::current().set(zefCommon::configkey::kWebServer, server.address());
        diamonds = PlayerData::Diamond();
        grenades = PlayerData::Bomb1();
        cryo = PlayerData::Bomb2();
    }
    void TearDown() override {
        // The config and the timeout outlive the fixture. Clearing the address keeps later tests
        // from calling this test's server, and the timeout goes back to 10 in case a test changed
        // it.
        engine::Config::current().set(zefCommon::configkey::kWebServer, "");
        HttpUtils::mTimeoutSeconds = 10;
        MenuRoadTest::TearDown();
    }
    // Returns null if the popup could not be made, in which case no callback is attached. The 0.6
    // seconds of game time let the dialog settle before a test types into it.
    activeCodeView* openDialog() {
        auto* d = openPopup<activeCodeView>(world, "Prefabs/UI_activeCodeView");
        if (d) d->mRewardCallBack = [this] { ++rewardCalls; };
        run(0.6f);
        return d;
    }
    static void type(activeCodeView* d, const std::string& code) {
        d->object().findChild("Canvas/panel/InputField")->getComponent<engine::InputField>()->setText(code);
    }
    /// Runs frames until the request is answered (real time: the server is a real one).
    bool answered(const std::function<bool()>& done) {
        // The five-second limit is wall-clock time, so a lost reply ends in a failed assertion
        // instead of a hang. Each round advances the game by a frame and then sleeps briefly to
        // give the server's thread time to run. The condition is evaluated once more on return, so
        // an answer in the very last frame still counts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    testsupport::LoopbackHttp server;
    // What the server sends back. A test that wants something other than "5" sets it before
    // confirming the code.
    std::string reply = "5";
    std::string asked;
    // Atomic because the route handler increments it on a server thread while the test reads it on
    // its own.
    std::atomic<int> requests{0};
    int rewardCalls = 0;
    int diamonds = 0, grenades = 0, cryo = 0;  // what the new game starts with
};

TEST_F(CodeDialogTest, AGoodCodeGrantsOnceAndClosesTwoSecondsLater) {
    activeCodeView* d = openDialog();
    ASSERT_NE(d, nullptr);
    // A Ref turns false once its object is destroyed, so it can still be asked after the dialog
    // has closed, when the raw pointer d must no longer be used.
    engine::Ref<engine::Object> dialog(&d->object());
    type(d, "GIFT 5&x=1");
    d->keyOk();
    d->keyOk();  // a second confirm while the request runs sends nothing
    EXPECT_TRUE(d->requesting());
    EXPECT_TRUE(parts::shown(d->object().findChild("Canvas/panel/wait")));
    ASSERT_TRUE(answered([&] { return !d->requesting(); }));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(asked, "GIFT 5&x=1");  // one query value, spaces and "&" included
    // The default reply "5" is worth 50 in the hub table, which this dialog uses.
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 50);
    EXPECT_TRUE(onScreen(world, "Gold X50"));
    EXPECT_EQ(rewardCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));
    // The two checks bracket the two-second delay: still open after 1.8 seconds, gone after 2.1.
    run(1.8f);
    EXPECT_TRUE(dialog);
    run(0.3f);
    EXPECT_FALSE(dialog);
}

TEST_F(CodeDialogTest, TheGrenadeCodeAndAnUnknownNumber) {
    reply = "3";
    activeCodeView* d = openDialog();
    type(d, "BOOM");
    d->keyOk();
    ASSERT_TRUE(answered([&] { return !d->requesting(); }));
    EXPECT_EQ(PlayerData::Bomb1(), grenades + 3);
    EXPECT_EQ(PlayerData::Bomb2(), cryo + 3);
    EXPECT_TRUE(onScreen(world, "Grenade X3,Cryo Grenade X3"));

    // Kind 9: nothing granted, no toast, but the callback runs and the dialog closes.
    activeCodeView* second = openPopup<activeCodeView>(world, "Prefabs/UI_activeCodeView");
    second->mRewardCallBack = [this] { ++rewardCalls; };
    engine::Ref<engine::Object> dialog(&second->object());
    // Long enough for the first dialog to pass its two-second delay and close, so only the second
    // is left to watch.
    run(2.2f);
    // Hands the reply straight to the handler without a request. The first argument is 1 for an
    // answered request and 0 for a failed one.
    second->activeCodeBack(1, "9");
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
    // One call came from the grenade code in the first dialog, the other from this unknown number.
    EXPECT_EQ(rewardCalls, 2);
    run(2.1f);
    EXPECT_FALSE(dialog);
}

TEST_F(CodeDialogTest, ARejectedFailedOrEmptyCodeLeavesTheDialogOpen) {
    activeCodeView* d = openDialog();
    engine::Ref<engine::Object> dialog(&d->object());
    // An empty field is caught before anything is sent, so there is no request to wait for.
    d->keyOk();  // nothing typed
    EXPECT_FALSE(d->requesting());
    EXPECT_TRUE(onScreen(world, "Please Insert Right Code!"));
    run(2.2f);

    reply = "error";
    type(d, "WRONG");
    d->keyOk();
    ASSERT_TRUE(answered([&] { return !d->requesting(); }));
    EXPECT_TRUE(onScreen(world, "Error Code!"));
    EXPECT_FALSE(parts::shown(d->object().findChild("Canvas/panel/wait")));

    d->activeCodeBack(0, "timed out");    // a failed request: silent
    d->activeCodeBack(1, "maintenance");  // not a number
    // Longer than the two-second closing delay, so a close wrongly scheduled by any of these
    // replies would show up here.
    run(3);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
    EXPECT_EQ(rewardCalls, 0);
    // Cancelling closes by the next frame, without the delay that follows a granted code.
    d->keyCancle();
    frame();
    EXPECT_FALSE(dialog);
}

// The cover has its own code panel and its own handler. The same reply "5" pays 100 here where the
// hub dialog pays 50.
TEST_F(CodeDialogTest, TheCoverPaysFromItsOwnTableAndShowsTheRequestsError) {
    openMenus(zefCommon::ui_view_cover);
    run(0.2f);
    auto* cover = viewComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    cover->keyCode();
    run(0.4f);
    engine::Object* panel = part("CodePanel");
    ASSERT_TRUE(parts::shown(panel));
    panel->findChild("bg/InputField")->getComponent<engine::InputField>()->setText("GIFT");
    cover->keyGetCodeReward();
    EXPECT_TRUE(parts::shown(part("LoadingPanel")));
    // The loading panel is up from the request until its answer, so its disappearance serves as
    // the sign that the reply was handled.
    ASSERT_TRUE(answered([&] { return !parts::shown(part("LoadingPanel")); }));
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 100);
    EXPECT_TRUE(onScreen(world, "Gold X100"));
    run(0.5f);
    EXPECT_FALSE(parts::shown(panel));

    // Kind 3 is valid in the hub but missing from the cover's table, so the cover treats it as a
    // wrong code and pays nothing.
    cover->activeCodeBack(1, "3");
    EXPECT_TRUE(onScreen(world, "Error Code!"));
    run(2.2f);
    // Unlike the hub dialog, which stays silent on a failed request, the cover shows the error
    // text it was given.
    cover->activeCodeBack(0, "Couldn't connect to server");
    EXPECT_TRUE(onScreen(world, "Couldn't connect to server"));
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 100);
}

// ---------------------------------------------------------------------------------------------------
// Rate dialog.

class ServiceDialogTest : public MenuRoadTest {
protected:
    // hasRateView is static and marks a rate dialog as open. It is cleared before and after each
    // test so that a dialog left over from one test cannot keep the next from opening its own.
    void SetUp() override {
        MenuRoadTest::SetUp();
        Global::mNeedLoad = false;
        RateView::hasRateView = false;
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        diamonds = PlayerData::Diamond();
    }
    void TearDown() override {
        RateView::hasRateView = false;
        MenuRoadTest::TearDown();
    }
    // As a member it is constructed before SetUp runs, so the fakes exist by the time the menus
    // are built.
    zefCommon::testing::FakeServices services;
    int diamonds = 0;  // what the new game starts with
};

TEST_F(ServiceDialogTest, OneRateDialogAtATimeAndEveryRatingPays) {
    int exits = 0;
    RateView* first = openPopup<RateView>(world, "Prefabs/UI_appraise");
    ASSERT_NE(first, nullptr);
    first->exitCallBack = [&] { ++exits; };
    // Opened while the first is still up. The duplicate must be gone after the run and must not
    // add to "ratenum", which counts showings.
    openPopup<RateView>(world, "Prefabs/UI_appraise");
    run(0.6f);
    EXPECT_EQ(world.findComponents<RateView>().size(), 1u);
    EXPECT_EQ(engine::Settings::current().getInt("ratenum"), 1);

    first->keyToRate();
    frame();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(RateView::hasRateView);
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 20);
    EXPECT_EQ(engine::Settings::current().getInt("rate"), 1);
    EXPECT_EQ(services.activity.count("Rate"), 1);

    // Possible because closing the first dialog cleared hasRateView. The second rating pays
    // another 20, for 40 in total, and this showing brings "ratenum" to 2.
    RateView* again = openPopup<RateView>(world, "Prefabs/UI_appraise");
    run(0.6f);
    again->keyToRate();
    frame();
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 40);  // an earlier rating does not stop the reward
    EXPECT_EQ(engine::Settings::current().getInt("ratenum"), 2);
}

TEST_F(ServiceDialogTest, ClosingTheRateDialogCountsTheShowingOnly) {
    RateView* d = openPopup<RateView>(world, "Prefabs/UI_appraise");
    run(0.6f);
    d->KeyExit();
    frame();
    EXPECT_TRUE(world.findComponents<RateView>().empty());
    // Checks for the key itself, since a default of 0 from getInt would not tell "never rated"
    // from a stored zero.
    EXPECT_FALSE(engine::Settings::current().hasKey("rate"));
    EXPECT_EQ(engine::Settings::current().getInt("ratenum"), 1);
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
}

// ---------------------------------------------------------------------------------------------------
// Settings panel.

TEST_F(ServiceDialogTest, TheSwitchesShowOnlyOnceThePanelHasUnfoldedAndFlipTheirFlags) {
    // The source sits on the object tagged MainCamera, and the music switch acts on it. Looping
    // keeps it from ending by itself, so a stop can only come from the panel.
    auto* music = world.findWithTag("MainCamera")->addComponent<engine::AudioSource>();
    music->setLoop(true);
    music->play();
    SetingView* panel = openPopup<SetingView>(world, "Prefabs/UI_seting");
    ASSERT_NE(panel, nullptr);
    engine::Ref<engine::Object> root(&panel->object());
    engine::Object* musicSwitch = panel->object().findChild("Canvas/btn_paused_music");
    frame();
    // Hidden at about 0.4 seconds and shown by 0.55, so the switches appear between the two, once
    // the unfolding is done.
    run(0.4f);
    EXPECT_FALSE(parts::shown(musicSwitch));
    run(0.15f);
    ASSERT_TRUE(parts::shown(musicSwitch));

    panel->keyMusic();
    EXPECT_FALSE(Global::mMusicEnable);
    EXPECT_FALSE(music->isPlaying());  // at once
    EXPECT_EQ(musicSwitch->getComponent<engine::Image>()->sprite(), "UITexture/paused/paused_unmusic");
    panel->keySound();
    panel->keyBloodEft();
    EXPECT_FALSE(Global::mSoundEnable);
    EXPECT_FALSE(Global::mBloodEnable);
    panel->keyMusic();
    EXPECT_TRUE(Global::mMusicEnable);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(musicSwitch->getComponent<engine::Image>()->sprite(), "UITexture/paused/paused_muisc");

    panel->keyExit();
    EXPECT_FALSE(parts::shown(musicSwitch));  // not pressable while it folds away
    // Closing is bracketed the same way: the panel still exists after 0.45 seconds and is
    // destroyed by 0.55.
    run(0.45f);
    EXPECT_TRUE(root);
    run(0.1f);
    EXPECT_FALSE(root);
}

// ---------------------------------------------------------------------------------------------------
// Social dialog.

TEST_F(ServiceDialogTest, EachSocialRewardPaysOnceADay) {
    // A social reward is paid only while its flag is true, so all three start out as due. The
    // expected balance then climbs by 2 for the web visit, 5 for the share and 5 for the
    // invitation: 2, 7, 12.
    Global::mFaceBookShareReward = Global::mFaceBookinviteReward = Global::mFaceBookWebReward = true;
    FaceBookDialog* d = openPopup<FaceBookDialog>(world, "Prefabs/UI_facebook");
    ASSERT_NE(d, nullptr);
    run(0.6f);
    d->toFacebookWeb();
    d->toFacebookWeb();  // the second visit of the day plays only the click
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 2);
    // The used-up reward is stored as the text "False", not as a number or by removing the key.
    EXPECT_EQ(engine::Settings::current().getString("fbWeb"), "False");

    // The wrapper's share result reaches the dialog.
    zefCommon::FaceBookUtils::FaceBookInstance().mShareCallBack(false, "Share cancelled");
    EXPECT_TRUE(onScreen(world, "Share cancelled"));
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 2);
    zefCommon::FaceBookUtils::FaceBookInstance().mShareCallBack(true, "");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 7);
    EXPECT_EQ(engine::Settings::current().getString("fbshre"), "False");
    run(2.2f);
    // The reward is already spent, so a further success only shows "Success" and the balance stays
    // at 7 above the start.
    zefCommon::FaceBookUtils::FaceBookInstance().mShareCallBack(true, "");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 7);
    EXPECT_TRUE(onScreen(world, "Success"));
    d->inviteSuccess(true, "");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + 12);
    EXPECT_FALSE(Global::mFaceBookinviteReward);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));
}

TEST_F(ServiceDialogTest, TheShareButtonGoesThroughTheSocialWrapper) {
    FaceBookDialog* d = openPopup<FaceBookDialog>(world, "Prefabs/UI_facebook");
    run(0.6f);
    // The wrapper must be initialised and logged in before the buttons are used, so that share and
    // invite reach the fake as calls instead of a login.
    services.social.finishInit();
    services.social.loggedIn = true;
    d->share();
    d->invite();
    // An assertion, because the next line indexes the first recorded share.
    ASSERT_EQ(services.social.shares.size(), 1u);
    EXPECT_EQ(services.social.shares[0][0], "https://kestrova.example/play");
    EXPECT_EQ(services.social.invites.size(), 1u);
}

TEST_F(ServiceDialogTest, TheCoversSocialButtonLogsInOncePaidThenInvitesWithADailyReward) {
    using zefCommon::FaceBookUtils;
    openMenus(zefCommon::ui_view_cover);
    run(0.2f);
    auto* cover = viewComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    services.social.finishInit();
    engine::Button* fb = part("fb")->getComponent<engine::Button>();
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(parts::text(part("fb/label")), "LOG IN");

    // A failed login pays nothing and leaves the button a login button.
    fb->click();
    // The first field carries the error and the last the token; the final argument is the
    // resulting login state.
    services.social.answerLogin({"network down", false, ""}, false);
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
    EXPECT_EQ(parts::text(part("fb/label")), "LOG IN");

    // The same button is pressed again, which shows that a failure leaves it ready for another
    // try. This time the login pays, sets "loginfb" to 1, saves the game and turns the label into
    // "INVITE".
    fb->click();
    services.social.answerLogin({"", false, "token"}, true);
    ASSERT_TRUE(FaceBookUtils::FaceBookInstance().isLogin);
    EXPECT_EQ(PlayerData::Diamond(), diamonds + zefUI::rewards::kLoginDiamonds);
    EXPECT_EQ(engine::Settings::current().getInt("loginfb", 0), 1);
    EXPECT_EQ(parts::text(part("fb/label")), "INVITE");
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));

    // The reward is once per install: a login on a later start pays nothing, and the button invites.
    cover->FaceLoginSuccess("token");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + zefUI::rewards::kLoginDiamonds);

    // The day's first invitation pays gold and stamina; a second says "Success"; a failure its reason.
    Global::mFaceBookinviteReward = true;
    // Read just before the invitation, since the stamina check below needs the value at this
    // moment and not that of a new game.
    const int stamina = PlayerData::Phy();
    fb->click();
    ASSERT_EQ(services.social.invites.size(), 1u);
    EXPECT_EQ(services.social.invites[0][0], "https://kestrova.example/play");
    FaceBookUtils::FaceBookInstance().mInviteCallBack(true, "");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + zefUI::rewards::kLoginDiamonds + CoverView::kInviteDiamonds);
    EXPECT_EQ(PlayerData::Phy(), stamina + CoverView::kInviteStamina);
    EXPECT_EQ(engine::Settings::current().getString("fbinvite"), "False");
    EXPECT_TRUE(onScreen(world, "X 5"));
    // The handler went with its answer: a stray result reaches no one.
    FaceBookUtils::FaceBookInstance().mInviteCallBack(true, "");
    EXPECT_EQ(PlayerData::Diamond(), diamonds + zefUI::rewards::kLoginDiamonds + CoverView::kInviteDiamonds);
    run(2.2f);
    fb->click();
    FaceBookUtils::FaceBookInstance().mInviteCallBack(true, "");
    EXPECT_TRUE(onScreen(world, "Success"));
    run(2.2f);
    fb->click();
    FaceBookUtils::FaceBookInstance().mInviteCallBack(false, "Invitation cancelled");
    EXPECT_TRUE(onScreen(world, "Invitation cancelled"));
    EXPECT_EQ(PlayerData::Diamond(), diamonds + zefUI::rewards::kLoginDiamonds + CoverView::kInviteDiamonds);

    // A later start finds the stored login and shows the invitation button at once.
    closeMenus();
    openMenus(zefCommon::ui_view_cover);
    run(0.2f);
    EXPECT_EQ(parts::text(part("fb/label")), "INVITE");
    EXPECT_EQ(FaceBookUtils::FaceBookInstance().mLoginCallBack.count(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Stamina widget, single promotion and avatar button.

TEST(StaminaWidget, TheCountdownReadsMinutesAndSeconds) {
    // Minutes and seconds are both padded to two digits, and fractions are dropped, not rounded:
    // 299 is 4 x 60 + 59, and 59.9 stays at 00:59 instead of becoming 01:00.
    EXPECT_EQ(updatePhy::countdownText(299), "04:59");
    EXPECT_EQ(updatePhy::countdownText(59.9f), "00:59");
    EXPECT_EQ(updatePhy::countdownText(600), "10:00");
    EXPECT_EQ(updatePhy::countdownText(0), "00:00");
}

TEST_F(ServiceDialogTest, TheStaminaWidgetGreensAtFullAndOnlyTheFirstTakesTheFlag) {
    openMenus(zefCommon::ui_view_main);
    run(0.2f);
    engine::Object* chip = part("CurrencyBar/phy");
    ASSERT_NE(chip, nullptr);
    // A second copy of the widget under the same parent, so that two of them compete for the one
    // global update flag.
    engine::Object* other = world.instantiate(*chip, chip->parent());
    PlayerData::setPhy(Global::maxPhy);
    frame();
    engine::Text* num = chip->findChild("value")->getComponent<engine::Text>();
    EXPECT_EQ(num->text(), "15/15");
    // Full stamina is drawn with green at 1 and red at 0, and the countdown is hidden because
    // there is nothing left to wait for.
    EXPECT_EQ(num->color().g, 1);
    EXPECT_EQ(num->color().r, 0);
    EXPECT_FALSE(parts::shown(chip->findChild("time")));

    PlayerData::setPhy(12);
    // The half second leaves room for the frame that follows: even after a little time is taken
    // off, the value still rounds down to 299 and reads 04:59.
    PlayerData::mPhyTime = 299.5f;
    Global::mUpdatePhy = true;
    frame();
    // The first widget to see the flag refreshes its bar and clears it, so the second finds it
    // already false in the same frame.
    EXPECT_FALSE(Global::mUpdatePhy);
    EXPECT_EQ(num->text(), "12/15");
    EXPECT_EQ(num->color().r, 1);
    EXPECT_EQ(parts::text(chip->findChild("time")), "04:59");
    const float fill = chip->findChild("bar/fill")->getComponent<engine::Image>()->fillAmount();
    const float otherFill = other->findChild("bar/fill")->getComponent<engine::Image>()->fillAmount();
    EXPECT_NE(fill, otherFill);  // one refilled, the other keeps its bar until the next change
    // The number does not depend on the flag: both copies show the new value although only one bar
    // was refilled.
    EXPECT_EQ(parts::text(other->findChild("value")), "12/15");
}

TEST_F(ServiceDialogTest, TheSinglePromotionAlternatesItsPicturesAndTheAvatarButtonShowsTheAvatar) {
    // The index is static and carries over between popups, which is what makes the pictures
    // alternate. Resetting it fixes the start, and the third pass proves that it wraps back to the
    // first picture.
    hutui_inster::m_imageidx = 0;
    for (const char* expected :
         {hutui_inster::kPictures[0], hutui_inster::kPictures[1], hutui_inster::kPictures[0]}) {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/ui_hutui");
        ASSERT_NE(o, nullptr);
        frame();
        EXPECT_EQ(o->findChild("Canvas/panel/picture")->getComponent<engine::Image>()->sprite(), expected);
        o->getComponent<hutui_inster>()->keyAds();
        frame();
    }
    EXPECT_EQ(services.activity.count("toGooglePlay"), 3);

    engine::Object* face = world.create("face");
    auto* faceImage = face->addComponent<engine::Image>();
    engine::Object* button = world.create("avatar");
    button->addComponent<engine::Image>();
    auto* click = button->addComponent<engine::Button>();
    // The avatar goes to the image that img refers to, on a separate object, and not to the
    // button's own image. The reference has to be set before the click.
    button->addComponent<btnonclick>()->img = engine::Ref<engine::Image>(faceImage);
    frame();
    click->onClick();
    EXPECT_EQ(faceImage->sprite(), btnonclick::kAvatar);
}

}  // namespace
}  // namespace zefUI::testing
