/*
 * Trigger entry filters a collider down to a living monster with no map collider in between and
 * appends its object to the list; trigger exit takes the object off again. Both touch the
 * soldier's offer of a knife kill: entry looks at the newcomer alone, while exit rescans the list
 * in order of arrival. The listed references turn null when their object is destroyed, so the
 * rescan tests each one before use.
 */
#include "battle/actors/soldier/PlayerAtkBox.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace zefCommon {

namespace {
MonsterAi* enemyOf(const engine::Object& o) { return o.getComponentInParent<MonsterAi>(); }
}  // namespace

void PlayerAtkBox::describe(engine::Type<PlayerAtkBox>& type) {
    type.method("flushStealthAtk", &PlayerAtkBox::flushStealthAtk)
        .method("clearDisAbleData", &PlayerAtkBox::clearDisAbleData)
        .method("clearData", &PlayerAtkBox::clearData);
}

void PlayerAtkBox::awake() {
    // The soldier may wake before or after its box; whichever comes second joins the two.
    if (auto* s = object().getComponentInParent<playerContral>()) {
        Player = engine::Ref<playerContral>(s);
        s->playerAtkBox = engine::Ref<PlayerAtkBox>(this);
    }
}

bool PlayerAtkBox::listed(const engine::Object& o) const {
    return std::any_of(AtkedMonster.begin(), AtkedMonster.end(),
                       [&](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
}

// The ray is exactly as long as the gap, so walls behind the target don't count. Dividing by the
// distance gives the unit direction, which is why coinciding points return before it; without a
// physics service the line also counts as clear.
bool PlayerAtkBox::clearLine(const engine::Object& o) const {
    auto* physics = world().service<engine::Physics>();
    const engine::Vec3 a = transform().position(), b = o.transform().position();
    const engine::Vec2 from{a.x, a.y}, to{b.x, b.y};
    const float dist = glm::distance(from, to);
    if (!physics || dist <= 0) return true;
    return !physics->raycast(from, (to - from) / dist, dist, engine::Layers::mask({"maplayer"})).has_value();
}

void PlayerAtkBox::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.tag() != "monster" || listed(o)) return;
    if (auto* body = other.attachedRigidbody(); body && body->bodyType() == engine::BodyType::Static) return;
    MonsterAi* enemy = enemyOf(o);
    if (!enemy || enemy->monsterState == MONSTER_STATE_DisActive || enemy->monsterState == MONSTER_STATE_DETH)
        return;
    // Tested at entry only: a monster that enters behind a wall stays off the list until it leaves
    // the trigger and enters again.
    if (!clearLine(o)) return;
    playerContral* soldier = Player.tryGet();
    // A newcomer that doesn't qualify leaves an earlier monster's offer standing.
    if (soldier && Global::m_unStealthAblemonster.empty() && enemy->StealthAtkEnable(soldier))
        soldier->knifeKillEnable(true, &o);
    AtkedMonster.emplace_back(&o);
}

void PlayerAtkBox::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.tag() != "monster" || !listed(o)) return;
    // Erased before the rescan, so the leaving monster can't be offered again.
    std::erase_if(AtkedMonster, [&](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
    flushStealthAtk();
}

void PlayerAtkBox::flushStealthAtk() {
    playerContral* soldier = Player.tryGet();
    if (!soldier) return;
    // A single entry in this global list rules out the offer for all monsters and leads straight
    // to the withdrawal at the end.
    if (Global::m_unStealthAblemonster.empty()) {
        for (const auto& ref : AtkedMonster) {
            engine::Object* o = ref.tryGet();
            MonsterAi* enemy = o ? enemyOf(*o) : nullptr;
            if (!enemy || enemy->monsterState == MONSTER_STATE_DETH || !enemy->StealthAtkEnable(soldier))
                continue;
            soldier->knifeKillEnable(true, o);
            return;
        }
    }
    soldier->knifeKillEnable(false, nullptr);
}

void PlayerAtkBox::clearDisAbleData() {
    // Runs backwards because erasing shifts the later entries down, and those have been checked
    // already.
    for (size_t i = AtkedMonster.size(); i-- > 0;)
        if (!AtkedMonster[i].tryGet())
            AtkedMonster.erase(AtkedMonster.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace zefCommon
