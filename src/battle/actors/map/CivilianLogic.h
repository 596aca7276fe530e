#pragma once
// A hostage on a map part, a child of the map root. The player's soldier frees it by standing still
// beside it while a 3 s task runs; a freed hostage follows the soldier (several form a chain, each
// keeping to the one freed before it) until it comes near its exit marker, where it leaves the map and
// counts as saved. Enemies and bullets can kill it at any time: it leaves the chain and goes 3 s later.
//
//   <object name="hostage_1" tag="npc"><CivilianLogic mHp="50" mdestnation="@exit_1"/> ...</object>

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Skeleton;
}  // namespace engine

namespace zefCommon {

class playerContral;

class CivilianLogic : public engine::Component {
public:
    static void describe(engine::Type<CivilianLogic>& type);

    /// A hit by an enemy's attack or a bullet.
    void excuteDamage(float damage);
    /// The soldier's finished rescue task: unless dead, the hostage follows from now on.
    void Saved();
    /// What to follow: the hostage freed last, or the soldier.
    void setFollowObj();
    /// Leaves the chain; the ones behind close up on the one in front.
    void removeFromSavedPool();

    // Data, in the order of the data model.
    engine::Ref<engine::Object> mdestnation;
    float mHp = 1;
    float mcurHp = 0;
    engine::Ref<playerContral> mRole;
    engine::Ref<engine::Object> mMap;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    std::string mKilledSound;  // clip under "audios/"; empty: silent
    float mDisToRole = 2;
    engine::Ref<engine::AudioSource> mAudioSource;
    bool mSaved = false;
    std::int32_t AnimaIdx = 0;
    bool isdie = false;
    engine::Ref<engine::Object> mFollowObj;

    /// The waiting hostage nearest to the soldier in the last frame (a guide target for the objectives).
    static inline engine::Ref<engine::Object> mNearestToRole;
    static inline float mNearestDisToRole = 100000;

    static constexpr float kRescueReach = 1.0f;
    static constexpr float kExitReach = 1.5f;
    /// A hostage this many following distances behind jumps to the soldier.
    static constexpr float kJumpFactor = 3;
    /// A lagging hostage gains this much speed every frame.
    static constexpr float kCatchUp = 0.5f;
    static constexpr float kJumpScatter = 0.3f;
    static constexpr float kBodyLinger = 3;

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void becomeSaved();
    void waitForRescue(float d, playerContral& soldier);
    void follow(playerContral& soldier);
    void setAnima(std::int32_t idx);
    void forgetAsNearest();
};

}  // namespace zefCommon
