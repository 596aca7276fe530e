#pragma once
// The mission's objectives. One LevelTarget sits directly below each map part's root (MapScript). It
// holds the ordered task list, checks the current task every frame, tells the player what to do (the
// HUD's task panel and status line, a pointer that circles the soldier, arrows at the screen's edge),
// opens the story dialogue a completed task names, and ends the battle: success a few seconds after
// the last task, failure a few seconds after a task or the exposure allowance fails the mission.
//
//   <LevelTarget>
//     <tasks>
//       <item mType="4" mDescrib="Reach the gate|到達大門" mFloatValue="1" mTargetObject="@../gate"/>
//       <item mType="9" mFloatValue="180"/>
//     </tasks>
//   </LevelTarget>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Object;
}

namespace zefCommon {

class BattleUi;
class MapScript;
class MonsterAi;
class playerContral;

enum LevelTarget_type : std::int32_t {
    LevelTarget_KillBoss = 0,
    LevelTarget_SaveCivilian = 1,
    LevelTarget_ClearEnemy = 2,
    LevelTarget_FindSomeThing = 3,
    LevelTarget_MoveToTarget = 4,
    LevelTarget_Findvip = 5,
    LevelTarget_searchProp = 6,
    LevelTarget_protectProp = 7,
    LevelTarget_passLevelTime = 9,
    LevelTarget_clearObjs = 10,
    LevelTarget_survivalTime = 11,
    LevelTarget_killNum = 12,
    LevelTarget_SaveTarget = 13,
    LevelTarget_SavePlayer = 14,
    LevelTarget_DownloadFile = 15,
    LevelTarget_DestoryObject = 16,
    LevelTarget_followMonster = 17,
    LevelTarget_equipC4 = 18,
};

class LevelTarget : public engine::Component {
public:
    /// One task. All but the last three fields are set by the map's author.
    struct taskInfo {
        static void describe(engine::Type<taskInfo>& type);
        LevelTarget_type mType = LevelTarget_MoveToTarget;
        std::string mDescrib;  // English first, the Chinese alternative last, joined by "|"
        std::int32_t mIntValue = 0;
        float mFloatValue = 0;
        engine::Ref<engine::Object> mTargetObject;
        std::vector<engine::Ref<engine::Object>> mObjList;
        engine::Ref<MonsterAi> script;
        std::int32_t mUserIntValue = -1;
        std::int32_t mEndCinemaId = 0;
        std::vector<std::string> mDescribLocat;
        engine::Ref<engine::Object> mBeActivedObject;
    };

    static void describe(engine::Type<LevelTarget>& type);

    /// Whether every task is done (nothing in the battle asks; it is there for tools and tests).
    bool taskClear() const { return mCurTaskIdx >= static_cast<int>(tasks.size()); }
    /// Shows edge arrow `idx` at or towards `targetObj`, creating arrows up to that index.
    void setMapGuid(int idx, engine::Object* targetObj);

    std::vector<taskInfo> tasks;
    engine::Ref<engine::Object> mRole;
    float mGameTime = 0;
    engine::Ref<MapScript> mpScript;
    std::int32_t mCurTaskIdx = 0;
    bool mGameFaild = false;
    bool mtaskFaild = false;
    bool mTimeOver = false;
    engine::Ref<BattleUi> mBulletUi;
    bool mUpdateMsg = true;
    float showMissionSuccessTime = 4;
    std::string strbuilder;
    std::vector<engine::Ref<engine::Object>> mapguids;
    float startDelay = 1;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// What one check of the current task found.
    struct Check {
        bool completed = false;
        bool followFailed = false;
        engine::Object* pointAt = nullptr;
    };

    Check checkTask(taskInfo& task, float dt);
    void complete(bool pause, bool refreshPanel = true);
    void fail(const std::string& cause);
    /// Opens the task's end dialogue; false when a replay skips it (and the rest of this frame).
    bool openEndCinema(int cinemaId);
    void stopRole();
    void placePointer(engine::Object* target);
    void hideArrow(std::size_t idx);
    void hideArrows();
    bool lastIsTimeLimit() const;
    engine::Vec2 rolePos() const;
    float distanceTo(const engine::Object& o) const;
    playerContral* roleLogic() const;
    void sendEvent(const std::string& key) const;
    /// Timed work at a spot (download, destroy, planting): true once the soldier's task finished.
    bool timedWork(engine::Object& spot, float reach, int kind, bool playerContral::*flag, bool planting);
};

/// The clock of the status line: whole seconds as "MM:SS" (more minutes when needed).
std::string clockText(float seconds);

}  // namespace zefCommon
