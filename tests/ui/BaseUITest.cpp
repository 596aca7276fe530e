/*
 * Shows toasts and top messages on a test canvas 540 units high and checks where they stand, how
 * large they are and when they vanish. Time moves only through run, and the message objects are
 * looked up by name among the canvas's children.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/BaseUI.h"

namespace zefUI::testing {
namespace {

class BaseUITest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The canvas must exist first, hence the base SetUp above. The component belongs to the
        // canvas and screen only points to it.
        screen = canvas->addComponent<BaseUI>();
    }
    // Keeps the order of the children, so of two toasts the one shown first comes first. Objects
    // already marked destroyed are left out even while the canvas still lists them.
    std::vector<engine::Object*> named(const std::string& name) const {
        std::vector<engine::Object*> out;
        for (const auto& c : canvas->children())
            if (c->name() == name && !c->destroyed()) out.push_back(c.get());
        return out;
    }
    BaseUI* screen = nullptr;
};

TEST_F(BaseUITest, ToastRisesFromTwoHundredAboveTheBottomAndIsGoneAfterTwoPointOneSeconds) {
    screen->ShowToast(*canvas, "need more cash", {1, 1, 1, 1}, "UITexture/img_toastbg", 20);
    ASSERT_EQ(named("toastbg").size(), 1u);
    engine::Object* text = named("toastText").at(0);
    engine::Object* bg = named("toastbg").at(0);
    EXPECT_LT(bg->siblingIndex(), text->siblingIndex()) << "the text draws above its background";
    // A canvas 540 high: from -270 + 200 to -270 + 400.
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, -70);
    EXPECT_FLOAT_EQ(bg->transform().localPosition().y, -70);
    const float preferred = text->getComponent<engine::Text>()->preferredWidth();
    EXPECT_FLOAT_EQ(text->transform().rect().sizeDelta.x, preferred + 10);
    EXPECT_FLOAT_EQ(text->transform().rect().sizeDelta.y, 30) << "font size + 10, not the measured height";
    EXPECT_EQ(bg->transform().rect().sizeDelta, text->transform().rect().sizeDelta);

    run(1.2f);
    EXPECT_NEAR(text->transform().localPosition().y, 130, 0.01f);
    EXPECT_FLOAT_EQ(text->getComponent<engine::Text>()->alpha(), 1) << "still solid until 1.5 s";
    // 1.8 s in all, between the start of the fade at 1.5 s and the removal at 2.1 s. The next run
    // brings it to 2.2 s.
    run(0.6f);
    EXPECT_LT(text->getComponent<engine::Text>()->alpha(), 1);
    EXPECT_EQ(named("toastText").size(), 1u);
    run(0.4f);
    EXPECT_TRUE(named("toastText").empty());
    EXPECT_TRUE(named("toastbg").empty());
}

TEST_F(BaseUITest, ToastsDoNotQueueAndAnEmptyOneStillComesAndGoes) {
    screen->ShowToast(*canvas, "", {1, 1, 1, 1}, "UITexture/img_toastbg", 20);
    screen->ShowToast(*canvas, "a much longer line of toast text", {1, 1, 1, 1}, 20);
    auto texts = named("toastText");
    ASSERT_EQ(texts.size(), 2u);
    // An empty text has no width, which leaves just the 10 units added to it.
    EXPECT_FLOAT_EQ(named("toastbg").at(0)->transform().rect().sizeDelta.x, 10);
    // Equal positions show that both toasts rise together; a queued one would lag behind.
    EXPECT_EQ(texts[0]->transform().localPosition(), texts[1]->transform().localPosition());
    EXPECT_GT(texts[1]->transform().rect().sizeDelta.x, 100) << "the width follows the text";
    run(2.2f);
    EXPECT_TRUE(named("toastText").empty());
    EXPECT_TRUE(named("toastbg").empty());
}

TEST_F(BaseUITest, TopMessageSlidesDownUntilItsTopEdgeMeetsTheCanvasTop) {
    screen->ShowTopMsg(*canvas, "Top", {1, 1, 1, 1}, "UITexture/img_toastbg", 20);
    engine::Object* text = named("toastText").at(0);
    const float r = text->transform().rectSize().y;
    // The text starts with its lower edge on the canvas top at 270, just out of view, and slides
    // down by its own height r.
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 270 + r / 2);
    run(1.1f);
    EXPECT_NEAR(text->transform().localPosition().y, 270 - r / 2, 0.01f);
    run(1.1f);
    EXPECT_TRUE(named("toastText").empty());
}

}  // namespace
}  // namespace zefUI::testing
