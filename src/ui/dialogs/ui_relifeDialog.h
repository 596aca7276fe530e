#pragma once
// The dialog that opens when the player's soldier falls: a count from 7 to 0 and two ways back into
// the mission, 10 gold (with a grenade, a cryo grenade and a health kit) or, twice a mission at most,
// a rewarded video. When the count runs out or the player gives up, the mission is lost.

#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace zefCommon {
class BattleUi;
class playerContral;
}  // namespace zefCommon

namespace zefUI {

class ui_relifeDialog : public BaseUI {
public:
    static void describe(engine::Type<ui_relifeDialog>& type);

    static constexpr int kRelifePrice = 10;
    static constexpr int kVideoRevives = 2;
    static constexpr int kCount = 7;
    /// The quick-buy dialog offered when the gold is short (its name below the language folder).
    static inline std::string sQuickBuyDialog = "UI_shop1";

    void actionIn();
    void keyRelife();
    void keyExit();
    void keyAds();
    void keyHutuiAds();
    void DisMsgPanel();
    void showMsgPanel();
    void adsRelife(bool success, const std::string& platform);
    /// The quick-buy dialog's answer: the counters are refreshed.
    void shopdialogCallBack();
    void showExitAction();
    void actionExit();

    /// Whether the count is running (not paused by a purchase, a video or the message panel).
    bool counting() const { return reduceTime; }

    engine::Ref<engine::Button> btnRelife;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::Text> mTextTime;
    engine::Ref<zefCommon::playerContral> mRole;
    engine::Ref<zefCommon::BattleUi> mBulletUi;
    engine::Object* mCanvas = nullptr;
    bool isRelife = false;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Ref<engine::Object> mMsgRoot;
    engine::Ref<engine::Text> mMsgText;
    float mTime = 1;
    int mtimeCount = kCount;
    bool reduceTime = false;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void toast(const std::string& text);
    void resume();
    engine::Object* panel() const;

    int mVideoHandler = -1;
    bool mClosing = false;
    /// The quick-buy dialog while it is open; the count waits until it has gone.
    engine::Ref<engine::Object> mShopDialog;
    bool mWaitingShop = false;
};

}  // namespace zefUI
