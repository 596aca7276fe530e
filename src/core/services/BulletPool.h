#pragma once
// The pool of shots (bullets, rockets, flame jets) by resource path. Shooters fill it when they are
// set up, take a shot when they fire, and a shot that ends deactivates itself and comes back.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace zefCommon {

class BulletPool {
public:
    static BulletPool& getInstance();

    /// Makes the path's idle list hold at least `size` copies, inactive unless `activeByRender`.
    void AddBullet(const std::string& path, int size, bool activeByRender);
    /// The oldest idle copy, or a new inactive one that does not enter the list.
    engine::Object* GetBullet(const std::string& path);
    /// Appends a shot (deactivated by the caller) to its path's list.
    void RecycleBullet(engine::Object* bullet, const std::string& path);
    /// Forgets every list; the objects go with their scene.
    void clear();

    std::map<std::string, std::vector<engine::Ref<engine::Object>>> mBullets;

private:
    static inline BulletPool* mInstance = nullptr;
};

}  // namespace zefCommon
