#pragma once
// The running game: its objects, its clock and the order of one frame.
//
// One logic step is 20 ms: input and host answers; first runs (start); fixed step, physics step and
// contacts; frame step; routines, delayed calls, tweens and skeletons; late step; destruction and scene
// loads. Drawing happens after the step and changes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// The frame's clock. Logic runs at exactly 50 steps a second.
struct Clock {
    static constexpr float kStep = 0.02f;
    float timeScale = 1;
    float deltaTime = kStep;  // scaled
    float unscaledDeltaTime = kStep;
    double time = 0;  // scaled seconds since the start
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
};

/// Phases where engine systems (physics, tweens, skeletons, UI input, audio) hook into the frame.
enum class Phase { Input, BeforePhysics, Physics, AfterUpdate, AfterLate, EndOfFrame };

/// A background scene load; held at 0.9 until it may activate.
struct SceneLoad {
    std::string scene;
    bool allowActivation = true;
    bool done = false;
    float progress() const { return done ? 1.0f : 0.9f; }
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that static helpers (find, instantiate, time) act on.
    static World& current();
    static World* currentOrNull();
    void makeCurrent();

    // Objects.
    /// A new empty root object, awake at once.
    Object* create(std::string name, Object* parent = nullptr);
    /// Copies `original` with its children, active flags and described fields, remapping references
    /// inside the copy; the copy is named "<name>(Clone)" and wakes inside this call when active.
    Object* instantiate(const Object& original, Object* parent = nullptr, bool keepWorld = false);
    /// The same copy as instantiate, kept outside any world and under the original's name.
    static std::unique_ptr<Object> copyTree(const Object& original);
    /// Places a tree built outside any world (a loaded prefab) and wakes it.
    Object* adopt(std::unique_ptr<Object> tree, Object* parent = nullptr);
    /// Places several root trees (a scene's objects) so that all are in place and active before the
    /// first of them wakes; they then wake in order.
    void adoptAll(std::vector<std::unique_ptr<Object>> trees);
    /// Marks for destruction at the end of the frame (or after `delay` seconds).
    void destroy(Object* object, float delay = 0);
    void destroy(Component* component, float delay = 0);
    void destroyImmediate(Object* object);
    void destroyImmediate(Component* component);
    /// Keeps a root object when a scene is replaced.
    void keepAcrossScenes(Object* object);

    /// The first active object of that name, in scene order; names may hold spaces, dots and brackets.
    Object* find(std::string_view name) const;
    /// Paths "a/b/c" from a root; like find, only active objects.
    Object* findPath(std::string_view path) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* findWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<Object>>& roots() const { return mRoots; }

    template <class T>
    T* findComponent() const {
        for (const auto& r : mRoots)
            if (T* t = r->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (const auto& r : mRoots)
            for (T* t : r->getComponentsInChildren<T>()) out.push_back(t);
        return out;
    }

    // Scenes.
    using SceneLoader = std::function<bool(World&, std::string_view scene)>;
    void setSceneLoader(SceneLoader loader) { mSceneLoader = std::move(loader); }
    /// Replaces the scene at the end of this frame; two requests in a frame give one load (the last).
    void loadScene(std::string_view scene);
    /// A background load; it completes at a frame's end once allowed, unless a plain load comes first.
    std::shared_ptr<SceneLoad> loadSceneInBackground(std::string_view scene);
    const std::string& sceneName() const { return mSceneName; }
    /// Loads a scene now, outside any frame (start-up and tests).
    bool loadSceneNow(std::string_view scene);

    /// Tells every active component that the app paused or resumed, or is quitting.
    void notifyApplicationPause(bool paused);
    void notifyApplicationQuit();

    // Time.
    Clock& clock() { return mClock; }
    const Clock& clock() const { return mClock; }
    void setTimeScale(float scale) { mClock.timeScale = scale; }

    // The frame.
    void step();
    using SystemStep = std::function<void(World&)>;
    /// Adds an engine system to a phase; systems run in the order added.
    void addSystem(Phase phase, std::string name, SystemStep fn);
    /// Runs `fn`, logging an exception with the object, component and callback named.
    void guarded(const Component* component, std::string_view callback, const std::function<void()>& fn);

    /// Engine services attach themselves here by type (physics, renderer, audio...).
    template <class S>
    S* service() const {
        auto it = mServices.find(typeid(S).name());
        return it == mServices.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    /// Makes `s`, owned elsewhere and outliving the world's use of it, findable as a service of type S.
    template <class S>
    void expose(S& s) {
        mServices[typeid(S).name()] = std::shared_ptr<void>(&s, [](void*) {});
    }
    template <class S>
    S& provide(std::unique_ptr<S> s) {
        S& ref = *s;
        mServices[typeid(S).name()] = std::shared_ptr<void>(std::move(s));
        return ref;
    }

    // Called by Object and Component; not for game code.
    void componentAdded(Component& c);
    void objectActivated(Object& o);
    void objectDeactivated(Object& o);
    void componentEnabledChanged(Component& c);
    void forgetComponent(Component& c);

    struct Invocation;
    void addInvocation(Component& owner, std::string method, float delay, float interval, Value arg);
    void cancelInvocations(const Component& owner, std::string_view method);
    bool hasInvocation(const Component& owner, std::string_view method) const;
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(const Component& owner, const RoutineHandle& handle);
    void stopRoutines(const Component& owner);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    std::vector<std::unique_ptr<Object>> mRoots;
    Clock mClock;
    std::string mSceneName;
    SceneLoader mSceneLoader;
    std::map<std::string, std::shared_ptr<void>> mServices;

    void wakeTree(Object& o);
    void runStarts();
    void runUpdates(int which);
    void runRoutinesAndInvocations();
    void finishFrame();
    void destroyNow(Object* o);
    void farewell(Component& c);
    void place(std::unique_ptr<Object> tree, Object* parent);
    void replaceScene(const std::string& scene);
};

/// Shorthands for the current world's clock, for game code.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void setTimeScale(float scale);
double time();
std::int64_t frameCount();
}  // namespace Time

}  // namespace engine
