#pragma once
// A world with the desktop host installed, the shipped stand-in sheets, and a main camera that writes
// down the host's answers. Sheets are worked by their buttons, as a finger or a script would.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreTestBase.h"
#include "core/services/AdsScript.h"
#include "core/services/FaceBookUtils.h"
#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/DesktopHost.h"
#include "host/HostClock.h"
#include "host/HostSheets.h"

namespace host::testing {

/// The main camera's ears: every host answer, as "method text".
class AnswerRecorder : public engine::Component {
public:
    static void describe(engine::Type<AnswerRecorder>& type) {
        type.method("PauchesComplete", &AnswerRecorder::purchase)
            .method("AdsComplete", &AnswerRecorder::ads)
            .method("QuitGame", &AnswerRecorder::quit);
    }
    void purchase(const std::string& text) { heard.push_back("PauchesComplete " + text); }
    void ads(const std::string& text) { heard.push_back("AdsComplete " + text); }
    void quit(const std::string& text) { heard.push_back("QuitGame " + text); }
    std::vector<std::string> heard;
};

class HostFixture : public zefCommon::testing::CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        ::host::setClock([] { return zefCommon::WallClock::now(); });  // the game's clock, as the app sets it
        engine::registerEngineTypes();
        registerHostTypes();
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::Config::current().clear();
        world.makeCurrent();
        input = &world.provide(std::make_unique<engine::Input>());
        world.setSceneLoader([](engine::World&, std::string_view) { return true; });
        host.install();
        host.ui().opener().launch = [this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        };
        zefCommon::FaceBookUtils::reset();
        zefCommon::AdsScript::reset();
        zefCommon::AdsScript::initAds();
        camera = addCamera();
    }
    void TearDown() override {
        ::host::setClock({});
        zefCommon::FaceBookUtils::reset();
        zefCommon::AdsScript::reset();
        zefCommon::AdsScript::mOfferwallRoll = {};
        engine::Config::current().clear();
        CoreTestBase::TearDown();
    }

    AnswerRecorder* addCamera() {
        engine::Object* o = world.create("MianCamera");
        o->setTag("MainCamera");
        return o->addComponent<AnswerRecorder>();
    }
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.step();
            input->endStep();
        }
    }
    void seconds(float s) { steps(static_cast<int>(std::lround(s / engine::Clock::kStep))); }

    /// The open sheet of that kind, or nullptr.
    template <class T>
    T* sheet() {
        for (T* t : world.findComponents<T>())
            if (!t->object().destroyed()) return t;
        return nullptr;
    }
    /// Clicks a button of the open sheet of kind T by its name.
    template <class T>
    void tap(const std::string& button) {
        T* s = sheet<T>();
        ASSERT_NE(s, nullptr) << "no sheet open";
        engine::Object* b = nullptr;
        for (auto* candidate : s->object().template getComponentsInChildren<engine::Button>())
            if (candidate->object().name() == button) b = &candidate->object();
        ASSERT_NE(b, nullptr) << button;
        b->getComponent<engine::Button>()->click();
    }
    std::string textOf(engine::Component& sheet, const std::string& path) {
        engine::Object* o = sheet.object().findChild(path);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "(no text at " + path + ")";
    }
    /// The texts of the toasts now showing, oldest first.
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (HostToast* t : world.findComponents<HostToast>())
            if (!t->object().destroyed()) out.push_back(textOf(*t, "plate/text"));
        return out;
    }

    engine::World world;
    engine::Input* input = nullptr;
    DesktopHost host{world};
    AnswerRecorder* camera = nullptr;
    std::vector<std::vector<std::string>> launched;
};

}  // namespace host::testing
