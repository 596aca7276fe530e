/*
 * Checks the match HUD from its plain text and table functions up to a whole settled match. The
 * first tests call pure functions with boundary values. The scoreboard tests then build a bare
 * BattleView, fill its records through board() and feed it kills, so that scores can be followed
 * by hand. The remaining tests load an offline practice match on one device, set HUD, player and
 * saved values directly, and let the world run where an effect needs time. Records are changed
 * first and ranked afterwards with updateRank(), because places and the leader come from that
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchFixture.h"
#include "core/progress/PlayerData.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/match/NetBullet.h"
#include "ui/flow/PauseView.h"

namespace match::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

TEST(MatchHudTexts, ClockAndAmmunition) {
    // Fractions of a second are cut off, not rounded: 239.98 becomes 239 seconds, which is 3 * 60
    // + 59. A clock that has run below zero shows as zero.
    EXPECT_EQ(BattleView::clockText(239.98f), "03:59");
    EXPECT_EQ(BattleView::clockText(69.5f), "01:09");
    EXPECT_EQ(BattleView::clockText(9.9f), "00:09");
    EXPECT_EQ(BattleView::clockText(-1), "00:00");
    EXPECT_EQ(BattleView::ammoText(12, 60), "12/60");
    // 100000 is the last reserve printed as a number; from 100001 on the text shows OO instead.
    EXPECT_EQ(BattleView::ammoText(3, 100000), "3/100000");
    EXPECT_EQ(BattleView::ammoText(3, 100001), "3/ OO");
    EXPECT_EQ(BattleView::ammoText(3, 10000000), "3/ OO");
}

TEST(MatchSettlementTables, RankStepsPlacesAndGifts) {
    const int steps[] = {204, 264, 524, 1224, 2700, 5384, 9804, 16584, 26444, 40200};
    // The level is streamed into the message so that a failure names the wrong table entry.
    for (int l = 0; l < 10; ++l) EXPECT_EQ(junjieStep(l), steps[l]) << l;
    EXPECT_EQ(settleCash(4, true), 1000);
    EXPECT_EQ(settleExp(4, true), 1200);
    EXPECT_EQ(settleCash(0, false), 900);
    EXPECT_EQ(settleExp(0, false), 800);
    // Places count from 0, so 8 lies behind the eighth and last paid place and yields 0 instead of
    // reading past the table.
    EXPECT_EQ(settleCash(8, true), 0);
    EXPECT_EQ(giftOffer(50, false, false), 100023);
    EXPECT_EQ(giftOffer(51, false, true), 100034);
    EXPECT_EQ(giftOffer(99, true, true), 17);
    EXPECT_EQ(giftOffer(61, true, false), 34);
    EXPECT_EQ(giftOffer(1, true, false), 23);
}

// The factor depends on the plain difference of the two angles. 10 and 7 differ by 3, and 7 and 12
// by 5, so both count as side hits at 1.5. 359 and 1 are 2 degrees apart on a circle, but their
// plain difference is 358, so the factor stays 1.
TEST(MatchBulletHits, SideHitsCompareUnwrappedAngles) {
    EXPECT_FLOAT_EQ(NetBullet::sideHitFactor(10, 7), 1.5f);
    EXPECT_FLOAT_EQ(NetBullet::sideHitFactor(7, 12), 1.5f);
    EXPECT_FLOAT_EQ(NetBullet::sideHitFactor(359, 1), 1.0f);
    EXPECT_FLOAT_EQ(NetBullet::sideHitFactor(20, 7), 1.0f);
}

/// A HUD of its own in a bare world: the scoreboard without rows.
class ScoreboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.makeCurrent();
        hud = world.create("hud")->addComponent<BattleView>();
    }
    // s_instance is static and would outlive this fixture's world, leaving the next test a pointer
    // to a destroyed HUD.
    void TearDown() override { BattleView::s_instance = nullptr; }
    /// Records in ranking order: (id, score).
    void board(std::initializer_list<std::pair<int, int>> rows) {
        // Starting from an empty list lets one test call board() repeatedly without kills, deaths
        // or revenge marks carrying over.
        hud->playerdata.clear();
        for (auto [id, score] : rows) {
            hud->addPlayer("p" + std::to_string(id), id, 0, 0, 0);
            hud->findPlayer(id)->m_score = score;
        }
        hud->updateRank();
    }
    // Looks the record up by id on each call, since ranking may have moved it within playerdata.
    int score(int id) { return hud->findPlayer(id)->m_score; }

    engine::World world;
    BattleView* hud = nullptr;
};

// Each 300 points give one level, starting at 1 and capped at 10: 299 is still level 1, 2999 gives
// 9 + 1 = 10, and 5000 would give 17 without the cap. Id 42 has no record and falls back to level
// 1.
TEST_F(ScoreboardTest, LevelsFollowTheScore) {
    board({{1, 0}, {2, 299}, {3, 300}, {4, 2999}, {5, 5000}});
    EXPECT_EQ(hud->getLevel(1), 1);
    EXPECT_EQ(hud->getLevel(2), 1);
    EXPECT_EQ(hud->getLevel(3), 2);
    EXPECT_EQ(hud->getLevel(4), 10);
    EXPECT_EQ(hud->getLevel(5), 10);
    EXPECT_EQ(hud->getLevel(42), 1);
}

// A kill pays 200 plus at most one bonus: 100 for a victim more than 300 points ahead, 200 for
// revenge, or 250 for revenge on the leader. The bonuses don't add up: revenge on a player 400
// ahead pays 200 + 200 = 400, without the further 100.
TEST_F(ScoreboardTest, EachKillPaysTwoHundredAndOneBonus) {
    struct Case {
        const char* what;
        // A leaderScore of -1 means that no third player is put in front of the victim.
        int killerScore, victimScore, leaderScore;
        bool revenge;
        int gain;
        // Whether the killer's m_lastKillIdx still names the victim afterwards. Ordinary revenge
        // uses the mark up, while revenge on the leader leaves it in place.
        bool markKept;
    };
    const Case cases[] = {
        {"victim 301 ahead", 0, 301, 1000, false, 300, false},
        {"victim exactly 300 ahead", 0, 300, 1000, false, 200, false},
        {"revenge on a player 400 ahead", 100, 500, 1000, true, 400, false},
        {"revenge on the leader", 0, 500, -1, true, 450, true},
        {"the leader without points", 0, 0, -1, false, 200, false},
    };
    for (const Case& c : cases) {
        // Player 3 leads (unless the victim does), 1 kills 2.
        if (c.leaderScore >= 0)
            board({{3, c.leaderScore}, {2, c.victimScore}, {1, c.killerScore}});
        else
            board({{2, c.victimScore}, {1, c.killerScore}, {3, 0}});
        // The mark has to be set after board(), which replaces all records.
        if (c.revenge) hud->findPlayer(1)->m_lastKillIdx = 2;
        hud->KillEvent(1, 2);
        EXPECT_EQ(score(1), c.killerScore + c.gain) << c.what;
        EXPECT_EQ(hud->findPlayer(1)->m_lastKillIdx == 2, c.markKept) << c.what;
        EXPECT_EQ(hud->findPlayer(1)->m_killNum, 1) << c.what;
        EXPECT_EQ(hud->findPlayer(2)->m_diedNum, 1) << c.what;
        // The victim now remembers its killer, which is what makes a later kill in return count as
        // revenge.
        EXPECT_EQ(hud->findPlayer(2)->m_lastKillIdx, 1) << c.what;
    }
}

// The loss is a third in whole numbers: 5 loses 5 / 3 = 1 and keeps 4, while 2 loses 2 / 3 = 0.
// Killer id -1 stands for no player, so no record gains anything and the victim gets no one to
// take revenge on.
TEST_F(ScoreboardTest, AVictimLosesAThirdAndAMineCreditsNobody) {
    board({{1, 5}, {2, 2}, {3, 0}});
    hud->KillEvent(-1, 1);
    hud->KillEvent(-1, 2);
    hud->KillEvent(-1, 3);
    EXPECT_EQ(score(1), 4);
    EXPECT_EQ(score(2), 2);
    EXPECT_EQ(score(3), 0);
    EXPECT_EQ(hud->findPlayer(1)->m_lastKillIdx, -1);
    EXPECT_EQ(hud->findPlayer(1)->m_diedNum, 1);
}

// Players 7 and 3 are equal in score, kills and deaths, and 7 is added first, so the result shows
// that the id decides and not the order of joining. Without such a rule two devices could show
// different places for the same match.
TEST_F(ScoreboardTest, EqualRecordsRankByTheLowerPlayerIdOnEveryDevice) {
    board({{7, 200}, {3, 200}, {5, 400}});
    hud->findPlayer(3)->m_diedNum = 1;
    hud->findPlayer(7)->m_diedNum = 1;
    hud->updateRank();
    ASSERT_EQ(hud->playerdata.size(), 3u);
    EXPECT_EQ(hud->playerdata[0].m_id, 5);
    EXPECT_EQ(hud->playerdata[1].m_id, 3);
    EXPECT_EQ(hud->playerdata[2].m_id, 7);
}

TEST_F(ScoreboardTest, MonsterKillsAddScoreWithoutAKill) {
    board({{1, 0}});
    hud->killMonster(1, 150);
    // Id -1 has no record, so the call must neither crash nor change anyone's score.
    hud->killMonster(-1, 150);  // a grenade's kill
    EXPECT_EQ(score(1), 150);
    EXPECT_EQ(hud->findPlayer(1)->m_killNum, 0);
}

class MatchHudTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        me.client.setOfflineMode(true);
        me.client.joinRoom("practice");
        me.loadMatch();
        // The HUD and the own soldier are looked at after the world has run for a moment; the
        // assertions below stop a test early if either is missing.
        run({&me}, 0.5f);
        ASSERT_NE(me.hud, nullptr);
        ASSERT_NE(me.own, nullptr);
    }
    // Reads a text of the settlement row for a place counted from 0. A missing list, row, field or
    // text component gives "?", so the comparison fails with a readable value instead of
    // dereferencing null.
    std::string rowText(int place, const char* field) {
        engine::Object* list = me.hud->mSettleList.tryGet();
        engine::Object* row = list ? list->findChild("item" + std::to_string(place)) : nullptr;
        engine::Object* o = row ? row->findChild(field) : nullptr;
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "?";
    }
    Device me{nullptr, "Ada"};
};

TEST_F(MatchHudTest, GrenadesSpendPickedUpOnesFirstAndABarelyMovedStickThrowsNothing) {
    me.enter();
    Global::mColletcBombInMulity = 1;
    PlayerData::setBomb1(3);
    me.hud->m_throwBombdir = {1, 0};
    // A stick length of 15 is too short to throw and must cost nothing; 40 is far enough.
    me.hud->m_throwBomblength = 15;
    me.hud->keyThrowBomb();
    EXPECT_EQ(Global::mColletcBombInMulity, 1);
    me.hud->m_throwBomblength = 40;
    me.hud->keyThrowBomb();
    EXPECT_EQ(Global::mColletcBombInMulity, 0);
    // The picked-up grenade paid for the throw, so the saved stock of 3 is untouched.
    EXPECT_EQ(PlayerData::Bomb1(), 3);
    me.leave();
    run({&me}, 0.1f);
    EXPECT_EQ(me.count("net_bomb1"), 1);
    run({&me}, 2);
    EXPECT_EQ(me.count("net_bomb1"), 0);  // burst and gone
}

// The pause menu's aim switch redraws the match HUD's fire stick, as it does the mission HUD's.
TEST_F(MatchHudTest, ChoosingManualAimInThePauseMenuShowsTheFireSticksThumb) {
    me.enter();
    Global::mGameMode = zefCommon::GAME_MODE_MULITY;
    Global::mAutoAim = true;
    // Draws the stick from the flag just set, so the thumb starts out transparent and the later
    // change is visible.
    me.hud->reflshShoot();
    engine::Object* thumb = me.hud->m_shootStick.tryGet()->object().findChild("img_battlebutton_2");
    ASSERT_NE(thumb, nullptr);
    EXPECT_FLOAT_EQ(thumb->getComponent<engine::Image>()->color().a, 0);
    me.hud->keyPause();
    auto* menu = me.world.findComponent<zefUI::PauseView>();
    ASSERT_NE(menu, nullptr);
    menu->setCustomContral();
    // Gives the menu time to run before the choice is confirmed.
    run({&me}, 0.6f);
    menu->ContralBtnok();
    EXPECT_FALSE(Global::mAutoAim);
    EXPECT_FLOAT_EQ(thumb->getComponent<engine::Image>()->color().a, 1);
    me.leave();
}

TEST_F(MatchHudTest, QuickRunWaitsTwentySecondsAndAFullSoldierKeepsItsPack) {
    me.enter();
    me.hud->m_QuickRunTime = 19;
    me.hud->keyQuickRun();
    EXPECT_FALSE(me.own->m_isquickRun);
    me.hud->m_QuickRunTime = 20;
    me.hud->keyQuickRun();
    EXPECT_TRUE(me.own->m_isquickRun);
    // A successful start resets the timer, so the next run has to wait the full 20 seconds again.
    EXPECT_FLOAT_EQ(me.hud->m_QuickRunTime, 0);

    PlayerData::setHpNum(2);
    // At full health the pack must not be spent; at half health below, one of the two is used.
    me.own->mCurHp = me.own->mAllHp;
    me.hud->keyAddHp();
    EXPECT_EQ(PlayerData::HpNum(), 2);
    me.own->mCurHp = me.own->mAllHp / 2;
    me.hud->keyAddHp();
    EXPECT_EQ(PlayerData::HpNum(), 1);
    me.leave();
}

// The kill notice shows on the killer's own device: the chain counts kills within 10 clock seconds up
// to 6, and a bonus animation takes the place of "1" only on the first kill of a chain.
TEST_F(MatchHudTest, KillNoticesCountTheChainAndShowOnlyTheOwnKills) {
    me.enter();
    BattleView* hud = me.hud;
    ASSERT_NE(hud->m_killCombo.tryGet(), nullptr);
    const int self = me.own->playerId();
    auto notice = [&] {
        auto entry = hud->m_killCombo->current(0);
        return entry ? entry->animationName() : std::string("none");
    };
    struct Case {
        float clock;
        int killer, victim, victimScore;
        const char* shown;
    };
    const Case cases[] = {
        {200, self, 102, 0, "1"},    {195, self, 103, 0, "2"}, {190, self, 104, 0, "3"},
        {185, self, 105, 0, "4"},    {180, self, 106, 0, "5"}, {175, self, 107, 0, "6"},
        {170, self, 108, 0, "6"},     // a seventh chained kill stays at 6
        {159, self, 102, 0, "1"},     // 11 s after the last one: a new chain
        {140, self, 103, 5000, "9"},  // the leader, first of a chain: the bonus animation
        {139, self, 104, 5000, "2"},  // the leader again, second of the chain: the count
        {138, 102, 105, 0, "2"},      // a computer player's kill shows nothing here
    };
    const int aiKills = hud->findPlayer(102)->m_killNum, ownKills = hud->findPlayer(self)->m_killNum;
    for (const Case& c : cases) {
        hud->m_GameTime = c.clock;
        // Each case sets the victim's score and ranks again before the kill, because 5000 points
        // make a leader only once the list is sorted. m_GameTime counts down, so going from 200 to
        // 195 means 5 seconds have passed.
        hud->findPlayer(c.victim)->m_score = c.victimScore;
        hud->updateRank();
        hud->KillEvent(c.killer, c.victim);
        EXPECT_EQ(notice(), c.shown) << c.clock;
    }
    EXPECT_EQ(hud->findPlayer(102)->m_killNum, aiKills + 1);  // yet the scoreboard counts it
    // Ten of the eleven cases have the own player as killer.
    EXPECT_EQ(hud->findPlayer(self)->m_killNum, ownKills + 10);
    me.leave();
}

TEST_F(MatchHudTest, TheClockEndsInTheSettlementWhichPaysByPlaceAndSaves) {
    // The own player first of the practice match with a new best score.
    me.enter();
    netPlayerScoreData* mine = me.hud->findPlayer(me.own->playerId());
    ASSERT_NE(mine, nullptr);
    mine->m_score = 900;
    mine->m_killNum = 4;
    PlayerData::m_MulityHighestScore = 1000;  // not beaten: the best stays, the rest still counts
    PlayerData::m_MulityFirstRankNum = 2;
    PlayerData::m_MulityKillNum = 10;
    PlayerData::m_MulityPlayNum = 5;
    const int gold = PlayerData::Gold();
    Global::m_mulitiLoading = engine::Ref<engine::Object>(me.world.create("cover"));
    // Half a second is left, so the 4 seconds run below carry the clock past zero and into the
    // settlement.
    me.hud->m_GameTime = 0.5f;
    me.leave();
    run({&me}, 4);
    me.enter();
    EXPECT_TRUE(me.hud->settlementShowing());
    EXPECT_FALSE(Global::m_mulitiLoading.tryGet());
    EXPECT_EQ(me.hud->settledPlace(), 0);
    EXPECT_EQ(PlayerData::Gold(), gold + 900);
    // Twice the 900 paid out: a watched video pays half of rewardgold, which would be another 900.
    EXPECT_EQ(me.hud->rewardgold, 1800);
    EXPECT_EQ(PlayerData::m_MulityHighestScore, 1000);
    EXPECT_EQ(PlayerData::m_MulityFirstRankNum, 3);
    EXPECT_EQ(PlayerData::m_MulityKillNum, 14);
    EXPECT_EQ(PlayerData::m_MulityPlayNum, 5);  // practice matches are not counted
    // 800 practice experience from level 0: 204 and 264 are passed, 332 remain towards level 3.
    EXPECT_EQ(rowText(0, "TextLevel"), "LV. 2");
    EXPECT_EQ(rowText(0, "TextCash"), "900");
    EXPECT_EQ(rowText(0, "TextScore"), "900");
    EXPECT_EQ(me.hud->playerdata[0].m_roleExp, 332);
    me.leave();
    // The rewards are on file: a fresh read of the save gives them back.
    const int saved = PlayerData::Gold();
    // Wiping the value in memory first proves that the amount compared below comes from the file.
    PlayerData::setGold(0);
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::Gold(), saved);
}

TEST_F(MatchHudTest, WithoutARecordOfItsOwnTheSettlementGrantsNothingAndShowsFirstPlace) {
    me.enter();
    auto& rows = me.hud->playerdata;
    const int id = me.own->playerId();
    // Removing the own record leaves the settlement no score or place to pay for. It still reports
    // place 0, so that value alone does not prove a win.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [id](const auto& d) { return d.m_id == id; }),
               rows.end());
    const int gold = PlayerData::Gold();
    me.hud->m_GameTime = 0.5f;
    me.leave();
    run({&me}, 4);
    me.enter();
    ASSERT_TRUE(me.hud->settlementShowing());
    EXPECT_EQ(PlayerData::Gold(), gold);
    EXPECT_EQ(me.hud->rewardgold, 0);
    EXPECT_EQ(me.hud->settledPlace(), 0);
    me.hud->adsCallBack(true, "");  // a watched video pays half of nothing
    EXPECT_EQ(PlayerData::Gold(), gold);
    me.leave();
}

}  // namespace
}  // namespace match::testing
