/*
 * Drives AdsScript through rewarded videos, interstitials and offerwalls against the recording
 * fakes. A test sets a fake's switches or the game's globals, makes a request, then plays the ad
 * network by calling the listener held in the fake. The outcome is read from the fixture's
 * results, the fakes' counters or the recorded toasts. The fakes are a member of the fixture, so
 * they are installed before SetUp runs and AdsScript::initAds already finds them.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/CoreTestBase.h"
#include "core/services/AdsScript.h"
#include "engine/scene/World.h"

namespace zefCommon::testing {
namespace {

class AdsScriptTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        AdsScript::initAds();
        // A player past the tutorial with level 3 opened: the interstitial table below expects
        // such a request to go through even on a first entry.
        PlayerData::mIsTeachGame0 = true;
        PlayerData::setOpenedLevel(3);
    }

    /// A screen's handler, kept by the screen until it acts, as the screens do.
    void waitForVideo(engine::Lifetime& screen) {
        // The screen bounds the handler's life, while the answers go into the fixture, so they can
        // still be checked after the screen is destroyed.
        mHandler = AdsScript::mVideoCallback.add(screen, [this](bool ok, std::string network) {
            results.push_back(ok);
            networks.push_back(std::move(network));
        });
    }

    FakeServices s;
    int mHandler = 0;
    std::vector<bool> results;
    std::vector<std::string> networks;
};

TEST_F(AdsScriptTest, AWatchedVideoReportsItsRewardOnce) {
    engine::World world;
    engine::Object* screen = world.create("screen");
    waitForVideo(*screen);
    AdsScript::RequestVideo("");
    EXPECT_EQ(s.ads.videosShown, 1);
    EXPECT_TRUE(results.empty());  // the outcome comes later
    s.ads.listener.videoRewarded();
    // A network closes the video after rewarding it. The close must not add a false behind the
    // true already reported.
    s.ads.listener.videoClosed();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(networks, std::vector<std::string>{"fakeads"});
}

TEST_F(AdsScriptTest, AVideoClosedBeforeItsRewardReportsFalseOnce) {
    engine::World world;
    engine::Object* screen = world.create("screen");
    waitForVideo(*screen);
    AdsScript::RequestVideo("");
    // The first close settles the request with false. The second close and the late failure then
    // find no request to answer, so the list keeps its single entry.
    s.ads.listener.videoClosed();
    s.ads.listener.videoClosed();
    s.ads.listener.videoShowFailed("late");
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdsScriptTest, NoVideoAtHandReportsFalseAtOnceAndNothingWithoutAHandler) {
    s.ads.videoReady = false;
    AdsScript::RequestVideo("");  // nobody waits: nothing happens
    engine::World world;
    engine::Object* screen = world.create("screen");
    waitForVideo(*screen);
    AdsScript::RequestVideo("");
    // The one false belongs to the second request: the first, made with no handler, left nothing
    // behind for a handler added later.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(s.ads.videosShown, 0);
}

TEST_F(AdsScriptTest, ADestroyedScreensHandlerIsNeverCalled) {
    engine::World world;
    engine::Object* screen = world.create("screen");
    waitForVideo(*screen);
    AdsScript::RequestVideo("");
    // The screen goes while its video is still running, so the reward below arrives with its
    // handler already removed.
    world.destroyImmediate(screen);
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());  // so the next screen may ask
    s.ads.listener.videoRewarded();
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsScriptTest, InterstitialsWaitForTheTutorialAFirstLevelAndNoPurchase) {
    // One row of the gate's truth table. With the tutorial done and nothing bought, opened level 0
    // blocks only a first entry: {true, 0, true, false} shows nothing, {true, 0, false, false}
    // shows one.
    struct Case {
        bool tutorialDone;
        int openedLevel;
        bool firstIn;
        bool bought;
        bool shown;
    };
    for (const Case& c : {Case{false, 3, false, false, false}, Case{true, 0, true, false, false},
                          Case{true, 0, false, false, true}, Case{true, 3, true, true, false},
                          Case{true, 3, true, false, true}}) {
        // Each row sets all four inputs, because they are statics that outlast a row and a request
        // can itself change m_isfirstIn, as the end of this test shows.
        PlayerData::mIsTeachGame0 = c.tutorialDone;
        PlayerData::setOpenedLevel(c.openedLevel);
        Global::m_isfirstIn = c.firstIn;
        Global::mBuySth = c.bought;
        s.ads.interstitialsShown = 0;
        AdsScript::RequestInterstitial(false);
        EXPECT_EQ(s.ads.interstitialsShown, c.shown ? 1 : 0)
            << c.tutorialDone << " " << c.openedLevel << " " << c.firstIn << " " << c.bought;
    }
    // Cleared first, so that the true expected below can only come from the request.
    Global::m_isfirstIn = false;
    PlayerData::mIsTeachGame0 = false;
    AdsScript::RequestInterstitial(false);
    EXPECT_TRUE(Global::m_isfirstIn);  // before the tutorial the request only marks the first entry
}

TEST_F(AdsScriptTest, OfferwallCreditsBecomeDiamondAndTheDailyTotal) {
    const int before = PlayerData::Diamond();
    // Both walls feed the same totals: 15 from the mediation and 25 from the second wall make 40
    // in the balance, in m_jfqReward and in the stored setting, with one toast and one event per
    // credit.
    s.ads.listener.offerwallCredited({{"credits", "15"}, {"currency", "gold"}});
    s.wall.listener.currencyEarned("gold", 25);
    EXPECT_EQ(PlayerData::Diamond(), before + 40);
    EXPECT_EQ(Global::m_jfqReward, 40);
    EXPECT_EQ(engine::Settings::current().getInt("jfqjl"), 40);
    EXPECT_TRUE(Global::m_updategold);
    EXPECT_EQ(s.activity.toasts(), (std::vector<std::string>{"reward gold X15", "reward gold X25"}));
    EXPECT_EQ(s.activity.count("tdEvent"), 2);

    s.ads.listener.offerwallCredited({{"amount", "99"}});  // no "credits": nothing
    EXPECT_EQ(PlayerData::Diamond(), before + 40);
}

TEST_F(AdsScriptTest, TheRollPicksWhichOfferwallIsTriedFirst) {
    // With both walls able to show, the roll alone decides. The border lies between 50, which goes
    // to the mediation's wall, and 51, which goes to the second.
    s.wall.connected = true;
    s.wall.contentReady = true;
    AdsScript::mOfferwallRoll = [] { return 50; };
    AdsScript::showOfferWall();
    EXPECT_EQ(s.ads.offerwallsShown, 1);
    EXPECT_TRUE(s.wall.shown.empty());

    AdsScript::mOfferwallRoll = [] { return 51; };
    AdsScript::showOfferWall();
    EXPECT_EQ(s.ads.offerwallsShown, 1);
    EXPECT_EQ(s.wall.shown, std::vector<std::string>{"Level page"});
}

TEST_F(AdsScriptTest, WithNoOfferwallReadyThePlayerIsToldAndTheSecondWallGetsReady) {
    s.ads.offerwallReady = false;
    // Connected but without content, as contentReady starts false. A roll of 80 tries this wall
    // first, neither wall can show, and content is requested for a later try.
    s.wall.connected = true;
    AdsScript::mOfferwallRoll = [] { return 80; };
    AdsScript::showOfferWall();
    EXPECT_EQ(s.wall.requested.back(), "Level page");
    EXPECT_EQ(s.activity.toasts(), std::vector<std::string>{"fetch data failed!"});
}

}  // namespace
}  // namespace zefCommon::testing
