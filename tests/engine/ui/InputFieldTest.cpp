/*
 * Drives a text field through typed text, key presses and pointers, and compares the stored text,
 * the text shown by its label and the events it reports. The fixture links field and label by the
 * same deferred reference lookup a loaded prefab uses. Events are collected in `changes` and
 * `ended`, and each input needs a frame before its effect can be read.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addEventSystem();
        Image* box = image(canvas, "nameInput", {0, 0}, {300, 40});
        Object* label = element(&box->object(), "text", {0, 0}, {280, 30});
        shown = label->addComponent<Text>();
        field = box->object().addComponent<InputField>();
        field->onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.add([this](const std::string& t) { ended.push_back(t); });
        textRef(label);
    }
    void textRef(Object* label) {
        // As a prefab would write textComponent="@text".
        struct Load : LoadContext {
            Object* o;
            std::function<bool(std::string&)> fix;
            // Returns the label for whatever path is asked.
            Object* findByPath(std::string_view) override { return o; }
            void later(std::function<bool(std::string&)> f) override { fix = std::move(f); }
        } load;
        load.o = label;
        std::string error;
        ASSERT_TRUE(typeOf<InputField>().findField("textComponent")->fromText(field, "@text", load, error));
        // fromText only queues the lookup through later(); the link exists once this stored step
        // has run.
        ASSERT_TRUE(load.fix(error)) << error;
    }
    void typeText(const char* utf8) {
        input->typeText(utf8);
        frame();
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, APressFocusesItAndTypedTextGoesInWithinItsLimit) {
    field->setCharacterLimit(6);
    typeText("lost");
    EXPECT_EQ(field->text(), "");  // not focused yet
    press(1, screen({0, 0}));
    lift(1, screen({0, 0}));
    EXPECT_TRUE(UiSystem::of(world).wantsText());
    typeText("Ghost");
    typeText("\xc3\xa9t\xc3\xa9");  // two-byte letters count as one each
    // Five letters leave room for one of the limit of 6, so the first é fits and the rest is
    // dropped, although the result is 7 bytes long.
    EXPECT_EQ(field->text(), "Ghost\xc3\xa9");
    EXPECT_EQ(shown->text(), "Ghost\xc3\xa9");
    input->keyDown("Backspace");
    frame();
    // Backspace takes both bytes of the é; removing one would leave broken UTF-8.
    EXPECT_EQ(field->text(), "Ghost");
    input->keyDown("Return");
    frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ghost"}));
    EXPECT_EQ(changes.back(), "Ghost");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTypedAndAPressElsewhereEndsTheEdit) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    // Integer keeps a minus only at the front, Decimal keeps the first point, and Name drops a
    // leading space but keeps the inner one.
    const Case cases[] = {
        {ContentType::Integer, "-12a-3", "-123"},
        {ContentType::Decimal, "3.1.4", "3.14"},
        {ContentType::Alphanumeric, "a b_9", "ab9"},
        {ContentType::Name, " Ann Lee", "Ann Lee"},
    };
    for (const Case& c : cases) {
        field->setText("");
        field->setContentType(c.type);
        field->focus();
        typeText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
    field->setContentType(ContentType::Password);
    field->setText("abc");
    // Only the label is masked; the end-of-edit event below still carries "abc".
    EXPECT_EQ(shown->text(), "***");
    press(1, {5, 5});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "abc");
}

}  // namespace
}  // namespace engine::uitest
