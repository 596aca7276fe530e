// The story dialogue views: typing and taps, the end and the removal, the code pad, and a battle that
// is never left held (frozen skeletons, waiting triggers).

#include "WorldFixture.h"
#include "engine/ui/Text.h"

namespace zefCommon::testing {
namespace {

/// Counts the click sounds asked of the main camera.
class ClickCounter : public engine::Component {
public:
    static void describe(engine::Type<ClickCounter>& type) {
        // The views ask for the sound by this name, so the entry is the link to click(); if the
        // names differ, the count stays at 0.
        type.method("playClickSound", &ClickCounter::click);
    }
    void click() { ++clicks; }
    int clicks = 0;
};

// Opens a dialogue, records how it ends and keeps a reference for checking its removal. The views
// also set global state (pause, frozen rigs, current dialogue), so the tests check those globals
// beside the view.
class CinemaViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        clicks = camera->addComponent<ClickCounter>();
    }
    // The callback is set before any frame runs, because a dialogue without lines ends within the
    // first frame. The returned pointer is valid only while the view lives; once it may have
    // closed, ask gone(view) instead. A second open() replaces the reference but keeps the
    // recorded ends.
    CinemaView* open(int id) {
        CinemaView* v = openCinemaView(world, id);
        v->mEndCallBack = [this](int idx, bool pass) { ends.push_back({idx, pass}); };
        view = engine::Ref<engine::Object>(&v->object());
        return v;
    }
    // Calls the handler directly with a default event, so neither the pointer position nor input
    // routing plays a part.
    void tap(CinemaView* v) { v->onPointerUp({}); }
    std::string shown(CinemaView* v) const { return v->m_contentText->text(); }

    ClickCounter* clicks = nullptr;
    // Dialogue id and whether its code was passed; a dialogue without a pad reports false.
    std::vector<std::pair<int, bool>> ends;
    engine::Ref<engine::Object> view;
};

TEST_F(CinemaViewTest, TheViewHoldsTheBattleAndShowsItsContentAfterTheOpening) {
    CinemaView* v = open(3);
    // Opening sets the index at once, before a frame has run; the pause and the freeze below are
    // checked after one.
    EXPECT_EQ(Global::mCurCinemaIdx, 3);
    frames(1);
    EXPECT_EQ(Global::mGameState, Game_State_Pause);
    EXPECT_TRUE(Global::mshowCinema);
    EXPECT_TRUE(engine::SkeletonBase::pauseAll());
    EXPECT_FALSE(v->m_root->activeSelf()) << "the content waits for the opening";
    seconds(1.6f);
    EXPECT_TRUE(v->m_root->activeSelf());
    EXPECT_TRUE(v->mDoAction) << "a line types for 3 s";
    // The 3 s of typing include the opening: at about 1.6 s the line is still being typed, at
    // about 3.1 s it is complete.
    seconds(1.5f);
    EXPECT_FALSE(v->mDoAction);
    EXPECT_EQ(shown(v), "Line 1 of the talk.");
    EXPECT_EQ(v->m_headl->sprite(), "UITexture/role/role_0") << "the left side is the character in use";
}

TEST_F(CinemaViewTest, TheRightPortraitShowsOnlyOnceSomeoneAnswersTheSoldier) {
    CinemaView* v = open(3);  // the soldier speaks first, then the other side
    frames(1);
    seconds(1.6f);
    engine::Object* right = v->m_headr->object().parent();
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->activeInHierarchy()) << "nobody has answered yet: no empty frame on the right";
    EXPECT_TRUE(v->m_headl->object().activeInHierarchy()) << "the soldier's side always shows";
    // The first tap completes the soldier's line, the second starts the answer, which brings up
    // the right portrait.
    tap(v);
    tap(v);
    EXPECT_TRUE(right->activeInHierarchy());
    EXPECT_EQ(v->m_headr->sprite(), "UITexture/head/head_orr");
    // Taken away in mid-dialogue, with a frame run before the next opens, since both views write
    // the same globals.
    world.destroy(&v->object());
    frames(1);

    v = open(9);  // the soldier alone
    frames(1);
    seconds(1.6f);
    tap(v);
    EXPECT_FALSE(v->m_headr->object().parent()->activeInHierarchy());
}

TEST_F(CinemaViewTest, ATapWhileTypingShowsTheWholeLine) {
    CinemaView* v = open(3);
    // Five frames are far short of the 3 s a line takes, so the text is still partial when the tap
    // comes.
    frames(5);
    ASSERT_TRUE(v->mDoAction);
    EXPECT_NE(shown(v), "Line 1 of the talk.");
    tap(v);
    EXPECT_EQ(shown(v), "Line 1 of the talk.");
    EXPECT_FALSE(v->mDoAction);
    tap(v);
    EXPECT_TRUE(v->mDoAction) << "the next tap types the second line";
    // Comparing the two flags with != demands that exactly one arrow shows, whichever side is
    // speaking.
    EXPECT_TRUE(v->m_rightArrow->object().activeSelf() != v->m_leftArrow->object().activeSelf());
    tap(v);
    tap(v);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(3, false));
    // The end comes in two steps: the game state and the index are released at once, while the
    // rigs and mshowCinema stay held until the view is removed, between 1.2 and 1.4 s later.
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    EXPECT_EQ(Global::mCurCinemaIdx, -1);
    tap(v);
    EXPECT_EQ(ends.size(), 1u) << "taps after the end are ignored";
    seconds(1.2f);
    EXPECT_TRUE(Global::mshowCinema) << "triggers still wait while it closes";
    EXPECT_TRUE(engine::SkeletonBase::pauseAll());
    seconds(0.2f);
    EXPECT_FALSE(Global::mshowCinema);
    EXPECT_FALSE(engine::SkeletonBase::pauseAll());
    EXPECT_TRUE(gone(view));
    // Five taps were made, counting the one after the end, so a tap that no longer changes
    // anything still clicks.
    EXPECT_EQ(clicks->clicks, 5);
}

TEST_F(CinemaViewTest, ADialogueWithoutLinesEndsAtOnceAndLeavesTheWorldMoving) {
    open(7);
    frames(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    seconds(1.4f);
    EXPECT_TRUE(gone(view));
    EXPECT_FALSE(engine::SkeletonBase::pauseAll());

    // This view has no closing delay: two frames are enough for it to end, be removed and release
    // the rigs, where the plain one above is given 1.4 s.
    CinemaView2* two = openCinemaView2(world, 11);
    int twoEnds = 0;
    two->mEndCallBack = [&](int) { ++twoEnds; };
    engine::Ref<engine::Object> twoView(&two->object());
    frames(2);
    EXPECT_EQ(twoEnds, 1);
    EXPECT_TRUE(gone(twoView));
    EXPECT_FALSE(engine::SkeletonBase::pauseAll()) << "the two-panel view lets go of the world it held";
    EXPECT_FALSE(Global::mshowCinema);
}

TEST_F(CinemaViewTest, TheCodePadTakesFourDigitsAndTellsWhetherTheCodeWasRight) {
    CinemaView* v = open(8);  // code "12"
    frames(1);
    EXPECT_TRUE(v->m_pwdPanel->activeSelf());
    EXPECT_FALSE(v->m_dhBg->activeSelf());
    tap(v);
    tap(v);
    EXPECT_EQ(v->mCinemaFrameIdx, 1) << "taps do not advance a dialogue with a pad";
    // Taken after the two taps, which may have clicked themselves, so that the comparison covers
    // the delete key alone.
    const int before = clicks->clicks;
    v->keyRemovePwd();
    EXPECT_EQ(clicks->clicks, before) << "deleting on an empty pad is silent";
    for (int k : {1, 2, 3, 4, 5}) v->keyInPutPwd(k);
    EXPECT_EQ(v->m_userpwd, "1234") << "a fifth digit does nothing";
    EXPECT_EQ(v->m_pwdtext[3]->text(), "4");
    // Two deletions turn "1234" into "12", the code of this dialogue, and must blank the third
    // field as well as shorten the stored text.
    v->keyRemovePwd();
    v->keyRemovePwd();
    EXPECT_EQ(v->m_pwdtext[2]->text(), "");
    v->submitPwd();
    v->submitPwd();
    ASSERT_EQ(ends.size(), 1u) << "a second submit while it closes runs nothing again";
    EXPECT_EQ(ends[0], std::make_pair(8, true));
    // Keys are dead once the code is submitted: the entry stays "12" while the view closes.
    v->keyInPutPwd(7);
    EXPECT_EQ(v->m_userpwd, "12");
}

TEST_F(CinemaViewTest, AnEmptyPadPassesOnlyWhenTheCodeIsEmpty) {
    // Submitting nothing fails against the code "12" of dialogue 8 and passes for 9, which has no
    // code. Either way the dialogue ends, and only the reported flag differs.
    const struct {
        int id;
        bool pass;
    } cases[] = {{8, false}, {9, true}};
    for (const auto& c : cases) {
        ends.clear();
        CinemaView* v = open(c.id);
        frames(1);
        // Set after the first frame, since record 9 brings no pad of its own, and before the
        // submit that needs it.
        if (c.id == 9) v->m_hasPWD = true;  // a pad shown over a record without a code
        v->submitPwd();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].second, c.pass) << c.id;
        // Outlasts the closing, so the next case opens with the previous view gone and its globals
        // released.
        seconds(1.4f);
    }
}

TEST_F(CinemaViewTest, ADialogueTakenAwayWhileItClosesLeavesNoBattleHeld) {
    CinemaView* v = open(3);
    frames(1);
    // Dialogue 3 has two lines at two taps each, so the fourth tap ends it.
    for (int i = 0; i < 4; ++i) tap(v);
    ASSERT_EQ(ends.size(), 1u);
    // Ten frames lie well inside the closing, so the removal that would release the rigs has not
    // come yet. Destroying the view must release them instead, or the battle would stay frozen.
    frames(10);
    world.destroy(view.tryGet());  // the battle is left (a quit) within the closing
    frames(1);
    EXPECT_FALSE(Global::mshowCinema);
    EXPECT_FALSE(engine::SkeletonBase::pauseAll());
}

TEST_F(CinemaViewTest, TheTwoPanelViewTypesEachSpeakerIntoHisPanel) {
    CinemaView2* v = openCinemaView2(world, 10);
    int done = 0;
    v->mEndCallBack = [&](int id) { done = id; };
    engine::Ref<engine::Object> ref(&v->object());
    frames(2);
    EXPECT_TRUE(engine::SkeletonBase::pauseAll());
    EXPECT_TRUE(v->mUpRoot->activeSelf()) << "the first speaker (side 0) talks in the upper panel";
    EXPECT_FALSE(v->mDownRoot->activeSelf());
    v->onPointerUp({});
    EXPECT_EQ(v->txtcontent->text(), "Line 1 of the talk.");
    v->onPointerUp({});
    EXPECT_TRUE(v->mDownRoot->activeSelf());
    EXPECT_FALSE(v->mUpRoot->activeSelf());
    // Long enough for the second line to finish by itself, so a single tap then ends the dialogue
    // instead of completing the line.
    seconds(2.5f);
    EXPECT_EQ(v->txtcontent->text(), "Line 2 of the talk.");
    v->onPointerUp({});
    EXPECT_EQ(done, 10);
    frames(1);
    EXPECT_TRUE(gone(ref));
    EXPECT_FALSE(engine::SkeletonBase::pauseAll());
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
}

TEST_F(CinemaViewTest, TheLoadingScreenFindsThePortraitsAMapsDialoguesShowAndNoneOnAReplay) {
    engine::Object* map = world.create("map");
    auto trigger = [&](NearToRoleType type, int value) {
        auto* t = world.create("trigger", map)->addComponent<nearToRoleLogic>();
        t->mLogicType = type;
        t->mIntValue = value;
        // Switched off only after it is set up; the search below must therefore look at inactive
        // objects too.
        t->object().setActive(false);  // the map waits switched off until the soldier wakes
    };
    trigger(NearToRoleType_addCinema, 10);
    // Carries the value 3 as well, but as music: were the type ignored, the list would be 10, 3,
    // 3. The expected 10, 3 also fixes the order of the map's children.
    trigger(NearToRoleType_playMusic, 3);
    trigger(NearToRoleType_addCinema, 3);
    EXPECT_EQ(dialoguesUnder(*map), (std::vector<int>{10, 3}));
    // Both show the speaker; only the plain box (3) shows the character in use, on its left.
    EXPECT_EQ(dialoguePictures({10, 3}),
              (std::vector<std::string>{"UITexture/head/head_orr", "UITexture/role/role_0"}));
    EXPECT_EQ(dialoguePictures({10}), std::vector<std::string>{"UITexture/head/head_orr"});
    EXPECT_TRUE(dialoguePictures({404}).empty()) << "a dialogue not in the table shows nothing";

    LevelData level;
    level.mId = 1;
    level.mType = 0;
    Global::mLevelData.add(1, level);
    // Level 1 is fought while level 3 is already open, which makes it a replay. The triggers are
    // unchanged, so the empty list comes from the progress alone.
    PlayerData::mCurFightLevel = 1;
    PlayerData::setOpenedLevel(3);
    EXPECT_TRUE(dialoguesUnder(*map).empty()) << "a replay shows no story dialogue";
}

}  // namespace
}  // namespace zefCommon::testing
