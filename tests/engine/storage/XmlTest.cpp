#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Xml.h"

namespace engine {
namespace {

// Attributes are found by their whole name: never by a name that only begins or ends like it.
TEST(XmlTest, AnAttributeIsFoundByItsWholeNameOnly) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(R"(<sprite xy="1 2" x="3" name="" border="4" />)", "index.xml")) << doc.error();
    const XmlElement sprite = doc.root();
    struct Case {
        std::string_view name;
        std::optional<std::string_view> value;
    };
    const Case cases[] = {
        {"x", "3"},         {"xy", "1 2"},          {"name", ""},
        {"border", "4"},    {"y", std::nullopt},    {"xyz", std::nullopt},
        {"", std::nullopt}, {"bord", std::nullopt}, {std::string_view("x\0y", 3), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(sprite.attribute(c.name), c.value) << "asked for " << c.name;
}

}  // namespace
}  // namespace engine
