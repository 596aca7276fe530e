#pragma once
// Finding the battle's soldier from objects that may wake before him.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefCommon {

/// The battle's soldier, found by the name he registers in `Global` when he wakes; nullptr before that
/// (a map part may wake first), and never an object that merely has no name.
engine::Object* battleRole(const engine::World& world);

}  // namespace zefCommon
