#include <gtest/gtest.h>

#include "LoadoutFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/ui/Image.h"
#include "loadout/CharacterInfo.h"
#include "loadout/SkillView.h"
#include "ui/framework/ViewParts.h"

namespace zefUI::testing {
namespace {

using zefCommon::PlayerData;
using zefCommon::PlayerRole;
using zefCommon::structSkill;

TEST(SkillLock, TheNormalTreeSkipsNoneAndItselfTheSpecialTreeTestsEveryEntry) {
    PlayerRole role;  // no skills at all
    structSkill s;
    s.mId = 7;
    struct Case {
        std::vector<std::int32_t> locks;
        bool normal, locked;
    };
    const Case cases[] = {
        {{-1}, true, false}, {{7}, true, false}, {{-1, 7}, true, false}, {{3}, true, true},
        {{-1}, false, true}, {{7}, false, true}, {{}, false, false},
    };
    for (const Case& c : cases) {
        s.mlockList = c.locks;
        s.mlockListLevel.assign(c.locks.size(), 1);
        EXPECT_EQ(skillLocked(role, s, c.normal), c.locked) << c.locks.size() << " normal " << c.normal;
    }
}

class SkillViewTest : public LoadoutTest {
protected:
    PlayerRole& role() { return PlayerData::mListRole[PlayerData::mCurUsedPlayIdx]; }
    SkillView* open(int points) {
        role().setSkillPoint(points);
        openMenus(zefCommon::ui_view_skill);
        run(0.6f);
        return viewComponent<SkillView>();
    }
    float alpha(const std::string& path) {
        engine::Object* o = part(path);
        return o && o->getComponent<engine::Image>() ? o->getComponent<engine::Image>()->alpha() : -1;
    }
};

TEST_F(SkillViewTest, OpensOnTheNormalTreeAndSlotsFollowTheirOwnOrder) {
    SkillView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->page(), SkillView::skill_view_normal);
    EXPECT_EQ(v->selectedSlot(), 0);
    EXPECT_TRUE(parts::shown(part("btn_skillicon_6/edage")));
    EXPECT_FALSE(parts::shown(part("img_skil_1")));
    EXPECT_FALSE(parts::shown(part("btn_points")));  // no point to spend

    tap("btn_skillicon_9");
    EXPECT_EQ(v->selectedSlot(), 2);
    EXPECT_FALSE(parts::shown(part("btn_skillicon_6/edage")));
    tap("btn_assault_1");
    EXPECT_EQ(v->page(), SkillView::skill_view_special);
    EXPECT_EQ(v->selectedSlot(), 0);
    tap("btn_skillicon_3");
    EXPECT_EQ(v->selectedSlot(), 3);
    EXPECT_EQ(parts::text(part("img_skillbg_4/txt_skillbg_1")), role().getSpecialSkill(3)->mDescrib2);
}

TEST_F(SkillViewTest, APointRaisesTheSkillSolidifiesItsLinesAndUnlocksTheNext) {
    SkillView* v = open(2);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(parts::shown(part("btn_points")));
    const float faint = alpha("img_skil_1 (1)/img_skil_3");
    ASSERT_LT(faint, 1);
    tap("btn_skillicon_7");  // slot 1 waits for slot 0
    EXPECT_FALSE(parts::shown(part("btn_points")));
    tap("btn_skillicon_6");
    tap("btn_points");
    EXPECT_EQ(role().getNormalSkillLevel(0), 1);
    EXPECT_EQ(role().SkillPoint(), 1);
    EXPECT_EQ(parts::text(part("txt_points")), "1");
    EXPECT_EQ(parts::text(part("btn_skillicon_6/txt_skillicon_1")), "1");
    EXPECT_TRUE(parts::shown(part("btn_skillicon_6/txt_skillicon_1")));
    EXPECT_FLOAT_EQ(alpha("img_skil_1 (1)"), 1);                 // slot 0's line is the tree's own image
    EXPECT_FLOAT_EQ(alpha("img_skil_1 (1)/img_skil_3"), faint);  // slot 1 not learned yet

    tap("btn_skillicon_7");
    ASSERT_TRUE(parts::shown(part("btn_points")));
    tap("btn_points");
    EXPECT_EQ(role().getNormalSkillLevel(1), 1);
    EXPECT_FLOAT_EQ(alpha("img_skil_1 (1)/img_skil_3"), 1);
    EXPECT_FLOAT_EQ(alpha("img_skil_1 (1)/img_skil_5"), 1);
    EXPECT_FALSE(parts::shown(part("btn_points")));  // the last point is spent
    tap("btn_points");                               // hidden, and a call does nothing
    v->keyAddPoint();
    EXPECT_EQ(role().getNormalSkillLevel(1), 1);
}

TEST_F(SkillViewTest, TheFourthSpecialSkillSolidifiesAllFiveLinesAndTheMaximumEndsTheNextText) {
    role().setSpecialSkillLevel(1, 1);  // its prerequisite
    const int max = role().getSpecialSkill(3)->mMaxLevel;
    role().setSpecialSkillLevel(3, max - 1);
    open(3);
    tap("btn_assault_1");
    tap("btn_skillicon_3");
    EXPECT_TRUE(parts::shown(part("txt_skillbg_1 (1)")));
    tap("btn_points");
    EXPECT_EQ(role().getSpecialSkillLevel(3), max);
    for (int n = 7; n <= 11; ++n) EXPECT_FLOAT_EQ(alpha("img_skil_1/img_skil_" + std::to_string(n)), 1) << n;
    EXPECT_FALSE(parts::shown(part("txt_skillbg_1 (1)")));
    EXPECT_FALSE(parts::shown(part("btn_points")));
    EXPECT_EQ(role().SkillPoint(), 2);
}

TEST_F(SkillViewTest, BackLeadsToTheMainViewAndTheTeamViewLeadsHere) {
    openMenus(zefCommon::ui_view_team);
    run(0.6f);
    shutOffers();
    tap("btn_skill");
    run(0.6f);
    ASSERT_EQ(switcher->currentView(), zefCommon::ui_view_skill);
    run(0.6f);
    tap("btn_gold_1");
    run(0.6f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
}

TEST_F(SkillViewTest, TheCharacterPanelShowsTheLevelPlusOneAndTheBestGun) {
    PlayerRole& c = role();
    c.setLevel(0);
    c.mCurUsedWeapon = {-1, -1, -1};
    openMenus(zefCommon::ui_view_team);
    run(0.6f);
    shutOffers();
    tap("btn_info");
    run(0.6f);
    CharacterInfo* panel = world.findComponent<CharacterInfo>();
    ASSERT_NE(panel, nullptr);
    engine::Object* root = panel->object().findChild("img_infobg_1");
    EXPECT_EQ(parts::text(root->findChild("txt_lv_1")), "LV. 1");
    EXPECT_EQ(parts::text(root->findChild("txt_equipmentdata/img_hit2/txt_hit22")), "0");
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 0);  // dropped into place

    const zefCommon::playerWeapon& gun = PlayerData::addWeapon(0);
    c.mCurUsedWeapon[1] = gun.mId;
    EXPECT_EQ(CharacterInfo::bestDamage(c), static_cast<int>(gun.getAtk()));
    const engine::Vec3 at = root->findChild("btn_info_1")->transform().position();
    press(1, {at.x, at.y});
    lift(1, {at.x, at.y});
    frame();
    EXPECT_EQ(world.findComponent<CharacterInfo>(), nullptr);
}

}  // namespace
}  // namespace zefUI::testing
