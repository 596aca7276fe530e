/*
 * Checks the house ad cards and offerwall sheets that serve the game's ad requests on the desktop.
 * A video request opens an AdCard, and either the end of its countdown or an early close fires
 * mVideoCallback with true or false. Offerwalls credit diamonds straight to PlayerData, while the
 * host's own video call answers through the main camera.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/services/androidMethd.h"

namespace host::testing {
namespace {

using zefCommon::AdsScript;

class HouseAdsTest : public HostFixture {
protected:
    // Registers the callback before asking and ties it to screen, so destroying screen also
    // removes it. Results are appended, not overwritten, which makes a repeated answer visible as
    // a second entry.
    void waitForVideo() {
        AdsScript::mVideoCallback.add(*screen, [this](bool ok, std::string network) {
            results.push_back(ok);
            networks.push_back(std::move(network));
        });
        AdsScript::RequestVideo("");
    }
    // This runs during construction, when the base class has already built world but SetUp has not
    // run yet.
    engine::Object* screen = world.create("screen");
    std::vector<bool> results;
    std::vector<std::string> networks;
};

TEST_F(HouseAdsTest, AVideoWatchedToTheEndEarnsItsRewardOnce) {
    waitForVideo();
    AdCard* card = sheet<AdCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(*card, "card/countdown"), "Reward in 5");
    engine::World::current().setTimeScale(0);  // a paused game (the revive dialog) still plays the video
    seconds(5.2f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(networks, std::vector<std::string>{"houseads"});
    seconds(1);
    EXPECT_EQ(sheet<AdCard>(), nullptr);  // it closes itself
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HouseAdsTest, AVideoClosedEarlyReportsFalseOnce) {
    waitForVideo();
    seconds(2);
    tap<AdCard>("btn_close");
    steps(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    // Two seconds have passed, so five more go beyond the end of the full video; a countdown still
    // running after the close would add a second result here.
    seconds(5);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HouseAdsTest, AScreenDestroyedWhileItsVideoPlaysHearsNothing) {
    waitForVideo();
    world.destroy(screen);
    seconds(7);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());
}

TEST_F(HouseAdsTest, InterstitialsAreOffUnlessTheConfigurationTurnsThemOn) {
    // The lesson flag and the level stay the same for both requests, so only the configuration key
    // can explain the different outcome.
    zefCommon::PlayerData::mIsTeachGame0 = true;
    zefCommon::PlayerData::setOpenedLevel(3);
    AdsScript::RequestInterstitial(false);
    EXPECT_EQ(sheet<AdCard>(), nullptr);

    engine::Config::current().set("ads.interstitials", "on");
    AdsScript::RequestInterstitial(false);
    AdCard* card = sheet<AdCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->object().name(), "InterstitialCard(Clone)");
}

TEST_F(HouseAdsTest, BothOfferwallsCreditTheirTestAmountAsDiamond) {
    const int before = zefCommon::PlayerData::Diamond();
    AdsScript::mOfferwallRoll = [] { return 10; };  // the mediation wall first
    AdsScript::showOfferWall();
    ASSERT_NE(sheet<OfferwallSheet>(), nullptr);
    const int amount = sheet<OfferwallSheet>()->amount();
    tap<OfferwallSheet>("btn_credit");
    AdsScript::mOfferwallRoll = [] { return 90; };  // the second wall, connected and filled by now
    AdsScript::showOfferWall();
    ASSERT_NE(sheet<OfferwallSheet>(), nullptr);
    tap<OfferwallSheet>("btn_credit");
    // The amount was read from the first sheet only, so this also requires the second wall to pay
    // the same sum.
    EXPECT_EQ(zefCommon::PlayerData::Diamond(), before + 2 * amount);
    EXPECT_EQ(toasts(), std::vector<std::string>(2, "reward gold X" + std::to_string(amount)));
}

TEST_F(HouseAdsTest, TheHostsOwnVideoAnswersAdsComplete) {
    EXPECT_TRUE(zefCommon::androidMethd::isAdsReady("houseads"));
    zefCommon::androidMethd::showVideoAsd("houseads");
    tap<AdCard>("btn_close");
    steps(1);
    EXPECT_EQ(camera->heard, std::vector<std::string>{"AdsComplete houseads,0"});
}

}  // namespace
}  // namespace host::testing
