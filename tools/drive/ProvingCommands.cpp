/*
 * Adds two commands that stage a fight in a running battle and registers battle variables by name
 * so that scripts can reach them. Both commands look up the map root first and turn the X and Y
 * words into a world position, at the depth the object already has. They differ in timing: a new
 * copy is left before its first frame, a moved object gets one step.
 */
#include "ProvingCommands.h"

#include <utility>

#include "Driver.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Statics.h"

namespace drive {
namespace {

using zefCommon::Global;

// A map that is missing or inactive in the hierarchy counts as no battle. The dereference relies
// on Driver::fail not returning.
engine::Object& mapRoot() {
    engine::Object* map = Global::mMapObject.tryGet();
    if (!map || !map->activeInHierarchy()) Driver::fail("no battle is running");
    return *map;
}

engine::Vec2 pointAt(const Command& cmd, size_t index) {
    auto x = engine::parseFloat(cmd.words[index]);
    auto y = engine::parseFloat(cmd.words[index + 1]);
    if (!x || !y) Driver::fail("X and Y must be numbers");
    return {*x, *y};
}

/// Map units to world: the map root may stand anywhere.
engine::Vec3 onMap(engine::Object& map, engine::Vec2 p, float depth) {
    // The root's position is added, so with the root at (10, 5) the point 3 4 lands at (13, 9).
    const engine::Vec3 origin = map.transform().position();
    return {origin.x + p.x, origin.y + p.y, depth};
}

void spawn(Driver& d, const Command& cmd) {
    if (cmd.words.size() < 4) Driver::fail("spawn needs PREFAB X Y [NAME]");
    engine::Object& map = mapRoot();
    const engine::Vec2 at = pointAt(cmd, 2);
    std::string path = cmd.words[1];
    // Both forms work: Foo becomes Prefabs/Foo, while a path that already starts with Prefabs/
    // stays as it is.
    if (path.rfind("Prefabs/", 0) != 0) path = "Prefabs/" + path;
    engine::Object* o = engine::Resources::instantiate(d.host().world(), path, &map);
    if (!o) Driver::fail("no prefab " + path);
    if (cmd.words.size() > 4) o->setName(cmd.words[4]);
    // No frame runs here: the next command may still set the copy up before its first run.
    o->transform().setPosition(onMap(map, at, o->transform().position().z));
}

void place(Driver& d, const Command& cmd) {
    if (cmd.words.size() < 4) Driver::fail("place needs OBJECT X Y");
    engine::Object& map = mapRoot();
    engine::Object* o = d.findObject(cmd.words[1]);
    if (!o) Driver::fail("no active object " + cmd.words[1]);
    o->transform().setPosition(onMap(map, pointAt(cmd, 2), o->transform().position().z));
    // One step lets the game run with the new position before the script's next command.
    d.steps(1);
}

}  // namespace

// A name that is already registered keeps its registration, so each one is looked up before it is
// added.
void addProvingCommands(Driver& driver) {
    // The battle counters a staged fight reads: kills, knife kills, exposures and the two timed buffs.
    for (auto [name, target] : {std::pair{"Global.mKillNum", &Global::mKillNum},
                                {"Global.m_kinfeKillNum", &Global::m_kinfeKillNum},
                                {"Global.m_ExposeNum", &Global::m_ExposeNum},
                                {"Global.mBulletReboundCount", &Global::mBulletReboundCount}})
        if (!engine::statics::find(name)) engine::statics::variable(name, *target);
    if (!engine::statics::find("PlayerData.Bomb1"))
        engine::statics::add({"PlayerData.Bomb1",
                              [] { return engine::Value(zefCommon::PlayerData::Bomb1()); },
                              [](const engine::Value& v) {
                                  // The setter runs only if the value converts to int; otherwise
                                  // the count stays as it was and false is returned.
                                  auto i = v.to<int>();
                                  if (i) zefCommon::PlayerData::setBomb1(*i);
                                  return i.has_value();
                              }});
    if (!engine::statics::find("Global.showBossWaring"))
        engine::statics::variable("Global.showBossWaring", Global::showBossWaring);
    if (!engine::statics::find("Global.mFireRateOft"))
        engine::statics::variable("Global.mFireRateOft", Global::mFireRateOft);
    driver.addCommand("spawn", spawn);
    driver.addCommand("place", place);
}

}  // namespace drive
