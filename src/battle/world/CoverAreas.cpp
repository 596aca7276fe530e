/*
 * Lets map places react to the soldier: two by trigger events, which set a lamp count or a hiding
 * flag on his playerContral, and one by measuring his distance each update. The dark area and the
 * pickup look him up in start and again later if he was not there yet. What they change lives on
 * the soldier or in Global, so a place that goes away has to settle its share first.
 */
#include "battle/world/CoverAreas.h"

#include <glm/geometric.hpp>

#include "battle/actors/soldier/playerContral.h"
#include "core/config/BattleRole.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace zefCommon {

// --- FrogLogic ---

void FrogLogic::describe(engine::Type<FrogLogic>& type) {
    type.field("mBlack", &FrogLogic::mBlack).field("mremoved", &FrogLogic::mremoved);
}

void FrogLogic::start() { findRole(); }

void FrogLogic::findRole() {
    if (engine::Object* o = battleRole(world()))
        mRole = engine::Ref<playerContral>(o->getComponent<playerContral>());
}

// Compares object identity, so other colliders, even ones with the same tag, do not count. When it
// returns true, mRole is set and the callers may use it directly.
bool FrogLogic::isRole(const engine::Collider& other) {
    if (!mRole) findRole();  // a map part that woke before the soldier
    const playerContral* role = mRole.tryGet();
    return role && &other.object() == &role->object();
}

void FrogLogic::onTriggerEnter(engine::Collider& other) {
    if (!isRole(other)) return;
    mRole->addFlog();
    if (engine::Sprite* black = mBlack.tryGet()) black->setEnabled(false);
    mremoved = false;
}

void FrogLogic::onTriggerExit(engine::Collider& other) {
    if (!isRole(other)) return;
    if (engine::Sprite* black = mBlack.tryGet()) black->setEnabled(true);
    mRole->RemoveFlog();
    mremoved = true;
}

// An area removed while he stands inside gets no exit event here to rely on, so it gives its lamp
// back now; mremoved keeps that to one return per entry.
void FrogLogic::onDestroy() {
    if (mremoved) return;
    mremoved = true;
    if (playerContral* role = mRole.tryGet()) role->RemoveFlog();
}

// --- hideArea ---

void hideArea::describe(engine::Type<hideArea>&) {}

void hideArea::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (auto* p = other.object().getComponent<playerContral>()) p->mInHideArea = true;
}

void hideArea::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (auto* p = other.object().getComponent<playerContral>()) p->mInHideArea = false;
}

// --- collectionItem ---

void collectionItem::describe(engine::Type<collectionItem>& type) {
    type.field("mType", &collectionItem::mType);
}

void collectionItem::start() { mRole = engine::Ref<engine::Object>(battleRole(world())); }

void collectionItem::update() {
    if (!mRole) mRole = engine::Ref<engine::Object>(battleRole(world()));
    engine::Object* role = mRole.tryGet();
    // The destroyed check keeps an item already picked up from being counted again.
    if (!role || object().destroyed()) return;
    const engine::Vec3 a = transform().position(), b = role->transform().position();
    // Measured in x and y only, as z is just drawing depth. An offset of (0.3, 0.3) is about 0.42
    // and picks up; (0.4, 0.4) is about 0.57 and does not.
    if (glm::length(engine::Vec2{a.x - b.x, a.y - b.y}) > kPickReach) return;
    ++Global::mCollectionNum[mType];
    world().destroy(&object());
}

}  // namespace zefCommon
