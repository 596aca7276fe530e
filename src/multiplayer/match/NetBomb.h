#pragma once
// The match's explosives that soldiers meet: the thrown grenade, one local copy per device that hurts
// only what that device owns, and the mine placed in the map, set off by a soldier walking into its light
// cone and re-armed by the master.

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Object;
class Skeleton;
class LightCone;
class Collider;
}  // namespace engine

namespace match {

enum BOMB_TYPE { BOMB_TYPE_NORMAL = 1, BOMB_TYPE_ICEBOMB = 2 };

class netBombLogic : public zefCommon::BaseScript {
public:
    static void describe(engine::Type<netBombLogic>& type);

    static constexpr float kReach = 1;
    static constexpr float kDamage = 1200;

    engine::Ref<engine::Object> mBomb;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    float mDelta = 1;
    bool mIsbomb = false;
    int mBombType = BOMB_TYPE_NORMAL;
    int playerid = 0;

    void setPlayerId(int pid) { playerid = pid; }
    /// The blast of an "attacking" event: every soldier and monster this device owns within reach.
    void blast();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void explode();
};

class NetMine : public engine::Component {
public:
    static void describe(engine::Type<NetMine>& type);
    static void describeRemote(net::Remote<NetMine>& r);

    float m_reactiveDelta = 10;
    engine::Ref<engine::LightCone> m_light;
    float m_Damage = 200;
    float m_activeTimeCount = 0;
    engine::Ref<engine::Skeleton> m_spineAnima;
    bool m_isBombed = false;
    bool m_addcollider = false;

    void OnLightEnter(engine::Object& obj);
    void Bomb();
    void ReActive();
    void setDisActive();

protected:
    void start() override;
    void update() override;
};

}  // namespace match
