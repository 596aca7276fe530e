#pragma once
// The driver's proving-ground commands, for scenarios that stage a fight on a map:
//
// | command | effect |
// |---|---|
// | `spawn PREFAB X Y [NAME]` | places a copy of PREFAB (below "Prefabs/") under the running battle's map root, at X Y in the map's own units (depth from the prefab), named NAME if given |
// | `place OBJECT X Y` | moves an object of the battle to X Y, map units, keeping its depth |
// | `x:OBJECT`, `y:OBJECT`, `angle:OBJECT` (values) | an object's world position and its turn in degrees, 0 to 360 |
//
// Scenarios use them to stage a fight; the autopilot never does.

namespace drive {

class Driver;

void addProvingCommands(Driver& driver);

}  // namespace drive
