#pragma once
// A pick-up lying on a single-player map: a strongbox, a magazine, cash, a grenade, a cryo grenade, a
// health pack, a gun or a mine. The player's soldier collects it by touching it, or by coming within
// 0.5 of it once its wait is over; a pick-up is collected once. Creators set mPropType, mNum, mIdx,
// mWaiteTime and m_collectSelf right after creating it, before it first runs. A gun ignores contact
// while it waits: the soldier throws his trial gun down with a wait, from inside himself.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Skeleton;
class AnimationState;
struct Collision;
}  // namespace engine

namespace zefCommon {

class BattleUi;
class playerContral;

enum PROP_ITEM : std::int32_t {
    PROP_ITEM_NONE = -1,
    PROP_ITEM_BOX = 0,
    PROP_ITEM_BULLET = 1,
    PROP_ITEM_MONEY = 2,
    PROP_ITEM_BOMB1 = 3,
    PROP_ITEM_BOMB2 = 4,
    PROP_ITEM_HP = 5,
    PROP_ITEM_GUN = 6,
    PROP_ITEM_EQUIP = 7,
    PROP_ITEM_MINE = 8,
};

class DropItem : public engine::Component {
public:
    static void describe(engine::Type<DropItem>& type);

    /// Collects the pick-up at once; a pick-up already collected gives nothing more.
    void getItem();

    engine::Ref<engine::Object> mRole;
    PROP_ITEM mPropType = PROP_ITEM_NONE;
    std::int32_t mNum = 0;
    std::int32_t mIdx = 0;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::AnimationState* spineAnimationState = nullptr;
    std::int32_t mAnimaIdx = 0;
    float mWaiteTime = 0;
    engine::Ref<BattleUi> mBattleUi;
    engine::Ref<playerContral> player;
    bool m_collectSelf = false;

    /// How near the soldier must come to collect a pick-up, in x and y.
    static constexpr float kCollectDistance = 0.5f;
    /// Layer of the ground and walls a thrown pick-up stops on.
    static constexpr int kGroundLayer = 10;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onDestroy() override;

private:
    bool mineBlocked() const;
};

}  // namespace zefCommon
