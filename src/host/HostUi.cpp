/*
 * Opens host prefabs as roots that survive scene loads, stacks toasts, and turns a page that
 * cannot be opened into a toast.
 */
#include "host/HostUi.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "host/HostSheets.h"

namespace host {

engine::Object* HostUi::openPrefab(std::string_view name) {
    engine::Object* root = engine::Resources::instantiate(mWorld, "Prefabs/host/" + std::string(name));
    if (root) mWorld.keepAcrossScenes(root);
    return root;
}

void HostUi::toast(const std::string& text) {
    constexpr float kToastHeight = 56;
    std::erase_if(mToasts, [](const engine::Ref<HostToast>& t) { return t.empty(); });
    auto* toast = open<HostToast>("Toast");
    if (!toast) return;
    // Runs before the new toast joins the list, so only older ones move; with three toasts up, the
    // oldest has been shifted twice, by 112.
    for (auto& older : mToasts) older->makeRoom(kToastHeight);
    mToasts.emplace_back(toast);
    toast->show(text);
}

void HostUi::openPage(const std::string& url) {
    if (url.empty()) {
        toast(kNoAddress);
        return;
    }
    if (!mOpener.open(url)) toast(kBadAddress);
}

}  // namespace host
