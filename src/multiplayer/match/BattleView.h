#pragma once
// The match HUD: the sticks and buttons that steer the own soldier, the ammunition, grenade and
// health-pack counters, the gun picture, the reload progress, the respawn and pick-up notices, the
// minimap camera and the 240 s match clock with its end (BattleView.cpp); the scoreboard with its
// scoring and kill notices (BattleViewScore.cpp); and the settlement that ranks the players, pays by
// place and leads back to the launcher (BattleViewSettle.cpp). While the settlement panel shows the match
// counts as ended and no match sound plays.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "ui/widgets/JoyStick.h"

namespace engine {
class Object;
class Image;
class Text;
class Button;
class Camera;
class SkeletonGraphic;
}  // namespace engine

namespace match {

/// One scoreboard record.
struct netPlayerScoreData {
    std::string m_Name;
    int m_id = 0;
    int m_headicon = 0;
    int m_roleLevel = 0;
    int m_roleExp = 0;
    int m_score = 0;
    int m_killNum = 0;
    int m_diedNum = 0;
    /// Who killed this player last (the revenge mark); -1 for nobody.
    int m_lastKillIdx = -1;
    /// The "audio" marker of the row that shows this record.
    engine::Ref<engine::Object> m_audioFlag;
    /// In-match level: 1 + score / 300, at most 10.
    int level() const;
};

/// Ranking order: higher score first, then fewer deaths, then the lower player id, so every device ranks
/// equal records alike.
bool ranksBefore(const netPlayerScoreData& a, const netPlayerScoreData& b);

/// Rank experience needed to go from rank level L to L + 1.
int junjieStep(int level);
/// The place tables (place 0 first): rank experience and cash, online or in practice.
int settleExp(int place, bool online);
int settleCash(int place, bool online);
/// The gift the settlement offers for a roll of 1 to 99.
int giftOffer(int roll, bool hasPaid, bool ownsPremiumGun);

class BattleView : public engine::Component {
public:
    static void describe(engine::Type<BattleView>& type);

    static inline BattleView* s_instance = nullptr;

    // Controls.
    engine::Ref<zefUI::JoyStick> m_moveStick;
    engine::Ref<zefUI::JoyStick> m_shootStick;
    engine::Ref<zefUI::JoyStick> m_throwBombStick;
    engine::Ref<engine::Image> m_quickPecent;
    engine::Vec2 m_throwBombdir{0, 0};
    float m_throwBomblength = 0;
    engine::Ref<engine::Object> mThrowArrowObject;
    float m_QuickRunDelta = 20;
    float m_QuickRunTime = 0;
    // Counters and notices.
    engine::Ref<engine::Object> rankLayout;
    engine::Ref<engine::Text> mtxtTime;
    engine::Ref<engine::Text> m_bulletNum;
    engine::Ref<engine::SkeletonGraphic> mAddBulletPecent;
    engine::Ref<engine::Image> m_guntexture;
    engine::Ref<engine::SkeletonGraphic> m_killCombo;
    engine::Ref<engine::Text> mComboKiller;
    engine::Ref<engine::Text> mComboDied;
    engine::Ref<engine::Text> m_killNum;
    engine::Ref<engine::Text> m_diedNum;
    engine::Ref<engine::Text> m_HpNum;
    engine::Ref<engine::Text> m_BombNum;
    engine::Ref<engine::Object> mSettleList;
    engine::Ref<engine::Object> mSettlePanel;
    engine::Ref<engine::Object> mRelifePanel;
    engine::Ref<engine::SkeletonGraphic> m_relifeEft;
    engine::Ref<engine::SkeletonGraphic> m_GameEndEft;
    engine::Ref<engine::SkeletonGraphic> m_mission;
    engine::Ref<engine::Camera> mminMapCamera;
    engine::Ref<engine::Object> m_LoadingPanel;
    engine::Ref<engine::SkeletonGraphic> m_GetItemEft;
    engine::Ref<engine::Button> m_btnPause;
    engine::Ref<engine::Button> m_btnRecorder;
    engine::Ref<engine::Button> m_btnSpeaker;
    engine::Ref<engine::SkeletonGraphic> m_hurtEft;
    std::vector<netPlayerScoreData> playerdata;
    float m_GameTime = 240;
    int mComboNum = 0;
    float mLastKillTime = 0;
    int rewardgold = 0;

    /// Whether the settlement panel shows (the match has ended for sounds).
    bool settlementShowing() const;

    // Counters.
    void reflshShoot();
    void updateHpNum();
    void updateBulletNum(int curnum, int allnum);
    void updateGuntextture(int gunidx);
    void updateBombNum();
    /// Starts the reload of the gun in hand; the refill comes after its reload time.
    void addGunBullet(int gunIdx);
    void addSecondBullet();
    void addHnadGunBullet();
    void showRelife();
    void showGetEft(const std::string& anima);
    void restartHurtEffect();
    /// The clock text of a remaining time: "03:59".
    static std::string clockText(float seconds);
    /// The ammunition text: "12/60", or "3/ OO" for an unlimited reserve.
    static std::string ammoText(int curnum, int allnum);

    // Buttons and the grenade stick.
    void keyPause();
    void keyAddHp();
    void keyChangeGun(bool right);
    void keyChangeGunButton() { keyChangeGun(true); }
    void keyReloadBullet();
    void keyQuickRun();
    void keyRecoder();
    void keySpeaker();
    void updateAudioState();
    void setSpeakerIocn(bool visiable, int pId);
    void ThrowBownAtcive();
    void ThrowBombDrag(engine::Vec2 dir);
    void keyThrowBomb();

    // Scoreboard.
    void addPlayer(const std::string& name, int playerId, int headIcon, int roleLevel, int roleExp);
    /// The in-match level of a player id; 1 when the id has no row.
    int getLevel(int playerId) const;
    void KillEvent(int killer, int killed);
    void killMonster(int killer, int score);
    void resetLevelandExp(int level, int exp, int playerId);
    void updateRank();
    void showKillCombo(const std::string& killer, const std::string& died, const std::string& anima);
    netPlayerScoreData* findPlayer(int playerId);
    /// The local player's id: the actor number of the own soldier's owner (-1 without one).
    int localPlayerId() const;

    // Settlement.
    void showSettlement();
    void showPackage();
    void keyBack();
    void keyFB();
    void keyAds();
    void adsCallBack(bool success, const std::string& paltom);
    /// The local player's place at the last settlement (0 first).
    int settledPlace() const { return mLocalPlace; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    bool hasGrenades() const;
    void turnArrow(engine::Vec2 dir);
    void paintRow(engine::Object& row, int i, netPlayerScoreData& d);
    engine::Object* makeRow();
    bool isOnline() const;
    void endBannerDone();
    void pollRateDialog();

    bool mFieldPress = false;
    bool mMouseHold = false;
    bool mEnding = false;
    bool mSettled = false;
    bool mRateOpened = false;
    bool mCupDone = false;
    bool mAdsPaid = false;
    bool mRateReported = false;
    int mVideoHandler = -1;
    engine::Ref<engine::Object> mRateDialog;
    int mLocalPlace = 0;
};

}  // namespace match
