#pragma once
// Mission select: the sixteen missions as four stage maps of four marks in a pager. Each mark is locked,
// current or passed by the opened-level counter and shows its earned stars; the briefing panel shows the
// selected mission, and its battle button hands the mission to the team view.

#include <string>

#include "engine/base/Ref.h"
#include "frontend/FrontRewards.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
}

namespace zefUI {

class PageView;

enum mission_type { mission_type_normal = 0, mission_type_emergency = 1, mission_type_daily = 2 };

class SelecteMission : public BaseUI {
public:
    static void describe(engine::Type<SelecteMission>& type);

    static constexpr int kStages = 4;    // pager pages
    static constexpr int kMissions = 4;  // marks a page; the last is the boss
    static constexpr int kLastMission = kStages * kMissions - 1;

    enum class MarkState { locked, current, passed };
    /// A mission's state from its linear index and the opened-level counter.
    static MarkState markState(int linear, int openedLevel) {
        return linear > openedLevel ? MarkState::locked
                                    : (linear == openedLevel ? MarkState::current : MarkState::passed);
    }
    /// The stars a mission's list holds (entries equal to 1).
    static int starCount(int levelKey);

    void keySelectedMission(int idx);
    void keyNextMission();
    void keyLastMission();
    void keyL();
    void keyR();
    void pageStartTouched();
    void pageCancelTouch();
    void pageScrolled();
    void keySelectedMissionMode(int iType);
    void keyPlay();
    /// The page shake when a newly opened mission lies on the same page (none under a tutorial overlay).
    void shakeScreen();
    /// The end of the briefing panel's slide-in: refits the tutorial overlay's hole at the second mission.
    void actionIn();
    void keyExit();
    void keyEquipment();
    void keyToUpGradeView();
    void keyArsenal();
    void keyAchivement();
    void keyToShopView();
    void keyShopDialog(int idx);
    void updateCash();
    void updateGold();
    void updateMissionSelected();
    void updateMissionChooseState();

    // Star boxes: each stage's three strongboxes open at 6, 10 and 12 of its 12 stars.
    static constexpr int kBoxThresholds[3] = {6, 10, 12};
    static constexpr int kBoxKinds[3] = {6, 7, 8};  // loot-box kinds
    /// The stars earned on a stage's four missions.
    static int stageStars(int stage);
    /// The star bar's fill for `stars` of 12: a third at 6, two thirds at 10, full at 12.
    static float starBarFill(int stars);
    /// The animation of box `box` on a stage with `stars`, opened or not.
    static const char* boxAnimation(int box, bool opened, int stars);
    void updateStarNum();
    void keyBox(int idx);
    void showMsg2(const std::string& msg, int idx);
    void disMsg2();

    // The reward and offer buttons.
    void keyAds();
    void adsCallBack(bool success);
    void showMsgPanel();
    void DisMsgPanel();
    void keyDaily();
    void DailyRewardExit(bool getreward);
    void keyPackage();
    void shopDialogExit();
    void keyAddPhy();
    void buyPhyExit();
    void keyJfq();
    void keyfb();

    int selectedStage() const { return mCurSelectedStage; }
    int selectedLevel() const { return mCurSelectedLevel; }
    engine::Object* page(int stage) const;
    engine::Object* mark(int stage, int mission) const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void lockMark(engine::Object* mark, int mission);
    /// The mark effect "Prefabs/ui_missioneft" under `mark`, playing `animation` once after `delay`.
    void addMarkEffect(engine::Object* mark, bool behind, const char* animation, float delay);
    /// Decides this page's tutorial prompt; returns whether the selection follows the opened counter.
    bool startTutorial();
    /// Opens the tutorial overlay on `target`, with `text` (none hides the text panel).
    void pointAt(engine::Object* target, const std::string& text);
    /// Moves an open tutorial overlay to the battle button, its text panel hidden.
    void pointAtBattle();
    void showArrows();
    void leave(zefCommon::ui_view next, zefCommon::ui_view back, bool inputOff);

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mViewRoot;
    engine::Ref<engine::Object> mPageView;
    engine::Ref<engine::Object> mSelectedFlag;
    engine::Ref<engine::Object> mCurrentPage;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Ref<engine::Object> mMsgRoot;
    engine::Ref<engine::Object> mMsgRoot2;
    rewards::WatchedPopup mDialog;
    bool showdaily = false;
    std::string mSocialPage;
    PageView* mPageViewScript = nullptr;
    int mCurSelectedLevel = 0;
    int mCurSelectedStage = 0;
    zefCommon::ui_view mNexViewForBack = zefCommon::ui_view_none;
    mission_type curSelectedMode = mission_type_normal;
    bool mLeaving = false;
};

}  // namespace zefUI
