/*
 * Parses one text that mixes plain, sectioned and dotted keys, then checks look-up by full name
 * and listing by section.
 */
#include <gtest/gtest.h>

#include "engine/storage/Config.h"

namespace engine {
namespace {

TEST(ConfigTest, KeysBelowASectionLineReadWithItsNameAndTheSectionListsThem) {
    Config c;
    c.parse(
        "server = rooms.example.org:7777\n[codes]\nWELCOME = 3\n  SPRING 24 = 5 \n[]\npage.rate = "
        "x\n[other]\na=1\n",
        "test");
    EXPECT_EQ(c.get("server"), "rooms.example.org:7777");
    EXPECT_EQ(c.get("codes.WELCOME"), "3");
    // The empty `[]` line ends the `codes` section, so this key keeps its own name.
    EXPECT_EQ(c.get("page.rate"), "x");
    EXPECT_EQ(c.section("codes"),
              (std::vector<std::pair<std::string, std::string>>{{"SPRING 24", "5"}, {"WELCOME", "3"}}));
    EXPECT_TRUE(c.section("none").empty());
}

}  // namespace
}  // namespace engine
