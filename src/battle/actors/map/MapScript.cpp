/*
 * Runs one part of a map from its arrival to the exit, and answers the enemy queries made on it.
 * The change of part is a hand-over through Global::mMapState: the old part's update() sets
 * CHANGEING and destroys it, the next part's awake() turns that into CHANGEOVER, and its start()
 * into NORMAL, which arms the exit again. Waypoint text may be fetched early by readAhead() and is
 * used up by ReadMapFile(). The target queries walk `monsters`, and two of them also alert enemies
 * that are still unaware.
 */
#include "battle/actors/map/MapScript.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/services/GameObjectPool.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace zefCommon {
namespace {

using engine::flat;

// Waypoint files read ahead, by name, until a part takes its own.
std::map<std::string, std::string, std::less<>>& readAheadFiles() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

// The waypoint files lie in the assets' "map/" folder.
std::optional<std::string> readWaypoints(const std::string& mapfile) {
    if (!Global::StreamingAssetsPath.empty())
        return engine::files::readAll(Global::StreamingAssetsPath + "map/" + mapfile);
    return engine::Resources::loadText("map/" + mapfile);
}

}  // namespace

void MapScript::readAhead(const std::string& mapfile) {
    // A name already held is not read twice. A failed read stores nothing, so ReadMapFile() tries
    // the file again for itself.
    if (readAheadFiles().contains(mapfile)) return;
    if (std::optional<std::string> text = readWaypoints(mapfile))
        readAheadFiles()[mapfile] = std::move(*text);
}

void MapScript::describe(engine::Type<MapScript>& type) {
    type.field("mChangeMapFlag", &MapScript::mChangeMapFlag)
        .field("mnextMap", &MapScript::mnextMap)
        .field("mRolePosFlag", &MapScript::mRolePosFlag)
        .field("mapfile", &MapScript::mapfile)
        .field("mRoleHideFaildNum", &MapScript::mRoleHideFaildNum)
        .field("m_disableGun", &MapScript::m_disableGun)
        .method("ReadMapFile", &MapScript::ReadMapFile);
}

void MapScript::awake() {
    // Only a change under way moves on; a part that loads in any other state leaves it alone.
    if (Global::mMapState == MAP_STATE_CHANGEING) Global::mMapState = MAP_STATE_CHANGEOVER;
    // Without an outline the limits in Global keep their earlier values.
    if (auto* outline = getComponent<engine::EdgeCollider>()) {
        const engine::Bounds b = outline->bounds();
        Global::mMapMinX = b.min.x;
        Global::mMapMinY = b.min.y;
        Global::mMapMaxX = b.max.x;
        Global::mMapMaxY = b.max.y;
    }
    Global::mMapObject = engine::Ref<engine::Object>(&object());
    // Only ever switched on here; a part without the flag does not switch it off.
    if (m_disableGun) Global::m_disableGun = true;
}

void MapScript::ReadMapFile() {
    // An empty graph comes first, so that mGraph is not null even when the file cannot be read.
    mGraph = std::make_unique<StZefGraph>();
    // Read whole before the graph is built, unless the mission's loading has read it already.
    std::optional<std::string> text;
    // extract() takes the entry out of the map, so text read ahead serves one call, and a later
    // call reads the file again.
    if (auto ahead = readAheadFiles().extract(mapfile))
        text = std::move(ahead.mapped());
    else
        text = readWaypoints(mapfile);
    if (!text) {
        engine::log::error("the waypoint file map/{} of {} cannot be read", mapfile, object().name());
        return;
    }
    int problems = 0;
    mGraph = StZefGraph::read(*text, &problems);
    if (problems > 0)
        engine::log::error("the waypoint file map/{} has {} malformed segments", mapfile, problems);
}

void MapScript::start() {
    if (Global::mMapState == MAP_STATE_CHANGEOVER) Global::mMapState = MAP_STATE_NORMAL;
    mRole = engine::Ref<engine::Object>(world().find(Global::mcurBattleRoleObjectName));
    // The flag is optional: without it the role stays where it is. Only x and y come from the
    // flag, and z is set to -1.
    if (mRolePosFlag && mRole) {
        const engine::Vec3 at = mRolePosFlag->transform().position();
        mRole->transform().setPosition({at.x, at.y, -1});
    }
}

void MapScript::update() {
    // The exit is not tested either while the game or the camera is in another state.
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) return;
    GameObjectPool& pool = GameObjectPool::getInstance();
    if (const auto* shortfalls = pool.updateCheackPoolSize())
        for (const auto& [path, count] : *shortfalls) run(pool.loadObect(path, count));
    // The state must be NORMAL, and it leaves NORMAL as soon as the exit is reached, so the change
    // is not started twice.
    if (mChangeMapFlag && mChangeMapFlag->activeInHierarchy() && mRole &&
        Global::mMapState == MAP_STATE_NORMAL) {
        const float d =
            glm::distance(flat(mRole->transform().position()), flat(mChangeMapFlag->transform().position()));
        if (d <= kExitReach) {
            Global::mMapState = MAP_STATE_CHANGEING;
            // The HUD is told before this object is handed over for destruction, while mnextMap is
            // certain to be there.
            if (engine::Object* hud = world().find("CanvasView")) hud->sendMessage("changeMap", mnextMap);
            world().destroy(&object());
            // What nothing uses any more is the parts behind: the rest (the HUD, enemies, rounds, the
            // pool's copies) goes on being copied, and the next part was read with the mission.
            const std::string next = mnextMap;
            engine::Resources::unload([&next](std::string_view path, const engine::Object& prefab) {
                return path != next && prefab.getComponentInChildren<MapScript>(true);
            });
        }
    }
}

void MapScript::onDestroy() {
    // From the last child to the first, so the indices still to come stay valid if a child leaves
    // the list at once.
    for (int i = object().childCount() - 1; i >= 0; --i) world().destroy(object().child(i));
    // The next part may have put itself here already; only this part's own entry is cleared.
    if (Global::mMapObject.tryGet() == &object()) Global::mMapObject.reset();
}

// Only a hit on something tagged "map" blocks the view; a monster that the ray meets does not. The
// ray is d long, so walls behind the target do not count. With no physics, or with both points the
// same, the answer is true.
bool MapScript::inSight(engine::Vec2 from, engine::Vec2 to) const {
    auto* physics = world().service<engine::Physics>();
    const float d = glm::distance(from, to);
    if (!physics || d <= 0) return true;
    const auto hit = physics->raycast(
        from, to - from, d,
        engine::Layers::bit(engine::Layers::kMonster) | engine::Layers::bit(engine::Layers::kMap), false);
    return !hit || !hit->collider->object().compareTag("map");
}

namespace {

// An enemy that the target queries may look at: listed, alive as an object, not a camera.
MonsterAi* candidate(const engine::Ref<MonsterAi>& entry) {
    MonsterAi* m = entry.tryGet();
    if (!m || m->object().destroyed() || m->monsterType == monster_type_camer) return nullptr;
    return m;
}

engine::Vec2 placeOf(const engine::Component& c) { return flat(c.transform().position()); }

}  // namespace

// Does two jobs in one walk: it chooses the player's target and alerts unaware enemies that notice
// the player. A last target that is not dead, is within atkdis and is in sight is kept, even when
// another enemy is nearer. The walk still runs in full then, for the sake of the alerts.
MonsterAi* MapScript::getDistanceLogicToMonster(playerContral* player, float atkdis, MonsterAi* lastTarget,
                                                bool playerIsFire) {
    if (!player) return nullptr;
    const engine::Vec2 o = placeOf(*player);
    MonsterAi* kept = nullptr;
    if (lastTarget && lastTarget->monsterState != MONSTER_STATE_DETH) {
        const engine::Vec2 at = placeOf(*lastTarget);
        if (glm::distance(o, at) <= atkdis && inSight(o, at)) kept = lastTarget;
    }
    const float noise = playerIsFire ? player->mFireVoicePrint : player->mMoveVoicePrint;
    const bool stabbing = player->m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK;
    float best = 1e9f;
    MonsterAi* pick = nullptr;
    // By index, reading the length anew: an alerted enemy may change the list.
    for (size_t i = 0; i < monsters.size(); ++i) {
        MonsterAi* m = candidate(monsters[i]);
        if (!m || m->monsterState == MONSTER_STATE_DisActive || !m->object().activeInHierarchy()) continue;
        const engine::Vec2 at = placeOf(*m);
        const float d = glm::distance(o, at);
        int seen = -1;  // the sight test, once it was made
        // The ray is cast only for an enemy nearer than the best so far, which saves casts.
        // Turrets are not picked here.
        if (!kept && d < best && m->monsterType != monster_type_turret) {
            seen = inSight(o, at) ? 1 : 0;
            if (seen) {
                pick = m;
                best = d;
            }
        }
        const bool unaware =
            m->monsterState == MONSTER_STATE_Standby || m->monsterState == MONSTER_STATE_Scanning;
        // An attack with the ROLE_ANIMATION_IDX_ATTACK animation alerts nobody, whatever the noise
        // radius.
        if (!unaware || stabbing || d > noise) continue;
        // Within the noise radius a shot is noticed through walls, while movement also needs a
        // clear view. A sight result from above is used again; -1 means that no ray was cast yet.
        if (playerIsFire || (seen >= 0 ? seen == 1 : inSight(o, at))) m->ToVigilanceState(o);
    }
    if (kept) return kept;
    // The reach is tested once at the end, because if the nearest enemy in view is too far, so are
    // the others. With atkdis 6 and enemies in view at 7 and 9, best is 7 and the result is null.
    return best <= atkdis ? pick : nullptr;
}

// Unlike getDistanceLogicToMonster(), this goes by distance alone: walls do not matter, turrets
// count and nobody is alerted. Of two enemies equally near, the first in the list wins.
MonsterAi* MapScript::getNearstMonsterByAutoAim() {
    playerContral* player = Global::mCurControledRole.tryGet();
    if (!player) return nullptr;
    const engine::Vec2 o = placeOf(*player);
    float best = 1e9f;
    MonsterAi* pick = nullptr;
    for (size_t i = 0; i < monsters.size(); ++i) {
        MonsterAi* m = candidate(monsters[i]);
        if (!m || m->monsterState == MONSTER_STATE_DisActive || m->monsterState == MONSTER_STATE_DETH)
            continue;
        const float d = glm::distance(o, placeOf(*m));
        if (d < best && d <= kAutoAimReach) {
            best = d;
            pick = m;
        }
    }
    return pick;
}

// Alerts by distance only, with no sight test. Enemies in any state but Standby or Scanning are
// passed over, so one that is already alert is not sent to a new place.
void MapScript::VigilanceMonster(engine::Vec2 pos, float limitDis) {
    for (size_t i = 0; i < monsters.size(); ++i) {
        MonsterAi* m = candidate(monsters[i]);
        if (!m) continue;
        if (m->monsterState != MONSTER_STATE_Standby && m->monsterState != MONSTER_STATE_Scanning) continue;
        if (glm::distance(placeOf(*m), pos) <= limitDis) m->ToVigilanceState(pos);
    }
}

}  // namespace zefCommon
