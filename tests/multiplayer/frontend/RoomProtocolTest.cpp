// The waiting room's texts of the room protocol, and how it reads what peers send.

#include <gtest/gtest.h>

#include "core/config/Global.h"
#include "multiplayer/frontend/RoomView.h"

namespace zefUI {
namespace {

using zefCommon::AIData;
using zefCommon::Global;

// Places run from 0 to 7, and the first argument is the first place left for a computer player. At
// 8 nothing is left and both texts are empty.
TEST(RoomProtocolTest, StartPropertiesNameTheComputerPlayersPlaces) {
    const std::vector<AIData> ai{{"peter", 3}, {"carl", 0}, {"anna", 1}};
    EXPECT_EQ(RoomView::aiPositions(3), "3,4,5,6,7");
    EXPECT_EQ(RoomView::aiPositions(8), "");
    // From place 6 just two places remain, so the third entry, anna, is left out.
    EXPECT_EQ(RoomView::aiNames(6, ai), "peter6,carl7");
    EXPECT_EQ(RoomView::aiNames(8, ai), "");
    RoomView view;
    view.m_ai = ai;
    EXPECT_EQ(view.getAiStrData(), "peter,3;carl,0;anna,1");
}

// The accepted form is name,avatar with entries split by semicolons, the same form getAiStrData
// writes.
TEST(RoomProtocolTest, AComputerPlayerListIsTakenWholeOrNotAtAll) {
    const std::string a = Global::m_names[0], b = Global::m_names[1];
    const auto ok = RoomView::parseAiList(a + ",3;" + b + ",0");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[0].m_name, a);
    EXPECT_EQ((*ok)[0].m_headidx, 3);
    EXPECT_EQ((*ok)[1].m_headidx, 0);

    // Nine entries that are each valid alone, so the count is what gets the list refused.
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += (i ? ";" : "") + Global::m_names[static_cast<size_t>(i)] + ",1";
    // One bad entry refuses the whole list, even after a good one, as in the case with the
    // trailing semicolon.
    const std::vector<net::NetValue> refused{
        net::NetValue(""),                // empty: the list stays as it is
        net::NetValue(),                  // missing
        net::NetValue(7),                 // not text
        net::NetValue(a + ",7"),          // avatar outside 0..6
        net::NetValue(a + ",-1"),         // negative
        net::NetValue(a + ",2x"),         // not a number
        net::NetValue(a + ",2,4"),        // three pieces
        net::NetValue(a),                 // no avatar
        net::NetValue("../../secret,1"),  // not a built-in name
        net::NetValue(a + ",1;"),         // an empty entry
        net::NetValue(nine),              // more than eight
    };
    for (const net::NetValue& v : refused)
        EXPECT_FALSE(RoomView::parseAiList(v)) << (v.isText() ? v.asText() : "?");
}

TEST(RoomProtocolTest, OnlyAvatarsAndBadgesInRangeCount) {
    struct Case {
        net::NetValue value;
        bool avatar, badge;
    };
    // The edges are 7 for avatars and 18 for badges, both inclusive: 8 is still a badge but no
    // avatar. Only integers count, so the text "3" and the floating 2.0 give neither. A person's
    // avatar may be 7, while the computer players' list stops at 6.
    const Case cases[] = {{0, true, true},     {7, true, true},     {8, false, true},
                          {18, false, true},   {19, false, false},  {-1, false, false},
                          {"3", false, false}, {2.0, false, false}, {net::NetValue(), false, false}};
    for (const Case& c : cases) {
        net::Player p;
        p.props["headicon"] = c.value;
        p.props["junjie"] = c.value;
        EXPECT_EQ(RoomView::avatarOf(p).has_value(), c.avatar);
        EXPECT_EQ(RoomView::badgeOf(p).has_value(), c.badge);
    }
}

}  // namespace
}  // namespace zefUI
