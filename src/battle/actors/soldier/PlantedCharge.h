#pragma once
// `PlantedCharge`, the C-4 charge the soldier leaves behind: it counts its seconds down on a small text,
// then goes off, alerting the enemies within earshot, pushing the props around it and hurting every
// enemy in its blast.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace zefCommon {

class PlantedCharge : public engine::Component {
public:
    static void describe(engine::Type<PlantedCharge>& type);

    float mTime = 3;        // seconds left
    float mRadius = 1.5f;   // blast reach
    float mDamage = 1500;   // to each enemy in reach
    float mVoicePrint = 6;  // enemies this near hear it
    float mForce = 500;     // push on the props
    engine::Ref<engine::WorldText> mCountText;

protected:
    void update() override;

private:
    void goOff();
};

}  // namespace zefCommon
