#pragma once
// A sniper's crosshair. It creeps after the soldier at `mMoveSpeed`, pulses through the last 2 s before
// each shot and fires at its own centre every `mFireDelta` seconds, standing still for 0.5 s after a
// shot; only a soldier within 0.3 units of the centre is hurt. The crosshair starts as a child of its
// scope overlay (`mJingtou`), which it detaches so that both move on their own: the scope follows the
// camera. Being detached, they are not the map's children: the crosshair removes both itself when the
// map part it was placed in goes, and stopping a sniper means acting on the crosshair (switching it off
// hides its scope, destroying it removes the scope).

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class AudioSource;
}  // namespace engine

namespace zefCommon {

class Sight : public engine::Component {
public:
    static void describe(engine::Type<Sight>& type);

    static constexpr float kHitReach = 0.3f;
    static constexpr float kPulseLead = 2;  // seconds before a shot that the pulse starts
    static constexpr float kAfterShot = -0.5f;

    // Level data.
    float mDamage = 0;
    float mMoveSpeed = 1;
    float mFireDelta = 5;
    std::string mFireSound;

    // State.
    engine::Ref<engine::Object> mJingtou;
    float mFireTiming = 0;
    engine::Tween sq;

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void shoot();
    void follow(float dt);

    engine::Ref<engine::AudioSource> mAudio;
    engine::Ref<engine::Object> mMap;  // the map part the crosshair came with
    bool mHadMap = false;
    bool mStarted = false;
};

}  // namespace zefCommon
