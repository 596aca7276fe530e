#pragma once
// Small components that bring map props to life without touching the fight:
//   SpineAnimationContral  plays a list of animations in turn (the last may loop), then may remove or
//                          hide the prop; relays the animations' "playsound" and "shake" events;
//   RotateObject           swings a prop between two angles and back, forever;
//   GoRotate               spins a prop about its own up axis at 30 degrees a second (seen from
//                          above, its width swings through its edge-on view);
//   WaveEft                drives a shock-wave ring that spreads and restarts at 0.6;
//   LightLogic             keeps a light spot where a ray from a role, along its facing, meets the map.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Rigidbody;
class Skeleton;
class Sprite;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace zefCommon {

class SpineAnimationContral : public engine::Component {
public:
    static void describe(engine::Type<SpineAnimationContral>& type);

    // Level data.
    engine::Ref<engine::Skeleton> m_spineAnimation;
    std::vector<std::string> m_listAction;
    bool m_lastActionLoop = false;
    bool m_endDestory = false;
    bool m_endDisable = false;
    bool m_enableSoundEvent = true;
    bool m_enableShakeEvent = true;

    std::int32_t m_curIndex = 0;

protected:
    void start() override;
    void onEnable() override;

private:
    void playCurrent();
    void animationEnded(engine::TrackEntry& entry);
    void animationEvent(const engine::SkeletonEvent& event);
    engine::Object* prop() const;

    bool mStarted = false;
};

class RotateObject : public engine::Component {
public:
    static void describe(engine::Type<RotateObject>& type);

    float startAngle = 0;
    float endAngle = 180;
    float rotateSpd = 60;
    float endDelay = 0;

protected:
    void start() override;
};

class GoRotate : public engine::Component {
public:
    static void describe(engine::Type<GoRotate>& type);

    static constexpr float kSpeed = 30;  // degrees a second

    float angle() const { return mAngle; }

protected:
    void awake() override;
    void update() override;

private:
    float mAngle = 0;
    float mBaseScaleX = 1;
};

/// The shock-wave "material": the named floats its look reads. `_curWaveDis` (0 to 0.6) is how far
/// the ring has spread; the ring's radius follows it times `_distanceFactor` / 100, its strength
/// (opacity) is `_totalFactor` fading as it spreads, `_waveWidth` is the ring's thickness and
/// `_timeFactor` its shimmer.
struct WaveMaterial {
    std::map<std::string, float> floats;
    void setFloat(const std::string& name, float value) { floats[name] = value; }
    float getFloat(const std::string& name) const;
};

class WaveEft : public engine::Component {
public:
    static void describe(engine::Type<WaveEft>& type);

    static constexpr float kWaveEnd = 0.6f;

    float distanceFactor = 100;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    float waveStartTime = 0;

    const WaveMaterial& material() const { return mMaterial; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    float now() const;
    void applyLook();

    WaveMaterial mMaterial;
    engine::Ref<engine::Sprite> mSprite;
    float mBaseScale = 1;
};

class LightLogic : public engine::Component {
public:
    enum LightDir : std::int32_t {
        LightDir_FRONT = 0,
        LightDir_LEFT = 1,
        LightDir_RIGTH = 2,
    };

    static void describe(engine::Type<LightLogic>& type);

    /// Follows another role from now on (its body is taken at the next look).
    void setRole(engine::Object* obj);

    static constexpr float kSpotZ = -4;
    static constexpr float kReach = 1000;  // "unlimited": farther than any map

    engine::Ref<engine::Object> mRole;
    engine::Ref<engine::Rigidbody> mRoleRbd;
    float mLastRoleAngle = 0;
    LightDir mDir = LightDir_FRONT;

protected:
    void start() override;
    void update() override;

private:
    void takeRole();
};

}  // namespace zefCommon
