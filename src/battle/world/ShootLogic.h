#pragma once
// A fixed gun: every `mDropDelta` seconds it fires a pooled enemy bullet from its muzzle along its own
// up direction (its rotation plus 90 degrees), passing over the map's walls.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace zefCommon {

class ShootLogic : public engine::Component {
public:
    static void describe(engine::Type<ShootLogic>& type);

    // Level data.
    engine::Ref<engine::Object> m_shootTranform;  // the muzzle
    std::string m_bulletPrefabs;
    float mDropDelta = 0.5f;
    float m_bulletDamage = 200;
    float m_bulletMaxDistance = 6;

    float mTiming = 0;

    void fire();

protected:
    void update() override;
};

}  // namespace zefCommon
