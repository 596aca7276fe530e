#pragma once
// The single-player hub: a currency bar, a scrolling row of large buttons to the equipment, upgrade,
// mission select, achievements, arsenal, shop and team views, a back button to the cover, the
// redemption-code and pack dialogs, and the reward and offer buttons shared with the other front pages.
// It walks a new player through the first steps with the tutorial overlay.

#include <string>

#include "engine/base/Ref.h"
#include "frontend/FrontRewards.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Image;
class Object;
class ScrollRect;
}  // namespace engine

namespace zefUI {

class MianView : public BaseUI {
public:
    static void describe(engine::Type<MianView>& type);

    static constexpr float kParallax = 30;  // design pixels at the row's right end
    static constexpr int kRateAbove = 3;    // opened-level counter

    void keyEquip();
    void keyUpgrade();
    void keyMission();
    void keyAchivement();
    void keyArsenal();
    void keyShop();
    void keyTeam();
    void keyBack();
    void keyActiveCode();
    void keyShopDialog();
    void shopDialogExit();
    void keyNothing() {}

    // The reward and offer buttons.
    void keyAds();
    void adsCallBack(bool success);
    void showMsgPanel();
    void DisMsgPanel();
    void keyDaily();
    void DailyRewardExit(bool getreward);
    void keyPackage();
    void packageCallBack();
    void keyAddPhy();
    void buyPhyExit();
    void keyJfq();

    void updateGold();
    void updateCrystal();
    /// Places the three parallax pictures for a scroll position `x` from 0 to 1.
    void parallax(float x);

    bool isLeaving() const { return mExit; }
    engine::Object* teachPanel() const { return mTeachPanel.tryGet(); }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Object* button(const char* name) const;
    void tutorial();
    void pointAt(engine::Object* target, const std::string& text, engine::Vec2 textPos);
    void leave(zefCommon::ui_view next);
    void actionExit();
    void StartTeachGame();

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mViewRoot;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::Image> img_arsenal, img_team, img_upgrade;
    float arsenal_srcposx = 0, team_srcposx = 0, upgrade_srcposx = 0;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Ref<engine::Object> mMsgRoot;
    engine::Ref<engine::Object> mMsgText;
    engine::Ref<engine::Object> mRewardDialog;
    engine::Ref<engine::Object> AdsTimeText;
    bool showdaily = false;
    bool mExit = false;
    rewards::WatchedPopup mDialog;
};

}  // namespace zefUI
