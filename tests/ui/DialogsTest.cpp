/*
 * Opens the shipped pop-ups from their prefabs, presses their buttons through the UI system and
 * follows their opening and closing over game time. A component on the main camera counts the
 * click sounds, which tells an accepted press from an ignored one. The pop-ups are looked up by
 * path or by root name, so each test waits until the opening has finished before it taps, and
 * until the folding has finished before it expects the object to be gone.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/Screens.h"

namespace zefUI::testing {
namespace {

/// Hears what the screens send to the main camera.
class CameraEar : public engine::Component {
public:
    // Registers click under the name playClickSound, so a message sent by that name ends up in the
    // counter.
    static void describe(engine::Type<CameraEar>& type) { type.method("playClickSound", &CameraEar::click); }
    void click() { ++clicks; }
    int clicks = 0;
};

/// The shipped pop-ups over an empty scene with a main camera.
class DialogsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        ear = camera->addComponent<CameraEar>();
    }
    engine::Object* found(const std::string& name) const {
        // A root that is already destroyed may still be in the list, so it is skipped; the result
        // is null once the pop-up is on its way out. The pointer is borrowed from the world.
        for (const auto& r : world.roots())
            if (r->name() == name && !r->destroyed()) return r.get();
        return nullptr;
    }
    void tapObject(const char* path) {
        engine::Object* o = world.findPath(path);
        // In a helper, ASSERT_NE leaves only the helper: a missing button is reported as a
        // failure, but the calling test carries on.
        ASSERT_NE(o, nullptr) << path;
        const engine::Vec3 at = o->transform().position();
        press(1, {at.x, at.y});
        lift(1, {at.x, at.y});
    }

    /// An opener that sets nothing.
    DialogGet* openPopupForTest() { return openPopup<DialogGet>(world, DialogGet::prefabPath()); }

    CameraEar* ear = nullptr;
};

TEST_F(DialogsTest, TheMessageBoxOpensHeightFirstAndTellsItsOpenerOnceItHasClosed) {
    MessageDialog* box = MessageDialog::open(world, "UITexture/frame/tutorial", "Armour protects you.");
    ASSERT_NE(box, nullptr);
    int told = 0;
    box->mCallback.add([&] { ++told; });
    frame();
    engine::Object* panel = world.findPath("UI_MsgDialog(Clone)/Canvas/panel");
    EXPECT_EQ(
        world.findPath("UI_MsgDialog(Clone)/Canvas/panel/message")->getComponent<engine::Text>()->text(),
        "Armour protects you.");
    EXPECT_EQ(
        world.findPath("UI_MsgDialog(Clone)/Canvas/panel/img_title")->getComponent<engine::Image>()->sprite(),
        "UITexture/frame/tutorial");
    // The two axes open one after the other: after about 0.3 s the height is full while the width
    // is below half, and 0.22 s later the width is full too.
    run(0.3f);
    EXPECT_NEAR(panel->transform().localScale().y, 1, 1e-3f);
    EXPECT_LT(panel->transform().localScale().x, 0.5f) << "a thin bar first";
    run(0.22f);
    EXPECT_NEAR(panel->transform().localScale().x, 1, 1e-3f);

    tapObject("UI_MsgDialog(Clone)/Canvas/panel/btn_ok");
    tapObject("UI_MsgDialog(Clone)/Canvas/panel/btn_close");  // a second press while it folds away
    EXPECT_EQ(ear->clicks, 1);
    // Folding takes more than 0.3 s and at most 0.54 s. The callback comes at its end, and the
    // object leaves the roots by the following frame.
    run(0.3f);
    EXPECT_EQ(told, 0) << "the opener hears of it when the box has closed";
    run(0.24f);
    EXPECT_EQ(told, 1);
    frame();
    EXPECT_EQ(found("UI_MsgDialog(Clone)"), nullptr);
}

TEST_F(DialogsTest, AMessageBoxWithoutACallbackClosesSilently) {
    MessageDialog::open(world, "UITexture/frame/message_bg_1", "Saved.");
    // Lets the opening finish first, so that btn_ok stands at its final place when its position is
    // read for the tap.
    run(0.6f);
    tapObject("UI_MsgDialog(Clone)/Canvas/panel/btn_ok");
    run(0.6f);
    EXPECT_EQ(found("UI_MsgDialog(Clone)"), nullptr);
}

TEST_F(DialogsTest, TheRewardPopUpShowsItsCountWithItsOwnIconUnlessGivenOne) {
    struct Case {
        // When false, the pop-up is opened without a count or an icon, so the row's count and icon
        // are not used and the text and picture are the prefab's own.
        bool setByOpener;
        int count;
        std::string icon;
        std::string shown, sprite;
    };
    const Case cases[] = {
        {false, 0, "", "x 2", "UITexture/kit/icon_gold"},
        {true, 50, "", "x 50", "UITexture/kit/icon_gold"},
        {true, 3, "UITexture/kit/icon_cash", "x 3", "UITexture/kit/icon_cash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        DialogGet* pop = c.setByOpener ? DialogGet::open(world, c.count, c.icon) : openPopupForTest();
        ASSERT_NE(pop, nullptr);
        frame();
        engine::Object* num = world.findPath("UI_watchad(Clone)/Canvas/panel/txt_num");
        EXPECT_EQ(num->getComponent<engine::Text>()->text(), c.shown);
        EXPECT_EQ(num->findChild("img_gold_1")->getComponent<engine::Image>()->sprite(), c.sprite);
        engine::Object* panel = world.findPath("UI_watchad(Clone)/Canvas/panel");
        EXPECT_LT(panel->transform().localScale().y, 0.1f);
        run(0.52f);
        EXPECT_NEAR(panel->transform().localScale().y, 1, 1e-3f);

        tapObject("UI_watchad(Clone)/Canvas/panel/btn_ok");
        run(0.4f);
        EXPECT_NE(found("UI_watchad(Clone)"), nullptr) << "folding away";
        // Each round must end with the pop-up gone, because the next one opens under the same name
        // and is found by the same path.
        run(0.14f);
        EXPECT_EQ(found("UI_watchad(Clone)"), nullptr);
    }
    // One click sound for each of the three rounds.
    EXPECT_EQ(ear->clicks, 3);
}

TEST_F(DialogsTest, TheVideoMessagePanelGrowsToFullHeightAndItsCloseButtonHidesIt) {
    engine::Object* panelObj = engine::Resources::instantiate(world, "Prefabs/kit/MessagePanel", canvas);
    ASSERT_NE(panelObj, nullptr);
    auto* panel = panelObj->getComponent<MessagePanel>();
    // The tap on btn_close below travels through the UI system, so an event system has to exist by
    // then.
    addEventSystem();
    EXPECT_FALSE(panel->isShown());
    panel->show("The video could not be played.");
    engine::Object* box = panelObj->findChild("box");
    EXPECT_EQ(box->transform().localScale().y, 0);
    EXPECT_EQ(box->findChild("text")->getComponent<engine::Text>()->text(), "The video could not be played.");
    run(0.32f);
    EXPECT_NEAR(box->transform().localScale().y, 1, 1e-4f);
    tapObject("Canvas/MessagePanel(Clone)/box/btn_close");
    // No frame runs between the tap and this check: the panel hides at once, unlike the pop-ups
    // that fold away first.
    EXPECT_FALSE(panel->isShown());
}

}  // namespace
}  // namespace zefUI::testing
