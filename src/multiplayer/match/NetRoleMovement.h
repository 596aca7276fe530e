#pragma once
// A soldier's movement: on the owning device the move stick (own person) or the computer player's state
// (master) becomes a velocity; every device moves the body by its velocity at each physics step, so
// copies keep moving between updates. The owner streams velocity and facing.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "net/views/NetView.h"

namespace engine {
class Rigidbody;
}

namespace match {

class RoleManager;

class NetRoleMovement : public engine::Component, public net::NetObserved {
public:
    static void describe(engine::Type<NetRoleMovement>& type);

    float m_Speed = 2;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<RoleManager> m_roleManager;
    float m_curRotate = 0;  // the facing as body rotation, degrees about z
    engine::Vec2 m_velocity{0, 0};
    engine::Vec2 m_AIStateSpeed{0, 0};
    float m_aiMoveAngle = 0;

    engine::Vec2 velocity() const { return m_velocity; }
    void setVelocity(engine::Vec2 v) { m_velocity = v; }
    float speed() const { return m_Speed; }
    engine::Rigidbody* Rigidbody() const { return m_Rigidbody.tryGet(); }
    bool isMoving() const { return false; }

    /// Faces angle a (degrees from +x): body rotation a - 90, recorded for the stream.
    void face(float a);
    /// Draws a new patrol heading: 5 to 359 degrees, velocity at m_Speed along it.
    void drawHeading();
    void Move(float dt);

    void writeState(net::NetValue::List& out) override;
    bool readState(const net::NetValue::List& in, size_t& at) override;

    /// The angle of a direction, degrees in (-180, 180].
    static float angleOf(engine::Vec2 v);

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;

private:
    /// A copy's place before its own step of the physics step; after the step (walls and bodies have had
    /// their say) what it really travelled moves the place it glides to.
    engine::Vec2 mStepFrom{0, 0};
    float mStepLength = 0;
    bool mStepped = false;
};

}  // namespace match
