#pragma once
// The driver's proving-ground commands, for scenarios that stage a fight on a map. They read like the
// driver's own table:
//
// | command | effect |
// |---|---|
// | `spawn PREFAB X Y [NAME]` | a copy of PREFAB (below "Prefabs/") under the running battle's map |
// |                           | root, at X Y in map units, its depth from the prefab, named NAME; |
// |                           | it first runs in the next frame, so it can be set up before then |
// | `place OBJECT X Y`        | moves an object of the battle to X Y in map units, keeping its depth |
//
// | value | reads |
// |---|---|
// | `x:OBJECT`, `y:OBJECT`    | the object's world position |
// | `angle:OBJECT`            | its turn about the view axis, degrees, 0 to 360 |
//
// Scenarios use them to stage a fight; the autopilot never does.

namespace drive {

class Driver;

void addProvingCommands(Driver& driver);

}  // namespace drive
