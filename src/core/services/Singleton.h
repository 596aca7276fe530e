#pragma once
// A component base that keeps one instance per type: a second one destroys its whole object on waking.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Zef::Utilities {

template <class T>
class Singleton : public engine::Component {
public:
    static T* s_Instance() { return s_instance.tryGet(); }
    static void setInstance(T* instance) { s_instance = engine::Ref<T>(instance); }
    static bool s_InstanceExists() { return static_cast<bool>(s_instance); }
    /// Raised when an instance takes the place.
    static std::vector<std::function<void()>>& InstanceSet() {
        static std::vector<std::function<void()>> handlers;
        return handlers;
    }

    void awake() override {
        if (s_InstanceExists()) {
            world().destroy(&object());
            return;
        }
        s_instance = engine::Ref<T>(static_cast<T*>(this));
        auto handlers = InstanceSet();
        for (auto& h : handlers)
            if (h) h();
    }
    void onDestroy() override {
        if (s_instance.tryGet() == static_cast<T*>(this)) s_instance.reset();
    }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace Zef::Utilities
