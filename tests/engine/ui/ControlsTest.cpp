#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace engine::uitest {
namespace {

std::vector<std::string> gCalls;

/// What a view script would be: methods a button binds by name.
class Receiver : public Component {
public:
    static void describe(Type<Receiver>& type) {
        type.method("keyOk", &Receiver::keyOk).method("choose", &Receiver::choose);
    }
    void keyOk() { gCalls.push_back("keyOk"); }
    void choose(int index) { gCalls.push_back("choose " + std::to_string(index)); }
};

/// Stands in for prefab loading: paths below one root, fix-ups run at the end.
class FakeLoad : public LoadContext {
public:
    explicit FakeLoad(Object* root) : mRoot(root) {}
    Object* findByPath(std::string_view path) override {
        return path.empty() ? mRoot : mRoot->findChild(path);
    }
    void later(std::function<bool(std::string&)> fixup) override { mFixups.push_back(std::move(fixup)); }
    bool finish(std::string& error) {
        for (auto& f : mFixups)
            if (!f(error)) return false;
        return true;
    }

private:
    Object* mRoot;
    std::vector<std::function<bool(std::string&)>> mFixups;
};

class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gCalls.clear();
        addEventSystem();
        canvas->addComponent<Receiver>();  // the view's own script, on its root
        panel = element(canvas, "panel", {0, 0}, {400, 300});
        panel->addComponent<Receiver>();
        okImage = image(panel, "btn_ok", {0, -96}, {120, 48});
        ok = okImage->object().addComponent<Button>();
        ok->setKey("Return");
        ok->onClick.add([] { gCalls.push_back("code"); });
    }
    /// Reads the button's `onClick` field as a prefab would, below `root`.
    void bind(Object* root, std::string_view text) {
        FakeLoad load(root);
        std::string error;
        const FieldInfo* field = typeOf<Button>().findField("onClick");
        ASSERT_TRUE(field->fromText(ok, text, load, error)) << error;
        ASSERT_TRUE(load.finish(error)) << error;
    }
    Object* panel = nullptr;
    Image* okImage = nullptr;
    Button* ok = nullptr;
};

TEST_F(ControlsTest, APrefabBindingCallsAMethodByNameOnTheRootOrAPathThenTheCodesHandlers) {
    bind(canvas, "keyOk;@panel:choose(2)");
    press(1, screen({0, -96}));
    lift(1, screen({0, -96}));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"keyOk", "choose 2", "code"}));
}

TEST_F(ControlsTest, MalformedBindingsAreRejectedWithAReason) {
    FakeLoad load(canvas);
    std::string error;
    const FieldInfo* field = typeOf<Button>().findField("onClick");
    for (const char* bad : {"@panel", "choose(2", "not a name"}) {
        error.clear();
        EXPECT_FALSE(field->fromText(ok, bad, load, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    ASSERT_TRUE(field->fromText(ok, "@nowhere:keyOk", load, error));
    EXPECT_FALSE(load.finish(error));
    EXPECT_EQ(error, "no object at @nowhere");
}

TEST_F(ControlsTest, TheKeyPressesTheButtonAsAFingerWouldAndItDips) {
    input->keyDown("Return");
    frame();
    EXPECT_FLOAT_EQ(ok->transform().localScale().x, 0.95f);
    EXPECT_TRUE(gCalls.empty());  // a press clicks when it is let go
    input->keyUp("Return");
    frame();
    EXPECT_FLOAT_EQ(ok->transform().localScale().x, 1.f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"code"}));
}

TEST_F(ControlsTest, AKeyABoundButtonTakesIsAnsweredEvenWhenItsClickSwitchesTheInputOff) {
    // The app's back key is Escape too: it must know that a view's back button took the press.
    Object* events = world.find("EventSystem");
    ok->setKey("Escape");
    ok->onClick.add([events] { events->setActive(false); });  // a leaving view stops the input
    const UiSystem& ui = UiSystem::of(world);
    EXPECT_TRUE(ui.answersKey("Escape"));
    EXPECT_FALSE(ui.answersKey("Return"));

    input->keyDown("Escape");
    input->keyUp("Escape");  // down and up within one frame, as a quick tap of a real key comes
    world.step();
    EXPECT_FALSE(events->activeSelf());
    EXPECT_TRUE(ui.answersKey("Escape"));
    input->endStep();
    frame();
    EXPECT_FALSE(ui.answersKey("Escape"));  // the next frame no button is left to take it

    events->setActive(true);
    okImage->object().setActive(false);
    EXPECT_FALSE(ui.answersKey("Escape"));  // a hidden button takes nothing
}

TEST_F(ControlsTest, TheKeyObeysAHiddenDisabledOrCoveredButton) {
    ok->setInteractable(false);
    tapKey("Return");
    ok->setInteractable(true);

    okImage->object().setActive(false);
    tapKey("Return");
    okImage->object().setActive(true);

    Object* dialogCanvas = world.create("DialogCanvas");
    dialogCanvas->addComponent<Canvas>();
    image(dialogCanvas, "blocker", {0, 0}, {960, 540})->setAlpha(0);
    tapKey("Return");
    EXPECT_TRUE(gCalls.empty());

    world.destroyImmediate(dialogCanvas);
    tapKey("Return");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"code"}));
}

TEST_F(ControlsTest, ADisabledButtonTakesThePressButNeitherDipsNorClicks) {
    ok->setInteractable(false);
    EXPECT_FLOAT_EQ(okImage->tint().a, 0.6f);  // greyed out
    press(1, screen({0, -96}));
    EXPECT_FLOAT_EQ(ok->transform().localScale().x, 1.f);
    lift(1, screen({0, -96}));
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(UiSystem::of(world).raycast(screen({0, -96})), okImage);
}

TEST_F(ControlsTest, AHandlerMayRemoveItselfOrOthersWhileTheClickRuns) {
    int second = 0;
    int id2 = 0;
    ok->onClick.clear();
    const int id1 = ok->onClick.add([&] { ok->onClick.remove(id2); });
    id2 = ok->onClick.add([&] { ++second; });
    ok->click();
    EXPECT_EQ(second, 0);
    ok->onClick.remove(id1);
    EXPECT_TRUE(ok->onClick.empty());
}

}  // namespace
}  // namespace engine::uitest
