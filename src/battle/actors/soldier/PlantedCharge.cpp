/*
 * Takes the frame time off the charge's clock while the game runs and writes the remaining seconds
 * to the label; the frame that brings the clock to zero or below sets off the blast. The blast
 * works in the x/y plane in a fixed order: noise to the map, push on the props, damage to the
 * monsters, and at last the removal of the charge's own object.
 */
#include "battle/actors/soldier/PlantedCharge.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"

namespace zefCommon {

void PlantedCharge::describe(engine::Type<PlantedCharge>& type) {
    type.field("mTime", &PlantedCharge::mTime)
        .field("mRadius", &PlantedCharge::mRadius)
        .field("mDamage", &PlantedCharge::mDamage)
        .field("mVoicePrint", &PlantedCharge::mVoicePrint)
        .field("mForce", &PlantedCharge::mForce)
        .field("mCountText", &PlantedCharge::mCountText);
}

void PlantedCharge::update() {
    if (Global::mGameState != Game_State_Runing) return;
    mTime -= engine::Time::deltaTime();
    // Rounded up and held at zero, so 2.1 seconds left reads 3 and 0 appears only in the frame
    // that sets off the blast.
    if (auto* text = mCountText.tryGet())
        text->setText(fmt::format("{}", static_cast<int>(std::ceil(std::max(mTime, 0.0f)))));
    if (mTime <= 0) goOff();
}

void PlantedCharge::goOff() {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 at{p.x, p.y};
    if (auto* map = Global::mMapObject.tryGet())
        if (auto* root = map->getComponent<MapScript>()) root->VigilanceMonster(at, mVoicePrint);
    Global::bombMapItem({at.x, at.y}, mRadius, mForce);
    if (auto* physics = world().service<engine::Physics>()) {
        // The overlap returns colliders, and several of them can belong to one monster; the set
        // reduces them to one entry, so each monster takes the damage once.
        std::set<MonsterAi*> hit;
        for (engine::Collider* c :
             physics->overlapCircleAll(at, mRadius, engine::Layers::bit(engine::Layers::kMonster)))
            if (auto* enemy = c->object().getComponentInParent<MonsterAi>()) hit.insert(enemy);
        for (MonsterAi* enemy : hit)
            if (enemy->monsterState != MONSTER_STATE_DETH)
                enemy->excuteDamage(mDamage, false, false, nullptr);
    }
    world().destroy(&object());
}

}  // namespace zefCommon
