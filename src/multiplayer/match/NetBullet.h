#pragma once
// A soldier's networked bullet. It flies on every device with the velocity its creation carries; it is
// judged on the device that fired it: touching another soldier there turns into damage through the
// match manager, and a wall, a hit or the end of its range removes it on every device.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "net/views/Remote.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace match {

class NetBullet : public engine::Component {
public:
    static void describe(engine::Type<NetBullet>& type);
    static void describeRemote(net::Remote<NetBullet>& r);

    std::string hitEftPrefab = "Prefabs/bulet_hiteft2";
    float hitEftDisTime = 0.1f;
    float mDamage = 0;
    float maxDis = 5;
    int playerid = -1;

    /// Flies along `dir` at the speed the creator gave its body; the range counts from here.
    void startShoot(engine::Vec2 dir);
    void DestoryBullet(engine::Vec3 pos);
    /// x1.5 when the target's turn and the round's differ by 5 degrees or less, as the engine reports
    /// them (0 to 360, not wrapped).
    static float sideHitFactor(float soldierAngle, float bulletAngle);

protected:
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void finish();
    engine::Vec2 mStart{0, 0};
    bool m_isdestorying = false;  // the end has been sent: nothing more is judged
};

}  // namespace match
