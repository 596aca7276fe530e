#pragma once
// The root of a single-player map part. It publishes the map's bounds and itself into Global, holds the
// waypoint graph read from the map's waypoint file, keeps the lists of the map's enemies and hostages,
// answers the soldier's and the drone's target queries (turning shots and steps into noise on the way),
// alerts enemies near a blast, and hands over to the next map part when the soldier reaches the exit
// marker.
//
//   <object name="depot_1"><MapScript mapfile="depot_1.txt" mRolePosFlag="@start"/> <EdgeCollider .../>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/map/StZefGraph.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

class CivilianLogic;
class MonsterAi;
class playerContral;

class MapScript : public engine::Component {
public:
    static void describe(engine::Type<MapScript>& type);

    // Designer fields, in the order of the map's data model.
    engine::Ref<engine::Object> mChangeMapFlag;  // exit marker to the next part; none: no exit
    std::string mnextMap;                        // resource path of the next part
    engine::Ref<engine::Object> mRole;           // the player's soldier, found when the map first runs
    engine::Ref<engine::Object> mRolePosFlag;    // the soldier's start on this part; none: left in place
    std::unique_ptr<StZefGraph> mGraph;          // none until ReadMapFile
    std::string mapfile = "map_0.txt";           // the waypoint file, in "map/" of the assets
    int mRoleHideFaildNum = 10000;               // catches by enemy lights left before the mission fails
    bool m_disableGun = false;                   // the part forbids guns (sets Global.m_disableGun)
    std::vector<engine::Ref<CivilianLogic>> mCivilians;
    std::vector<engine::Ref<MonsterAi>> monsters;
    int mCurActiveMonster = 0;  // lowered by one at every enemy's death

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Builds the graph from the map's waypoint file; a missing or broken file leaves what could be
    /// read (and says so in the log).
    void ReadMapFile();
    StZefGraph* getGraph() const { return mGraph.get(); }
    /// Reads a waypoint file now for the ReadMapFile to come that takes it: a mission's loading reads
    /// the file of the part it changes to, so that the change reads none.
    static void readAhead(const std::string& mapfile);

    // The hostage's type need only be complete where these are called.
    template <class Civilian = CivilianLogic>
    void addCivilian(Civilian* obj) {
        mCivilians.emplace_back(obj);
    }
    /// Takes a hostage off the list; with `clearObj` its object goes 3 s later.
    template <class Civilian = CivilianLogic>
    void RemoveCivilian(Civilian* obj, bool clearObj) {
        for (auto it = mCivilians.begin(); it != mCivilians.end(); ++it) {
            if (it->tryGet() != obj) continue;
            mCivilians.erase(it);
            if (clearObj && obj) world().destroy(&obj->object(), 3);
            return;
        }
    }

    /// The soldier's target: the kept target while it lives, is in reach and in sight, else the
    /// nearest enemy in sight within `atkdis` (never a turret). On the way, unaware enemies within the
    /// soldier's noise range hear him: through walls when he fires, in sight when he walks.
    MonsterAi* getDistanceLogicToMonster(playerContral* player, float atkdis, MonsterAi* lastTarget,
                                         bool playerIsFire);
    /// The nearest living, awake enemy within 6 of the player's soldier, walls or not (turrets too).
    MonsterAi* getNearstMonsterByAutoAim();
    /// Alerts every unaware enemy within `limitDis` of the world point `pos`.
    void VigilanceMonster(engine::Vec2 pos, float limitDis);

    /// Whether nothing tagged "map" on "maplayer" lies on the straight way between two world points;
    /// enemies on "monsterlayer" end the ray but do not block.
    bool inSight(engine::Vec2 from, engine::Vec2 to) const;

    /// The reach of the exit marker and of automatic aim.
    static constexpr float kExitReach = 1.1f;
    static constexpr float kAutoAimReach = 6.0f;
};

}  // namespace zefCommon
