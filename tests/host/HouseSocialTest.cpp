/*
 * Checks the confirm sheets that take the place of the social network's login, share and
 * invitation windows. A request opens a ConfirmSheet, and the button tapped on it decides what the
 * callback reports.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"

namespace host::testing {
namespace {

using zefCommon::FaceBookUtils;

TEST_F(HostFixture, AShareAsksToLogInThenShowsWhatWouldBePosted) {
    auto& fb = FaceBookUtils::FaceBookInstance();
    std::vector<std::pair<bool, std::string>> shared;
    fb.mShareCallBack.add([&](bool ok, std::string text) { shared.emplace_back(ok, std::move(text)); });
    fb.shareLink("https://example.org/k", "Title", "Cleared the docks", "https://example.org/p.png");
    steps(1);  // the network starts in the next frame, then the login asks
    ConfirmSheet* login = sheet<ConfirmSheet>();
    ASSERT_NE(login, nullptr);
    EXPECT_NE(textOf(*login, "panel/body").find("publish_actions"), std::string::npos);
    tap<ConfirmSheet>("btn_yes");
    steps(1);

    // The share was held back until the login was accepted and now opens a sheet of its own, so
    // the sheet has to be looked up again.
    ConfirmSheet* share = sheet<ConfirmSheet>();
    ASSERT_NE(share, nullptr);
    const std::string body = textOf(*share, "panel/body");
    for (const char* shown : {"https://example.org/k", "Kestrova", "Cleared the docks", "nothing leaves"})
        EXPECT_NE(body.find(shown), std::string::npos) << shown;
    tap<ConfirmSheet>("btn_yes");
    // The callback has already fired inside the click; no step is needed as it is for answers sent
    // to the camera.
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared[0].first);
    EXPECT_TRUE(fb.isLogin);
}

TEST_F(HostFixture, ACancelledInvitationReportsCancelled) {
    auto& fb = FaceBookUtils::FaceBookInstance();
    // Lets the network start first, so that Login() opens its sheet at once for the tap below.
    steps(1);
    fb.Login();
    tap<ConfirmSheet>("btn_yes");
    std::vector<std::pair<bool, std::string>> invited;
    fb.mInviteCallBack.add([&](bool ok, std::string text) { invited.emplace_back(ok, std::move(text)); });
    fb.InviteFriends("https://example.org/app", "");
    tap<ConfirmSheet>("btn_no");
    EXPECT_EQ(invited, (std::vector<std::pair<bool, std::string>>{{false, "Cancelled"}}));
}

}  // namespace
}  // namespace host::testing
