/*
 * Turns a blast into physics: the tagged bodies in its circle get a force in a random direction,
 * then the explosives among them are set off in a second pass. install() puts push() behind
 * Global::mBlastHandler.
 */
#include "battle/actors/map/MapBlast.h"

#include <glm/geometric.hpp>

#include "battle/world/explosivesLogic.h"
#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

void MapBlast::push(engine::World& world, engine::Vec2 pos, float r, float fouce) {
    auto* physics = world.service<engine::Physics>();
    if (!physics || r <= 0) return;
    // Set the explosives off only after the pushes: a blast may destroy or move what the list holds.
    std::vector<engine::Ref<engine::Object>> explosives;
    for (engine::Collider* c : physics->overlapCircleAll(pos, r)) {
        engine::Object& o = c->object();
        const bool explosive = o.compareTag("explosive");
        engine::Rigidbody* body = c->attachedRigidbody();
        if (!body || !(explosive || o.compareTag("prop"))) continue;
        const int angle = engine::Random::range(0, 360);
        const engine::Vec3 at = o.transform().position();
        // Measured to the object's position, not to the collider's nearest edge, so d can exceed r
        // when only the rim of a big collider reaches in.
        const float d = glm::distance(engine::Vec2{at.x, at.y}, pos);
        body->addForce(Global::blastPush(d, r, fouce, angle));
        if (explosive) explosives.emplace_back(&o);
    }
    for (auto& e : explosives)
        if (e)
            if (explosivesLogic* logic = findExplosiveLogic(*e)) logic->excuteDamage(100000, false);
}

void MapBlast::install() {
    // Looks the world up at each call instead of capturing one, so a single install outlasts a
    // change of world.
    Global::mBlastHandler = [](glm::vec2 pos, float r, float fouce) {
        if (engine::World* world = engine::World::currentOrNull()) push(*world, pos, r, fouce);
    };
}

}  // namespace zefCommon
