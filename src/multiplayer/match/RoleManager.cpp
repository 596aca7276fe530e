/*
 * Runs one soldier of a network match, from its creation through loadout and looks to the state it
 * streams to its copies. Each soldier exists on several devices, and isMine() together with m_isAI
 * decides what a copy may do: the owner loads the saved equipment, shoots or runs the computer
 * player's logic, while other copies follow remote calls and readState. start() has to identify
 * the soldier before anything else, since the loadout, health and HUD entry depend on who it is.
 * After that update() drives each frame, and the first running frame of the owner sends out the
 * loadout. Clothes feed into maximum health, so changing them also recomputes it.
 */
#include "multiplayer/match/RoleManager.h"

#include <algorithm>
#include <cmath>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "net/views/NetSession.h"

namespace match {
using zefCommon::Global;
using zefCommon::NetEquipData;
using zefCommon::NetWeaponData;
using zefCommon::PlayerData;

namespace {
constexpr int kMaxRankLevel = 150;
// Stays below the largest 32-bit int, 2,147,483,647, so an accepted value leaves some room for
// additions.
constexpr int kMaxRankExp = 2'100'000'000;

// Rank bonuses by rank index 0..17 (rank 18 and beyond get none): speed, max hp, damage, in percent.
constexpr float kSpeedBonus[18] = {0, 0, 0, 0, 0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 10, 10, 10};
constexpr float kHpBonus[18] = {0, 0, 1, 1.5f, 2, 2, 2, 2.5f, 3, 3.5f, 3.5f, 4, 5, 5, 5, 5, 7, 7};
constexpr float kDamageBonus[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3};

// Turns percent into a fraction: speed at rank index 6 is 4, giving 0.04. Callers multiply by 1
// plus this, so an index outside 0..17 changes nothing.
float tableBonus(const float (&t)[18], int rank) { return rank >= 0 && rank < 18 ? t[rank] / 100 : 0; }

engine::WorldText* childText(engine::Object* root, std::string_view name) {
    engine::Object* o = root ? root->findChild(name) : nullptr;
    return o ? o->getComponent<engine::WorldText>() : nullptr;
}

// Without a room client this is false, so the caller takes the online path and must cope with a
// null client itself.
bool offline(const engine::World& w) {
    net::RoomClient* c = GameManager::roomOf(w);
    return c && c->offlineMode();
}

// The link's name is preferred; the room's player list serves when there is no link. An actor not
// found there yields an empty name.
std::string nicknameOf(const engine::World& w, int actor) {
    if (auto* link = zefCommon::NetLink::of(const_cast<engine::World&>(w))) return link->nicknameOf(actor);
    net::RoomClient* c = GameManager::roomOf(w);
    const net::Player* p = c ? c->player(actor) : nullptr;
    return p ? p->nickname : std::string();
}
}  // namespace

// The strings are the keys for these members and must match their users: FireLocalClient, for one,
// invokes "addAIBullet" by that name.
void RoleManager::describe(engine::Type<RoleManager>& type) {
    type.field("m_spineAnimation", &RoleManager::m_spineAnimation)
        .field("movement", &RoleManager::movement)
        .field("m_BulletPrefab", &RoleManager::m_BulletPrefab)
        .field("mFireEft", &RoleManager::mFireEft)
        .field("mLittleMap", &RoleManager::mLittleMap)
        .field("m_addHpEft", &RoleManager::m_addHpEft)
        .field("m_hpBg", &RoleManager::m_hpBg)
        .field("m_hpPecent", &RoleManager::m_hpPecent)
        .field("mRunEft", &RoleManager::mRunEft)
        .field("upgredeEft", &RoleManager::upgredeEft)
        .field("mFireSound", &RoleManager::mFireSound)
        .method("relifeEnd", &RoleManager::relifeEnd)
        .method("addAIBullet", &RoleManager::addAIBullet)
        .method("closeLoading", &RoleManager::closeLoading);
}

// Ties each match message to the method that handles it. Arguments arrive from other devices, so
// handlers such as updateGun and onGunChanged check them before changing anything.
void RoleManager::describeRemote(net::Remote<RoleManager>& r) {
    bindCall(r, msg::updateGun, &RoleManager::updateGun);
    bindCall(r, msg::updateEquip, &RoleManager::updateEquip);
    bindCall(r, msg::sendGameTime, &RoleManager::sendGameTime);
    bindCall(r, msg::changeGun, &RoleManager::changeGun);
    bindCall(r, msg::onGunChanged, &RoleManager::onGunChanged);
    bindCall(r, msg::throwBomb, &RoleManager::throwBomb);
    bindCall(r, msg::updateLevel, &RoleManager::updateLevel);
    bindCall(r, msg::setDamageRpc, &RoleManager::setDamageRpc);
    bindCall(r, msg::dropItem, &RoleManager::DropItem);
    bindCall(r, msg::colletItem, &RoleManager::ColletItem);
}

// ---- identity

net::NetView* RoleManager::view() const { return getComponent<net::NetView>(); }

// A soldier without a network view counts as owned here, so it still runs without one.
bool RoleManager::isMine() const {
    net::NetView* v = view();
    return !v || v->isMine();
}

// Computer players share the view owner of the device that made them, so they use their own index
// to stay distinct on the scoreboard and as shooters.
int RoleManager::playerId() const {
    if (m_isAI) return m_aiPlayerIdx;
    net::NetView* v = view();
    return v ? v->owner() : 0;
}

engine::Vec2 RoleManager::position2() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

void RoleManager::setComputerPlayer(std::uint8_t id, const std::string& name) {
    m_isAI = true;
    m_aiPlayerIdx = id;
    m_aiPlayerName = name;
}

float RoleManager::rankSpeedBonus(int rank) { return tableBonus(kSpeedBonus, rank); }
float RoleManager::rankHpBonus(int rank) { return tableBonus(kHpBonus, rank); }
float RoleManager::rankDamageBonus(int rank) { return tableBonus(kDamageBonus, rank); }

// Level 1 stands in when there is no battle HUD to ask.
int RoleManager::matchLevel() const {
    return BattleView::s_instance ? BattleView::s_instance->getLevel(playerId()) : 1;
}

// ---- set-up

void RoleManager::awake() {
    // The soldier outlives a scene change, which is why onDestroy and CalledOnLevelWasLoaded have
    // work to do.
    world().keepAcrossScenes(&object());
    if (auto* g =
            NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(curUsedGunId) : nullptr)
        m_shootDelta = 1 / std::max(0.01f, g->mFireRate);
    m_compareTime = 10;
}

// Decides whether this is a computer player and whether it is the local person. Both answers are
// needed by the rest of start().
void RoleManager::identify() {
    // A computer player's id and name come with its creation, and only the master may make one.
    net::NetView* v = view();
    // Exactly two creation values mark a computer player: a one-byte id and a name of at most 32
    // bytes. If a check fails, the soldier stays an ordinary person and a warning is logged.
    if (v && v->instantiationData().size() == 2) {
        const auto& d = v->instantiationData();
        net::NetSession* s = net::NetSession::of(world());
        const bool fromMaster = !s || v->owner() == s->masterActor();
        auto id = net::WireArg<net::Byte>::from(d[0]);
        auto name = net::WireArg<std::string>::from(d[1]);
        if (fromMaster && id && name && name->size() <= 32)
            setComputerPlayer(id->value, *name);
        else
            engine::log::warn("a soldier's creation named a computer player without right");
    }
    // The master creates its own soldier before the computer players, so those never take this place.
    if (isMine() && !m_isAI && !s_LocalInstance) {
        LocalPlayerInstance = engine::Ref<engine::Object>(&object());
        s_LocalInstance = this;
    }
    if (isMine()) {
        m_roleLevel = PlayerData::m_junjieLevel;
        m_roleExp = PlayerData::JunjieExperience();
    }
}

// Order matters here: identity first, then the loadout, then the health and looks that follow from
// it, and last the HUD entry and the stick handlers.
void RoleManager::start() {
    identify();
    if (offline(world()))
        if (auto* src = object().getComponent<engine::AudioSource>()) world().destroy(src);
    m_srcPos = transform().position();
    if (auto* fx = mFireEft.tryGet())
        fx->onComplete(*this, [this](engine::TrackEntry&) { spineFireEftComplete(); });
    // searchTargetEmeny casts its sight rays against this mask, so only the map layer blocks the
    // view.
    targetMask = engine::Layers::mask({"maplayer"});
    // Starting values that hold if the gun has no network data; otherwise the second gun's count
    // is replaced further down.
    m_curGunBullet = 20;
    m_curHandGunBullet = 10;

    // Only the owner knows the loadout. Other copies keep their defaults until updateGun and
    // updateEquip arrive.
    if (isMine()) {
        if (m_isAI) {
            if (auto* w = NetWeaponData::s_Instance) {
                m_curHandGunIdx = static_cast<std::uint8_t>(w->getAIHnadGun());
                m_curScendGunIdx = static_cast<std::uint8_t>(w->getAIOtherGun());
            }
            for (int k = 0; k < 5; ++k)
                m_clothes[k] = m_srcClothes[k] =
                    NetEquipData::s_Instance ? NetEquipData::s_Instance->getAiEquip(k) : -1;
        } else {
            m_curHandGunIdx = static_cast<std::uint8_t>(PlayerData::m_curMulityUsedHandgun);
            m_curScendGunIdx = static_cast<std::uint8_t>(PlayerData::m_curMulityUsedOtherGunIdx);
            for (int k = 0; k < 5; ++k) m_clothes[k] = m_srcClothes[k] = PlayerData::m_curMulityUsedEquip[k];
            if (auto* m = mLittleMap.tryGet()) m->setColor({0.2f, 0.9f, 0.3f, 1});
        }
        // The src values keep the loadout the soldier began with; firstSync sends these rather
        // than the current ones.
        m_srcHandgun = m_curHandGunIdx;
        m_srcSecondGun = m_curScendGunIdx;
        if (engine::Object* cover = Global::m_mulitiLoading.tryGet()) world().destroy(cover);
    }
    if (offline(world())) {
        mHeadIcon = PlayerData::m_headIdx;
    } else if (net::RoomClient* c = GameManager::roomOf(world()); c && view()) {
        const net::Player* p = c->player(view()->owner());
        // When the player is missing, the iterator is just a blank one. It is never compared,
        // because the test below checks p first.
        auto it = p ? p->props.find("headicon") : decltype(p->props.end()){};
        // The icon is another device's property, so it must be an integer from 0 to 7; anything
        // else becomes icon 0.
        mHeadIcon = p && it != p->props.end() && it->second.isInt() && it->second.asInt() >= 0 &&
                            it->second.asInt() <= 7
                        ? static_cast<int>(it->second.asInt())
                        : 0;
    }

    // The match begins with the second gun in hand. This must precede changeWeaponShow, which
    // shows the region of curUsedGunId.
    setGunInHand(m_curScendGunIdx);
    resetAllHp();
    // Health starts full, so the maximum has to be worked out just before.
    mCurHp = mAllHp;
    updateClothes();
    changeWeaponShow();
    if (auto* g =
            NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(curUsedGunId) : nullptr)
        m_curGunBullet = m_bulletNumInCharge = g->mBulletNum;

    if (isLocalPerson()) {
        showAmmo();
        if (auto* sk = m_spineAnimation.tryGet())
            sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) {
                animationEvent(ev.name, ev.text);
            });
        if (BattleView* hud = BattleView::s_instance) hud->updateGuntextture(curUsedGunId);
        // Scales the speed in place, so it must run once per soldier; a second run would stack the
        // bonus.
        if (movement.tryGet()) movement->m_Speed *= 1 + rankSpeedBonus(PlayerData::getJunjie());
    }

    isInit = true;
    // From here on other soldiers can find this one as a target. Registration waits until health
    // and loadout are set.
    if (GameManager::Instance) GameManager::Instance->mRoles.emplace_back(this);

    if (m_isAI) {
        // A rank near that of the person on this device. On copies that read the state stream,
        // readState replaces it with the owner's value.
        m_roleLevel = engine::Random::range(0, PlayerData::m_junjieLevel + 2);
        if (BattleView* hud = BattleView::s_instance)
            hud->addPlayer(m_aiPlayerName, m_aiPlayerIdx, engine::Random::range(0, 7), m_roleLevel, 0);
        setNameText(m_aiPlayerName);
    } else {
        const std::string nick =
            offline(world()) ? PlayerData::mPlayerName : nicknameOf(world(), view() ? view()->owner() : 0);
        if (BattleView* hud = BattleView::s_instance)
            hud->addPlayer(nick, playerId(), mHeadIcon, m_roleLevel, m_roleExp);
        setNameText(nick);
    }

    // Only the local person's soldier listens to the sticks. Passing *this ties each handler to
    // this soldier.
    if (isLocalPerson() && BattleView::s_instance) {
        BattleView* hud = BattleView::s_instance;
        if (auto* stick = hud->m_moveStick.tryGet()) {
            stick->onActive.add(*this, [this] { MoveStickActive(); });
            stick->onDisActive.add(*this, [this] { MoveStickDisActive(); });
        }
        if (auto* stick = hud->m_shootStick.tryGet()) {
            stick->onActive.add(*this, [this] { ShootStickActive(); });
            stick->onMove.add(*this, [this](engine::Vec2 d) { ShootStickDrag(d); });
            stick->onDisActive.add(*this, [this] { ShootStickDisActive(); });
        }
    }
    SetAnimaState(0, false);
    setLvText(matchLevel());
    mStarted = true;
}

void RoleManager::onDestroy() {
    // Another soldier's destruction must not clear the pointer to the local one.
    if (s_LocalInstance == this) {
        s_LocalInstance = nullptr;
        LocalPlayerInstance = {};
    }
}

void RoleManager::CalledOnLevelWasLoaded(int level) {
    if ((level == 5 || level == 6) && isLocalPerson())
        if (BattleView* hud = BattleView::s_instance) hud->updateGuntextture(curUsedGunId);
}

void RoleManager::closeLoading() {
    if (BattleView* hud = BattleView::s_instance)
        if (engine::Object* cover = hud->m_LoadingPanel.tryGet()) cover->setActive(false);
}

// ---- loadout

void RoleManager::resetAllHp() {
    const zefCommon::roleData* role = Global::mRoledata.find(0);
    float hp = role ? static_cast<float>(role->HP()) : 100.0f;
    if (NetEquipData* cat = NetEquipData::s_Instance)
        for (int id : m_clothes)
            if (auto* e = cat->getEquipData(id)) hp += e->m_Hp;
    int level = 0;
    // Copies on other devices skip rank and level, and get the owner's finished maximum through
    // readState.
    if (isMine()) {
        level = matchLevel();
        if (!m_isAI) hp *= 1 + rankHpBonus(PlayerData::getJunjie());
    }
    mAllHp = hp * (1 + 0.15f * static_cast<float>(level));
}

float RoleManager::getDefense() const {
    float d = 0;
    if (NetEquipData* cat = NetEquipData::s_Instance)
        for (int id : m_clothes)
            if (auto* e = cat->getEquipData(id)) d += e->m_Defense;
    return d;
}

namespace {
// The range test protects the later cast to one byte: 257 would otherwise turn into gun 1. The gun
// must also be in both weapon tables.
bool knownGun(int id) {
    return id >= 0 && id <= 255 && NetWeaponData::s_Instance &&
           NetWeaponData::s_Instance->getWeaponData(id) && Global::mWeapons.find(id);
}
bool armourSlotFits(int id, int slot) {
    // -1 means an empty slot and fits anywhere.
    if (id == -1) return true;
    const zefCommon::structEquip* e = Global::mEquips.find(id);
    return e && NetEquipData::s_Instance && NetEquipData::s_Instance->getEquipData(id) &&
           static_cast<int>(e->mEquipTpe) == slot;
}
}  // namespace

// Both guns are checked before either is stored, so a bad pair leaves the old loadout whole.
void RoleManager::updateGun(int handgun, int othergun) {
    if (!knownGun(handgun) || !knownGun(othergun)) {
        engine::log::warn("ignored a loadout naming guns {} and {}", handgun, othergun);
        return;
    }
    // Only the first accepted loadout becomes the source loadout; later ones change just the
    // current guns.
    if (!m_synchGun) {
        m_srcHandgun = handgun;
        m_srcSecondGun = othergun;
        m_synchGun = true;
    }
    m_curHandGunIdx = static_cast<std::uint8_t>(handgun);
    m_curScendGunIdx = static_cast<std::uint8_t>(othergun);
    updateClothes();
    changeWeaponShow();
}

void RoleManager::updateEquip(int cap, int vest, int glove, int kuzi, int xiezi) {
    const std::array<int, 5> v{cap, vest, glove, kuzi, xiezi};
    // All five pieces are tested before any is stored. The position in the array is the slot, so a
    // vest id sent as the cap is refused.
    for (int k = 0; k < 5; ++k)
        if (!armourSlotFits(v[k], k)) {
            engine::log::warn("ignored a loadout naming armour {} for slot {}", v[k], k);
            return;
        }
    if (!m_synchEquip) {
        m_srcClothes = v;
        m_synchEquip = true;
    }
    m_clothes = v;
    updateClothes();
    changeWeaponShow();
}

// Sends the starting loadout to the copies. The flags are raised first, so a later updateGun or
// updateEquip on the owner cannot overwrite its source loadout.
void RoleManager::firstSync() {
    m_synchEquip = m_synchGun = true;
    net::NetView* v = view();
    if (!v) return;
    sendCall(*v, msg::updateGun, m_srcHandgun, m_srcSecondGun);
    sendCall(*v, msg::updateEquip, m_srcClothes[0], m_srcClothes[1], m_srcClothes[2], m_srcClothes[3],
             m_srcClothes[4]);
}

// ---- looks

bool RoleManager::cheackCapShow(const std::string& path) const {
    for (const auto& [id, e] : Global::mEquips)
        if (e.mSpineTexture == path) return id == m_clothes[0];
    return true;
}

// Looser than the cap test: the region's name may be just a part of the equipment's texture path.
// A vest region without an entry is hidden, the opposite of the cap.
bool RoleManager::cheackVestShow(const std::string& path) const {
    for (const auto& [id, e] : Global::mEquips)
        if (!e.mSpineTexture.empty() &&
            (e.mSpineTexture == path || e.mSpineTexture.find(path) != std::string::npos))
            return id == m_clothes[1];
    return false;
}

// The search goes on past a texture match with another id, so weapons that share one texture each
// show it.
bool RoleManager::cheackWeaponShow(const std::string& path) const {
    for (const auto& [id, w] : Global::mWeapons)
        if (w.mSpineTexture == path && id == curUsedGunId) return true;
    return false;
}

void RoleManager::updateClothes() {
    if (auto* sk = m_spineAnimation.tryGet()) {
        for (engine::RegionAttachment* a : sk->regions()) {
            const std::string& p = a->name;
            // An empty prefix would be found in every name and turn all regions into caps, hence
            // the fallback word.
            if (p.find(Global::mCapPathHead.empty() ? "cap" : Global::mCapPathHead) != std::string::npos)
                a->color.a = cheackCapShow(p) ? 1.0f : 0.0f;
            else if (p.find(Global::mVestPathHead.empty() ? "vest" : Global::mVestPathHead) !=
                     std::string::npos)
                a->color.a = cheackVestShow(p) ? 1.0f : 0.0f;
            else
                a->color.a = 1;
        }
    }
    // Armour adds health, so the maximum must follow each change of clothes.
    resetAllHp();
}

void RoleManager::changeWeaponShow() {
    auto* sk = m_spineAnimation.tryGet();
    if (!sk) return;
    // The choice yields a temporary string, and binding it to a const reference keeps it alive
    // until the function ends.
    const std::string& head = Global::mGunPathHead.empty() ? std::string("gun") : Global::mGunPathHead;
    for (engine::RegionAttachment* a : sk->regions())
        if (a->name.find(head) != std::string::npos) a->color.a = cheackWeaponShow(a->name) ? 1.0f : 0.0f;
}

// Picks the names only; nothing plays until SetAnimaState is called. Handgun and LMG have their
// own poses, while other types and unknown ids share the third set.
void RoleManager::animationNamesFor(int gunId) {
    const zefCommon::structWeapon* w = Global::mWeapons.find(gunId);
    const auto type = w ? w->mGunType : zefCommon::GUN_TYPE_RIFLE;
    if (type == zefCommon::GUN_TYPE_HANDGUN) {
        mStandbyAnima = "standby1";
        mMoveAnima = "feet_move_slow";
    } else if (type == zefCommon::GUN_TYPE_LMG) {
        mStandbyAnima = "standby3";
        mMoveAnima = "feet_move_slow3";
    } else {
        mStandbyAnima = "standby2";
        mMoveAnima = "feet_move_slow2";
    }
}

// Id and animation names change together here, so the next SetAnimaState plays the pose that fits
// the gun.
void RoleManager::setGunInHand(int gunId) {
    curUsedGunId = static_cast<std::uint8_t>(gunId);
    animationNamesFor(gunId);
}

// With cheacksate true, a repeat of the current state is dropped so the loop does not restart each
// time. State 2 plays the move loop and 0 the standby loop; other numbers are only remembered, and
// the running animation goes on.
void RoleManager::SetAnimaState(int state, bool cheacksate) {
    if (cheacksate && state == m_animaState) return;
    m_animaState = state;
    auto* sk = m_spineAnimation.tryGet();
    if (!sk) return;
    if (state == 2)
        sk->setAnimation(0, mMoveAnima, true);
    else if (state == 0)
        sk->setAnimation(0, mStandbyAnima, true);
}

void RoleManager::updateHp() {
    // The fill's width is the share of health left: 75 of 150 gives 0.5. It is capped at 1, and a
    // maximum of 0 gives 0 instead of a division by zero.
    if (engine::Object* fill = m_hpPecent.tryGet())
        fill->transform().setLocalScale({std::min(mAllHp > 0 ? mCurHp / mAllHp : 0.0f, 1.0f), 1, 1});
}

// Sets the bar's angle and position anew so it stays level while the soldier turns.
void RoleManager::placeHpBar() {
    engine::Object* bar = m_hpBg.tryGet();
    if (!bar) return;
    const engine::Vec3 p = transform().position();
    // Reduces the angle to a size below 360 and drops the sign. Thus 450 becomes 90 and puts the
    // bar 0.252 below the soldier in y, while -200 becomes 200 and puts it above.
    const float a = std::fabs(std::fmod(transform().angle(), 360.0f));
    const float dy = (a <= 90 || a > 270) ? -0.252f : 0.252f;
    bar->transform().setAngle(0);
    bar->transform().setPosition({p.x, p.y + dy, -3});
}

void RoleManager::setLvText(int level) {
    if (auto* t = childText(m_hpBg.tryGet(), "lv")) t->setText("LV." + std::to_string(level));
}

void RoleManager::setNameText(const std::string& name) {
    if (auto* t = childText(m_hpBg.tryGet(), "name")) t->setText(name);
}

void RoleManager::playIfInView(const std::string& clip) {
    // Silent once the results are on screen, and for a soldier outside the camera's view.
    if (BattleView::s_instance && BattleView::s_instance->settlementShowing()) return;
    if (!GameManager::isInCamera(position2())) return;
    zefCommon::AudioManager::playAudio(mFireSound.tryGet(), clip);
}

// ---- the frame

void RoleManager::update() {
    placeHpBar();
    BattleView* hud = BattleView::s_instance;
    if (!hud || Global::mGameState == zefCommon::Game_State_end ||
        Global::mGameState == zefCommon::Game_State_Pause || hud->m_GameTime <= 0)
        return;
    const float dt = world().clock().deltaTime;
    // Sent once, in the first running frame rather than in start(), so the loadout goes out only
    // when the match is under way.
    if (isMine() && !mFirstSyncDone) {
        mFirstSyncDone = true;
        firstSync();
    }
    if (auto* sk = m_spineAnimation.tryGet()) {
        engine::Color c = sk->color();
        // While isIngroHurt is set the alpha flips between 1 and 0 each frame, which makes the
        // soldier flicker. When it ends, the soldier is forced visible.
        mBlinkOn = isIngroHurt ? !mBlinkOn : true;
        c.a = mBlinkOn ? 1.0f : 0.0f;
        sk->setColor(c);
    }
    if (m_ChangeColorTime > 0) {
        m_ChangeColorTime -= dt;
        // Restores the plain colour when the tint runs out, keeping the alpha the flicker has just
        // set.
        if (m_ChangeColorTime <= 0)
            if (auto* sk = m_spineAnimation.tryGet()) sk->setColor({1, 1, 1, sk->color().a});
    }
    if (m_speedBufTime > 0) {
        m_speedBufTime -= dt;
        if (m_speedBufTime <= 0) m_isquickRun = false;
    }
    if (engine::Object* fx = mRunEft.tryGet(); fx && fx->activeSelf() != m_isquickRun)
        fx->setActive(m_isquickRun);
    // Must grow before the shooting code below, so a shot falls due in the frame in which its
    // interval fills up.
    m_shootTiming += dt;
    if (m_isAI) {
        // Only the owning device thinks for a computer player. The return also keeps such a
        // soldier away from ownShooting, which reads the person's aiming settings and HUD.
        if (isMine()) AILogic();
        return;
    }
    if (isMine()) ownShooting(dt);
}

void RoleManager::fixedUpdate() {
    if (!isLocalPerson()) return;
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = transform().position();
        // The camera follows the local person in x and y; its depth stays at -10.
        cam->transform().setPosition({p.x, p.y, -10});
    }
}

void RoleManager::startQuickRun() {
    // A second pickup sets the time back to 5 seconds and does not add to it.
    m_speedBufTime = 5;
    m_isquickRun = true;
}

// Plays sounds named by the skeleton's events, and only while the local person is holding the move
// stick.
void RoleManager::animationEvent(const std::string& name, const std::string& text) {
    if (name != "playsound" || !isLocalPerson()) return;
    BattleView* hud = BattleView::s_instance;
    if (!hud || hud->settlementShowing() || !hud->m_moveStick.tryGet() || !hud->m_moveStick->isActive())
        return;
    zefCommon::AudioManager::playAudio(mFireSound.tryGet(), text);
}

// ---- the state stream

void RoleManager::writeState(net::NetValue::List& out) {
    out.emplace_back(m_isAI);
    out.emplace_back(mCurHp);
    out.emplace_back(mAllHp);
    out.emplace_back(m_animaState);
    out.emplace_back(isInMaskLayer);
    out.emplace_back(static_cast<int>(m_aiPlayerIdx));
    out.emplace_back(m_isquickRun);
    if (m_isAI) out.emplace_back(m_aiPlayerName);
    out.emplace_back(isIngroHurt);
    out.emplace_back(m_roleLevel);
    out.emplace_back(m_roleExp);
}

// Reads everything into locals before touching the soldier, so a short or ill-typed list returns
// false and leaves it as it was. The position at may have advanced by then.
bool RoleManager::readState(const net::NetValue::List& in, size_t& at) {
    auto take = [&](auto& into) {
        using T = std::decay_t<decltype(into)>;
        // Stops at the end of the list or at a value of the wrong type, and steps on only after a
        // value was taken.
        if (at >= in.size()) return false;
        auto v = net::WireArg<T>::from(in[at]);
        if (!v) return false;
        into = *v;
        ++at;
        return true;
    };
    bool ai = false, mask = false, quick = false, hurt = false;
    float cur = 0, all = 0;
    int anim = 0, level = 0, exp = 0;
    net::Byte id;
    std::string name;
    if (!take(ai) || !take(cur) || !take(all) || !take(anim) || !take(mask) || !take(id) || !take(quick))
        return false;
    if (ai && !take(name)) return false;
    if (!take(hurt) || !take(level) || !take(exp)) return false;
    // A maximum of 0 or less is refused, since the health bar divides by it.
    if (cur < -1e7f || cur > 1e7f || all <= 0 || all > 1e7f) return false;

    // Only the master's soldiers may be computer players.
    net::NetSession* s = net::NetSession::of(world());
    const bool ownerIsMaster = !s || (view() && view()->owner() == s->masterActor());
    if (ai && !ownerIsMaster) return false;
    m_isAI = ai;
    mAllHp = all;
    // The bar is redrawn only when current health has changed.
    if (cur != mCurHp) {
        mCurHp = cur;
        updateHp();
    }
    if (anim != m_animaState) SetAnimaState(anim, true);
    isInMaskLayer = mask;
    m_aiPlayerIdx = id.value;
    m_isquickRun = quick;
    if (ai) {
        // The label is written only while no name is stored, because it need not be redrawn with
        // every state.
        if (m_aiPlayerName.empty()) setNameText(name);
        m_aiPlayerName = name.substr(0, 32);
    }
    isIngroHurt = hurt;
    // A rank out of range is skipped by itself; the rest of the state has been applied and the
    // call still succeeds.
    const bool rankFits = level >= 0 && level <= kMaxRankLevel && exp >= 0 && exp <= kMaxRankExp;
    // The HUD is told only about a real change. Without a HUD the new rank is not stored either,
    // so a later state still counts as a change and reaches it.
    if (rankFits && (level != m_roleLevel || exp != m_roleExp) && BattleView::s_instance) {
        m_roleLevel = level;
        m_roleExp = exp;
        BattleView::s_instance->resetLevelandExp(level, exp, playerId());
    }
    return true;
}

}  // namespace match
