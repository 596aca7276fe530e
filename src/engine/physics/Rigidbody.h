#pragma once
// A 2D rigid body on an object. Colliders on the object and on its children (down to the next body)
// make its shape; its mass is the one set here, whatever their size.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

class b2Body;

namespace engine {

class Physics;

/// Dynamic bodies are moved by forces and contacts, kinematic ones only by their velocity, static ones
/// not at all (they can still be placed through their transform).
enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// "dynamic", "kinematic", "static" or the number.
template <>
struct FieldCodec<BodyType> {
    static bool fromText(BodyType& f, std::string_view t, LoadContext& c, std::string& err);
    static std::string toText(BodyType f);
    static void copy(const BodyType& from, BodyType& to, const Remap&) { to = from; }
    static bool assign(BodyType& f, const Value& v);
};

class Rigidbody : public Component {
public:
    static void describe(Type<Rigidbody>& type);
    ~Rigidbody() override;

    BodyType bodyType() const { return mBodyType; }
    void setBodyType(BodyType type);

    /// World units a second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    float mass() const { return mMass; }
    void setMass(float mass);
    /// Linear drag: the velocity falls by the factor 1 / (1 + drag * step) every step.
    float drag() const { return mDrag; }
    void setDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return mFreezeRotation; }
    void setFreezeRotation(bool freeze);
    /// Continuous collision against other moving bodies too, for fast solid shots.
    bool isBullet() const { return mBullet; }
    void setBullet(bool bullet);

    /// A force that acts during the next step only: 500 on a mass of 1 adds 10 units a second.
    void addForce(Vec2 force);
    void addTorque(float torque);

    /// Where the body is, world units (its object's position until the body exists).
    Vec2 position() const;
    bool isSleeping() const;
    void wakeUp();

private:
    friend class Physics;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    /// Gives the body this component's mass, spread as its shapes' areas spread it.
    void applyMass();

    BodyType mBodyType = BodyType::Dynamic;
    float mMass = 1;
    float mDrag = 0;
    float mAngularDrag = 0.05f;
    bool mFreezeRotation = false;
    bool mBullet = false;

    // Run-time state, owned by the physics service.
    Physics* mPhysics = nullptr;
    b2Body* mBody = nullptr;
    Vec2 mVelocity{0, 0};  // kept while there is no body
    float mAngularVelocity = 0;
    Vec2 mSyncedPosition{0, 0};  // the object's placement when physics last set or read it
    float mSyncedAngle = 0;
    Vec2 mStepStart{0, 0};  // where the body began the current step, for sweeping fast triggers
};

}  // namespace engine
