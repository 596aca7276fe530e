#pragma once
// The main page: the three game modes as large buttons. Single player leads to mission select,
// multiplayer to the launcher once four missions are open, the endless mode is announced. A new player
// is first sent to the training lesson.

#include "engine/base/Ref.h"
#include "frontend/FrontRewards.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
}

namespace zefUI {

class MainView : public BaseUI {
public:
    static void describe(engine::Type<MainView>& type);

    static constexpr int kMultiplayerOpensAbove = 3;  // opened-level counter
    static constexpr int kM16GiftOffer = 27;          // carried by its own gift dialog
    /// An interstitial is still due in this run of the app.
    static inline bool showinster = true;

    void keyMission();
    void keyMuti();
    void keyEndless();
    void StartTeachGame();
    void DisMsgPanel();

    // The reward and offer buttons.
    void keyAds();
    void adsCallBack(bool success);
    void showMsgPanel();
    void keyDaily();
    void DailyRewardExit(bool getreward);
    void keyPackage();
    /// The settings panel and the social dialog, opened over the page.
    void keySeting();
    void keySocial();
    /// The currency bar's "+" buttons: the stamina quick-buy, or the shop on its cash or gold tab.
    void keyAddPhy();
    void keyShopPage(int page);

    bool introDone() const { return m_cationIn; }
    bool isLeaving() const { return mExit; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void buttonsIn();
    void buttonsArrived();
    void setModesTouchable(bool on);
    void showMessage(const std::string& text);
    void actionExit();
    void listenToCurrencyBar();

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> m_ball;
    engine::Ref<engine::Object> m_ballspine;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Ref<engine::Object> mMsgText;
    engine::Ref<engine::Object> ADsTimeText;
    engine::Ref<engine::Object> m_teachobj;
    engine::Ref<engine::Object> mRewardDialog;
    rewards::WatchedPopup mDialog;
    bool showdaily = false;
    bool mExit = false;
    bool m_cationIn = false;
};

}  // namespace zefUI
