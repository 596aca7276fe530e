#pragma once
// The match HUD as the soldiers and the match manager see it: the single instance, the sticks the own
// soldier follows, the match clock, the settlement panel (while it shows the match counts as ended and
// no match sound plays), the ammunition and gun displays, the reload, the respawn and pick-up notices
// and the scoreboard's entries and levels. The controls, counters, scoreboard and settlement live
// behind these members.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Joystick.h"

namespace engine {
class Object;
}

namespace match {

/// One scoreboard row.
struct netPlayerScoreData {
    std::string mName;
    int mPlayerId = 0;
    int mHeadIcon = 0;
    int mRoleLevel = 0;
    int mRoleExp = 0;
    int mScore = 0;
    int mKillNum = 0;
    int mDiedNum = 0;
    /// In-match level: 1 + score / 300, at most 10.
    int level() const;
};

class BattleView : public engine::Component {
public:
    static void describe(engine::Type<BattleView>& type);

    static inline BattleView* s_instance = nullptr;

    engine::Ref<engine::Joystick> m_moveStick;
    engine::Ref<engine::Joystick> m_shootStick;
    engine::Ref<engine::Object> mSettlePanel;
    engine::Ref<engine::Object> m_LoadingPanel;
    float m_GameTime = 240;
    std::vector<netPlayerScoreData> playerdata;

    /// Whether the settlement panel shows (the match has ended for sounds).
    bool settlementShowing() const;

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

    // Scoreboard.
    void addPlayer(const std::string& name, int playerId, int headIcon, int roleLevel, int roleExp);
    /// The in-match level of a player id; 1 when the id has no row.
    int getLevel(int playerId) const;
    void KillEvent(int killer, int killed);
    void resetLevelandExp(int level, int exp, int playerId);
    netPlayerScoreData* findPlayer(int playerId);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace match
