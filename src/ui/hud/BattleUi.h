#pragma once
// The battle HUD on "CanvasView": health, cash and gold, the gun with its rounds, the throwables and the
// medkit, the two sticks, messages and notices, the boss bar, the endings and the map change. Battle
// actors find it by that object's name and send it messages by method name.
//
// One class over several files, by topic: BattleUi.cpp (set-up, frame, counters, pause, purchases),
// BattleUiGuns.cpp, BattleUiItems.cpp, BattleUiKnife.cpp, BattleUiHealth.cpp, BattleUiMessages.cpp,
// BattleUiResult.cpp and BattleUiCinema.cpp.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
class Camera;
class Image;
class Joystick;
class Skeleton;
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace engine

namespace zefCommon {

class playerWeapon;
class playerContral;
class GameMaskPanel;

class BattleUi : public zefUI::BaseUI {
public:
    static void describe(engine::Type<BattleUi>& type);

    // Counters, the aim picture and lookups.
    void updateGold();
    void updateCrystal();
    void updateHpNum();
    void reflshShoot();
    void setUIEnable(const std::string& objname, bool visiable);
    /// The child path `name` below `parent`, else the first object of that name depth first.
    static engine::Object* findUiByName(engine::Object* parent, const std::string& name);
    void enableTouch(bool enable);
    void kaichangend();
    void setLittleMap() {}
    void updateKillNum() {}
    void keyPause();
    void keyBuy99Package();
    void BuyCashCallBack();

    // The weapon panel.
    void initGunState();
    void BtnChangeGunLeft();
    void BtnChangeGunRight();
    void updateGunIcon(int idx);
    void updateGunIcon(const playerWeapon& wp, bool ispickup);
    void updateBulletNum(int idx);
    void updateBulletNum(const playerWeapon& wp);
    void cheackBullet(const playerWeapon* wp);
    void keyEquipBullet();
    void showBulletEft();
    void bulletEftAnimaOver();
    void buyBullet();

    // Throwables, the medkit, the task bar and the buff icon.
    void updateBomb1Num();
    void updateBomb2Num();
    void updateBombMineNum();
    void updateItemIcon();
    void ThrowBomb();
    void ThrowBomb2();
    void keyMineBomb();
    void keyAddhp();
    /// `type` is a `buyType`: grenade 0, cryo grenade 1, medkit 2, C-4 3, mine 4.
    void buyItemCallback(int type);
    void showTimeBombPecent(const std::string& apineacton);
    void updateTimeBomePecent(float pecent);
    void DisTimeBombPecent();
    void showItemBufferPecent(float times, const std::string& icon);
    void bufferCompete();

    // Knife-only mode, picked-up guns, gun gifts and the stealth prompt.
    void setDisableGunUI();
    void setEnableGunUi();
    void pickGun();
    void throwGun();
    void showGunPackage(int idx);
    void GunPackgeCallBack();
    void knifeKillEnable(bool enable);
    void keyAttackByKnife();

    // Health, hurt and the boss.
    void updateHpPectet(float pecent, float curHp);
    void showHurtEft();
    void hurtEftComplete();
    void updateBossHp(float Pecent);
    void showBossWaring();
    void bossWaringColplete();
    void showBombEft();

    // Messages and notices.
    void showMsg2(const std::string& msg, const std::string& icon);
    void showMsg(const std::string& msg);
    void ShowGetProp(const std::string& msg, const std::string& anima);
    void showGetPropByCloneObj(const std::string& msg, const std::string& anima);
    void destoryOnComplete(const engine::TrackEntry& entry);
    void showTaskMsgPanel(const std::string& msg, bool isfirst);
    void TaskEftAnimaComplete();
    void keyShowTaskMsg();
    void showLevelTaskMsg(const std::string& text);
    void updateCiviLianMsg(const std::string& msg);
    void showGetBox();
    void BoxEftComplete();
    engine::Routine showTeachStr();
    void showLoadingAnima();
    void disLoading();

    // Endings, revive and the map change.
    void showMissionSuccess();
    void showMissionFaild();
    void MissionSpineComplete();
    void toSettlement();
    void showRelifeDialog();
    void changeMap(const std::string& mapName);
    engine::Routine LoadMap(std::string str);

    // The talk button and the spotlight.
    void keyShowCinemaTag(int idx, engine::Object* linkobj);
    void dismissCinemaTag();
    void stopCinematagAudio();
    void keyCinemaTag();
    void cinemaCallback(int idx, bool passPwd);
    /// The story dialogue opened by the talk button has ended; runs the end handling chosen on the tap.
    void cinemaEnded(int idx, bool passPwd);
    void showGameMask(engine::Vec3 pos, engine::Vec2 size, const std::string& msg);
    void clearGameMask();

    /// Switches both sticks on (true) or off; the revive dialog turns them on again.
    void setSticksEnabled(bool enabled);
    /// The player's soldier, or nullptr.
    static playerContral* player();
    /// An ending (won, lost or the tutorial's fade) has begun: it stands, and nothing reopens the battle.
    static bool endingBegun();

    // Health and counters.
    engine::Ref<engine::Image> mHpImage;
    engine::Ref<engine::Text> mHpTextObj;
    engine::Ref<engine::Text> mGoldTextObj;
    engine::Ref<engine::Text> mTxtDiamond;
    engine::Ref<engine::Text> mHptxt;
    // The weapon panel.
    engine::Ref<engine::Image> mCurGunIocn;
    engine::Ref<engine::Text> mBulletNumObject;
    engine::Ref<engine::Text> mBulletPriceObject;
    engine::Ref<engine::Object> mBuletBg;
    engine::Ref<engine::Text> mTxtLowBullet;
    engine::Ref<engine::Text> mTextBomb1Obj;
    engine::Ref<engine::Object> mBulletEffect;
    engine::Ref<engine::SkeletonGraphic> mBulletEft;
    // Overlays, banners and notices.
    engine::Ref<engine::Object> mRoleHurt;
    engine::Ref<engine::SkeletonGraphic> mHurtEft;
    engine::Ref<engine::Object> mTaskMsgObj;
    engine::Ref<engine::SkeletonGraphic> mTaskMsgEft;
    engine::Ref<engine::Text> mTaskMsgTxt;
    engine::Ref<engine::Text> mTxtTaskDes;
    engine::Ref<engine::Object> mGetPropEft;
    engine::Ref<engine::SkeletonGraphic> mPropEft;
    engine::Ref<engine::Text> mGetPropTxt;
    engine::Ref<engine::SkeletonGraphic> mBoxEft;
    engine::Ref<engine::Image> mBoxIcon;
    engine::Ref<engine::Image> mBoxIocnTemp;
    engine::Ref<engine::Image> mMsgBg;
    engine::Ref<engine::Text> mTxtMsg;
    engine::Ref<engine::Text> mCivilianMsg;
    engine::Ref<engine::SkeletonGraphic> mMissionEndEft;
    engine::Ref<engine::SkeletonGraphic> mMissionEndEftCh;
    engine::Ref<engine::Object> mScreenPanel;
    engine::Ref<engine::Image> mBossHp;
    engine::Ref<engine::SkeletonGraphic> mBossWaring;
    engine::Ref<engine::SkeletonGraphic> mBombEft;
    engine::Ref<engine::Object> mTimeBombPectetBg;
    engine::Ref<engine::Image> mTimeBombPecent;
    engine::Ref<engine::Image> mAtkTips;
    // The spotlight and the talk button.
    engine::Ref<GameMaskPanel> m_maskPanel;
    engine::Ref<engine::Image> m_maskTarget;
    engine::Ref<engine::Button> m_cinemaBtn;
    // Sticks, the mini-map and the scene's input.
    engine::Ref<engine::Joystick> m_moveStick;
    engine::Ref<engine::Joystick> m_shootStick;
    engine::Ref<engine::Object> m_movestickTmp;
    engine::Ref<engine::Camera> mMinCanmera;
    engine::Ref<engine::Object> m_kc;
    engine::Ref<engine::Object> mEventSystem;
    engine::Ref<playerContral> mPlayer;
    engine::Ref<engine::Object> mTeachObj;
    engine::Ref<engine::Skeleton> mKnifeFlag;
    std::vector<engine::Ref<engine::Object>> mGunNumPoint;
    bool mshowLowBullet = false;
    engine::Ref<engine::Object> buyBuletArrow;
    bool mCanupdatehurtEft = true;
    engine::Ref<engine::Object> MapLoading;
    int mNum = 0;
    std::vector<engine::Ref<engine::Object>> mRemovedObject;
    int m_cinemaTagIdx = -1;
    engine::Ref<engine::Object> m_cinemaLinkObject;
    int mcruRequestBuyGunIdx = -1;
    engine::Tween killaction;
    int waringcount = 0;
    // The last task, hostage status and message the HUD was given.
    std::string mTaskMsg;
    std::string mStatusMsg;
    std::string mNotice;

    /// The purchase dialog open over the battle, if any; its exit callback runs when it goes.
    engine::Object* openDialog() const { return mDialog.tryGet(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    // Set-up steps.
    void takeAnimations();
    void hideForTutorialLevel();
    void startControlsTutorial();
    void offerPackage();

    /// Stops the soldier and its sticks and holds the game for a purchase dialog.
    void purchasePause();
    /// Creates a dialog from "Prefabs/" + language folder + `name`; `onClosed` runs once it is gone.
    engine::Object* openPurchaseDialog(const std::string& name, std::function<void()> onClosed);
    /// Writes an int field of whichever component of the dialog has it (offer ids, item kinds).
    static void setDialogInt(engine::Object& dialog, const char* field, int value);
    void watchDialog();
    void openQuickBuy(int kind);

    // Shared steps.
    engine::Object* child(const std::string& name) const;
    void closePauseBay(engine::Object& top);
    void showBulletPrice(bool shown);
    static constexpr float kPriceKeyWidth = 26;  // the "B" key left of the price, with its gap
    void showFireStick(bool shown);
    void setGunPanelLook(bool shown);
    void throwGrenade(const std::string& resource, bool cryo);
    void foldText(engine::SkeletonGraphic* banner, engine::Text& text, float open, float hold);
    static float foldedHeight(float t, float open, float hold);
    void fitTaskPanel(engine::Text& text);
    void saveGunSlot();
    void playEndingBanner(const char* animation);
    void resumeSticks();
    static void sendToCamera(const char* message, const std::string& arg = {});
    static void stopSoldier();
    static std::string levelName();

    /// The mouse held on the field, or Space, holds the fire stick towards the pointer or ahead.
    void steerFireStick();

    engine::Ref<engine::Object> mDialog;
    std::function<void()> mDialogClosed;
    std::function<void(int, bool)> mCinemaEnd;
    bool mFieldPress = false;  // the mouse's press began on the field, not on a control
    bool mHolding = false;
    bool mTaskPanelShown = false;
    float mTaskPanelWidth = 0;  // the task panel's, its text's and the strongbox count's places as laid out
    float mTaskTextWidth = 0;
    float mBoxIconX = 0;
};

}  // namespace zefCommon
