// The knife: the HUD's offer of a silent kill, the stab and the strike.

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/PlayerAtkBox.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/MianCamera.h"
#include "core/services/androidMethd.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
/// The dash stops this short of its target, and lasts this long.
constexpr float kDashStop = 0.25f;
constexpr float kDashTime = 0.2f;
constexpr float kSilentKillDamage = 1000000;
constexpr float kStabDamage = 200;
/// The victim lies at this depth while held, then sinks to the floor's.
constexpr float kVictimZ = -1.8f;
constexpr float kFloorZ = -0.1f;

using engine::flat;

// Plays through the soldier's mFireSound source, and stays silent if that source or the audio
// service is missing.
void oneShot(playerContral& s, const std::string& clip) {
    auto* source = s.mFireSound.tryGet();
    auto* audio = s.world().service<engine::Audio>();
    if (source && audio) source->playOneShot(audio->clip("audios/" + clip));
}

void startKillZoom() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (auto* view = cam->getComponent<MianCamera>()) {
        view->StealthKillAction = true;
        view->StealthKillTime1 = 0.2f;
        view->StealthKillTime2 = 1;
        view->StealthKillTime3 = 0.5f;
        view->StealthSizeSpd = 3;
        view->StealthSizeSpd2 = 0.6f;
    }
    // The camera's own zoom rules the next frame; this size shows for that one frame at most.
    cam->setOrthographicSize(1);
}

void silentKill(playerContral& s, MonsterAi& enemy) {
    engine::Object& victim = enemy.object();
    // Chosen before the damage is dealt, so that the name is already in place when the killing
    // blow lands.
    enemy.monsterAnimaNameDeath = "died1";
    engine::Vec3 hold = s.transform().position();
    // The victim is held at the skeleton's "z" bone. Without a skeleton or that bone, the
    // soldier's own position serves instead.
    if (auto* sk = s.skeleton.tryGet())
        if (auto bone = sk->boneWorldPosition("z")) hold = *bone;
    hold.z = kVictimZ;
    victim.transform().setPosition(hold);
    victim.transform().setAngle(s.transform().angle());
    enemy.excuteDamage(kSilentKillDamage, false, false, &s);
    // Placed a second time so that the body lies at the hold point whatever the damage call did to
    // its position.
    victim.transform().setPosition(hold);
    ++Global::m_kinfeKillNum;

    if (engine::Object* fx = engine::Resources::instantiate(s.world(), "Prefabs/sneakKill")) {
        fx->transform().setPosition(hold);
        engine::Tween::moveY(*fx, hold.y + 0.5f, 0.1f);
        s.world().destroy(fx, 1.7f);
    }
    // The body may be destroyed during the one-second sink from -1.8 to -0.1, so both callbacks go
    // through a Ref and check it. Only z is written; x and y are read afresh at each step.
    engine::Ref<engine::Object> body(&victim);
    engine::Tween::to([body] { return body ? body->transform().position().z : kFloorZ; },
                      [body](float z) {
                          if (!body) return;
                          engine::Vec3 p = body->transform().position();
                          p.z = z;
                          body->transform().setPosition(p);
                      },
                      kFloorZ, 1, &victim);

    startKillZoom();
    oneShot(s, "blood");
    if (auto* ui = s.mBulletUi.tryGet()) ui->knifeKillEnable(false);
    // One kill adds 1 to each of the four achievements, since each keeps its own count.
    for (achiveType a : {achiveType_StealthKill, achiveType_StealthKill_10, achiveType_StealthKill_30,
                         achiveType_StealthKill_60})
        PlayerData::addAchiveNum(a, 1);
}
}  // namespace

void playerContral::flushStealthAtk() {
    if (auto* box = playerAtkBox.tryGet()) box->flushStealthAtk();
}

// The target is kept for attackByknife(), which dashes towards it. Without a HUD neither the
// target nor the button changes.
void playerContral::knifeKillEnable(bool enable, engine::Object* target) {
    auto* ui = mBulletUi.tryGet();
    if (!ui) return;
    m_steathTarget = engine::Ref<engine::Object>(target);
    ui->knifeKillEnable(enable);
}

// Starts the animation, the dash and the sound, but deals no damage: that is knifeStrike()'s part.
// A stab already in progress blocks another one.
void playerContral::attackByknife() {
    if (m_curAnimaidx == ROLE_ANIMATION_IDX_ATTACK) return;
    auto* sk = skeleton.tryGet();
    // An empty list selects the stealth stab, with a dash if the target is far enough. Any entry
    // in it selects the plain stab on the spot.
    if (Global::m_unStealthAblemonster.empty()) {
        engine::Object* target = m_steathTarget.tryGet();
        const engine::Vec3 at = transform().position();
        const float dist = target ? glm::distance(flat(at), flat(target->transform().position())) : 0;
        if (target && dist >= kDashStop) {
            if (sk) {
                // The clip is scaled to end together with the dash: 0.5 seconds long, it plays at
                // 2.5 times its speed. A length of 0 is skipped, as it would set the scale to 0.
                if (auto entry = sk->setAnimation(0, "hit_move", false); entry && entry->duration() > 0)
                    entry->timeScale = entry->duration() / kDashTime;
                sk->addAnimation(0, "hit", false);
            }
            const engine::Vec2 from = flat(at), to = flat(target->transform().position());
            // Shortens the way by kDashStop: at a distance of 1.25 the factor is 1 / 1.25 = 0.8,
            // which ends 0.25 before the target. The branch needs at least kDashStop of distance,
            // so the division never meets 0.
            const engine::Vec2 stop = from + (to - from) * ((dist - kDashStop) / dist);
            engine::Tween::move(object(), {stop.x, stop.y, -1}, kDashTime);
        } else if (sk) {
            sk->setAnimation(0, "hit", false);
        }
        androidMethd::onEvent("StealthAtk", "param,1");
    } else {
        if (sk) sk->setAnimation(0, "hit2", false);
        androidMethd::onEvent("attackWithKnife", "param,1");
    }
    // While this state holds, changeMove() returns early, so the move stick can't replace the
    // strike's animation or give the body a new velocity.
    m_curAnimaidx = ROLE_ANIMATION_IDX_ATTACK;
    if (auto* b = mRigibody.tryGet()) b->setVelocity({0, 0});
    playSound("stab");
}

void soldier::knifeStrike(playerContral& s) {
    auto* box = s.playerAtkBox.tryGet();
    if (!box) return;
    // This is a reference, so the clean-up below shortens the box's own list and not a copy.
    auto& list = box->getAtkedMonsters();
    // Drops entries whose object is gone, that belong to no MonsterAi, or whose monster is dead.
    // The loop further down relies on this when it uses each entry without a check.
    std::erase_if(list, [](const engine::Ref<engine::Object>& r) {
        engine::Object* o = r.tryGet();
        MonsterAi* m = o ? o->getComponentInParent<MonsterAi>() : nullptr;
        return !m || m->monsterState == MONSTER_STATE_DETH;
    });
    const engine::Vec2 at = flat(s.transform().position());
    MonsterAi* nearest = nullptr;
    float best = 0;
    for (const auto& ref : list) {
        MonsterAi* m = ref->getComponentInParent<MonsterAi>();
        const float d = glm::distance(at, flat(ref->transform().position()));
        // The first monster is taken at any distance, so best needs no large starting value. On a
        // tie the earlier one stays.
        if (!nearest || d < best) nearest = m, best = d;
    }
    if (!nearest) return;
    // The nearest monster alone decides: if it can't be killed silently, it takes the normal stab,
    // even when another in reach could be.
    if (nearest->StealthAtkEnable(&s) && Global::m_unStealthAblemonster.empty()) {
        silentKill(s, *nearest);
        return;
    }
    nearest->excuteDamage(kStabDamage, false, false, &s);
    // Unlike the silent kill, a stab counts only if the monster is dead after it.
    if (nearest->monsterState == MONSTER_STATE_DETH) ++Global::m_kinfeKillNum;
}

}  // namespace zefCommon
