/*
 * Runs a soldier from waking to destruction, whether the player steers it or it goes along as a
 * team-mate. Waking decides whether the object stays and which of the two it becomes; start then
 * picks the gun, hooks up the skeleton's callbacks and sets hit points and looks. Each frame ages
 * the timers first and then passes several early exits before it reaches movement, reloading and
 * fire. The animation methods and the skeleton callbacks share m_curAnimaidx, which records the
 * current motion so that it can be replayed for another gun and an event can be judged by it.
 */
#include "battle/actors/soldier/playerContral.h"

#include <cmath>

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

playerContral::playerContral() = default;
playerContral::~playerContral() = default;

void playerContral::describe(engine::Type<playerContral>& type) {
    // The cast in the excuteDamage entry picks the version that takes a single float.
    type.base<BaseScript>()
        .field("mHp", &playerContral::mHp)
        .field("mFireEffect", &playerContral::mFireEffect)
        .field("playerIdx", &playerContral::playerIdx)
        .field("AutoAttackDistance", &playerContral::AutoAttackDistance)
        .field("mKnifeFlag", &playerContral::mKnifeFlag)
        .field("mMoveVoicePrint", &playerContral::mMoveVoicePrint)
        .field("mFireVoicePrint", &playerContral::mFireVoicePrint)
        .field("mIsStatic", &playerContral::mIsStatic)
        .field("SteathAtkFlag", &playerContral::SteathAtkFlag)
        .field("m_prefabs", &playerContral::m_prefabs)
        .field("m_AiPlayerGunIdx", &playerContral::m_AiPlayerGunIdx)
        .field("m_AiPlayerCap", &playerContral::m_AiPlayerCap)
        .field("m_AiPlayerGunVest", &playerContral::m_AiPlayerGunVest)
        .field("deathAction", &playerContral::deathAction)
        .field("mInHideArea", &playerContral::mInHideArea)
        .field("mTimeBombDelta", &playerContral::mTimeBombDelta)
        .field("mMineBombDelta", &playerContral::mMineBombDelta)
        .field("mSaveCivilianDelta", &playerContral::mSaveCivilianDelta)
        .field("mSavePlayerDelta", &playerContral::mSavePlayerDelta)
        .field("downLoadFileDelta", &playerContral::downLoadFileDelta)
        .field("destoryobjectDelta", &playerContral::destoryobjectDelta)
        // Read-only views for scripts and checks.
        .field("mCurHp", &playerContral::mCurHp)
        .field("mHpAll", &playerContral::mHpAll)
        .field("mCurUsedGunIdx", &playerContral::mCurUsedGunIdx)
        .field("mBulletTime", &playerContral::mBulletTime)
        .field("mAvoidInjureTime", &playerContral::mAvoidInjureTime)
        .field("shootAngle", &playerContral::shootAngle)
        .field("moveAngel", &playerContral::moveAngel)
        .method("ControlByPlayer", &playerContral::ControlByPlayer)
        .method("AutoControl", &playerContral::AutoControl)
        .method("StandBy", &playerContral::StandBy)
        .method("MoveFast", &playerContral::MoveFast)
        .method("MoveSlow", &playerContral::MoveSlow)
        .method("SlideMove", &playerContral::SlideMove)
        .method("flushAnimation", &playerContral::flushAnimation)
        .method("addFlog", &playerContral::addFlog)
        .method("RemoveFlog", &playerContral::RemoveFlog)
        .method("changeWeaponShow", &playerContral::changeWeaponShow)
        .method("changeCapShow", &playerContral::changeCapShow)
        .method("changeVestShow", &playerContral::changeVestShow)
        .method("MoveStickActive", &playerContral::MoveStickActive)
        .method("MoveStickDisActive", &playerContral::MoveStickDisActive)
        .method("changeMove", &playerContral::changeMove)
        .method("DisJoyStick", &playerContral::DisJoyStick)
        .method("shootStickActive", &playerContral::shootStickActive)
        .method("shootStickDisActive", &playerContral::shootStickDisActive)
        .method("getRoleDir", &playerContral::getRoleDir)
        .method("resetGunData", &playerContral::resetGunData)
        .method("changeGun", &playerContral::changeGun)
        .method("ThrowGun", &playerContral::ThrowGun)
        .method("flushGun", &playerContral::flushGun)
        .method("UpdateBulletNum", &playerContral::UpdateBulletNum)
        .method("flushStealthAtk", &playerContral::flushStealthAtk)
        .method("attackByknife", &playerContral::attackByknife)
        .method("StopProgressTask", &playerContral::StopProgressTask)
        .method("DisBattleUIPecent", &playerContral::DisBattleUIPecent)
        .method("showBombEft", &playerContral::showBombEft)
        .method("excuteDamage", static_cast<void (playerContral::*)(float)>(&playerContral::excuteDamage))
        .method("addHp", &playerContral::addHp)
        .method("addHpByNum", &playerContral::addHpByNum)
        .method("relife", &playerContral::relife)
        .method("DisAbleHitEft", &playerContral::DisAbleHitEft)
        .method("closeAttackBoss", &playerContral::closeAttackBoss);
}

// The role is not stored in the soldier but compared with the global reference, so the answer
// changes at once when control passes on. It is false for all soldiers while the reference is
// empty.
bool playerContral::isPlayer() const { return Global::mCurControledRole.tryGet() == this; }

// ---------------------------------------------------------------------------------------------------
// Wake-up and first run.

void playerContral::awake() {
    // Only a soldier without a parent object is compared with the chosen character. If no
    // character or record is found, the soldier stays.
    if (!object().parent()) {
        const PlayerRole* chosen = soldier::roleAt(PlayerData::mCurUsedPlayIdx);
        const roleData* data = chosen ? chosen->getRoleData() : nullptr;
        if (data && m_prefabs != data->mPrefab) {
            // Another character's soldier: the scene holds one of each and keeps the chosen one.
            world().destroy(&object());
            // The code would run on after the destroy call, so this return keeps the discarded
            // soldier from claiming control or changing the game state.
            return;
        }
    }
    mAvoidInjureTime = 0;
    if (auto* map = Global::mMapObject.tryGet()) map->setActive(true);
    Global::mGameState = Game_State_Runing;
    mBulletObject.clear();
    soldier::onWake(*this);
    // The first soldier to wake while the reference is empty becomes the player's, and those that
    // wake later run on their own. onDestroy empties the reference again, so the next battle's
    // first soldier can claim it.
    if (Global::mCurControledRole.empty()) {
        ControlByPlayer();
        Global::players.emplace_back(this);
        soldier::reportMissionBegin();
    } else {
        AutoControl();
    }
}

void playerContral::ControlByPlayer() {
    // The soldier under the player's control must not be steered by its follower component as
    // well.
    soldier::setFollowerEnabled(*this, false);
    Global::mCurControledRole = engine::Ref<playerContral>(this);
    Global::mcurBattleRoleObjectName = object().name();
}

void playerContral::start() {
    soldier::bindMap(*this);
    mRigibody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    if (auto* box = object().findChild("fireBox")) {
        soldier::bindFireBox(*this, *box);
        // Hidden until setFlameOn switches it on; the reference is bound first, so the box can
        // still be reached while inactive.
        box->setActive(false);
    }
    mCurRole = soldier::roleAt(playerIdx);
    // mHp is added to the character's own hit points and is the whole amount when there is no
    // character. With 80 from the character and an mHp of 20, both values start at 100.
    mHpAll = mCurHp = (mCurRole ? mCurRole->getRoleHp() : 0) + mHp;
    mCurUsedGunIdx = 0;
    // The slot has to be settled first, because takeStartGun uses it as an index into the
    // character's slots.
    chooseStartSlot();
    takeStartGun();

    auto* sk = getComponent<engine::Skeleton>();
    skeletonAnimation = skeleton = engine::Ref<engine::Skeleton>(sk);
    if (sk) {
        // A plain pointer into the skeleton component, valid only as long as that component lives;
        // onDestroy clears it.
        spineAnimationState = &sk->state();
        sk->onEvent(
            *this, [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { animationEvent(e, ev); });
        sk->onComplete(*this, [this](engine::TrackEntry& e) { spineAnimationComplete(e); });
    }
    mShootTime = 0;
    m_curAnimaidx = ROLE_ANIMATION_IDX_NONE;
    mFireSound = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
    if (mCurUsedWeapon) {
        // The rate is in shots a second, so the wait between shots is its inverse: a rate of 5
        // gives 0.2 seconds.
        mShootDelta = 1.0f / mCurUsedWeapon->getFireRate();
        mBulletTime = mCurUsedWeapon->getBulletTime();
    }
    // Each skeleton holds its own copy of its skin, so hiding a team-mate's pictures leaves the player's.
    if (isPlayer()) prepareSlots();
    resetGunData();
    if (mCurRole) mMoveSpeed = mCurRole->getMoveSpeed(mCurUsedGunIdx);

    if (auto* fx = mFireEffect.tryGet()) {
        skeletonAnimationFireEft =
            engine::Ref<engine::Skeleton>(fx->getComponentInChildren<engine::Skeleton>(true));
        if (auto* f = skeletonAnimationFireEft.tryGet())
            f->onComplete(*this, [this](engine::TrackEntry& e) { spineFireEftComplete(e); });
    }
    applyLooks(true, true, true);

    engine::Vec3 p = transform().position();
    // Only the depth changes: a soldier starts at z -1 wherever the scene put it.
    transform().setPosition({p.x, p.y, -1});
    if (auto* canvas = world().find("CanvasView")) setUIData(canvas->getComponent<BattleUi>());
    // Five casings are made ahead and hidden, so the first shots don't have to create any.
    newShell(5, false);
    // Comes after the skeleton and the weapon record are set, since both decide which clip plays.
    StandBy();
}

// The player's soldier first tries the slot used last. After that the lowest filled slot wins in
// the teaching level and the highest one elsewhere: slots {7, -1, 9} give 0 in teaching and 2
// otherwise. If no slot is filled, the index keeps the 0 that start gave it.
void playerContral::chooseStartSlot() {
    if (!mCurRole) return;
    const auto& slots = mCurRole->mCurUsedWeapon;
    // An empty slot holds -1. The range test stands first so that a remembered index outside 0 to
    // 2 never reaches the array.
    auto filled = [&](int i) { return i >= 0 && i < 3 && slots[static_cast<size_t>(i)] != -1; };
    if (isPlayer() && filled(Global::m_lastUsedGunIdx)) {
        mCurUsedGunIdx = Global::m_lastUsedGunIdx;
        return;
    }
    if (Global::mIsInTeachLevel) {
        for (int i = 0; i < 3; ++i)
            if (filled(i)) {
                mCurUsedGunIdx = i;
                return;
            }
    } else {
        for (int i = 2; i >= 0; --i)
            if (filled(i)) {
                mCurUsedGunIdx = i;
                return;
            }
    }
}

void playerContral::takeStartGun() {
    // A team-mate with a configured weapon gets a gun object of its own. mFixedGun owns it and
    // mCurUsedWeapon only points to it, so mFixedGun has to be kept as long as that pointer is in
    // use.
    if (!isPlayer() && m_AiPlayerGunIdx != -1) {
        mFixedGun = std::make_shared<playerWeapon>();
        mFixedGun->mId = soldier::kFixedGunId;
        mFixedGun->setBulletNumInCharger(100000000);
        mFixedGun->mIsUsed = true;
        mFixedGun->mWeaponId = m_AiPlayerGunIdx;
        mCurUsedWeapon = mFixedGun.get();
    } else if (mCurRole) {
        mCurUsedWeapon =
            PlayerData::getWeaponByGetIdx(mCurRole->mCurUsedWeapon[static_cast<size_t>(mCurUsedGunIdx)]);
    }
    // The record is copied. If the weapon id has no record, mCurWeaponData keeps what it held
    // before, and the choice of animations reads it all the same.
    if (mCurUsedWeapon)
        if (const structWeapon* w = Global::mWeapons.find(mCurUsedWeapon->mWeaponId)) mCurWeaponData = *w;
    // Team-mates prepare the gun in hand alone; the player's soldier goes through all its slots in
    // prepareSlots.
    if (!isPlayer()) preloadBUllet(mCurWeaponData);
}

// Covers each filled slot and not just the gun in hand, so that a later change of gun finds its
// sounds and bullets ready. A slot whose gun or weapon record can't be found is skipped.
void playerContral::prepareSlots() {
    if (!mCurRole) return;
    for (std::int32_t id : mCurRole->mCurUsedWeapon) {
        if (id == -1) continue;
        const playerWeapon* gun = PlayerData::getWeaponByGetIdx(id);
        const structWeapon* data = gun ? Global::mWeapons.find(gun->mWeaponId) : nullptr;
        if (!data) continue;
        soldier::preloadSounds(*data);
        soldier::topUpPool(*data, gun->getFireRate());
    }
}

// ---------------------------------------------------------------------------------------------------
// Looks.

bool playerContral::cheackWeaponShow(const std::string& path) const {
    if (!mCurUsedWeapon) return false;
    // Several weapons may name the same picture, so the search goes on past a match of the path
    // until the id fits as well.
    for (const auto& [id, w] : Global::mWeapons)
        if (w.mSpineTexture == path && w.mId == mCurUsedWeapon->mWeaponId) return true;
    return false;
}

namespace {
/// The armour record that a worn piece (owned id) stands for, or a fixed team-mate's configuration id.
int wornEquipId(int ownedId, int fixedId) {
    // The configured id goes before the owned piece. On either side -1 means that nothing is worn.
    if (fixedId != -1) return fixedId;
    if (ownedId < 0) return -1;
    const playerEquip* e = PlayerData::getEquipByGetIdx(ownedId);
    return e ? e->mEquipId : -1;
}

// The first record whose texture matches the picture settles the answer, and later matches are not
// looked at. With bySubstring the picture's path has to be contained in the record's texture name,
// not the other way round: a path "a/b" matches a record "a/b_1".
bool armourShows(const std::string& path, int ownedId, int fixedId, bool bySubstring) {
    for (const auto& [id, rec] : Global::mEquips) {
        const bool match =
            bySubstring ? rec.mSpineTexture.find(path) != std::string::npos : rec.mSpineTexture == path;
        if (!match) continue;
        const int worn = wornEquipId(ownedId, fixedId);
        return worn != -1 && worn == rec.mId;
    }
    // A picture no armour piece names is the bare look: it shows when nothing is worn.
    return ownedId < 0;
}
}  // namespace

bool playerContral::cheackCapShow(const std::string& path) const {
    if (!mCurRole) return false;
    // Passing -1 for the player's soldier makes its worn piece count; the configured id is for
    // team-mates only.
    return armourShows(path, mCurRole->mCurUsedCap, isPlayer() ? -1 : m_AiPlayerCap, false);
}

bool playerContral::cheackVestShow(const std::string& path) const {
    if (!mCurRole) return false;
    // Same choice as for caps, but vests are matched by substring.
    return armourShows(path, mCurRole->mCurUsedVest, isPlayer() ? -1 : m_AiPlayerGunVest, true);
}

// Sorts each region by the first path head found in it, in the order gun, cap, vest, and handles
// only the groups asked for. Hiding is done through alpha, so a region stays on the skeleton and a
// later call can bring it back.
void playerContral::applyLooks(bool guns, bool caps, bool vests) {
    auto* sk = skeleton.tryGet();
    if (!sk) return;
    for (engine::RegionAttachment* a : sk->regions()) {
        bool shown = true;
        if (a->path.find(Global::mGunPathHead) != std::string::npos) {
            if (!guns) continue;
            shown = cheackWeaponShow(a->path);
        } else if (a->path.find(Global::mCapPathHead) != std::string::npos) {
            if (!caps) continue;
            shown = cheackCapShow(a->path);
        } else if (a->path.find(Global::mVestPathHead) != std::string::npos) {
            if (!vests) continue;
            shown = cheackVestShow(a->path);
        } else if (!(guns && caps && vests)) {
            // Regions outside the three groups are touched in a full pass alone, where they become
            // opaque; a partial change leaves their alpha as it is.
            continue;
        }
        a->color.a = shown ? 1.0f : 0.0f;
    }
}

void playerContral::changeWeaponShow() { applyLooks(true, false, false); }
void playerContral::changeCapShow() { applyLooks(false, true, false); }
void playerContral::changeVestShow() { applyLooks(false, false, true); }

// ---------------------------------------------------------------------------------------------------
// Animations.

int playerContral::animationGunKind() const {
    // Returns -1 for no gun, which leads the callers to the clips without one. A tried gun still
    // counts while guns are disabled.
    if (Global::m_disableGun && mCurTriedGunIdx == -1) return -1;
    return mCurWeaponData.mGunType;
}

// Replaces whatever runs on track 0 and leaves m_curAnimaidx alone, so a caller has to set that
// itself.
void playerContral::playLoop(const char* name, bool loop) {
    if (auto* sk = skeleton.tryGet()) sk->setAnimation(0, name, loop);
}

void playerContral::StandBy() {
    m_curAnimaidx = ROLE_ANIMATION_IDX_STANDBY;
    const int kind = animationGunKind();
    // Without a gun the clip plays once and is not looped, unlike the other standby clips.
    if (kind == -1) return playLoop("hit_standby", false);
    playLoop(kind == GUN_TYPE_HANDGUN ? "standby1" : kind == GUN_TYPE_LMG ? "standby3" : "standby2", true);
}

namespace {
const char* byGun(int kind, const char* handgun, const char* lmg, const char* other, const char* knife) {
    if (kind == -1) return knife;
    return kind == GUN_TYPE_HANDGUN ? handgun : kind == GUN_TYPE_LMG ? lmg : other;
}
}  // namespace

void playerContral::MoveFast() {
    m_curAnimaidx = ROLE_ANIMATION_IDX_FASTMOVE;
    playLoop(byGun(animationGunKind(), "feet_move_fast", "feet_move_fast3", "feet_move_fast2", "hit_move"),
             true);
}

void playerContral::MoveSlow() {
    m_curAnimaidx = ROLE_ANIMATION_IDX_SLOWMOVE;
    playLoop(byGun(animationGunKind(), "feet_move_slow", "feet_move_slow3", "feet_move_slow2", "hit_move"),
             true);
}

void playerContral::SlideMove() {
    m_curAnimaidx = ROLE_ANIMATION_IDX_SIDLE;
    // The last two names are the same: sidling without a gun uses the general clip.
    playLoop(byGun(animationGunKind(), "feet_sidle", "feet_sidle3", "feet_sidle2", "feet_sidle2"), true);
}

// Starts the current motion again so that its clip fits the gun now in hand. An attack, or another
// action outside these four, falls to the default and is not interrupted.
void playerContral::flushAnimation() {
    switch (m_curAnimaidx) {
        case ROLE_ANIMATION_IDX_STANDBY:
            return StandBy();
        case ROLE_ANIMATION_IDX_FASTMOVE:
            return MoveFast();
        case ROLE_ANIMATION_IDX_SLOWMOVE:
            return MoveSlow();
        case ROLE_ANIMATION_IDX_SIDLE:
            return SlideMove();
        default:
            return;
    }
}

void playerContral::setAction(int idx, const std::string& actionName, bool loop) {
    // Covers a call that comes before start has bound the skeleton.
    if (!skeleton)
        skeleton = skeletonAnimation = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    if (auto* sk = skeleton.tryGet()) {
        spineAnimationState = &sk->state();
        sk->setAnimation(0, actionName, loop);
    }
    // The index must fit the clip: spineAnimationComplete returns to standby only if the attack
    // index and a "hit" clip come together.
    m_curAnimaidx = static_cast<ROLE_ANIMATION_IDX>(idx);
}

void playerContral::playSound(const std::string& clip) {
    auto* source = mFireSound.tryGet();
    auto* audio = world().service<engine::Audio>();
    if (!source || !audio || clip.empty()) return;
    source->playOneShot(audio->clip("audios/" + clip));
}

void playerContral::animationEvent(engine::TrackEntry&, const engine::SkeletonEvent& ev) {
    if (ev.name == "playsound") {
        // Footsteps come from the walking loops, which may play while the body stands still. They
        // are heard only from the player's soldier, in a running game and at a speed above zero;
        // sounds of other motions are played for team-mates too.
        const bool walking =
            m_curAnimaidx == ROLE_ANIMATION_IDX_FASTMOVE || m_curAnimaidx == ROLE_ANIMATION_IDX_SLOWMOVE;
        if (walking) {
            auto* body = mRigibody.tryGet();
            const bool moving = body && glm::length(body->velocity()) > 0;
            if (Global::mGameState != Game_State_Runing || !moving || !isPlayer()) return;
        }
        playSound(ev.text);
    } else if (ev.name == "attacking1") {
        // The clip sets the moment of the strike, so the knife lands on this event and not when
        // the attack begins.
        soldier::knifeStrike(*this);
    }
}

// The clip's name is checked besides the index, so that another clip ending during an attack
// doesn't cut it short.
void playerContral::spineAnimationComplete(engine::TrackEntry& entry) {
    if (m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK &&
        (entry.animationName() == "hit" || entry.animationName() == "hit2")) {
        m_curAnimaidx = ROLE_ANIMATION_IDX_STANDBY;
        StandBy();
    }
}

// ---------------------------------------------------------------------------------------------------
// Shell casings and the fog light.

void playerContral::newShell(int num, bool show) {
    // The active flag tells which casings are free: the end of the "shoot" clip hides a casing,
    // and addShell takes a hidden one. If the prefab can't be made, the loop ends, as further
    // tries would fare no better.
    for (int i = 0; i < num; ++i) {
        engine::Object* o = engine::Resources::instantiate(world(), "Prefabs/role_effect_1");
        if (!o) return;
        auto* sk = o->getComponentInChildren<engine::Skeleton>(true);
        if (!sk) continue;
        BulletDropEft.emplace_back(sk);
        sk->setAnimation(0, "shoot", false);
        sk->onComplete(*this, [this](engine::TrackEntry& e) { BulletDropOnComplete(e); });
        if (!show) o->setActive(false);
    }
}

void playerContral::addShell() {
    engine::Skeleton* pick = nullptr;
    for (auto& r : BulletDropEft)
        if (auto* sk = r.tryGet(); sk && !sk->object().activeSelf()) {
            pick = sk;
            break;
        }
    if (!pick) {
        newShell(1, true);
        if (BulletDropEft.empty()) return;
        // A new casing sits at the back of the list. If none could be made, the back is an older
        // casing still in use, which is then started over at the new place.
        pick = BulletDropEft.back().tryGet();
        if (!pick) return;
    }
    pick->object().setActive(true);
    pick->setAnimation(0, "shoot", false);
    const engine::Vec3 p = transform().position();
    pick->object().transform().setPosition({p.x, p.y, p.z - 0.05f});
    pick->object().transform().setAngle(transform().angle());
}

void playerContral::BulletDropOnComplete(engine::TrackEntry& entry) {
    // The callback brings only the track entry, so the casing is found by comparing it with what
    // each skeleton has on track 0.
    for (auto& r : BulletDropEft)
        if (auto* sk = r.tryGet(); sk && sk->current(0).get() == &entry) sk->object().setActive(false);
}

void playerContral::addFlog() {
    // Calls are counted, so overlapping areas work: two additions and one removal leave 1 and the
    // light stays on until the count reaches 0.
    ++mFrogNums;
    if (!mFrogLight) {
        // Made on first need as a child of the soldier, so it moves along, and afterwards only
        // switched on and off.
        engine::Object* light = engine::Resources::instantiate(world(), "Prefabs/light", &object());
        if (!light) return;
        const float z = light->transform().localPosition().z;
        // The prefab's own depth is kept; just x and y are set.
        light->transform().setLocalPosition({0.15f, -0.53f, z});
        light->transform().setLocalAngle(0);
        mFrogLight = engine::Ref<engine::Object>(light);
    }
    mFrogLight->setActive(true);
}

void playerContral::RemoveFlog() {
    --mFrogNums;
    if (mFrogNums <= 0)
        if (auto* l = mFrogLight.tryGet()) l->setActive(false);
}

// ---------------------------------------------------------------------------------------------------
// The frame.

void playerContral::update() {
    const float dt = world().clock().deltaTime;
    // Stands before the exits, so the hit tint goes on ageing while the game is not running or the
    // camera is busy elsewhere.
    ageHitTint(dt);
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) return;
    // A counter that runs out may lead to this soldier's destruction. The reference then turns
    // empty, and the test after the call keeps the rest of the frame from touching a dead object.
    engine::Ref<engine::Component> self(this);
    updateTimeCounters();
    if (!self) return;
    if (mCurRole && mCurRole->mRoleId == 3) m_skilltime -= dt;
    // The test for a positive time makes the reset happen once, in the frame that crosses zero:
    // with 0.01 left and a frame of 0.02 the factor returns to 1 now and is left alone afterwards.
    if (mSlowDownTime > 0) {
        mSlowDownTime -= dt;
        if (mSlowDownTime <= 0) mSlowDownMole = 1;
    }
    // The body's mass goes back to 1 in the very frame in which the protection ends.
    if (mAvoidInjureTime > 0) {
        mAvoidInjureTime -= dt;
        if (mAvoidInjureTime <= 0)
            if (auto* b = mRigibody.tryGet()) b->setMass(1);
    }
    auto* fireStick = mShootStick.tryGet();
    if (isPlayer() && fireStick && fireStick->touched()) mShootStickDisTime = 0;
    // The body would keep its last velocity and drift on, so it is stopped by hand. The timers
    // above have still run, but moving, reloading and firing are left out.
    if (mIsStatic) {
        if (auto* b = mRigibody.tryGet()) b->setVelocity({0, 0});
        return;
    }
    // A timed task holds the player's soldier in place in the same way while its progress is
    // shown.
    if (isPlayer() && mProgressCounter) {
        soldier::showTaskProgress(*this);
        if (auto* b = mRigibody.tryGet()) b->setVelocity({0, 0});
        return;
    }
    if (isPlayer()) getRoleDir(0);
    keyboardMove(dt);
    turnToRun(dt);
    // When the reload step returns false, the frame ends here without aiming or firing.
    if (!reloadStep(dt)) return;
    aimAndFire(dt);
}

void playerContral::fixedUpdate() { cameraFollow(); }

void playerContral::lateUpdate() { soldier::dropGraphPoint(*this); }

void playerContral::onDestroy() {
    // Asked while the global reference still names this soldier. Only the player's soldier takes
    // the map down with it and frees the reference; a team-mate, or a soldier turned away in
    // awake, leaves both alone.
    if (isPlayer()) {
        if (auto* map = Global::mMapObject.tryGet()) world().destroy(map);
        Global::mCurControledRole.reset();
    }
    if (auto* sk = skeleton.tryGet()) sk->clearTracks();
    BulletDropEft.clear();
    // These pointers don't own what they point to, so they are dropped and nothing is deleted
    // through them.
    spineAnimationState = nullptr;
    mCurUsedWeapon = nullptr;
    mCurRole = nullptr;
}

}  // namespace zefCommon
