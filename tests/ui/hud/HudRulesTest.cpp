/*
 * Checks the HUD's rules as plain functions from values to values, with no scene or player behind
 * them. The cases sit on the limits where an answer changes.
 */
#include <gtest/gtest.h>

#include "ui/hud/HudRules.h"

namespace zefCommon::hud {
namespace {

TEST(HudRules, ThePackageOfferFollowsTheStoredPurchasesAndTheMission) {
    struct Case {
        int bought99, bought199, level, roll, offer;
    };
    // With neither pack bought the roll decides: 49 gives offer 31 and 50 gives 33. With both
    // bought the level decides, 4 giving 11 and 5 giving 8.
    const Case cases[] = {
        {1, 1, 4, 1, 11},  {1, 1, 5, 1, 8},   {1, 0, 4, 1, 33},
        {0, 1, 4, 99, 31}, {0, 0, 4, 50, 33}, {0, 0, 4, 49, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(packageOfferId(c.bought99, c.bought199, c.level, c.roll), c.offer)
            << c.bought99 << c.bought199 << " level " << c.level << " roll " << c.roll;
}

TEST(HudRules, HealthBandsChangeAtThreeAndSixTenths) {
    const engine::Color red{0.98f, 0.325f, 0.095f, 1}, middle{0.811f, 1, 0.07f, 0.68f},
        green{0.035f, 0.86f, 0.211f, 0.64f};
    EXPECT_EQ(hpBandColor(0.29f), red);
    // A limit belongs to the band above it, so exactly 0.3 is no longer red.
    EXPECT_EQ(hpBandColor(0.3f), middle);
    EXPECT_EQ(hpBandColor(0.59f), middle);
    EXPECT_EQ(hpBandColor(0.6f), green);
}

TEST(HudRules, ThePackPriceReadsSizeThenPrice) {
    EXPECT_EQ(bulletPriceText(30, 150, false), "30For $150");
    EXPECT_EQ(bulletPriceText(30, 150, true), "現金150子彈30");
}

TEST(HudRules, GunGiftsOfTheFirstTwoMissions) {
    EXPECT_EQ(giftGunForLevel(0), 30);
    EXPECT_EQ(giftGunForLevel(1), 25);
    // Here -1 stands for no gift.
    EXPECT_EQ(giftGunForLevel(2), -1);
    EXPECT_EQ(giftDialogFor(30), "UI_M16gift");
    EXPECT_EQ(giftDialogFor(25), "UI_shopgift");
    EXPECT_EQ(giftOfferFor(25), 100023);
    EXPECT_EQ(giftOfferFor(34), 22);
    EXPECT_EQ(giftOfferFor(7), -1);
}

}  // namespace
}  // namespace zefCommon::hud
