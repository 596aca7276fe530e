#pragma once
// Keeps a networked object's position and facing in step across devices: the owner streams them, the
// copies glide towards what they last heard and jump when it is far. A copy may still move itself;
// the glide only pulls it back towards the target.

#include "net/views/NetView.h"

namespace net {

class NetTransform : public engine::Component, public NetObserved {
public:
    static void describe(engine::Type<NetTransform>& type) {
        type.field("snapDistance", &NetTransform::snapDistance)
            .field("followRate", &NetTransform::followRate)
            .field("catchUpSpeed", &NetTransform::catchUpSpeed);
    }

    /// Where the copy heads for; also what a respawn resets.
    void setTarget(engine::Vec2 position, float angle);
    engine::Vec2 target() const { return mTarget; }
    /// A copy that moves itself carries its target along, so the glide pulls back only what the owner
    /// did otherwise, not the copy's own steps between two streams.
    void shiftTarget(engine::Vec2 by) { mTarget += by; }

    void writeState(NetValue::List& out) override;
    bool readState(const NetValue::List& in, size_t& at) override;
    void update() override;

    float snapDistance = 2.0f;  // world units
    float followRate = 12.0f;   // per second
    /// The fastest the glide closes a gap, in world units a second (0: no limit). A copy that also moves
    /// itself then never runs more than this above its own speed after its owner turns.
    float catchUpSpeed = 0;

private:
    engine::Vec2 mTarget{0, 0};
    float mTargetAngle = 0;
    bool mHasTarget = false;
};

}  // namespace net
