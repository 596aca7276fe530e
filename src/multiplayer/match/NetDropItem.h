#pragma once
// Things to collect in the arena: the pick-up, a room object that the master creates and expires and
// that every device hands to the first soldier of its own to come near; and the supply crate placed in
// the map, which opens for a soldier, throws out pick-ups and closes again after its countdown.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Skeleton;
class WorldText;
}  // namespace engine

namespace match {

class RoleManager;

class NetDropItem : public engine::Component, public net::NetObserved {
public:
    static void describe(engine::Type<NetDropItem>& type);
    static void describeRemote(net::Remote<NetDropItem>& r);

    static constexpr float kReach = 0.65f;

    int mPropType = -1;
    int mIdx = 0;
    int mNum = 0;
    int mAnimaIdx = 0;
    float mWaiteTime = 0.5f;
    float m_dissTime = 10;
    engine::Ref<engine::Skeleton> skeletonAnimation;

    void setWaitTime(float seconds) { mWaiteTime = seconds; }
    bool taken() const { return mAnimaIdx != 0; }

    // Remote calls.
    void NetPickup();
    void setEquipAndWeaponIdx(net::Byte idx);

    void writeState(net::NetValue::List& out) override;
    bool readState(const net::NetValue::List& in, size_t& at) override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void showIcon();
    bool isMine() const;
};

class NetBox : public engine::Component, public net::NetObserved {
public:
    static void describe(engine::Type<NetBox>& type);
    static void describeRemote(net::Remote<NetBox>& r);

    engine::Ref<engine::Skeleton> m_spineAnimation;
    bool m_isopened = false;
    float m_flushTime = 0;
    float m_FlushDelta = 20;
    float m_openedDistance = 1;
    DropData mDropData;
    engine::Ref<engine::WorldText> m_txtMesh;

    /// Rolls the crate's drops for the soldier that opened it; at least one ammunition box.
    void DropItem(RoleManager& rm);
    /// The countdown above an open crate: the whole seconds left.
    int secondsLeft() const;

    void Collected();
    void reClose();

    void writeState(net::NetValue::List& out) override;
    bool readState(const net::NetValue::List& in, size_t& at) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace match
