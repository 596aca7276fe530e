/*
 * Drives the match's monsters, their rounds and melee hits, and the pick-ups they leave. The
 * owner's update runs behave, which finds a target, chases, attacks, walks home and respawns;
 * copies follow through readState and the remote calls. Damage is taken off by setDamage on the
 * owner, and at zero health die rolls the drops and reports the kill. Pick-ups are created by the
 * master, through createPickup. A melee strike is timed by the skeleton's event on each device,
 * where NetMonsterAtkBox hurts the soldiers that device owns. start must have run before update
 * does anything.
 */
#include "multiplayer/match/NetMonsterAi.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Enums.h"
#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/RoleManager.h"
#include "net/client/RoomClient.h"
#include "net/views/NetSession.h"

namespace match {

using zefCommon::Global;

namespace {
constexpr float kRad = 3.14159265f / 180;

bool matchStopped() {
    return Global::mGameState == zefCommon::Game_State_Pause ||
           Global::mGameState == zefCommon::Game_State_end;
}

// Without a room client the device counts as master, so the checks that use this pass outside a
// room.
bool isMaster(engine::World& w) {
    net::RoomClient* c = GameManager::roomOf(w);
    return !c || c->isMaster();
}

// The result is in degrees, counted from the x axis: {0, 1} gives 90.
float angleTo(engine::Vec2 d) { return std::atan2(d.y, d.x) / kRad; }
}  // namespace

// ---- drops

void DropData::describe(engine::Type<DropData>& type) {
    type.field("mBulletRdm", &DropData::mBulletRdm)
        .field("mBomb1Rdm", &DropData::mBomb1Rdm)
        .field("mHpRdm", &DropData::mHpRdm)
        .field("mGunRdm", &DropData::mGunRdm)
        .field("mDropGunIdx", &DropData::mDropGunIdx)
        .field("mEquipRdm", &DropData::mEquipRdm)
        .field("mDropEquipIdx", &DropData::mDropEquipIdx);
}

// An empty list gives 0, and a single entry is returned without drawing a random number.
int DropData::pick(const std::vector<int>& list) {
    if (list.size() <= 1) return list.empty() ? 0 : list.front();
    return list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size()) - 1))];
}

// The drawn vector is scaled to length 1: {300, -400} becomes {0.6, -0.8}. A draw of {0, 0} has no
// direction and would divide by zero, so it is replaced by {1, 0}.
engine::Vec2 DropData::forceDir() {
    engine::Vec2 d{static_cast<float>(engine::Random::range(0, 1000) - 500),
                   static_cast<float>(engine::Random::range(0, 1000) - 500)};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 0 ? d / len : engine::Vec2{1, 0};
}

// Each kind is rolled on its own, so one call may return nothing at all or as much as one drop of
// each of the five kinds.
std::vector<DropData::Drop> DropData::roll() const {
    std::vector<Drop> out;
    auto chance = [](int c) { return drops(c, engine::Random::range(1, 100)); };
    auto drop = [](int kind, int idx) {
        return Drop{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(idx)};
    };
    if (chance(mBomb1Rdm)) out.push_back(drop(zefCommon::PROP_ITEM_BOMB1, 0));
    if (chance(mBulletRdm)) out.push_back(drop(zefCommon::PROP_ITEM_BULLET, 0));
    if (chance(mHpRdm)) out.push_back(drop(zefCommon::PROP_ITEM_HP, 0));
    // The chance is rolled first, so a number is drawn even when the list is empty; the list check
    // then keeps pick from handing out its fallback id 0.
    if (chance(mGunRdm) && !mDropGunIdx.empty())
        out.push_back(drop(zefCommon::PROP_ITEM_GUN, pick(mDropGunIdx)));
    if (chance(mEquipRdm) && !mDropEquipIdx.empty())
        out.push_back(drop(zefCommon::PROP_ITEM_EQUIP, pick(mDropEquipIdx)));
    return out;
}

// PROP_ITEM_BOMB2 and PROP_ITEM_BOX end in nullptr, so createPickup makes nothing for them.
// PROP_ITEM_BOMB1 shares its template with PROP_ITEM_BULLET; the kind in the creation data tells
// the two apart.
const char* pickupTemplate(int itemtype) {
    switch (itemtype) {
        case zefCommon::PROP_ITEM_BULLET:
        case zefCommon::PROP_ITEM_BOMB1:
            return "net_prop_box2";
        case zefCommon::PROP_ITEM_MONEY:
            return "net_prop_money";
        case zefCommon::PROP_ITEM_HP:
            return "net_prop_bloodbox";
        case zefCommon::PROP_ITEM_GUN:
            return "net_prop_gun";
        case zefCommon::PROP_ITEM_EQUIP:
            return "net_prop_equip";
        default:
            return nullptr;
    }
}

engine::Object* createPickup(engine::World& world, engine::Vec3 pos, engine::Vec2 forceDir,
                             std::uint8_t itemtype, std::uint8_t idx, int amount) {
    net::NetSession* session = net::NetSession::of(world);
    // Only the master creates. The drop call can reach several devices, and without this check
    // each of them would add its own pick-up.
    if (!session || !isMaster(world)) return nullptr;
    const char* prefab = pickupTemplate(itemtype);
    if (!prefab) return nullptr;
    if (!engine::Resources::exists(networkTemplatePath(prefab), {".xml"})) return nullptr;
    // The kind, id and amount travel with the creation, so every copy starts as what it is.
    engine::Object* o =
        session->instantiate(prefab, pos, 0, net::NetValue::List{int(itemtype), int(idx), amount}, true);
    if (!o) return nullptr;
    if (net::NetView* v = o->getComponent<net::NetView>();
        v && (itemtype == zefCommon::PROP_ITEM_GUN || itemtype == zefCommon::PROP_ITEM_EQUIP))
        sendCall(*v, msg::setEquipAndWeaponIdx, net::Byte{idx});
    if (auto* body = o->getComponent<engine::Rigidbody>()) body->addForce(forceDir * 500.0f);
    // Reaches NetDropItem::setWaitTime by its registered name and holds off collecting for half a
    // second.
    o->sendMessage("setWaitTime", engine::Value(0.5f));
    o->transform().setPosition(pos);
    return o;
}

// ---- the monster

void NetMonsterAi::describe(engine::Type<NetMonsterAi>& type) {
    type.field("m_AllHp", &NetMonsterAi::m_AllHp)
        .field("m_MoveSpeed", &NetMonsterAi::m_MoveSpeed)
        .field("m_damage", &NetMonsterAi::m_damage)
        .field("m_attackRange", &NetMonsterAi::m_attackRange)
        .field("m_activeRange", &NetMonsterAi::m_activeRange)
        .field("m_FlushDelta", &NetMonsterAi::m_FlushDelta)
        .field("mDropData", &NetMonsterAi::mDropData)
        .field("mDropScore", &NetMonsterAi::mDropScore)
        .field("m_hasGun", &NetMonsterAi::m_hasGun)
        .field("mFireDela", &NetMonsterAi::mFireDela)
        .field("mFireCount", &NetMonsterAi::mFireCount)
        .field("m_fireBulletNum", &NetMonsterAi::m_fireBulletNum)
        .field("m_atkBox", &NetMonsterAi::m_atkBox)
        .field("m_hpProgressBg", &NetMonsterAi::m_hpProgressBg)
        .field("m_hpProgress", &NetMonsterAi::m_hpProgress)
        .field("mHitAudio", &NetMonsterAi::mHitAudio)
        .field("mDestoryAudio", &NetMonsterAi::mDestoryAudio)
        .field("mAttackAudio", &NetMonsterAi::mAttackAudio)
        .field("skeletonAnimationFireEft", &NetMonsterAi::skeletonAnimationFireEft);
}

void NetMonsterAi::describeRemote(net::Remote<NetMonsterAi>& r) {
    bindCall(r, msg::killEvent, &NetMonsterAi::killEvent);
    bindCall(r, msg::monsterDropItem, &NetMonsterAi::DropItemRpc);
    bindCall(r, msg::monsterSetDamageRpc, &NetMonsterAi::setDamageRpc);
}

// A monster without a view belongs to this device, so it is still run by behave.
bool NetMonsterAi::isMine() const {
    net::NetView* v = getComponent<net::NetView>();
    return !v || v->isMine();
}

engine::Vec2 NetMonsterAi::position2() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

RoleManager* NetMonsterAi::target() const { return m_TargetRoleManager.tryGet(); }

void NetMonsterAi::start() {
    mSkeleton = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    mBody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    if (GameManager* gm = GameManager::Instance) gm->mMonsters.emplace_back(this);
    // The place where it stands now becomes its home: moveHome steers back to it and respawn puts
    // the monster there.
    m_srcPosistion = transform().position();
    m_curHp = m_AllHp;
    // Speeds of 100 and more are scaled down: 250 becomes 2.5, while 2.5 stays as it is.
    if (m_MoveSpeed >= 100) m_MoveSpeed /= 100;
    if (auto* sk = mSkeleton.tryGet()) {
        sk->onComplete(*this, [this](engine::TrackEntry&) {
            // Going back to standby after a swing lets behave see a state other than kAttack, so
            // it can start the next one.
            if (m_AnimaState == kAttack) setAnimationState(kStandby);
        });
        sk->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            // The hit lands at the clip's event, not when the attack starts. This runs on each
            // device that plays the clip, but the box there holds only soldiers of that device, so
            // a soldier is not hurt once per device.
            if ((e.name == "attacking" || e.name == "attacking1") &&
                Global::mGameState != zefCommon::Game_State_end)
                if (auto* box = m_atkBox.tryGet()) box->excuteDamage(m_damage);
        });
    }
    if (auto* flash = skeletonAnimationFireEft.tryGet())
        flash->onComplete(*this, [this](engine::TrackEntry&) { mIsFireEftCopmlete = true; });
    mStarted = true;
}

void NetMonsterAi::onDestroy() {
    mSkeleton.reset();
    skeletonAnimationFireEft.reset();
}

void NetMonsterAi::playClip(const std::string& clip) {
    if (clip.empty()) return;
    if (BattleView::s_instance && BattleView::s_instance->settlementShowing()) return;
    zefCommon::playCameraSound(world(), clip);
}

void NetMonsterAi::tint(bool red) {
    if (auto* sk = mSkeleton.tryGet())
        sk->setColor(red ? engine::Color{1, 0.25f, 0.25f, 1} : engine::Color{1, 1, 1, 1});
}

void NetMonsterAi::setColliders(bool on) {
    for (engine::Collider* c : object().getComponents<engine::Collider>()) c->setEnabled(on);
}

void NetMonsterAi::setHpFill(float fraction) {
    if (engine::Object* fill = m_hpProgress.tryGet())
        fill->transform().setLocalScale({std::max(0.0f, fraction), 1, 1});
}

// Switches animation, colliders and health bar together. readState calls it too, so a copy goes
// through the same change as the owner's monster. A value outside the cases below is stored but
// switches nothing.
void NetMonsterAi::setAnimationState(std::uint8_t state) {
    m_AnimaState = state;
    atttackable = state != kDead;
    auto* sk = mSkeleton.tryGet();
    engine::Object* bar = m_hpProgressBg.tryGet();
    switch (state) {
        case kAttack:
            if (sk) sk->setAnimation(0, "attack1", false);
            playClip(mAttackAudio);
            setColliders(true);
            if (bar) bar->setActive(true);
            break;
        case kMove:
            if (sk) sk->setAnimation(0, "move", true);
            setColliders(true);
            if (bar) bar->setActive(true);
            break;
        case kStandby:
            if (sk) sk->setAnimation(0, "standby1", true);
            tint(false);
            setColliders(true);
            if (bar) bar->setActive(true);
            break;
        case kDead:
            if (sk) sk->setAnimation(0, "died", false);
            if (bar) bar->setActive(false);
            // A dead monster has no active colliders, so rounds no longer hit it until a living
            // state switches them on again.
            setColliders(false);
            tint(false);
            playClip(mDestoryAudio);
            break;
        default:
            break;
    }
}

void NetMonsterAi::setDamageEft() {
    if (m_AnimaState == kDead) return;
    // update counts this down and takes the red off after 0.1 seconds; a new hit starts the time
    // again.
    colortime = 0.1f;
    tint(true);
    playClip(mHitAudio);
}

// The 90 taken off means that a target straight above gives angle 0; excuteFire adds it back to
// get the direction of flight. A target on the very same spot has no direction and leaves the
// angle alone.
void NetMonsterAi::face(engine::Vec2 to) {
    const engine::Vec2 d = to - position2();
    if (d.x != 0 || d.y != 0) transform().setAngle(angleTo(d) - 90);
}

void NetMonsterAi::setVelocity(engine::Vec2 v) {
    if (auto* b = mBody.tryGet()) b->setVelocity(v);
}

// Sets a velocity and not a position, so behave calls it again on each frame of the way. At home
// itself the length is 0, and the monster stops instead of dividing by zero.
void NetMonsterAi::moveHome() {
    const engine::Vec2 home{m_srcPosistion.x, m_srcPosistion.y};
    const engine::Vec2 d = home - position2();
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    setVelocity(len > 0 ? d / len * m_MoveSpeed : engine::Vec2{0, 0});
}

void NetMonsterAi::update() {
    if (!mStarted) return;
    // Undoes the monster's turn so that the bar stays level. It comes before the stop check and so
    // holds during a pause as well.
    if (engine::Object* bar = m_hpProgressBg.tryGet()) bar->transform().setAngle(0);
    if (matchStopped()) return;
    const float dt = world().clock().deltaTime;
    // The red flash counts down on every device, as every device shows it.
    if (colortime > 0) {
        colortime -= dt;
        if (colortime <= 0) tint(false);
    }
    if (isMine()) behave(dt);
}

// One step of the owner's monster, in a fixed order: time spent dead, target search, fight, way
// home, new target, fire timer. A later block overwrites the velocity set by an earlier one, so a
// gun monster on its way home keeps walking while it shoots.
void NetMonsterAi::behave(float dt) {
    if (m_AnimaState == kDead) {
        m_flushTime += dt;
        if (m_flushTime >= m_FlushDelta) respawn();
        return;
    }
    m_fireTimeCout += dt;
    // The search rests for the first 0.1 seconds of a firing cycle and then runs every frame, so a
    // gun monster's target may change or vanish just before it is used below.
    if (m_hasGun && m_fireTimeCout >= 0.1f) searchTargetEmeny();
    const engine::Vec2 home{m_srcPosistion.x, m_srcPosistion.y};
    if (RoleManager* t = target()) {
        // A melee swing is played out on the spot. The completion callback from start moves the
        // state on, and only then are the distances judged again.
        if (!m_hasGun && m_AnimaState == kAttack) {
            setVelocity({0, 0});
            return;
        }
        const engine::Vec2 tp = t->position2();
        const float d = glm::distance(position2(), tp);
        const float h = glm::distance(position2(), home);
        if (d <= m_attackRange) {
            if (m_AnimaState != kAttack) setAnimationState(kAttack);
            face(tp);
            setVelocity({0, 0});
            if (m_hasGun && m_fireTimeCout >= mFireDela) excuteFire();
        }
        // Between the two ranges it follows: with an attack range of 1 and an active range of 6, a
        // soldier at 3 is chased, one at 1 is attacked and one at 7 is given up.
        if (d > m_attackRange && d <= m_activeRange) {
            if (m_AnimaState != kMove) setAnimationState(kMove);
            if (!m_hasGun) face(tp);
            const engine::Vec2 dir = tp - position2();
            const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
            if (len > 0) setVelocity(dir / len * m_MoveSpeed);
        }
        // Both the distance from home and the distance to the target are limited, so a soldier
        // cannot lead the monster across the map by staying close to it.
        if (h > m_activeRange || d > m_activeRange) {
            if (m_AnimaState != kMove) setAnimationState(kMove);
            // For a melee monster with 300 of 1000 left this step gives 400; the block for the way
            // home adds 10 in the same frame and 10 more on each frame after that, up to the full
            // 1000.
            if (m_curHp < m_AllHp) m_curHp = std::min(m_AllHp, m_curHp + 0.1f * m_AllHp);
            if (!m_isMoveBack) {
                m_isMoveBack = true;
                // A gun monster keeps a target that is still within its attack range while it
                // withdraws.
                if (!m_hasGun || d > m_attackRange) {
                    m_TargetRoleManager.reset();
                    face(home);
                }
                moveHome();
            }
        }
    }
    // Also entered after a collision with the map, which does no more than set the flag.
    if (m_isMoveBack) {
        if (m_curHp < m_AllHp) {
            m_curHp = std::min(m_AllHp, m_curHp + 0.01f * m_AllHp);
            setHpFill(m_curHp / m_AllHp);
        }
        if (!m_hasGun) {
            m_TargetRoleManager.reset();
            face(home);
        }
        moveHome();
        // Within 0.1 counts as arrived, because a steady velocity would hardly hit the exact
        // point; the position is then set to it.
        if (glm::distance(position2(), home) <= 0.1f) {
            m_isMoveBack = false;
            setVelocity({0, 0});
            setAnimationState(kStandby);
            transform().setPosition(m_srcPosistion);
        }
    }
    // Takes the first soldier in the list who is nearer than half the active range, not the
    // nearest one: with a range of 6 that means under 3. A monster on its way home does not look
    // for anyone here.
    if (!target() && !m_isMoveBack)
        if (GameManager* gm = GameManager::Instance)
            for (const auto& ref : gm->mRoles) {
                RoleManager* r = ref.tryGet();
                if (r && glm::distance(position2(), r->position2()) < m_activeRange / 2) {
                    m_TargetRoleManager = engine::Ref<RoleManager>(r);
                    break;
                }
            }
    // Reset last, so that the firing check above has seen the full time.
    if (m_fireTimeCout >= mFireDela) m_fireTimeCout = 0;
}

void NetMonsterAi::onCollisionEnter(const engine::Collision& c) {
    // Running into the map (a wall, a crate) sends it home; bumping into the soldier it fights does not,
    // or a melee monster could never strike.
    if (c.collider && c.collider->object().compareTag("Player")) return;
    if (isMine() && m_AnimaState != kDead) m_isMoveBack = true;
}

// Replaces the target with the nearest soldier within 6 who is not hidden behind the map layer. If
// there is none the target is cleared, even one that setDamage has just chosen.
engine::Object* NetMonsterAi::searchTargetEmeny() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return nullptr;
    if (targetMask == kMaskUnknown) targetMask = engine::Layers::mask({"maplayer"});
    engine::Physics* physics = world().service<engine::Physics>();
    RoleManager* best = nullptr;
    float bestDist = 6;
    for (const auto& ref : gm->mRoles) {
        RoleManager* r = ref.tryGet();
        if (!r) continue;
        const engine::Vec2 to = r->position2();
        const float d = glm::distance(position2(), to);
        // A soldier at exactly 6 still counts as a first find; between two at the same distance
        // the earlier one in the list stays.
        if (d > bestDist || (best && d >= bestDist)) continue;
        // The check for d above 0 guards the division. Without a physics service walls hide
        // nobody.
        if (physics && d > 0 && physics->raycast(position2(), (to - position2()) / d, d, targetMask, false))
            continue;
        best = r;
        bestDist = d;
    }
    m_TargetRoleManager = engine::Ref<RoleManager>(best);
    return best ? &best->object() : nullptr;
}

// Sound and flash come first and need no session; the rounds are created on the master only. A
// round's velocity is given twice, in the creation data for the copies and directly to the local
// body.
void NetMonsterAi::excuteFire() {
    playClip(mAttackAudio.empty() ? std::string("shouqiang") : mAttackAudio);
    // A flash that is still playing is not restarted; its completion callback from start sets the
    // flag again.
    if (auto* flash = skeletonAnimationFireEft.tryGet(); flash && mIsFireEftCopmlete) {
        mIsFireEftCopmlete = false;
        flash->setAnimation(0, "HG_shoot", false);
    }
    net::NetSession* session = net::NetSession::of(world());
    if (!isMaster(world()) || mFireCount < 1 || !session) return;
    auto* sk = mSkeleton.tryGet();
    for (int k = 1; k <= mFireCount; ++k) {
        engine::Vec3 muzzle = transform().position();
        // The bones are numbered from 1, hence the start of the loop. A missing bone leaves the
        // muzzle at the monster's own position.
        if (sk)
            if (auto bone = sk->boneWorldPosition("gun_pistol_" + std::to_string(k))) muzzle = *bone;
        for (int i = 0; i < m_fireBulletNum; ++i) {
            float offset = 0, speed = 6.5f;
            // Several rounds fan out over 26 degrees: three of them get -13, 0 and 13 before the
            // random shift. A single round flies straight at 6.5, and the check also keeps the
            // divisor, one less than the number of rounds, from being zero.
            if (m_fireBulletNum >= 2) {
                offset = 26.0f / static_cast<float>(m_fireBulletNum - 1) * static_cast<float>(i) - 13 +
                         static_cast<float>(engine::Random::range(0, 4)) - 2;
                speed = engine::Random::range(4.0f, 7.0f);
            }
            const float angle = transform().angle() + 90 + offset;
            const engine::Vec2 v{std::cos(angle * kRad) * speed, std::sin(angle * kRad) * speed};
            engine::Object* o = session->instantiate(kMonsterBulletTemplate, {muzzle.x, muzzle.y, -2.1f},
                                                     angle, net::NetValue::List{v.x, v.y});
            if (!o) continue;
            if (auto* body = o->getComponent<engine::Rigidbody>()) body->setVelocity(v);
            if (auto* b = o->getComponent<NetBullet>()) {
                // -1 marks the round as a monster's: NetBullet lets it hurt soldiers but pass
                // monsters and explosives.
                b->playerid = -1;
                b->mDamage = m_damage;
                b->maxDis = 5;
                b->startShoot(v / speed);
            }
        }
    }
}

// Belongs on the owner, whose health value is the one written to the copies. Health stops at 0, so
// 30 minus 50 gives 0 and death follows. A survivor may then turn on the shooter.
void NetMonsterAi::setDamage(float damage, int playerIdx) {
    if (Global::mGameState == zefCommon::Game_State_end || m_AnimaState == kDead) return;
    m_curHp = std::max(0.0f, m_curHp - damage);
    setHpFill(m_AllHp > 0 ? m_curHp / m_AllHp : 0);
    if (m_curHp <= 0) {
        die(playerIdx);
        return;
    }
    // On the way home a hit costs health but gives the monster no new target.
    if (m_isMoveBack) return;
    GameManager* gm = GameManager::Instance;
    RoleManager* shooter = gm ? gm->getRoleManagerById(playerIdx) : nullptr;
    if (RoleManager* t = target()) {
        // With a target already chosen, only a known shooter who stands nearer takes its place.
        if (t->playerId() != playerIdx && shooter &&
            glm::distance(shooter->position2(), position2()) < glm::distance(t->position2(), position2()))
            m_TargetRoleManager = engine::Ref<RoleManager>(shooter);
    } else {
        m_TargetRoleManager = engine::Ref<RoleManager>(shooter);
    }
}

// kDead is set first because setDamage turns away on it, so a further hit cannot score or drop a
// second time.
void NetMonsterAi::die(int killer) {
    setAnimationState(kDead);
    DropItem();
    m_TargetRoleManager.reset();
    setVelocity({0, 0});
    if (engine::Object* bar = m_hpProgressBg.tryGet()) bar->setActive(false);
    if (net::NetView* v = getComponent<net::NetView>())
        sendCall(*v, msg::killEvent, killer, mDropScore);
    else
        killEvent(killer, mDropScore);
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, -0.1f});
    tint(false);
}

// Sends one call for each rolled drop. The pick-up itself is made in DropItemRpc on the master,
// which need not be this device; without a view nothing drops.
void NetMonsterAi::DropItem() {
    net::NetView* v = getComponent<net::NetView>();
    if (!v) return;
    const engine::Vec3 p = transform().position();
    for (const DropData::Drop& d : mDropData.roll())
        sendCall(*v, msg::monsterDropItem, p, DropData::forceDir(), net::Byte{d.itemtype}, net::Byte{d.idx});
}

// Reverses die on the owner: the living state switches colliders and bar back on, and health
// returns to m_AllHp. Clearing m_flushTime lets the next death wait the full m_FlushDelta. The
// copies learn of the new state and health through readState.
void NetMonsterAi::respawn() {
    m_flushTime = 0;
    setAnimationState(kStandby);
    transform().setPosition(m_srcPosistion);
    transform().setAngle(0);
    m_curHp = m_AllHp;
    if (engine::Object* bar = m_hpProgressBg.tryGet()) bar->setActive(true);
    setColliders(true);
    setHpFill(1);
    tint(false);
}

void NetMonsterAi::killEvent(int killer, int score) {
    if (BattleView* hud = BattleView::s_instance) hud->killMonster(killer, score);
}

void NetMonsterAi::DropItemRpc(engine::Vec3 pos, engine::Vec2 forceDir, net::Byte itemtype, net::Byte idx) {
    if (!isMaster(world())) return;
    // The 0 for other kinds has no effect on the pick-up, since NetDropItem::awake accepts
    // positive amounts only.
    const int amount = itemtype.value == zefCommon::PROP_ITEM_MONEY ||
                               itemtype.value == zefCommon::PROP_ITEM_GUN ||
                               itemtype.value == zefCommon::PROP_ITEM_EQUIP
                           ? 200
                           : 0;
    createPickup(world(), pos, forceDir, itemtype.value, idx.value, amount);
}

void NetMonsterAi::setDamageRpc(float damage, int playerIdx) {
    // A hit from another device's round: obeyed only for a real amount from the shooter itself.
    net::NetSession* s = net::NetSession::of(world());
    const int sender = s ? s->currentSender() : playerIdx;
    // Negative, NaN and infinite amounts are all turned away; NaN already fails the first
    // comparison. Without a session the sender is taken to be playerIdx, so that part passes.
    if (!(damage >= 0) || !std::isfinite(damage) || sender != playerIdx) {
        engine::log::warn("ignored a monster hit of {} for player {} from player {}", damage, playerIdx,
                          sender);
        return;
    }
    // The flash comes before the damage, because setDamageEft does nothing once the monster is
    // dead and a deadly hit would go without its sound.
    setDamageEft();
    if (isMine()) setDamage(damage, playerIdx);
}

void NetMonsterAi::writeState(net::NetValue::List& out) {
    out.push_back(net::WireArg<net::Byte>::to({m_AnimaState}));
    out.push_back(net::WireArg<float>::to(m_curHp));
    out.push_back(net::WireArg<float>::to(m_AllHp));
}

// Reads in writeState's order: state, health, full health. All three values are checked before the
// read position moves or a field changes, and a full health of zero or less is refused.
bool NetMonsterAi::readState(const net::NetValue::List& in, size_t& at) {
    if (at + 3 > in.size()) return false;
    auto state = net::WireArg<net::Byte>::from(in[at]);
    auto hp = net::WireArg<float>::from(in[at + 1]);
    auto all = net::WireArg<float>::from(in[at + 2]);
    if (!state || !hp || !all || !std::isfinite(*hp) || !std::isfinite(*all) || *all <= 0) return false;
    at += 3;
    // Done only on a change, since setting the same state again would restart its animation and
    // sound with each state received.
    if (state->value != m_AnimaState) setAnimationState(state->value);
    if (*hp != m_curHp) {
        m_curHp = std::clamp(*hp, 0.0f, *all);
        setHpFill(m_AllHp > 0 ? m_curHp / m_AllHp : 0);
    }
    m_AllHp = *all;
    return true;
}

// ---- the melee hit box

void NetMonsterAtkBox::describe(engine::Type<NetMonsterAtkBox>&) {}

namespace {
RoleManager* ownedSoldier(engine::Collider& c) {
    if (!c.object().compareTag("Player")) return nullptr;
    RoleManager* r = c.object().getComponentInParent<RoleManager>();
    return r && r->isMine() ? r : nullptr;
}
}  // namespace

void NetMonsterAtkBox::onTriggerEnter(engine::Collider& other) {
    RoleManager* r = ownedSoldier(other);
    if (!r) return;
    // A soldier may enter with more than one collider; a second entry for him would double the
    // damage of a strike.
    for (const auto& ref : m_CollisionRoles)
        if (ref.tryGet() == r) return;
    m_CollisionRoles.emplace_back(r);
}

void NetMonsterAtkBox::onTriggerExit(engine::Collider& other) {
    RoleManager* r = other.object().getComponentInParent<RoleManager>();
    // If the leaving object has no RoleManager, r is null and the sweep removes entries whose
    // soldier is gone.
    std::erase_if(m_CollisionRoles, [r](const auto& ref) { return ref.tryGet() == r; });
}

void NetMonsterAtkBox::excuteDamage(float damage) {
    const engine::Vec3 p = transform().position();
    // Runs from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = m_CollisionRoles.size(); i-- > 0;) {
        RoleManager* r = m_CollisionRoles[i].tryGet();
        // A soldier who is gone or stands 1.5 or more from the box is dropped here, even if no
        // exit was reported for him.
        if (!r || glm::distance(r->position2(), engine::Vec2{p.x, p.y}) >= 1.5f) {
            m_CollisionRoles.erase(m_CollisionRoles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Ownership was checked on entry and is checked again at the strike. The -1 names a
        // monster as the attacker, as it does on a monster's rounds.
        if (r->isMine()) GameManager::setDamage(-1, r, damage);
    }
}

}  // namespace match
