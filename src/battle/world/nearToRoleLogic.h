#pragma once
// A scripted event of the map: it waits until the player's soldier comes within `mDistance` of its
// object, waits `mWaiteTime` more and then performs one action (`mLogicType`): messages, camera moves
// and locks, sounds and animations, switching objects, colliders and HUD parts, enemy states, moving
// the soldier, story dialogues, tutorial prompts, spotlights or failing the mission. With
// `mEventEndDestroy` it removes its object after acting; otherwise it re-arms once the soldier has been
// beyond three times the distance and its 2 s hold-off has run out.
//
//   <nearToRoleLogic mLogicType="11" mDistance="1.5" mIntValue="63" mEventEndDestroy="true"/>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class AudioSource;
class Object;
class Skeleton;
}  // namespace engine

namespace zefCommon {

class BattleUi;
class playerContral;

enum NearToRoleType : std::int32_t {
    NearToRoleType_Destory = 0,
    NearToRoleType_showMsg = 1,
    NearToRoleType_MoveCamera = 2,
    NearToRoleType_playSound = 3,
    NearToRoleType_ActiveObj = 4,
    NearToRoleType_PlaySpineAction = 5,
    NearToRoleType_ActivePhysicsBox = 6,
    NearToRoleType_DisableObj = 7,
    NearToRoleType_DisPhysicsBox = 8,
    NearToRoleType_shakeScreen = 9,
    NearToRoleType_addUIObj = 10,
    NearToRoleType_addCinema = 11,
    NearToRoleType_enableRole = 12,
    NearToRoleType_enableUi = 13,
    NearToRoleType_playMusic = 15,
    NearToRoleType_CameraLock = 16,
    NearToRoleType_ChangeRolePosition = 17,
    NearToRoleType_ChangeMonsterAiState = 18,
    NearToRoleType_ChangeToAttack_def = 19,
    NearToRoleType_addTeach = 20,
    NearToRoleType_maxCameraPos = 21,
    NearToRoleType_minCameraPos = 22,
    NearToRoleType_focusTarget = 23,
    NearToRoleType_showNotifaction = 24,
    NearToRoleType_resumeUseGun = 25,
    NearToRoleType_GameFailed = 26,
    NearToRoleType_showwaring = 27,
    NearToRoleType_enableFollowRole = 28,
};

/// The tutorial prompts that `NearToRoleType_addTeach` starts (its `mIntValue`).
enum TeachIdx : std::int32_t {
    teachIdx_move = 0,
    teachIdx_attack = 1,
    teachIdx_flashbomb = 2,
    teachIdx_StealthAtk = 3,
    teachIdx_teachDiLei = 4,
    teachIdx_changeGun = 5,
};

class nearToRoleLogic : public engine::Component {
public:
    static void describe(engine::Type<nearToRoleLogic>& type);

    /// Puts the pointing hand of tutorial prompt `teachIdx` on the HUD and locks the other controls.
    void excuteTeach(int teachIdx);
    /// The end of a camera move: the camera state back to normal and touch input on again.
    void moveCameraEnd();

    // Map data.
    NearToRoleType mLogicType = NearToRoleType_Destory;
    float mDistance = 1;
    float mWaiteTime = 0;
    bool mEventEndDestroy = true;
    std::string mStrData;
    engine::Ref<engine::Object> mGameObjectValue;
    std::int32_t mIntValue = 0;
    float mFloatValue = 0;
    engine::Ref<engine::Skeleton> mSpineAmima;
    bool mBooleabValue = false;
    engine::Vec2 mVec2{0, 0};
    std::int32_t monsterState = -1;
    std::string m_TexturePath;

    // Working state.
    engine::Ref<playerContral> mRole;
    engine::Ref<BattleUi> mBattleUi;
    engine::Ref<engine::AudioSource> mAudioSource;
    bool mInDis = false;
    bool mActive = false;
    float mDeltaTime = 0;
    float mWaiteTiming = 0;

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void findActors();
    /// Performs the action; false when the usual removal and disarming must not follow.
    bool act();
    void disarm();
    void removeSelf();
    void moveCamera();
    /// False when the dialogue is skipped on a replay (the trigger stays armed).
    bool openCinema();
    void stopRole();
};

/// Whether the running mission is an ordinary one that was won before: replays show no story dialogue.
bool replayingWonMission();
/// The story dialogues that the triggers under `root` will open in the running mission (none on a replay).
std::vector<int> dialoguesUnder(const engine::Object& root);

}  // namespace zefCommon
