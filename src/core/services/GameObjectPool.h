#pragma once
// The pool of other battle objects by resource path: registered templates keep idle copies up to a
// target size, topped up by a routine when the once-a-second deficit check finds a pool short. A path
// without a registered template makes a new copy on every request.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/config/MonseterDataForTrigger.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Object;
}

namespace zefCommon {

class GameObjectPool {
public:
    static GameObjectPool& getInstance();

    void addPrefab(const std::string& path, int poolSize);
    /// A pooled copy (activated, its circle collider on) or a new one, under `trs`.
    engine::Object* getObject(engine::Object* trs, const std::string& path);
    /// An enemy described by a trigger record, placed under the map part `trs` and woken.
    engine::Object* getObjet(engine::Object* trs, const std::string& path,
                             const MonseterDataForTrigger& monster);
    /// Keeps the object while its pool is short of its target, else destroys it.
    void recycleObject(engine::Object* obj, const std::string& path);
    void DeletePrefab(const std::string& path);
    void ClearAll();
    /// Every `mDelta` seconds: how many objects each short pool lacks; none between checks.
    const std::map<std::string, int>* updateCheackPoolSize(float frameTime);
    const std::map<std::string, int>* updateCheackPoolSize();
    /// Adds up to `num` copies to a short pool in the frame it starts, then ends a frame later.
    engine::Routine loadObect(std::string path, int num);

    /// Fills a spawned enemy's data from the record and wakes it on the map part; the enemies'
    /// module installs it.
    static inline std::function<void(engine::Object& enemy, const MonseterDataForTrigger& monster,
                                     engine::Object* mapObject)>
        mWakeEnemy;

    std::map<std::string, std::vector<engine::Ref<engine::Object>>> mPrefabPools;
    std::map<std::string, int> mPoolSizePerPrafab;
    std::map<std::string, const engine::Object*> mPrefabs;
    std::map<std::string, int> mPoolsForAyssnc;
    float mDelta = 1;
    float mtimeCount = 0;

private:
    engine::Object* makePooledCopy(const std::string& path, bool keepAcrossScenes);
    static inline GameObjectPool* mInstance = nullptr;
};

}  // namespace zefCommon
