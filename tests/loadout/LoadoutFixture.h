#pragma once
// The menu scene with every subsystem's components (the arsenal's show fires battle projectiles), the
// rigs, and stand-ins for the ad network, so a test can hold a video open and end it.

#include "../core/services/FakeServices.h"
#include "../frontend/MenuRoadFixture.h"
#include "app/Components.h"
#include "core/services/AdsScript.h"
#include "engine/base/Random.h"
#include "engine/skeleton/Rig.h"

namespace zefUI::testing {

class LoadoutTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        ::app::registerAllTypes();
        engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
        services = std::make_unique<zefCommon::testing::FakeServices>();
        zefCommon::AdsScript::initAds();
        zefCommon::AdsScript::mVideoCallback.clear();
        engine::Random::seed(5);
    }
    void TearDown() override {
        zefCommon::AdsScript::mVideoCallback.clear();
        services.reset();
        engine::RigLibrary::setSource(nullptr);
        MenuRoadTest::TearDown();
    }
    void videoEnds(bool rewarded) {
        if (rewarded) services->ads.listener.videoRewarded();
        services->ads.listener.videoClosed();
    }
    /// Opens `first` with `returnTo` queued behind it, as an opener that hands a return view does.
    void openWithReturn(zefCommon::ui_view first, zefCommon::ui_view returnTo) {
        openMenus(first);
        switcher->setNextView(returnTo);
        run(0.6f);
    }

    std::unique_ptr<zefCommon::testing::FakeServices> services;
};

}  // namespace zefUI::testing
