/*
 * These stateless helpers reach the camera by message, do the angle and distance arithmetic of
 * shots, and keep target lists free of duplicates. Lists compare objects by identity, through the
 * reference's tryGet.
 */
#include "battle/actors/weapons/WeaponSupport.h"

#include <algorithm>
#include <cmath>

#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
constexpr float kRadToDeg = 57.2957795f;

// Looked up by tag on each call; without a tagged camera the sound or shake is simply dropped.
engine::Object* mainCameraObject(engine::World& world) { return world.findWithTag("MainCamera"); }
}  // namespace

void playCameraSound(engine::World& world, const std::string& clip) {
    if (engine::Object* cam = mainCameraObject(world)) cam->sendMessage("playeSound", clip);
}

void shakeCamera(engine::World& world, float strength) {
    if (engine::Object* cam = mainCameraObject(world)) cam->sendMessage("shake", strength);
}

void playClipOn(engine::Object* source, const std::string& clip) {
    if (!source || clip.empty()) return;
    if (auto* audio = source->getComponent<engine::AudioSource>()) AudioManager::playAudio(audio, clip);
}

float headingOf(engine::Vec2 d) {
    // A zero vector has no direction and is given 0. Otherwise (0, 1) gives 90 and (-1, -1) gives
    // -135.
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * kRadToDeg;
}

float planarDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void addOnce(std::vector<engine::Ref<engine::Object>>& list, engine::Object& o) {
    if (!isListed(list, o)) list.emplace_back(&o);
}

void removeAll(std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o) {
    // A reference that yields null matches no object and stays listed, so code walking a list must
    // still test each entry.
    std::erase_if(list, [&o](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
}

bool isListed(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o) {
    return std::any_of(list.begin(), list.end(),
                       [&o](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
}

}  // namespace zefCommon
