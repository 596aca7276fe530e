/*
 * Keeps the settings of a 2D body and passes them on to a Box2D body while one exists. Enabling
 * attaches the component to the world's Physics service, and disabling, destroying or deleting it
 * detaches it again. Setters store the value first and touch mBody only when it is set, so they
 * may be called before there is a body. Changes of type, mass or rotation lock all end in
 * applyMass, which puts the chosen mass back in place of the one Box2D derives from the shapes.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kDegToRad = 1 / kRadToDeg;

struct BodyTypeName {
    BodyType type;
    const char* name;
};
// toText indexes this table by the enum's value, so the rows must stay in the order 0, 1, 2.
constexpr BodyTypeName kBodyTypeNames[] = {
    {BodyType::Dynamic, "dynamic"}, {BodyType::Kinematic, "kinematic"}, {BodyType::Static, "static"}};

}  // namespace

// Tries the names first, then a number: "kinematic" and "1" give the same type, while "3" is
// refused with a message. The field is written only on success.
bool FieldCodec<BodyType>::fromText(BodyType& f, std::string_view t, LoadContext& c, std::string& err) {
    for (const auto& n : kBodyTypeNames)
        if (t == n.name) {
            f = n.type;
            return true;
        }
    int v = 0;
    if (!FieldCodec<int>::fromText(v, t, c, err)) return false;
    if (v < 0 || v > 2) {
        err = "a body type is dynamic, kinematic or static";
        return false;
    }
    f = static_cast<BodyType>(v);
    return true;
}

std::string FieldCodec<BodyType>::toText(BodyType f) { return kBodyTypeNames[static_cast<int>(f)].name; }

bool FieldCodec<BodyType>::assign(BodyType& f, const Value& v) {
    auto i = v.to<int>();
    if (!i || *i < 0 || *i > 2) return false;
    f = static_cast<BodyType>(*i);
    return true;
}

void Rigidbody::describe(Type<Rigidbody>& type) {
    type.field("bodyType", &Rigidbody::mBodyType)
        .field("mass", &Rigidbody::mMass)
        .field("drag", &Rigidbody::mDrag)
        .field("angularDrag", &Rigidbody::mAngularDrag)
        .field("freezeRotation", &Rigidbody::mFreezeRotation)
        .field("bullet", &Rigidbody::mBullet);
}

Rigidbody::~Rigidbody() {
    if (mPhysics) mPhysics->detach(*this);
}

// With no world, or no Physics service in it, the component stays unattached and just holds its
// settings.
void Rigidbody::onEnable() {
    World* w = object().world();
    if (Physics* p = w ? w->service<Physics>() : nullptr) p->attach(*this);
}

void Rigidbody::onDisable() {
    if (mPhysics) mPhysics->detach(*this);
}

void Rigidbody::onDestroy() {
    if (mPhysics) mPhysics->detach(*this);
}

void Rigidbody::setBodyType(BodyType type) {
    mBodyType = type;
    if (!mBody) return;
    mBody->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                   : type == BodyType::Kinematic ? b2_kinematicBody
                                                 : b2_staticBody);
    // SetType makes Box2D recompute the mass from the shapes, so the component's own mass has to
    // be applied again afterwards.
    applyMass();
}

Vec2 Rigidbody::velocity() const {
    if (!mBody) return mVelocity;
    const b2Vec2 v = mBody->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    mVelocity = velocity;
    // A static body is not given the velocity, but mVelocity still holds it.
    if (mBody && mBodyType != BodyType::Static) mBody->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody::angularVelocity() const {
    return mBody ? mBody->GetAngularVelocity() * kRadToDeg : mAngularVelocity;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    mAngularVelocity = degreesPerSecond;
    // Box2D counts in radians: 180 degrees a second goes in as about 3.14.
    if (mBody && mBodyType != BodyType::Static) mBody->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::setMass(float mass) {
    mMass = mass;
    applyMass();
}

void Rigidbody::setDrag(float drag) {
    mDrag = drag;
    if (mBody) mBody->SetLinearDamping(drag);
}

void Rigidbody::setAngularDrag(float drag) {
    mAngularDrag = drag;
    if (mBody) mBody->SetAngularDamping(drag);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    mFreezeRotation = freeze;
    if (!mBody) return;
    mBody->SetFixedRotation(freeze);
    applyMass();  // the library recomputes the mass from the shapes here
}

void Rigidbody::setBullet(bool bullet) {
    mBullet = bullet;
    if (mBody) mBody->SetBullet(bullet);
}

void Rigidbody::addForce(Vec2 force) {
    // A force is not stored: without a dynamic body it is dropped. The true wakes a sleeping body,
    // which would otherwise ignore the push.
    if (mBody && mBodyType == BodyType::Dynamic) mBody->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::addTorque(float torque) {
    if (mBody && mBodyType == BodyType::Dynamic) mBody->ApplyTorque(torque, true);
}

Vec2 Rigidbody::position() const {
    if (!mBody) {
        const Vec3 p = transform().position();
        return {p.x, p.y};
    }
    const b2Vec2 p = mBody->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody::isSleeping() const { return mBody && !mBody->IsAwake(); }

void Rigidbody::wakeUp() {
    if (mBody) mBody->SetAwake(true);
}

void Rigidbody::applyMass() {
    // Only dynamic bodies have a mass in Box2D.
    if (!mBody || mBody->GetType() != b2_dynamicBody) return;
    mBody->ResetMassData();  // from the shapes at unit density: the mass is their area
    b2MassData md;
    mBody->GetMassData(&md);
    // Zero or a negative mass becomes 0.001 in the body, though mass() still returns the value
    // that was set.
    const float mass = mMass > 0 ? mMass : 1e-3f;
    if (md.mass > 0) {
        // Inertia grows in proportion to mass, so one factor serves both: shapes of area 2 with a
        // mass of 3 give k = 1.5, and the centre stays where the shapes put it.
        const float k = mass / md.mass;
        md.I *= k;
    } else {
        // With no area to spread the mass over, it sits at the body's origin.
        md.center.SetZero();
        md.I = mass * 0.1f;  // a body of lines or of nothing still turns when pushed
    }
    md.mass = mass;
    mBody->SetMassData(&md);
}

}  // namespace engine
