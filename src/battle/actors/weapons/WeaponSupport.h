#pragma once
// Small helpers the battle's weapons share: the main camera's sound and shake messages, and the angle and
// distance arithmetic of shots.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefCommon {

/// Sends the main camera "playeSound" with the clip name.
void playCameraSound(engine::World& world, const std::string& clip);
/// Sends the main camera "shake" with the strength.
void shakeCamera(engine::World& world, float strength);

/// Plays a clip of "audios/" once on the audio source of `source`, while sound is on.
void playClipOn(engine::Object* source, const std::string& clip);

/// The signed angle of `d` from +x in degrees (-180 to 180; negative when it points down).
float headingOf(engine::Vec2 d);
/// Distance in x and y only.
float planarDistance(engine::Vec3 a, engine::Vec3 b);

/// Adds `o` unless it is listed already.
void addOnce(std::vector<engine::Ref<engine::Object>>& list, engine::Object& o);
/// Removes every entry of `o`.
void removeAll(std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o);
bool isListed(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o);

}  // namespace zefCommon
