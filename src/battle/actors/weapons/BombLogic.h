#pragma once
// A thrown grenade: the player's fragmentation ("Prefabs/bomb2") and cryo ("Prefabs/bomb1") grenades
// and the fragmentation grenades that enemies throw. The body flies on its own after the throw, pops in
// at double size, bursts 1.5 s after it was made and plays its blast animation: every event pushes the
// props around it, and "attacking" shakes the camera and hurts or freezes whoever stands in the blast
// area (a polygon trigger on this object).

#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
class Skeleton;
class Collider;
}  // namespace engine

namespace zefCommon {

class BombLogic : public BaseScript {
public:
    enum BOMB_TYPE : std::int32_t { BOMB_TYPE_NORMAL = 1, BOMB_TYPE_ICEBOMB = 2 };

    static void describe(engine::Type<BombLogic>& type);

    /// Reached by the message "setEnemy" from an enemy that threw this grenade.
    void setEnemy() { mIsEnemy = true; }
    /// Reached by the message "setEnemyDamage".
    void setEnemyDamage(float damage) { mEnemyDamage = damage; }

    engine::Ref<engine::Object> mBomb;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    float mDelta = 1.5f;
    bool mIsbomb = false;
    BOMB_TYPE mBombType = BOMB_TYPE_NORMAL;
    bool mIsEnemy = false;
    float mEnemyDamage = 0;
    std::vector<engine::Ref<engine::Object>> attackedMonster;
    std::vector<engine::Ref<engine::Object>> attackedRole;
    engine::Ref<engine::Object> m_eft;

    /// Damage of the player's fragmentation grenade to each enemy inside.
    static constexpr float kPlayerGrenadeDamage = 1100;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void burst();
    void blastEvent(const std::string& name);
    void attack();
    void setAreaEnabled(bool on);
};

}  // namespace zefCommon
