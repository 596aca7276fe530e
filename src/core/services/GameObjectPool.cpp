/*
 * Keeps idle, inactive copies of registered prefabs by resource path and hands them out in place
 * of new instances. addPrefab loads the template, records the target size and fills the pool;
 * getObject takes a copy out and recycleObject puts it back while there is room. Refilling has two
 * halves: updateCheackPoolSize reports the deficits, and loadObect, run as a routine, makes the
 * copies. The lists hold idle objects, not those in play.
 */
#include "core/services/GameObjectPool.h"

#include <algorithm>

#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon {

GameObjectPool& GameObjectPool::getInstance() {
    // Created on first use; ClearAll empties the pool but keeps this instance.
    if (!mInstance) mInstance = new GameObjectPool();
    return *mInstance;
}

engine::Object* GameObjectPool::makePooledCopy(const std::string& path, bool keepAcrossScenes) {
    auto it = mPrefabs.find(path);
    // A null template is treated like an unregistered path.
    if (it == mPrefabs.end() || !it->second) return nullptr;
    engine::World& world = engine::World::current();
    engine::Object* copy = world.instantiate(*it->second);
    if (!copy) return nullptr;
    copy->setActive(false);
    if (keepAcrossScenes) world.keepAcrossScenes(copy);
    mPrefabPools[path].emplace_back(copy);
    return copy;
}

void GameObjectPool::addPrefab(const std::string& path, int poolSize) {
    // The template is loaded once per path; a repeated call with another size just resizes the
    // pool.
    if (!mPrefabs.contains(path)) mPrefabs[path] = engine::Resources::loadPrefab(path);
    mPoolSizePerPrafab[path] = poolSize;
    auto& pool = mPrefabPools[path];
    // Dead references would count towards the size. With a target of 5 and 2 dead entries among 5,
    // 3 remain and 2 new copies are made.
    std::erase_if(pool, [](const engine::Ref<engine::Object>& o) { return !o; });
    const std::size_t target = static_cast<std::size_t>(std::max(poolSize, 0));
    while (pool.size() > target) {
        if (engine::Object* o = pool.back().tryGet()) engine::World::current().destroy(o);
        pool.pop_back();
    }
    // Copies made outside the running state are kept across scenes; those that loadObect adds are
    // not.
    const bool keep = Global::mGameState != Game_State_Runing;
    for (std::size_t i = pool.size(); i < target; ++i)
        if (!makePooledCopy(path, keep)) break;
}

engine::Object* GameObjectPool::getObject(engine::Object* trs, const std::string& path) {
    if (auto it = mPrefabPools.find(path); it != mPrefabPools.end()) {
        auto& pool = it->second;
        while (!pool.empty()) {
            engine::Object* o = pool.front().tryGet();
            pool.erase(pool.begin());
            // A reference can outlive its object, so dead entries are dropped until a live one
            // turns up.
            if (!o || o->destroyed()) continue;
            o->setActive(true);
            o->setParent(trs);
            if (auto* circle = o->getComponent<engine::CircleCollider>()) circle->setEnabled(true);
            return o;
        }
    }
    // Reached for an unregistered path or a drained pool.
    return engine::Resources::instantiate(engine::World::current(), path, trs);
}

engine::Object* GameObjectPool::getObjet(engine::Object* trs, const std::string& path,
                                         const MonseterDataForTrigger& monster) {
    engine::Object* o = getObject(trs, path);
    if (!o) return nullptr;
    o->setName(monster.mName);
    o->transform().setLocalPosition({monster.mPosX, monster.mPosY, -2});
    // Called last, so the hook finds the enemy already parented, named and placed.
    if (mWakeEnemy) mWakeEnemy(*o, monster, trs);
    return o;
}

void GameObjectPool::recycleObject(engine::Object* obj, const std::string& path) {
    if (!obj) return;
    auto it = mPrefabPools.find(path);
    auto size = mPoolSizePerPrafab.find(path);
    // With a target of 5, a fifth idle object is kept and a sixth is destroyed. Callers must not
    // use the object afterwards.
    if (it != mPrefabPools.end() && size != mPoolSizePerPrafab.end() &&
        static_cast<int>(it->second.size()) < size->second) {
        obj->setActive(false);
        it->second.emplace_back(obj);
        return;
    }
    engine::World::current().destroy(obj);
}

void GameObjectPool::DeletePrefab(const std::string& path) {
    auto it = mPrefabPools.find(path);
    if (it == mPrefabPools.end() || !mPrefabs.contains(path) || !mPoolSizePerPrafab.contains(path)) return;
    for (auto& ref : it->second)
        if (engine::Object* o = ref.tryGet()) engine::World::current().destroy(o);
    mPrefabPools.erase(it);
    mPrefabs.erase(path);
    mPoolSizePerPrafab.erase(path);
}

void GameObjectPool::ClearAll() {
    // The world may already be gone; the maps are emptied regardless.
    if (engine::World* world = engine::World::currentOrNull())
        for (auto& [path, pool] : mPrefabPools)
            for (auto& ref : pool)
                if (engine::Object* o = ref.tryGet()) world->destroy(o);
    mPrefabPools.clear();
    mPrefabs.clear();
    mPoolSizePerPrafab.clear();
}

const std::map<std::string, int>* GameObjectPool::updateCheackPoolSize() {
    return updateCheackPoolSize(engine::Time::deltaTime());
}

const std::map<std::string, int>* GameObjectPool::updateCheackPoolSize(float frameTime) {
    mtimeCount += frameTime;
    if (mtimeCount < mDelta) return nullptr;
    // Time beyond the interval is dropped, not carried over.
    mtimeCount = 0;
    mPoolsForAyssnc.clear();
    for (const auto& [path, pool] : mPrefabPools) {
        auto size = mPoolSizePerPrafab.find(path);
        if (size == mPoolSizePerPrafab.end()) continue;
        // Objects in play are not in the list, so they show up as a deficit: a target of 5 with 3
        // idle asks for 2.
        const int have = static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [](const auto& r) { return !r.empty(); }));
        if (have < size->second) mPoolsForAyssnc[path] = size->second - have;
    }
    // Points to a member that the next due check clears. An empty map means no pool is short; null
    // means the check was not due.
    return &mPoolsForAyssnc;
}

engine::Routine GameObjectPool::loadObect(std::string path, int num) {
    for (int i = 0; i < num; ++i) {
        // The requested number comes from an earlier check. The pool may have been deleted or
        // refilled by recycled objects since, so target and size are looked up again before a copy
        // is made.
        auto size = mPoolSizePerPrafab.find(path);
        if (size == mPoolSizePerPrafab.end()) break;
        if (static_cast<int>(mPrefabPools[path].size()) >= size->second) break;
        if (!makePooledCopy(path, false)) break;
    }
    co_await engine::nextFrame();
}

}  // namespace zefCommon
