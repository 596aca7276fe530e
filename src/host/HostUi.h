#pragma once
// What the stand-ins share: the world they show their sheets in, the mailbox of their answers, the
// opener of web pages, and toasts. Sheets are roots of their own that outlive a scene load, so an
// answer that is owed is never lost with the scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "host/Mailbox.h"
#include "host/Opener.h"

namespace engine {
class World;
}

namespace host {

class HostToast;

class HostUi {
public:
    explicit HostUi(engine::World& world) : mWorld(world), mMailbox(world) {}

    /// A sheet from "Prefabs/host/NAME"; its root's component T, or nullptr when it did not load.
    template <class T>
    T* open(std::string_view name) {
        engine::Object* root = openPrefab(name);
        return root ? root->getComponent<T>() : nullptr;
    }
    void toast(const std::string& text);
    /// Opens a page, or says in a toast why not.
    void openPage(const std::string& url);

    engine::World& world() { return mWorld; }
    Mailbox& mailbox() { return mMailbox; }
    Opener& opener() { return mOpener; }

    static constexpr const char* kNoAddress = "page address not set";
    static constexpr const char* kBadAddress = "page address not usable";

private:
    engine::Object* openPrefab(std::string_view name);

    engine::World& mWorld;
    Mailbox mMailbox;
    Opener mOpener;
    std::vector<engine::Ref<HostToast>> mToasts;
};

}  // namespace host
