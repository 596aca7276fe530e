#pragma once
// The team view: the four characters with their attributes and loadout, and the play button that takes
// the stamina and enters the mission that mission select chose. Opened from the hub's team button it is
// a loadout overview without play.

#include <string>

#include "engine/base/Ref.h"
#include "loadout/RewardedVideo.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
}

namespace zefUI {

class GuidView;

class TeamView : public BaseUI {
public:
    static void describe(engine::Type<TeamView>& type);
    /// Lets the switcher reopen this view ready to play after a battle's retry.
    static void install();

    /// The play button starts the chosen mission; clear, it leads to mission select.
    static inline bool canIntoGame = false;
    /// Stamina that one mission takes.
    static constexpr int kPlayCost = 2;
    /// A figure as the panels write it: whole numbers without a fraction, others to two places.
    static std::string number(float v);

    void keySelectedRole(int idx);
    void keyEquipMent(int idx);
    void keyEquip(int idx);
    void keyBuyRole();
    void keyPlay(bool cheackpower);
    void keyPlayChecked() { keyPlay(true); }
    void showPowerPanel();
    void disPowerPanel();
    void keyBattleInPowerPanel();
    void toUpGrade();
    void keyShopDialog(int idx);
    void keyAddPhy();
    void buyPhyExit(int type);
    void shopDialogExit();
    void keyBack();
    void keyAds();
    /// Opens the running sale offer over the view; the opening shows it at every visit.
    void keyPackage();
    /// Opens the character panel over the view.
    void keyInfo();
    /// Leaves for the skill trees of the character played.
    void keySkill();
    void updateGold();
    void updateCrystal();
    void updateRoleAttribute();
    void updateEquipment();

    int selectedRole() const { return mCurSelectedRoleIdx; }
    bool isLeaving() const { return mLeaving; }
    bool videoPending() const { return mVideo.pending(); }

protected:
    void start() override;
    void onDestroy() override { mVideo.cancel(); }

private:
    void actionin();
    void actionExit();
    void actionExitCallback();
    void toGameScene();
    void openStaminaBuy();
    GuidView* teachGuide() const;
    void slideBy(engine::Object* part, float dx, float dy, bool callExit);

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mLeftView;
    engine::Ref<engine::Object> mAttrBg;
    engine::Ref<engine::Object> mScrollContent;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::Object> mPowerPanel;
    engine::Ref<engine::Object> m_adsBtn;
    engine::Ref<engine::Object> curSelectedRoleBtn;
    int mCurSelectedRoleIdx = -1;
    int mEquipment = 0;
    zefCommon::ui_view mNextView = zefCommon::ui_view_none;
    bool loadiew = false;
    bool mLeaving = false;
    RewardedVideo mVideo;
};

}  // namespace zefUI
