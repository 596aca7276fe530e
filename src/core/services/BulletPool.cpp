/*
 * Hands out idle copies per resource path, oldest first, and makes a new one when none is left.
 * Lists hold only idle shots: GetBullet takes one out and RecycleBullet must put it back.
 */
#include "core/services/BulletPool.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {

engine::Object* makeCopy(const std::string& path) {
    return engine::Resources::instantiate(engine::World::current(), path);
}

}  // namespace

BulletPool& BulletPool::getInstance() {
    if (!mInstance) mInstance = new BulletPool();
    return *mInstance;
}

void BulletPool::AddBullet(const std::string& path, int size, bool activeByRender) {
    if (path.empty()) return;
    auto& list = mBullets[path];
    // Lost copies go first so that only live ones count: with size 10, 4 live and 3 lost, 6 are
    // made.
    std::erase_if(list, [](const engine::Ref<engine::Object>& o) { return !o; });
    for (int i = static_cast<int>(list.size()); i < size; ++i) {
        engine::Object* copy = makeCopy(path);
        if (!copy) return;
        list.emplace_back(copy);
        if (!activeByRender) copy->setActive(false);
    }
}

engine::Object* BulletPool::GetBullet(const std::string& path) {
    auto& list = mBullets[path];
    while (!list.empty()) {
        engine::Object* first = list.front().tryGet();
        list.erase(list.begin());
        if (first && !first->destroyed()) return first;  // a copy lost with its scene is skipped
    }
    engine::Object* copy = makeCopy(path);
    if (copy) copy->setActive(false);
    return copy;
}

void BulletPool::RecycleBullet(engine::Object* bullet, const std::string& path) {
    // Duplicates are not detected, so return a shot once per GetBullet; listed twice, it would be
    // handed to two shooters.
    if (bullet) mBullets[path].emplace_back(bullet);
}

void BulletPool::clear() { mBullets.clear(); }

}  // namespace zefCommon
