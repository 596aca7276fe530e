/*
 * Runs the mission select page: a paged map of marks, a side panel for the selected mission, star
 * boxes, and the buttons that lead to other views. start() dresses the marks from the opened-level
 * counter, picks a selection, perhaps by way of a tutorial prompt, and then fills the panel.
 * Presses and page scrolls change mCurSelectedStage and mCurSelectedLevel, after which the update
 * methods redraw from them. Two numberings run side by side: the linear index, stage * kMissions +
 * mission, is compared with the counter, while the level key, stage * 10 + mission, finds data and
 * stars. Ways out go through leave(), which acts once.
 */
#include "frontend/SelecteMission.h"

#include <string>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DailyReward.h"
#include "frontend/ShopView.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"
#include "ui/widgets/PageView.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

constexpr float kSlideTime = 0.5f;
constexpr float kTeachTextDelay = 0.3f;
constexpr float kFadeTime = 0.5f;

// Missions count from 0 in code and from 1 in the layout: mission 0 is "mission_mark_1".
std::string markName(int mission) { return "mission_mark_" + std::to_string(mission + 1); }

/// Puts the part `dx, dy` away and moves it back to where the layout has it.
engine::Tween slideIn(engine::Object& o, float dx, float dy) {
    // Home is where the part stands at the call. Started in the middle of another slide, this
    // would take the halfway point for home, and the part would drift; reslide() therefore
    // completes the running tweens first.
    const engine::Vec3 home = o.transform().localPosition();
    o.transform().setLocalPosition({home.x + dx, home.y + dy, home.z});
    return engine::Tween::localMove(o, home, kSlideTime);
}

/// Finishes a part's running slide, then slides it in again from the right.
void reslide(engine::Object* o) {
    if (!o) return;
    engine::Tween::completeAll(*o);
    slideIn(*o, 500, 0);
}

/// The battle button: the amber main button while the mission can start, the slate one that takes no
/// press while it cannot.
void setBattleButton(engine::Object* battle, bool open) {
    parts::setSprite(battle, open ? "UITexture/kit/btn_main" : "UITexture/kit/btn_second");
    parts::setTouchable(battle, open);
    // The label turns dark on the amber sprite and pale on the slate one, so it stays readable on
    // both.
    if (engine::Object* label = parts::find(battle, "label"))
        if (auto* t = label->getComponent<engine::Text>())
            t->setColor(open ? engine::Color{0.06f, 0.08f, 0.1f, 1} : engine::Color{0.58f, 0.64f, 0.68f, 1});
}

}  // namespace

void SelecteMission::describe(engine::Type<SelecteMission>& type) {
    // The strings are the registered names and stand apart from the C++ names: renaming a member
    // does not rename its entry, so keep them in step with whatever looks them up.
    type.base<BaseUI>()
        .field("mCanvas", &SelecteMission::mCanvas)
        .field("mViewRoot", &SelecteMission::mViewRoot)
        .field("mMsgPanel", &SelecteMission::mMsgPanel)
        .field("mMsgRoot", &SelecteMission::mMsgRoot)
        .field("mMsgRoot2", &SelecteMission::mMsgRoot2)
        .method("keyBox", &SelecteMission::keyBox)
        .method("disMsg2", &SelecteMission::disMsg2)
        .method("keyAds", &SelecteMission::keyAds)
        .method("DisMsgPanel", &SelecteMission::DisMsgPanel)
        .method("keyDaily", &SelecteMission::keyDaily)
        .method("keyPackage", &SelecteMission::keyPackage)
        .method("keyAddPhy", &SelecteMission::keyAddPhy)
        .method("keyJfq", &SelecteMission::keyJfq)
        .method("keyfb", &SelecteMission::keyfb)
        .field("mSocialPage", &SelecteMission::mSocialPage)
        .method("keySelectedMission", &SelecteMission::keySelectedMission)
        .method("keyNextMission", &SelecteMission::keyNextMission)
        .method("keyLastMission", &SelecteMission::keyLastMission)
        .method("keyL", &SelecteMission::keyL)
        .method("keyR", &SelecteMission::keyR)
        .method("keySelectedMissionMode", &SelecteMission::keySelectedMissionMode)
        .method("keyPlay", &SelecteMission::keyPlay)
        .method("keyExit", &SelecteMission::keyExit)
        .method("keyEquipment", &SelecteMission::keyEquipment)
        .method("keyToUpGradeView", &SelecteMission::keyToUpGradeView)
        .method("keyArsenal", &SelecteMission::keyArsenal)
        .method("keyAchivement", &SelecteMission::keyAchivement)
        .method("keyToShopView", &SelecteMission::keyToShopView)
        .method("keyShopDialog", &SelecteMission::keyShopDialog);
}

// Takes a level key, not a linear index. Only entries equal to 1 count, so {1, 0, 1} gives 2; a
// level without a record gives 0.
int SelecteMission::starCount(int levelKey) {
    auto it = PlayerData::mStarNum.find(levelKey);
    if (it == PlayerData::mStarNum.end()) return 0;
    int n = 0;
    for (int s : it->second) n += s == 1 ? 1 : 0;
    return n;
}

engine::Object* SelecteMission::page(int stage) const {
    return parts::find(mPageView.tryGet(), "mission_task_" + std::to_string(stage + 1));
}

// Both arguments count from 0: mark(1, 0) is "mission_mark_1" under "mission_task_2". Callers must
// expect null, as start() does.
engine::Object* SelecteMission::mark(int stage, int mission) const {
    return parts::find(page(stage), markName(mission));
}

// The last mission of a page is its boss and has a locked sprite of its own.
void SelecteMission::lockMark(engine::Object* m, int mission) {
    parts::setTouchable(m, false);
    parts::setSprite(m, mission == kMissions - 1 ? "UITexture/mission/city_quset_boss_1"
                                                 : "UITexture/mission/mission_mark_3");
}

void SelecteMission::start() {
    // The counter is clamped before it is read into `ol`. Further down it is divided by kMissions
    // to choose a page, so a value past the last mission could name a page that does not exist.
    if (PlayerData::OpenedLevel() > kLastMission) PlayerData::setOpenedLevel(kLastMission);
    const int ol = PlayerData::OpenedLevel();
    engine::Object* root = mViewRoot.tryGet();

    // One-shot requests of the settlement screens: a rate dialog, else an interstitial.
    if (Global::m_showRateOutGame && ol > 3) {
        // Cleared on use, so the next visit does not ask again. While the counter is 3 or lower
        // the rate request stays set for a later visit, and the interstitial request is looked at
        // instead.
        Global::m_showRateOutGame = false;
        rewards::openDialog(world(), "Prefabs/" + Global::mResRoottPath + "UI_appraise", {});
    } else if (Global::m_requestInstil) {
        Global::m_requestInstil = false;
        zefCommon::AdsScript::RequestInterstitial(false);
    }

    mPageView = engine::Ref<engine::Object>(parts::find(root, "PageView"));
    mPageViewScript = mPageView.tryGet() ? mPageView->getComponent<PageView>() : nullptr;
    if (mPageViewScript) {
        // The three callbacks cover one drag: a touch hides the marks of the other pages, a
        // cancelled drag brings them back, and a finished scroll moves the selection to the page
        // that was reached.
        mPageViewScript->ScrollCompleteCallBack.add(*this, [this] { pageScrolled(); });
        mPageViewScript->StartTouchCallBack.add(*this, [this](engine::Vec2) { pageStartTouched(); });
        mPageViewScript->dragCalcel.add(*this, [this] { pageCancelTouch(); });
    }

    for (int j = 0; j < kStages; ++j) {
        for (int k = 0; k < kMissions; ++k) {
            engine::Object* m = mark(j, k);
            if (!m) continue;
            // `d` is the linear index that is compared with the counter. The star lookup below
            // uses j * 10 + k instead; the two agree on stage 0 but not in general, so they must
            // not be swapped.
            const int d = j * kMissions + k;
            engine::Object* selected = parts::find(m, "selected");
            switch (markState(d, ol)) {
                case MarkState::current:
                    // Remembered so that updateMissionSelected() can hide this marker when the
                    // selection moves. The other two states hide theirs here.
                    mSelectedFlag = engine::Ref<engine::Object>(selected);
                    addMarkEffect(m, false, "standby", 0);
                    break;
                case MarkState::locked:
                    parts::show(selected, false);
                    lockMark(m, k);
                    break;
                case MarkState::passed:
                    parts::show(selected, false);
                    parts::setSprite(m, k == kMissions - 1 ? "UITexture/mission/city_quset_boss_2"
                                                           : "UITexture/mission/mission_mark_1_1");
                    break;
            }
            // The mission just before the counter gets the passing effect: with the counter at 6
            // that is index 5. The flag is cleared at once, so the effect plays a single time and
            // not on each visit.
            if (d == ol - 1 && Global::m_showpassEftInMissionSelected) {
                Global::m_showpassEftInMissionSelected = false;
                addMarkEffect(m, true, k == kMissions - 1 ? "move1" : "move2", 0.5f);
                // The newly opened mission on the same page: the map shakes as the route opens.
                if (ol % kMissions != 0)
                    for (float at : {0.6f, 1.1f})
                        engine::Tween::delay(at).linkTo(*this).onComplete([this] { shakeScreen(); });
            }
            // Missions beyond the counter show no stars, even if a record exists.
            const int stars = d > ol ? 0 : starCount(j * 10 + k);
            // The stars are filled from the left by number, not by task: a record {0, 1, 1} shows
            // star_0 and star_1 and hides star_2.
            for (int i = 0; i < 3; ++i) parts::show(parts::find(m, "star_" + std::to_string(i)), i < stars);
            // Only the mission is captured. The stage comes from mCurSelectedStage at the time of
            // the press, which pageScrolled() keeps equal to the visible page.
            if (engine::Button* b = parts::button(m))
                b->onClick.add(*this, [this, k] { keySelectedMission(k); });
        }
    }

    parts::show(parts::find(root, "btn_equip/Image"), Global::m_eventEquip);
    parts::show(parts::find(root, "btn_achivement/Image"), Global::hasAchivement);

    if (engine::Object* bar = parts::find(root, "mission_bg_1.png")) slideIn(*bar, 0, 100);
    if (engine::Button* b = parts::button(parts::find(root, "mission_bg_1.png/mission_button_3.png")))
        b->onClick.add(*this, [this] { keyExit(); });
    // actionIn() waits for the end of the slide, because a tutorial clip worked out earlier would
    // be based on the battle button's moving position.
    if (engine::Object* panel = parts::find(root, "mission_bg_2.png"))
        slideIn(*panel, 500, 0).linkTo(*this).onComplete([this] { actionIn(); });
    if (engine::Button* b = parts::button(parts::find(root, "mission_bg_2.png/btn_battle")))
        b->onClick.add(*this, [this] { keyPlay(); });
    if (engine::Button* b = parts::button(parts::find(root, "mission_bg_2.png/mission_upgrade")))
        b->onClick.add(*this, [this] { keyToUpGradeView(); });
    // `next` is a structured binding, so the lambda copies it into `forward` by an init-capture;
    // capturing the binding directly is not allowed before C++20.
    for (auto [name, next] : {std::pair{"btn_left", false}, std::pair{"btn_right", true}}) {
        engine::Object* arrow = parts::find(root, name);
        if (!arrow) continue;
        slideIn(*arrow, 500, 0);
        if (engine::Button* b = parts::button(arrow))
            b->onClick.add(*this, [this, forward = next] { forward ? keyNextMission() : keyLastMission(); });
    }

    if (mPageViewScript) {
        // The page of the counter is shown before startTutorial() looks for its targets. With the
        // counter at kMissions + 1 this is page 1, the second one.
        mPageViewScript->setCurrentPage(ol / kMissions);
        mCurrentPage = engine::Ref<engine::Object>(mPageViewScript->getCurrentPage());
    }

    // Prompts of this page. The selection follows the counter unless a prompt leads elsewhere.
    const bool selectFromCounter = startTutorial();
    // Quotient and remainder split the counter into stage and mission: kMissions + 1 becomes stage
    // 1, mission 1. If a prompt has returned false, both members keep the values they had.
    if (selectFromCounter) {
        mCurSelectedLevel = ol % kMissions;
        mCurSelectedStage = ol / kMissions;
    }
    if (mPageViewScript) {
        // The page is set again from the selection, which may differ from the counter after a
        // prompt. mCurrentPage has to be right before updateMissionSelected(), which looks for the
        // selected marker under it.
        mPageViewScript->setCurrentPage(mCurSelectedStage);
        mCurrentPage = engine::Ref<engine::Object>(mPageViewScript->getCurrentPage());
    }

    updateMissionChooseState();
    updateCash();
    updateGold();
    updateMissionSelected();
    updateStarNum();
    showArrows();
    // The same button is hidden by adsCallBack() when the last video has been paid.
    if (Global::mAdsNum < 1) parts::show(parts::find(mCanvas.tryGet(), "btnjfq"), false);
    zefCommon::androidMethd::onEvent("mission_show", "param,1");
}

// Hangs a skeleton effect on a mark. `behind` makes it the first child, ahead of the mark's other
// parts in order. A positive delay queues the animation on track 0, otherwise it is set at once;
// neither loops.
void SelecteMission::addMarkEffect(engine::Object* mark, bool behind, const char* animation, float delay) {
    engine::Object* effect = engine::Resources::instantiate(world(), "Prefabs/ui_missioneft", mark);
    if (!effect) return;
    effect->transform().setLocalPosition({0, 0, 0});
    if (behind) effect->setSiblingIndex(0);
    if (auto* rig = effect->getComponent<engine::SkeletonGraphic>()) {
        if (delay > 0)
            rig->addAnimation(0, animation, false, delay);
        else
            rig->setAnimation(0, animation, false);
    }
}

// Shows at most one prompt and returns whether start() may take the selection from the counter.
// The tests run in teaching order: armor, then weapon, then the arsenal for a player whose counter
// is 1 or lower and who has no "jhk" setting, and last the multiplayer notice. Moving a test
// changes which prompt wins when several apply.
bool SelecteMission::startTutorial() {
    engine::Object* root = mViewRoot.tryGet();
    const int ol = PlayerData::OpenedLevel();
    if (!PlayerData::mIsTeachEquip) {
        // With an empty equipment list there is nothing to put on, so no overlay opens, yet the
        // later prompts are still held back by the return below.
        if (!PlayerData::mListEquip.empty()) pointAt(parts::find(root, "btn_equip"), "Try to add your armor");
        return false;
    }
    if (!PlayerData::mIsTeachAddeuip) {
        pointAt(parts::find(root, "btn_equip"), "Try to change or add your weapon");
        return false;
    }
    // Either condition skips the arsenal prompt at the end. Inside, a counter of 1 or lower means
    // that the "jhk" setting alone led here.
    if (ol > 1 || engine::Settings::current().hasKey("jhk")) {
        if (ol <= 1) {
            // A pointing arrow, not the overlay: it flies from the middle to the left of the battle button.
            engine::Object* battle = parts::find(root, "mission_bg_2.png/btn_battle");
            engine::Object* canvas = mCanvas.tryGet();
            if (battle && canvas)
                if (engine::Object* arrow =
                        engine::Resources::instantiate(world(), "Prefabs/teachArrow", canvas)) {
                    arrow->transform().setLocalPosition({0, 0, 0});
                    arrow->transform().setLocalScale({2.5f, 2.5f, 1});
                    parts::show(arrow->findChild("tipng"), false);
                    // The arrow stops 500 units to the left of the button. This uses world
                    // positions, hence move() and not localMove().
                    const engine::Vec3 to = battle->transform().position() - engine::Vec3{500, 0, 0};
                    engine::Tween::scale(*arrow, engine::Vec3{1, 1, 1}, kSlideTime);
                    engine::Tween::move(*arrow, to, kSlideTime);
                }
            return true;
        }
        if (!PlayerData::m_isteachMuliti && ol > 3) {
            if (MessageDialog* box =
                    MessageDialog::open(world(), "UITexture/frame/message_bg_1",
                                        "\nThe multiplayer mode has been opened, go and fight!"))
                box->mCallback.add(*this, [this] {
                    // update() opens the sale offer while this flag is set. Clearing it before
                    // keyExit() keeps the offer from opening over the fade.
                    Global::mshowSaleShop = false;
                    Global::m_showcitypackage = false;
                    keyExit();
                });
            return false;
        }
        return true;
    }
    pointAt(parts::find(root, "btn_arsenal"), "");
    return false;
}

// A live mTeachPanel does more than point: it also holds back the daily reward, the sale offer and
// the map shake, and it makes keyNextMission() aim the guide at the battle button.
void SelecteMission::pointAt(engine::Object* target, const std::string& text) {
    if (engine::Object* panel = GuidView::open(mCanvas.tryGet(), target, text, kTeachTextDelay, {0, 0}))
        mTeachPanel = engine::Ref<engine::Object>(panel);
}

// Moves the guide that is already open to the battle button and hides its text. Without an open
// panel, or without a GuidView in it, nothing happens.
void SelecteMission::pointAtBattle() {
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* guide = panel ? panel->getComponentInChildren<GuidView>(true) : nullptr;
    if (!guide) return;
    guide->setTargetObject(parts::find(mViewRoot.tryGet(), "mission_bg_2.png/btn_battle"), mCanvas.tryGet(),
                           false);
    parts::show(guide->textPanel(), false);
}

void SelecteMission::shakeScreen() {
    // Tested when the tween fires, not when it is queued: start() queues the shakes before
    // startTutorial() has had the chance to open an overlay.
    if (mTeachPanel.tryGet() || !mPageView.tryGet()) return;
    engine::Tween::shakePosition(*mPageView, 0.1f, 10, 10);
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value(std::string("M16")));
}

void SelecteMission::actionIn() {
    // Only a counter of exactly 1 needs the clip refreshed after the side panel has come to rest.
    if (PlayerData::OpenedLevel() != 1) return;
    engine::Object* panel = mTeachPanel.tryGet();
    if (GuidView* guide = panel ? panel->getComponentInChildren<GuidView>(true) : nullptr)
        guide->updateClip();
}

void SelecteMission::showArrows() {
    // "r" is hidden on the last stage and "l" on the first. keyL() and keyR() do no range check of
    // their own and rely on this.
    parts::show(parts::find(mCanvas.tryGet(), "r"), mCurSelectedStage < kStages - 1);
    parts::show(parts::find(mCanvas.tryGet(), "l"), mCurSelectedStage > 0);
}

void SelecteMission::keySelectedMission(int idx) {
    // A locked mission passes this test: it can be looked at, and updateMissionSelected() then
    // turns the battle button off.
    if (idx < 0 || idx >= kMissions) return;
    playClickSound(world());
    mCurSelectedLevel = idx;
    updateMissionChooseState();
    updateMissionSelected();
}

void SelecteMission::keyNextMission() {
    if (curSelectedMode != mission_type_normal) return;
    const int next = mCurSelectedLevel + 1;
    // Two limits apply: the step stays within the stage, and it does not pass the counter. With
    // the counter on mission 2 of this stage, a press at mission 2 does nothing.
    if (next >= kMissions || mCurSelectedStage * kMissions + next > PlayerData::OpenedLevel()) return;
    playClickSound(world());
    mCurSelectedLevel = next;
    updateMissionChooseState();
    updateMissionSelected();
    // The tutorial's next step after choosing a mission is to start it.
    if (mTeachPanel.tryGet()) {
        pointAtBattle();
        zefCommon::androidMethd::onEvent("teach-mission-nextmission", "param,1");
    }
}

void SelecteMission::keyLastMission() {
    if (curSelectedMode != mission_type_normal || mCurSelectedLevel <= 0) return;
    playClickSound(world());
    --mCurSelectedLevel;
    updateMissionChooseState();
    updateMissionSelected();
}

void SelecteMission::keyL() {
    // The selection is left alone here; pageScrolled() updates it when the scroll completes.
    if (mPageViewScript) mPageViewScript->toPage(mCurSelectedStage - 1);
}

void SelecteMission::keyR() {
    if (mPageViewScript) mPageViewScript->toPage(mCurSelectedStage + 1);
}

void SelecteMission::pageStartTouched() {
    // The children of each page but the selected one are switched off; pageCancelTouch() switches
    // the children of all pages on again.
    for (int j = 0; j < kStages; ++j) {
        if (j == mCurSelectedStage) continue;
        if (engine::Object* p = page(j))
            for (int i = 0; i < p->childCount(); ++i) p->child(i)->setActive(false);
    }
}

void SelecteMission::pageCancelTouch() {
    for (int j = 0; j < kStages; ++j)
        if (engine::Object* p = page(j))
            for (int i = 0; i < p->childCount(); ++i) p->child(i)->setActive(true);
    // The marks' own parts keep their state; only whole children of the pages were hidden.
}

void SelecteMission::pageScrolled() {
    if (!mPageViewScript) return;
    const int a = mPageViewScript->getCuuentPageIdx();
    const int ol = PlayerData::OpenedLevel();
    // A stage is open when its first mission is: stage 2 needs a counter of at least 2 *
    // kMissions.
    const bool open = a * kMissions <= ol;
    // Compared before mCurSelectedStage is overwritten below. Reaching another open stage selects
    // its first mission, unless it is the stage of the counter, where the next line picks the
    // counter's own mission. On a locked stage the old mission number stays.
    if (open && a != mCurSelectedStage) mCurSelectedLevel = 0;
    if (a == ol / kMissions) mCurSelectedLevel = ol % kMissions;
    mCurSelectedStage = a;
    // Refreshed before updateMissionSelected(), which would otherwise mark a mission on the page
    // just left.
    mCurrentPage = engine::Ref<engine::Object>(mPageViewScript->getCurrentPage());
    // Locks are applied again from the counter, so marks beyond it stay untouchable on the page
    // that was reached.
    for (int i = 0; i < kMissions; ++i)
        if (a * kMissions + i > ol) lockMark(mark(a, i), i);
    if (open) {
        updateMissionSelected();
        updateMissionChooseState();
    } else {
        // A wholly locked stage: nothing there can be started.
        engine::Object* battle = parts::find(mViewRoot.tryGet(), "mission_bg_2.png/btn_battle");
        setBattleButton(battle, false);
    }
    updateStarNum();
    showArrows();
}

// Shows what fits the current mode: the mission number for normal missions, counted from 1, and
// the timer for emergency ones. Both arrows are hidden in every mode.
void SelecteMission::updateMissionChooseState() {
    engine::Object* root = mViewRoot.tryGet();
    parts::show(parts::find(root, "btn_left"), false);
    parts::show(parts::find(root, "btn_right"), false);
    if (curSelectedMode != mission_type_normal) {
        parts::show(parts::find(root, "EmergencyTime"), curSelectedMode == mission_type_emergency);
        return;
    }
    parts::show(parts::find(root, "EmergencyTime"), false);
    parts::setText(parts::find(root, "mission_bg_2.png/smalllevelId"), std::to_string(mCurSelectedLevel + 1));
}

void SelecteMission::keySelectedMissionMode(int iType) {
    // Indexed by the mode, so the values from mission_type_normal to mission_type_daily must run
    // from 0 to 2. Mode 1 marks mission 2, which is "mission_mark_3".
    static constexpr int kModeMarks[] = {0, 2, 3};
    // Any other value leaves the mode and the marker as they are, but the refresh and the click
    // sound below still run.
    if (iType >= mission_type_normal && iType <= mission_type_daily) {
        parts::show(mSelectedFlag.tryGet(), false);
        engine::Object* sel = parts::find(mCurrentPage.tryGet(), markName(kModeMarks[iType]) + "/selected");
        parts::show(sel, true);
        mSelectedFlag = engine::Ref<engine::Object>(sel);
        curSelectedMode = static_cast<mission_type>(iType);
        parts::show(parts::find(mViewRoot.tryGet(), "mission_bg_2.png/smalllevelId"),
                    iType == mission_type_normal);
    }
    updateMissionChooseState();
    if (PlayerData::OpenedLevel() == 0 && mTeachPanel.tryGet()) pointAtBattle();
    playClickSound(world());
}

void SelecteMission::updateMissionSelected() {
    engine::Object* root = mViewRoot.tryGet();
    // The old marker is hidden before the new one is shown. In the other order, choosing the same
    // mission twice would leave it without a marker.
    parts::show(mSelectedFlag.tryGet(), false);
    engine::Object* sel = parts::find(mCurrentPage.tryGet(), markName(mCurSelectedLevel) + "/selected");
    parts::show(sel, true);
    mSelectedFlag = engine::Ref<engine::Object>(sel);

    const int ol = PlayerData::OpenedLevel();
    engine::Object* battle = parts::find(root, "mission_bg_2.png/btn_battle");
    // The comparison uses the linear index and includes the counter itself, since that is the
    // newest mission the player may start.
    const bool open = mCurSelectedStage * kMissions + mCurSelectedLevel <= ol;
    setBattleButton(battle, open);

    // From here on the level key is used. Stage 2, mission 3 gives 23 and "mission_23"; stage 0,
    // mission 3 gives 3 and "mission_03".
    const int key = mCurSelectedStage * 10 + mCurSelectedLevel;
    const zefCommon::LevelData* level = Global::mLevelData.find(key);
    parts::setSprite(
        parts::find(root, "mission_bg_2.png/missionIcon"),
        "UITexture/mission/mission_" + std::to_string(key < 10 ? 0 : key / 10) + std::to_string(key % 10));
    // Marker, battle button and picture are already set at this point; without level data the
    // texts below keep what they showed.
    if (!level) return;
    parts::setText(parts::find(root, "mission_bg_2.png/mission_name_1.png/LevelBattleValue"),
                   std::to_string(level->mBattleValue));
    const int idx = PlayerData::mCurUsedPlayIdx;
    // Guards the list access, as the index of the role in use is saved apart from the list.
    if (idx >= 0 && idx < static_cast<int>(PlayerData::mListRole.size()))
        parts::setText(parts::find(root, "mission_bg_2.png/mission_name_4.png/playerBattleValue"),
                       std::to_string(static_cast<int>(PlayerData::mListRole[idx].getPower())));
    engine::Object* des = parts::find(root, "missionDes");
    parts::setText(des, level->mDescrib);
    reslide(des);
    // A level with fewer than three tasks, or an unknown task id, clears the row's text, so no
    // task of the former mission stays behind.
    for (int i = 0; i < 3; ++i) {
        engine::Object* row = parts::find(root, "star_" + std::to_string(i));
        reslide(row);
        const zefCommon::levelStarTast* task = i < static_cast<int>(level->mTaskIds.size())
                                                   ? Global::mStarTasks.find(level->mTaskIds[i])
                                                   : nullptr;
        parts::setText(parts::find(row, "Text"), task ? task->mDescrib : std::string());
    }
    parts::setText(parts::find(root, "mission_bg_2.png/mission_name_3.png/reward"),
                   "X " + std::to_string(level->Gold()));
}

// Mind the names: txt_cash shows PlayerData::Gold(), and updateGold() puts PlayerData::Diamond()
// into txt_gold. After anything that pays or spends, both are called.
void SelecteMission::updateCash() {
    parts::setText(parts::find(mViewRoot.tryGet(), "mission_bg_1.png/mission_toolbar_5.png/txt_cash"),
                   std::to_string(PlayerData::Gold()));
}

void SelecteMission::updateGold() {
    parts::setText(parts::find(mViewRoot.tryGet(), "mission_bg_1.png/mission_toolbar_6.png/txt_gold"),
                   std::to_string(PlayerData::Diamond()));
}

// Stores the chosen mission in both numberings before leaving for the team view: the linear index
// for Global, the level key for PlayerData::mCurFightLevel.
void SelecteMission::keyPlay() {
    if (mLeaving) return;
    if (mTeachPanel.tryGet())
        zefCommon::androidMethd::onEvent(
            PlayerData::OpenedLevel() == 0 ? "teach-mission-battle" : "teach-mission-battle2", "param,1");
    const int linear = mCurSelectedStage * kMissions + mCurSelectedLevel;
    if (linear > PlayerData::OpenedLevel()) return;  // the battle button of a locked mission takes no press
    Global::m_curSelectedLodingLevelIdx = linear;
    PlayerData::mCurFightLevel = mCurSelectedStage * 10 + mCurSelectedLevel;
    // The hook may be empty, and calling an empty std::function throws.
    if (UIManager::allowTeamViewStart) UIManager::allowTeamViewStart();
    leave(zefCommon::ui_view_team, zefCommon::ui_view_none, true);
}

void SelecteMission::keyExit() {
    // No interstitial is requested while the counter is 3 or higher and the multiplayer lesson is
    // still open, which is also when the notice in startTutorial() sends the player out through
    // here.
    if (PlayerData::m_isteachMuliti || PlayerData::OpenedLevel() <= 2)
        zefCommon::AdsScript::RequestInterstitial(false);
    leave(zefCommon::ui_view_main, zefCommon::ui_view_none, true);
}

void SelecteMission::keyEquipment() {
    // The event names the lesson the player is in, by the same order of flags as in
    // startTutorial(): armor first, then weapon.
    if (!PlayerData::mIsTeachEquip)
        zefCommon::androidMethd::onEvent("teach_missionview_equip", "param,1");
    else if (!PlayerData::mIsTeachAddeuip)
        zefCommon::androidMethd::onEvent("teach_missionview_addequip", "param,1");
    zefCommon::androidMethd::onEvent("equip_click_levelpage", "param,1");
    leave(zefCommon::ui_view_equip, zefCommon::ui_view_choosemission, true);
}

void SelecteMission::keyToUpGradeView() {
    zefCommon::androidMethd::onEvent("upgrade_click_levelpage", "param,1");
    // Leads to the same view as keyEquipment(); the two differ in the events they send.
    leave(zefCommon::ui_view_equip, zefCommon::ui_view_choosemission, true);
}

void SelecteMission::keyArsenal() {
    zefCommon::androidMethd::onEvent("arsenal_click_levelpage", "param,1");
    leave(zefCommon::ui_view_arsenal, zefCommon::ui_view_choosemission, true);
}

void SelecteMission::keyAchivement() {
    zefCommon::androidMethd::onEvent("achivement_click_levelpage", "param,1");
    zefCommon::AdsScript::showHuTui();
    // Input stays on here and for the shop, unlike the other exits; mLeaving alone absorbs further
    // presses of the exit buttons during the fade.
    leave(zefCommon::ui_view_achive, zefCommon::ui_view_choosemission, false);
}

void SelecteMission::keyToShopView() {
    zefCommon::androidMethd::onEvent("shop_click_levelpage", "param,1");
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_choosemission, false);
}

void SelecteMission::keyShopDialog(int idx) {
    // Set before leave(), so the page choice is in place by the time the shop view is loaded.
    ShopView::m_toPageIdx = idx == 0 ? 3 : 2;  // cash packs, or Diamond packs
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_choosemission, false);
}

// Queues `next`, remembers `back` and fades the canvas; the view switches when the fade of
// "staricon" ends. The early return makes the first call win: a second press during the
// half-second fade can neither change the target nor start another fade.
void SelecteMission::leave(zefCommon::ui_view next, zefCommon::ui_view back, bool inputOff) {
    if (mLeaving) return;
    mLeaving = true;
    playClickSound(world());
    if (UIManager* s = UIManager::find(world())) s->setNextView(next);
    mNexViewForBack = back;
    if (inputOff)
        if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    // The fade of "staricon" switches the view.
    fadeOutTree(
        mCanvas.tryGet(), kFadeTime, "staricon", [this] { loadQueuedView(mNexViewForBack); }, Rigs::GoAtOnce);
}

// ---------------------------------------------------------------------------------------------------
// Star boxes.

namespace {

/// Box b's animations: opened, claimable, too few stars, and the one its message shows.
constexpr const char* kBoxAnimations[3][4] = {
    {"standby2", "close2", "close02", "close2"},
    {"standby4", "close4", "close04", "close4"},
    {"standby5", "close5", "close05", "close5"},
};

// Accepts null and objects without a skeleton, so callers can pass the result of a lookup straight
// in.
void playLooping(engine::Object* o, const char* animation) {
    if (engine::SkeletonGraphic* s = o ? o->getComponent<engine::SkeletonGraphic>() : nullptr)
        s->setAnimation(0, animation, true);
}

}  // namespace

int SelecteMission::stageStars(int stage) {
    int n = 0;
    // Keys are stage * 10 + m, so stage 1 adds up 10, 11 and so on. This numbering has room for
    // ten missions in a stage.
    for (int m = 0; m < kMissions; ++m) n += starCount(stage * 10 + m);
    return n;
}

float SelecteMission::starBarFill(int stars) {
    const float n = static_cast<float>(stars);
    // Three ranges with slopes of their own: 3 stars fill 0.165, 6 fill 0.33, 8 fill 0.528, 10
    // fill 0.66 and 12 fill the bar. The value jumps between ranges: 7 stars already give 0.462.
    if (stars <= 6) return n / 6 * 0.33f;
    if (stars <= 10) return n / 10 * 0.66f;
    return n / 12;
}

const char* SelecteMission::boxAnimation(int box, bool opened, int stars) {
    if (box < 0 || box > 2) return "";
    // Opened wins over the star count. An unopened box is claimable from exactly its threshold on,
    // the same limit keyBox() applies.
    if (opened) return kBoxAnimations[box][0];
    return stars < kBoxThresholds[box] ? kBoxAnimations[box][2] : kBoxAnimations[box][1];
}

void SelecteMission::updateStarNum() {
    engine::Object* root = mViewRoot.tryGet();
    const int s = mCurSelectedStage;
    const int n = stageStars(s);
    parts::setText(parts::find(root, "staricon/starNum"),
                   std::to_string(n) + "/" + std::to_string(kMissions * 3));
    if (engine::Object* bar = parts::find(root, "Image/pecent"))
        if (engine::Image* img = bar->getComponent<engine::Image>()) img->setFillAmount(starBarFill(n));
    // Bit b is set once box b + 1 of this stage has been opened: 5 is binary 101, so boxes 1 and 3
    // are open. A stage outside the range reads as none opened.
    const int state = s >= 0 && s < kStages ? PlayerData::m_starBoxState[static_cast<std::size_t>(s)] : 0;
    for (int b = 0; b < 3; ++b)
        playLooping(parts::find(root, "box" + std::to_string(b + 1)), boxAnimation(b, (state >> b) & 1, n));
}

void SelecteMission::keyBox(int idx) {
    const int s = mCurSelectedStage;
    if (s < 0 || s >= kStages || idx < 0 || idx > 2) return;
    // A reference, so setting the bit further down changes the stored progress itself.
    int& state = PlayerData::m_starBoxState[static_cast<std::size_t>(s)];
    if ((state >> idx) & 1) return;
    playClickSound(world());
    const int threshold = kBoxThresholds[idx];
    const int n = stageStars(s);
    // Too few stars only explains what is missing: 4 stars against a threshold of 6 asks for 2
    // more. The state is not touched.
    if (n < threshold) {
        showMsg2("Collect " + std::to_string(threshold - n) + " more stars to get the Strongbox", idx);
        return;
    }
    // Marks the box as opened before anything is granted, so a repeated press stops at the test
    // above. For idx 2 this adds 4, turning state 1 into 5.
    state |= 1 << idx;
    rewards::playRewardSound(world());
    // The box opening grants and saves; the claim is saved here too, so a box is never claimed twice.
    PlayerData::savtoFile();
    rewards::openBoxes(world(), kBoxKinds[idx], 1);
    // Only this box has changed, so its animation is switched directly without redrawing the star
    // bar.
    playLooping(parts::find(mViewRoot.tryGet(), "box" + std::to_string(idx + 1)), kBoxAnimations[idx][0]);
}

void SelecteMission::showMsg2(const std::string& msg, int idx) {
    engine::Object* box = mMsgRoot2.tryGet();
    if (!box) return;
    // The parent holds the whole message and is switched on, while the box inside it pops up from
    // scale 0. disMsg2() hides the same parent.
    parts::show(box->parent(), true);
    box->transform().setLocalScale({0, 0, 0});
    engine::Tween::scale(*box, 1, 0.5f).setEase(engine::Ease::OutBack);
    parts::setText(parts::find(box, "txt_mission_1"), msg);
    // An index outside 0 to 2 falls back to the last box, which keeps the table access in range.
    playLooping(parts::find(box, "anima"), kBoxAnimations[idx >= 0 && idx <= 2 ? idx : 2][3]);
}

void SelecteMission::disMsg2() {
    if (engine::Object* box = mMsgRoot2.tryGet()) parts::show(box->parent(), false);
}

// ---------------------------------------------------------------------------------------------------
// The reward and offer buttons.

void SelecteMission::update() {
    mDialog.poll();
    // The daily reward goes first. showdaily limits it to one opening for this view, since
    // mCanGetDailyReward may stay true for many frames. The pending sale offer is dropped so that
    // it does not open on top; DailyRewardExit() opens one afterwards if the reward was taken.
    if (PlayerData::mCanGetDailyReward && !mTeachPanel && !showdaily) {
        showdaily = true;
        Global::mshowSaleShop = false;
        rewards::openDailyReward(world(), [this](bool got) { DailyRewardExit(got); });
    } else if (Global::mshowSaleShop && PlayerData::OpenedLevel() > 0 && !mTeachPanel) {
        Global::mshowSaleShop = false;
        keyPackage();
    }
    // The flag is not cleared here, so the two numbers are rewritten each frame for as long as it
    // is set.
    if (Global::mupdateBuy) {
        updateCash();
        updateGold();
    }
}

// The video callback from keyAds() captures this view, so it must not outlive it.
void SelecteMission::onDestroy() { rewards::dropVideoSubscribers(); }

void SelecteMission::keyAds() {
    // A second press while a video is pending is ignored, so one video cannot be answered twice.
    if (rewards::videoPending()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,SelecteMission");
    playClickSound(world());
    rewards::requestVideo(*this, [this](bool ok) { adsCallBack(ok); });
}

void SelecteMission::adsCallBack(bool success) {
    if (!success) {
        showMsgPanel();
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,SelecteMission");
        return;
    }
    DialogGet::open(world(), rewards::kVideoDiamonds);
    // payVideo() does the paying, so the two currency texts are refreshed after it. Its result
    // decides whether the offer button goes: at 0 or below it is hidden.
    const int left = rewards::payVideo();
    updateCash();
    updateGold();
    if (left <= 0) parts::show(parts::find(mCanvas.tryGet(), "btnjfq"), false);
    zefCommon::androidMethd::onEvent("ads_reward_success", "view,SelecteMission");
}

void SelecteMission::showMsgPanel() {
    parts::show(mMsgPanel.tryGet(), true);
    if (engine::Object* root = mMsgRoot.tryGet()) {
        // The height starts at 0 and unfolds in 0.3 s; the width is full from the start.
        root->transform().setLocalScale({1, 0, 1});
        engine::Tween::scaleY(*root, 1, 0.3f);
    }
}

void SelecteMission::DisMsgPanel() {
    parts::show(mMsgPanel.tryGet(), false);
    playClickSound(world());
}

void SelecteMission::keyDaily() {
    playClickSound(world());
    // No callback is passed, so closing a reward dialog opened by hand does not lead on to the
    // sale offer.
    rewards::openDailyReward(world(), nullptr);
}

void SelecteMission::DailyRewardExit(bool getreward) {
    if (getreward && PlayerData::OpenedLevel() > 0) {
        // Cleared before the offer is opened here, otherwise update() would open a second one in
        // the next frame.
        Global::mshowSaleShop = false;
        keyPackage();
    }
    updateCash();
    updateGold();
}

void SelecteMission::keyPackage() {
    // The popup is handed to mDialog, which update() polls; shopDialogExit() then refreshes both
    // currencies, as the offer may have changed them.
    mDialog.watch(rewards::openGift(world(), Global::getCurSaleItem()), [this] { shopDialogExit(); });
    playClickSound(world());
}

void SelecteMission::shopDialogExit() {
    updateGold();
    updateCash();
}

void SelecteMission::keyAddPhy() {
    mDialog.watch(rewards::openStaminaBuy(world()), [this] { buyPhyExit(); });
    playClickSound(world());
}

void SelecteMission::buyPhyExit() {
    // Raised for the stamina display, which is not drawn by this view; the two currencies are
    // refreshed directly.
    Global::mUpdatePhy = true;
    updateCash();
    updateGold();
}

void SelecteMission::keyJfq() {
    playClickSound(world());
    rewards::openOfferwall("offerwall_click_Missionpage");
}

void SelecteMission::keyfb() {
    playClickSound(world());
    // The address is the registered field mSocialPage, so it is set from outside this code.
    zefCommon::androidMethd::toWeb(mSocialPage);
}

}  // namespace zefUI
