#pragma once
// The shop as the game ships it: the menus of "UIScene" with the shipped tables and views, recording
// stand-ins for the host (so store requests and toasts can be read), and fingers that find any open
// dialog by name, as a player sees them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/services/FakeServices.h"
#include "MenuRoadFixture.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/MianCamera.h"
#include "engine/skeleton/Rig.h"
#include "engine/ui/Text.h"
#include "frontend/ShopView.h"
#include "ui/flow/FlowTypes.h"

namespace zefUI::testing {

class ShopTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        zefCommon::Global::mNeedLoad = false;         // as after the start-up load
        registerFlowTypes();                          // the keep-or-sell dialog that shows a crate's reward
        zefCommon::PlayerData::mIsTeachGame0 = true;  // the main page sends no one to the lesson
        services = std::make_unique<zefCommon::testing::FakeServices>();
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        zefCommon::AdsScript::initAds();
        zefCommon::AdsScript::mVideoCallback.clear();
        ShopView::m_toPageIdx = 0;
        ShopView::m_initToast.clear();
    }
    void TearDown() override {
        zefCommon::AdsScript::mVideoCallback.clear();
        services.reset();
        engine::RigLibrary::setSource(nullptr);
        MenuRoadTest::TearDown();
    }

    /// The shop opened by the view switcher, its opening offer closed.
    ShopView* openShop(bool closeOffer = true) {
        openMenus(zefCommon::ui_view_shop);
        run(0.6f);
        if (closeOffer) {
            tapAny("img_shopgift1/img_shopclose1");
            run(0.6f);
        }
        return viewComponent<ShopView>();
    }

    /// The topmost active object whose path ends with `path` ("(Clone)" ignored), anywhere in the world.
    engine::Object* any(const std::string& path) const {
        engine::Object* found = nullptr;
        std::function<void(engine::Object&, std::string)> walk = [&](engine::Object& o, std::string at) {
            if (!o.activeInHierarchy() || o.destroyed()) return;
            std::string name = o.name();
            if (const auto c = name.find("(Clone)"); c != std::string::npos) name.erase(c);
            at += "/" + name;
            if (at.size() >= path.size() + 1 && at.compare(at.size() - path.size(), path.size(), path) == 0 &&
                at[at.size() - path.size() - 1] == '/')
                found = &o;  // later in the walk draws on top
            for (const auto& c : o.children()) walk(*c, at);
        };
        for (const auto& r : world.roots()) walk(*r, "");
        return found;
    }
    void tapAny(const std::string& path) {
        engine::Object* o = any(path);
        ASSERT_NE(o, nullptr) << path;
        const engine::Vec3 at = o->transform().position();
        press(1, {at.x, at.y});
        lift(1, {at.x, at.y});
    }
    std::string textOf(const std::string& path) const {
        engine::Object* o = any(path);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    /// The store requests sent to the host: (shop id, product, price, reward).
    struct Request {
        int idx;
        std::string sku;
        float price;
        int reward;
    };
    std::vector<Request> requests() const {
        std::vector<Request> out;
        for (const auto& c : services->activity.calls)
            if (c.method == "pay")
                out.push_back({std::get<int>(c.args[0]), std::get<std::string>(c.args[1]),
                               std::get<float>(c.args[3]), std::get<int>(c.args[4])});
        return out;
    }
    /// The unit prices of the goods reported bought, in order.
    std::vector<float> purchasePrices() const {
        std::vector<float> out;
        for (const auto& c : services->activity.calls)
            if (c.method == "onPurchase") out.push_back(std::get<float>(c.args[2]));
        return out;
    }
    /// The host's answer to a purchase, as the hub takes it, then one frame for the screens.
    void storeAnswers(int idx) {
        if (!hub) {
            engine::Object* h = world.create("hub");
            hub = h->addComponent<zefCommon::MianCamera>();
        }
        hub->PauchesComplete(std::to_string(idx) + ",1");
        frame();
    }
    template <class T>
    int count() const {
        int n = 0;
        for (const auto& r : world.roots())
            for (T* c : r->getComponentsInChildren<T>()) n += !c->object().destroyed();
        return n;
    }

    std::unique_ptr<zefCommon::testing::FakeServices> services;
    zefCommon::MianCamera* hub = nullptr;
};

}  // namespace zefUI::testing
