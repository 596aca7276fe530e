/*
 * Takes a hostage from waiting through rescue to following, and ends it by exit or death. Each
 * frame update measures the distance to the soldier and passes control to waitForRescue before the
 * rescue and to follow after it. The freed hostages share the ordered list Global::savedCivilian,
 * in which each one's mFollowObj is the nearest live entry before it, or the soldier for the
 * first. Every way out of the list goes through removeFromSavedPool, which mends those links. The
 * nearest waiting hostage is kept in a static pair shared by all instances.
 */
#include "battle/actors/map/CivilianLogic.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/SoldierShared.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {

namespace {
using engine::flat;
constexpr float kNearestReset = 100000;
}  // namespace

// The names are a contract with code that does not know this class: civilianIsDead reads "isdie"
// and hurtCivilian calls "excuteDamage". If "isdie" were renamed, that lookup would find no field
// and report every hostage as alive.
void CivilianLogic::describe(engine::Type<CivilianLogic>& type) {
    type.field("mdestnation", &CivilianLogic::mdestnation)
        .field("mHp", &CivilianLogic::mHp)
        .field("mcurHp", &CivilianLogic::mcurHp)
        .field("mKilledSound", &CivilianLogic::mKilledSound)
        .field("mDisToRole", &CivilianLogic::mDisToRole)
        .field("mSaved", &CivilianLogic::mSaved)
        .field("isdie", &CivilianLogic::isdie)
        .method("excuteDamage", &CivilianLogic::excuteDamage)
        .method("Saved", &CivilianLogic::Saved);
}

void CivilianLogic::start() {
    mcurHp = mHp;
    skeletonAnimation = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    mRigidbody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    // May still be null here; update asks again until a soldier exists.
    mRole = Global::mCurControledRole;
    engine::Object* parent = object().parent();
    mMap = engine::Ref<engine::Object>(parent);
    if (auto* map = parent ? parent->getComponent<MapScript>() : nullptr) map->addCivilian(this);
    if (auto* cam = engine::Camera::main())
        mAudioSource = engine::Ref<engine::AudioSource>(cam->getComponent<engine::AudioSource>());
}

void CivilianLogic::onDestroy() {
    skeletonAnimation.reset();
    forgetAsNearest();
}

void CivilianLogic::setAnima(std::int32_t idx) {
    // Called every frame with the same index, so the early return keeps the looping animation from
    // restarting. AnimaIdx begins at 0, which means that a first call with 0 sets nothing.
    if (AnimaIdx == idx) return;
    AnimaIdx = idx;
    if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, idx == 1 ? "move" : "standby", true);
}

void CivilianLogic::forgetAsNearest() {
    // Only the hostage held as nearest clears the shared pair, so another one's entry survives
    // when this one dies, is freed or is destroyed.
    if (mNearestToRole.tryGet() == &object()) {
        mNearestToRole.reset();
        mNearestDisToRole = kNearestReset;
    }
}

void CivilianLogic::excuteDamage(float damage) {
    if (isdie) return;
    mcurHp -= damage;
    // Exactly 0 is death: with 50 health, hits of 30 and 20 kill. Further hits stop at the isdie
    // check, so the removal and the sound happen once.
    if (mcurHp > 0) return;
    removeFromSavedPool();
    if (auto* map = mMap ? mMap->getComponent<MapScript>() : nullptr)
        map->RemoveCivilian(this, true);
    else
        world().destroy(&object(), kBodyLinger);
    if (auto* body = mRigidbody.tryGet()) body->setVelocity({0, 0});
    isdie = true;
    forgetAsNearest();
    // Set directly and not through setAnima, which knows only the two looping states. update
    // returns once isdie is set, so nothing there replaces this animation.
    if (auto* sk = skeletonAnimation.tryGet()) sk->setAnimation(0, "die", false);
    auto* source = mAudioSource.tryGet();
    auto* audio = world().service<engine::Audio>();
    if (source && audio && !mKilledSound.empty()) source->playOneShot(audio->clip("audios/" + mKilledSound));
    // A soldier in the middle of freeing this hostage must be released from the task; one busy
    // with another hostage is left alone.
    playerContral* soldier = mRole.tryGet();
    if (soldier && soldier->mIsSaveCivilian && soldier->mCurSaveObject.tryGet() == &object())
        soldier->StopProgressTask();
}

void CivilianLogic::Saved() {
    if (isdie || mSaved) return;  // the task's end and the frame's check may both report one rescue
    becomeSaved();
}

void CivilianLogic::becomeSaved() {
    mSaved = true;
    forgetAsNearest();
    // Runs before the append, so the end of the list is still the hostage freed earlier, which
    // becomes the one to follow.
    setFollowObj();
    Global::savedCivilian.emplace_back(this);
}

void CivilianLogic::setFollowObj() {
    if (!PlayerData::mIsTeachGame0) androidMethd::onEvent("teach_saveCivilian", "param,1");
    CivilianLogic* last = nullptr;
    for (auto it = Global::savedCivilian.rbegin(); it != Global::savedCivilian.rend() && !last; ++it)
        if (CivilianLogic* c = it->tryGet(); c && c != this) last = c;
    playerContral* soldier = mRole.tryGet();
    mFollowObj = engine::Ref<engine::Object>(last ? &last->object() : soldier ? &soldier->object() : nullptr);
}

// Walks the list from the front, linking each live hostage to the last one kept. With A, B and C
// in line and B leaving, A follows the soldier and C follows A. For a hostage that was never freed
// the links come out as they were. Entries whose hostage no longer exists are erased as well.
void CivilianLogic::removeFromSavedPool() {
    playerContral* soldier = mRole.tryGet();
    engine::Object* ahead = soldier ? &soldier->object() : nullptr;
    for (const auto& ref : Global::savedCivilian) {
        CivilianLogic* c = ref.tryGet();
        if (!c) continue;
        if (c == this) {
            mFollowObj.reset();
            continue;
        }
        c->mFollowObj = engine::Ref<engine::Object>(ahead);
        ahead = &c->object();
    }
    auto& chain = Global::savedCivilian;
    for (auto it = chain.begin(); it != chain.end();)
        it = it->tryGet() == this || !it->tryGet() ? chain.erase(it) : it + 1;
}

void CivilianLogic::update() {
    if (isdie) return;
    if (!mRole) mRole = Global::mCurControledRole;  // the map may wake before the soldier
    playerContral* soldier = mRole.tryGet();
    if (!soldier) return;
    const float d = glm::distance(flat(transform().position()), flat(soldier->transform().position()));
    if (!mSaved) {
        waitForRescue(d, *soldier);
        // Waiting hostages compete for the smallest distance within the frame. lateUpdate resets
        // only the distance, so the reference stays readable until a later update replaces it.
        if (d < mNearestDisToRole) {
            mNearestToRole = engine::Ref<engine::Object>(&object());
            mNearestDisToRole = d;
        }
        return;
    }
    if (Global::mGameState == Game_State_Runing) return follow(*soldier);
    if (Global::mGameState == Game_State_end) return object().setActive(false);
    if (auto* body = mRigidbody.tryGet()) body->setVelocity({0, 0});
    setAnima(0);
}

void CivilianLogic::lateUpdate() { mNearestDisToRole = kNearestReset; }

void CivilianLogic::waitForRescue(float d, playerContral& soldier) {
    const bool rescuingMe = soldier.mIsSaveCivilian && soldier.mCurSaveObject.tryGet() == &object();
    if (d >= kRescueReach) {
        if (rescuingMe) soldier.StopProgressTask();  // walking away breaks off the rescue
        return;
    }
    auto* body = soldier.mRigibody.tryGet();
    // Any speed other than exactly 0 prevents the task from starting; a soldier without a body
    // counts as standing.
    const bool still = !body || glm::length(body->velocity()) == 0;
    if (!soldier.mIsSaveCivilian && !soldier.mIsEquipTimeBomb && still) {
        if (soldier.addProgressTask(Role_TimerCounter_saveCivilian))
            soldier.mCurSaveObject = engine::Ref<engine::Object>(&object());
    } else if (rescuingMe && soldier.progressTaskPecten() >= 1) {
        // The soldier's rescue state is cleared before the change, so it can begin another rescue
        // at once.
        soldier.mIsSaveCivilian = false;
        soldier.mCurSaveObject.reset();
        becomeSaved();
    }
}

void CivilianLogic::follow(playerContral& soldier) {
    const engine::Vec2 p = flat(transform().position());
    const engine::Vec2 r = flat(soldier.transform().position());
    // Checked before any movement, and the hostage leaves the list first so that those behind it
    // are linked to a live target before the object is destroyed.
    if (engine::Object* exit = mdestnation.tryGet();
        exit && glm::distance(p, flat(exit->transform().position())) <= kExitReach) {
        removeFromSavedPool();
        world().destroy(&object());
        ++Global::mSaveCivilianNum;
        return;
    }
    const engine::Object* ahead = mFollowObj.tryGet();
    // The distance is measured to the one ahead, while the heading below points at the soldier.
    // With mDisToRole = 2, more than 6 jumps, above 2 speeds up, above 1 up to 2 keeps the pace,
    // and 1 or less stops.
    const float f = glm::distance(ahead ? flat(ahead->transform().position()) : r, p);
    const float D = mDisToRole;
    auto* body = mRigidbody.tryGet();
    if (f > kJumpFactor * D) {
        // Held up too far behind (a wall, a crowd): it catches up at once.
        transform().setPosition({r.x + engine::Random::range(0.f, kJumpScatter),
                                 r.y + engine::Random::range(0.f, kJumpScatter), 0});
        return;
    }
    if (f > D / 2) {
        const float own = body ? glm::length(body->velocity()) : 0;
        // Lagging, it gains speed every frame until it closes up; within the band it keeps its pace.
        const float speed = f > D ? (own > 0 ? own : soldier.mMoveSpeed) + kCatchUp
                                  : (own > 0 ? own : soldier.mMoveSpeed - kCatchUp);
        const engine::Vec2 toSoldier = r - p;
        const engine::Vec2 dir = glm::length(toSoldier) > 0 ? glm::normalize(toSoldier) : engine::Vec2{0, 0};
        if (body) body->setVelocity(dir * speed);
        // It turns only when it sets off, so the rotation stays fixed until it has stopped and
        // starts again.
        if (AnimaIdx != 1) {
            setAnima(1);
            if (glm::length(dir) > 0) transform().setAngle(soldier::angleOf(dir) - 90);
        }
        return;
    }
    if (body) body->setVelocity({0, 0});
    setAnima(0);
}

}  // namespace zefCommon
