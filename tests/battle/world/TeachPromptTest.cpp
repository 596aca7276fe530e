// The battle tutorial prompts: the hand and bubble, the flags, the controls each locks, and prompts
// that can always be obeyed.

#include "WorldFixture.h"
#include "battle/world/TeachPrompt.h"
#include "engine/ui/Text.h"

namespace zefCommon::testing {
namespace {

// Fixture that gives each test a soldier, the HUD buttons a prompt may hide or show, and a
// nearToRoleLogic at (40, 40). The tests call excuteTeach on it themselves, so no test has to walk
// the soldier into its reach.
class TeachPromptTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        soldier = player();
        soldier->SteathAtkFlag =
            engine::Ref<engine::Object>(world.create("stealthFlag"));  // as the prefab has
        for (const char* name : {"btn_prop_1", "btn_prop_2", "btn_prop_3", "btnaddhp", "atk_dao"})
            world.create(name, canvas)
                ->setActive(std::string(name) != "atk_dao" && std::string(name) != "btn_prop_2");
        teacher = mark("teacher", {40, 40})->addComponent<nearToRoleLogic>();
        frames(1);
    }
    // Null when no prompt stands, so the tests also use it to tell whether a prompt was made at
    // all.
    engine::Object* teachObj() const { return hud->mTeachObj.tryGet(); }
    // Gives an empty string both for a missing prompt and for an empty bubble. A test that expects
    // empty text must therefore check teachObj() first.
    std::string bubbleText() const {
        engine::Object* text = teachObj() ? teachObj()->findChild("tipng/Text") : nullptr;
        return text ? text->getComponent<engine::Text>()->text() : "";
    }
    // The name must belong to a child of the canvas, because the result of the lookup is used
    // unchecked. It reads the button's own switch, not that of its parents.
    bool shown(const char* name) const { return canvas->findChild(name)->activeSelf(); }

    playerContral* soldier = nullptr;
    nearToRoleLogic* teacher = nullptr;
};

TEST_F(TeachPromptTest, EachPromptFliesItsHandRaisesItsFlagAndLocksTheOtherControls) {
    // A second gun is needed for the last case: with one gun the change prompt does not appear.
    giveGun(0, 1, kHandgun, 15, 30);
    // The flag is held by address, so one loop can read and clear a different global for each
    // case. moveOn and fireOn are the stick states expected while the prompt lasts.
    struct Case {
        int idx;
        bool* flag;
        engine::Vec2 target;
        const char* text;
        bool moveOn, fireOn;
    };
    const Case cases[] = {
        {teachIdx_move, &Global::mIsTeachMove, {-322, -176}, "Drag to move character", true, true},
        {teachIdx_attack, &Global::mIsTeachAtk, {389, -179}, "Tap to shoot  the target", false, true},
        {teachIdx_flashbomb,
         &Global::mIsTeachFlashBomb,
         {332, -66},
         "the enemy is on high alert , tried to throw a grenade",
         false,
         false},
        {teachIdx_teachDiLei,
         &Global::mMineTeach,
         {332, -66},
         "This is the main entrance to the enemy attack,setting a mine",
         false,
         false},
        {teachIdx_changeGun, &Global::misdoingChangeGun, {40, -226}, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        // Both sticks are freed first, otherwise a lock left by the previous case could pass for
        // one made by this case.
        hud->setSticksEnabled(true);
        teacher->excuteTeach(c.idx);
        ASSERT_NE(teachObj(), nullptr);
        // The hand starts at 2.5 times its size and must have shrunk to 1 at its target within the
        // 0.9 s below.
        EXPECT_FLOAT_EQ(teachObj()->transform().localScale().x, 2.5f);
        seconds(0.9f);
        EXPECT_TRUE(*c.flag);
        EXPECT_FLOAT_EQ(teachObj()->transform().localPosition().x, c.target.x);
        EXPECT_FLOAT_EQ(teachObj()->transform().localPosition().y, c.target.y);
        EXPECT_FLOAT_EQ(teachObj()->transform().localScale().x, 1);
        EXPECT_EQ(bubbleText(), c.text);
        // The gun change prompt has a hand but a hidden bubble, which is why its expected text is
        // empty.
        EXPECT_EQ(teachObj()->findChild("tipng")->activeSelf(), c.idx != teachIdx_changeGun);
        EXPECT_EQ(moveStick->enabled(), c.moveOn);
        EXPECT_EQ(fireStick->enabled(), c.fireOn);
        *c.flag = false;
        // The prompt is removed by hand and a frame passes, so the next case starts without one.
        world.destroy(teachObj());
        frames(1);
    }
}

TEST_F(TeachPromptTest, TheGunChangePromptNeedsTwoGunsAndShowsOnlyOnce) {
    teacher->excuteTeach(teachIdx_changeGun);
    EXPECT_EQ(teachObj(), nullptr) << "one gun: nothing to change to";
    EXPECT_FALSE(Global::misdoingChangeGun);
    EXPECT_TRUE(moveStick->enabled());

    giveGun(0, 2, kSmg, 30, 60);
    teacher->excuteTeach(teachIdx_changeGun);
    engine::Object* first = teachObj();
    ASSERT_NE(first, nullptr);
    teacher->excuteTeach(teachIdx_changeGun);
    EXPECT_EQ(teachObj(), first) << "a second prompt while the first shows does nothing";
}

TEST_F(TeachPromptTest, TheAttackPromptCanBeObeyedEvenWhenTheFireStickWasSwitchedOff) {
    fireStick->setEnabled(false);  // as the second part of the training starts
    teacher->excuteTeach(teachIdx_attack);
    EXPECT_TRUE(fireStick->enabled());
    EXPECT_FALSE(moveStick->enabled()) << "the move stick waits for the first shot";
    // Stands in for a press of the fire stick. The flag and the move stick must change within this
    // call, as no frame runs before the checks.
    soldier->shootStickActive();
    EXPECT_FALSE(Global::mIsTeachAtk);
    EXPECT_TRUE(moveStick->enabled());
}

TEST_F(TeachPromptTest, TheStealthPromptKeepsTheKnifeButtonWhileItLasts) {
    teacher->excuteTeach(teachIdx_StealthAtk);
    EXPECT_TRUE(shown("atk_dao"));
    // This call normally takes the knife button away; during the prompt it must change nothing.
    hud->knifeKillEnable(false);  // the guard noticed the soldier, walked away or was shot
    frames(1);
    EXPECT_TRUE(shown("atk_dao"));
    EXPECT_FALSE(fireStick->object().activeSelf()) << "the fire stick in its place would take the press";
    EXPECT_FALSE(moveStick->enabled());
    Global::mStealthAtkTeach = false;
    world.destroy(teachObj());
    frames(1);
    // The same call as before, now with the flag cleared and the prompt gone, swaps the knife
    // button for the fire stick.
    hud->knifeKillEnable(false);
    frames(1);
    EXPECT_FALSE(shown("atk_dao"));
    EXPECT_TRUE(fireStick->object().activeSelf());
}

TEST_F(TeachPromptTest, TheMinePromptCarriesAMineUntilItIsPlanted) {
    PlayerRole& role = PlayerData::mListRole[0];
    role.mCurUsedItem = 0;  // grenades
    // Starting from no mines makes the gift visible: the count goes from 0 to 1.
    PlayerData::setBombMine(0);
    teacher->excuteTeach(teachIdx_teachDiLei);
    EXPECT_EQ(role.mCurUsedItem, 2) << "the item button now plants a mine";
    EXPECT_EQ(PlayerData::BombMine(), 1) << "one is given when none is left";
    EXPECT_TRUE(shown("btn_prop_2"));
    for (const char* hidden : {"btnaddhp", "btn_prop_1", "btn_prop_3"}) EXPECT_FALSE(shown(hidden)) << hidden;
    world.destroy(teachObj());  // the planted mine ends the prompt
    frames(1);
    // Back to the 0 set at the start, so the prompt has to remember the item it replaced with 2.
    EXPECT_EQ(role.mCurUsedItem, 0);
}

}  // namespace
}  // namespace zefCommon::testing
