#include "battle/actors/weapons/WeaponSupport.h"

#include <algorithm>
#include <cmath>

#include "core/config/Global.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
constexpr float kRadToDeg = 57.2957795f;

engine::Object* mainCameraObject(engine::World& world) { return world.findWithTag("MainCamera"); }
}  // namespace

void playCameraSound(engine::World& world, const std::string& clip) {
    if (engine::Object* cam = mainCameraObject(world)) cam->sendMessage("playeSound", clip);
}

void shakeCamera(engine::World& world, float strength) {
    if (engine::Object* cam = mainCameraObject(world)) cam->sendMessage("shake", strength);
}

void playClipOn(engine::Object* source, const std::string& clip) {
    if (!source || clip.empty() || !Global::mSoundEnable) return;
    if (auto* audio = source->getComponent<engine::AudioSource>()) {
        audio->setClip("audios/" + clip);
        audio->play();
    }
}

float headingOf(engine::Vec2 d) {
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * kRadToDeg;
}

float planarDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

engine::Object* takeShot(engine::World& world, std::string_view path) {
    engine::Object* shot = engine::Resources::instantiate(world, path);
    if (shot) shot->setActive(false);
    return shot;
}

void fillShots(engine::World& world, const std::string& path, int count) {
    (void)world;
    (void)path;
    (void)count;
}

void returnShot(engine::Object& shot, const std::string& path) {
    (void)path;
    shot.world()->destroy(&shot);
}

void addOnce(std::vector<engine::Ref<engine::Object>>& list, engine::Object& o) {
    if (!isListed(list, o)) list.emplace_back(&o);
}

void removeAll(std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o) {
    std::erase_if(list, [&o](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
}

bool isListed(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object& o) {
    return std::any_of(list.begin(), list.end(),
                       [&o](const engine::Ref<engine::Object>& r) { return r.tryGet() == &o; });
}

}  // namespace zefCommon
