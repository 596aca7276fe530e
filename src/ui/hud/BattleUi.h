#pragma once
// The battle HUD on "CanvasView": health bar, gun picture and rounds, the two sticks, the reload and
// hurt overlays, the item buttons and the revive dialog. Battle actors find it by that object's name
// and send it messages by method name.

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
class Joystick;
class Skeleton;
class SkeletonGraphic;
class Tween;
}  // namespace engine

namespace zefCommon {

class playerWeapon;
class playerContral;

class BattleUi : public engine::Component {
public:
    static void describe(engine::Type<BattleUi>& type);

    // What the battle actors call.
    void updateHpPectet(float pecent, float curHp);
    void showHurtEft();
    void showRelifeDialog();
    void updateGunIcon(int idx);
    void updateGunIcon(const playerWeapon& wp, bool ispickup);
    void updateBulletNum(int idx);
    void updateBulletNum(const playerWeapon& wp);
    void showBulletEft();
    void setLittleMap() {}
    void setDisableGunUI();
    void pickGun();
    void throwGun();
    void updateBombMineNum();
    void setUIEnable(const std::string& objname, bool visiable);
    void updateBossHp(float Pecent);
    void showBombEft();
    void knifeKillEnable(bool enable);
    void showTimeBombPecent(const std::string& apineacton);
    void updateTimeBomePecent(float pecent);
    void DisTimeBombPecent();
    void showItemBufferPecent(float times, const std::string& icon);
    void bufferCompete();
    void ShowGetProp(const std::string& msg, const std::string& anima);
    void updateGold();
    void updateBomb1Num();
    void updateBomb2Num() {}

    // What the HUD's controls call.
    void BtnChangeGunLeft();
    void BtnChangeGunRight();
    void keyAttackByKnife();
    void keyAddhp();
    void ThrowBomb();
    void ThrowBomb2();
    void keyMineBomb();
    void buyBullet();
    void keyEquipBullet();

    // What the objectives, the scripted events and the story dialogues call. These keep what they
    // were told (the task panel, status line and talk button draw from it) and end the battle's state.
    void showTaskMsgPanel(const std::string& text, bool isfirst);
    void updateCiviLianMsg(const std::string& text);
    void dismissCinemaTag();
    void keyShowCinemaTag(int id, engine::Object* linkobj);
    void showMissionSuccess();
    void showMissionFaild();
    /// A story dialogue has ended: the controls come back.
    void cinemaCallback(int id, bool passPwd);
    void showMsg2(const std::string& text, const std::string& icon);
    void showLoadingAnima();
    void showGameMask(engine::Vec3 position, engine::Vec2 size, const std::string& text);
    void setEnableGunUi();
    void showBossWaring();

    std::string mTaskMsg;    // the task panel's text
    std::string mStatusMsg;  // the one-line status under it
    std::string mNotice;     // the last message shown by showMsg2
    std::int32_t mCinemaTagId = -1;
    engine::Ref<engine::Object> mCinemaTagLink;
    engine::Ref<engine::Object> mEventSystem;  // the HUD's input; switched off during camera moves
    engine::Ref<engine::Text> mStatusText;

    /// Switches both sticks on (true) or off; the revive dialog turns them on again.
    void setSticksEnabled(bool enabled);
    /// The player's soldier, or nullptr.
    static playerContral* player();

    engine::Ref<engine::Joystick> m_moveStick;
    engine::Ref<engine::Joystick> m_shootStick;
    engine::Ref<engine::Skeleton> mKnifeFlag;
    engine::Ref<engine::Object> mTeachObj;

    // The HUD's own parts (set in its prefab).
    engine::Ref<engine::Image> mHpBar;  // filled image
    engine::Ref<engine::Text> mHpText;
    engine::Ref<engine::Image> mGunIcon;
    engine::Ref<engine::Text> mBulletText;
    engine::Ref<engine::Object> mBulletPrice;  // ammunition price panel
    engine::Ref<engine::Text> mBulletPriceText;
    engine::Ref<engine::Object> mLowBulletFlag;
    engine::Ref<engine::Object> mReloadEft;  // the reload overlay
    engine::Ref<engine::Image> mReloadFill;
    engine::Ref<engine::Object> mHurtEft;  // red screen edge
    engine::Ref<engine::Text> mMineText;
    engine::Ref<engine::Text> mBombText;
    engine::Ref<engine::Text> mHpNumText;
    engine::Ref<engine::Text> mGoldText;
    engine::Ref<engine::Object> mTimeBombBar;
    engine::Ref<engine::Image> mTimeBombFill;
    engine::Ref<engine::Object> mScreenPanel;

protected:
    void start() override;
    void update() override;

private:
    void refreshLowBullet(const playerWeapon* wp);
    void setGunPanelShown(bool shown);
    void showFireStick(bool shown);
    /// The mouse held on the field, or Space, holds the fire stick towards the pointer or ahead.
    void steerFireStick();

    float mReloadTime = 0;  // seconds shown so far, -1 while hidden
    float mReloadLength = 0;
    float mHurtTime = -1;  // -1 while hidden
    float mHurtSpeed = 1;
    float mHpPulse = -1;  // seconds into the bar's grow-and-back, -1 while still
    float mLowBlink = 0;
    bool mFieldPress = false;  // the mouse's press began on the field, not on a control
    bool mHolding = false;
};

}  // namespace zefCommon
