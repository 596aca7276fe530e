/*
 * Follows FaceBookUtils from a request through start-up and login to the answer its callbacks
 * hear. FakeSocial holds every completion handler until the test fires it, so the state between
 * the steps can be checked. A FakeServices must exist before FaceBookInstance is called, because
 * its constructor resets the wrapper and installs the network the new one will use.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/services/FaceBookUtils.h"

namespace zefCommon::testing {
namespace {

using Result = SocialNetwork::Result;

TEST(FaceBookUtilsTest, AShareWhileLoggedOutLogsInFirstThenSharesUnderTheGamesTitle) {
    FakeServices s;
    auto& fb = FaceBookUtils::FaceBookInstance();
    EXPECT_EQ(s.social.inits, 1);  // made on first use: the network starts
    // Neither started nor logged in, so the share is stored in mShareLinkData, whose enable flag
    // marks it as waiting.
    fb.shareLink("https://example.org/k", "ignored title", "A fine day", "https://example.org/p.png");
    EXPECT_TRUE(s.social.shares.empty());
    EXPECT_TRUE(fb.mShareLinkData.enable);

    s.social.finishInit();  // the login waited for the start-up
    EXPECT_TRUE(fb.isInit);
    EXPECT_EQ(s.social.askedPermissions, std::vector<std::string>{"publish_actions"});
    // The login is marked successful before its handler runs, and the handler then sends the
    // stored share. The title passed in is replaced by the game's own.
    s.social.answerLogin({"", false, "token"}, true);

    ASSERT_EQ(s.social.shares.size(), 1u);
    EXPECT_EQ(s.social.shares[0], (std::vector<std::string>{"https://example.org/k", "Kestrova", "A fine day",
                                                            "https://example.org/p.png"}));
    EXPECT_FALSE(fb.mShareLinkData.enable);
    EXPECT_EQ(s.activity.count("tdEvent"), 1);
    EXPECT_EQ(std::get<std::string>(s.activity.calls.back().args[0]), "fbLoginSuccess");
}

TEST(FaceBookUtilsTest, OneWaitingRequestIsCarriedOutPerLoginLinkFirst) {
    FakeServices s;
    s.social.started = true;
    auto& fb = FaceBookUtils::FaceBookInstance();
    fb.InviteFriends("https://example.org/app", "");
    // Both requests now wait. The link is carried out although the invitation was asked for first,
    // and the invitation is dropped rather than kept for a later login.
    fb.shareLink("https://example.org/k", "", "", "");
    s.social.answerLogin({"", false, "token"}, true);
    EXPECT_EQ(s.social.shares.size(), 1u);
    EXPECT_TRUE(s.social.invites.empty());
    EXPECT_FALSE(fb.mInviteData.enable);  // cleared with the one carried out

    fb.InviteFriends("https://example.org/app", "");  // logged in now: at once, no picture
    ASSERT_EQ(s.social.invites.size(), 1u);
    // The empty picture reaches the network as an absent value, which the fake records as
    // "(none)", and not as an empty string.
    EXPECT_EQ(s.social.invites[0][1], "(none)");
}

TEST(FaceBookUtilsTest, LoginCallbacksHearWhatTheNetworkAnswered) {
    // An empty optional stands for a network that answers with a null result. A Result holds, in
    // order, the error, the cancelled flag and the raw text. Success is heard as "Success" joined
    // to the text, so "abc" gives "Successabc"; an error, an empty text or a null result is still
    // heard, as an empty string.
    struct Case {
        std::optional<Result> result;
        std::string heard;
    };
    for (const Case& c :
         {Case{Result{"", false, "abc"}, "Successabc"}, Case{Result{"", true, "raw"}, "Cancelled:raw"},
          Case{Result{"denied", false, "raw"}, ""}, Case{Result{"", false, ""}, ""},
          Case{std::nullopt, ""}}) {
        // Built anew for each row, so no callback or waiting share carries over from the row
        // before.
        FakeServices s;
        s.social.started = true;
        auto& fb = FaceBookUtils::FaceBookInstance();
        std::vector<std::string> heard;
        fb.mLoginCallBack.add([&](std::string text) { heard.push_back(std::move(text)); });
        fb.shareLink("https://example.org/k", "", "", "");
        fb.Login();
        // The handler is called directly because answerLogin cannot pass null and would set
        // loggedIn. The player therefore stays logged out even in the success row, and the share
        // keeps waiting.
        auto answer = std::move(s.social.pendingLogin);
        answer(c.result ? &*c.result : nullptr);
        EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.heard;
        EXPECT_TRUE(fb.mShareLinkData.enable);  // the player is not logged in: the share still waits
    }
}

TEST(FaceBookUtilsTest, ShareResultsSayWhetherTheyWentThrough) {
    struct Case {
        Result result;
        bool success;
        std::string text;
    };
    // An error supplies the text itself, and a cancelled share reads "Cancelled" whatever its raw
    // text. The last row shows that an empty text counts as failure even without an error or a
    // cancel.
    for (const Case& c :
         {Case{{"", false, "post 12"}, true, "post 12"}, Case{{"", true, "x"}, false, "Cancelled"},
          Case{{"no network", false, "x"}, false, "no network"}, Case{{"", false, ""}, false, ""}}) {
        FakeServices s;
        // Started and logged in, so shareLink reaches the network at once and leaves its handler
        // in pendingShare.
        s.social.started = s.social.loggedIn = true;
        auto& fb = FaceBookUtils::FaceBookInstance();
        std::vector<std::pair<bool, std::string>> heard;
        fb.mShareCallBack.add([&](bool ok, std::string text) { heard.emplace_back(ok, std::move(text)); });
        fb.shareLink("https://example.org/k", "", "", "");
        s.social.pendingShare(&c.result);
        EXPECT_EQ(heard, (std::vector<std::pair<bool, std::string>>{{c.success, c.text}})) << c.text;
    }
}

TEST(FaceBookUtilsTest, AppEventsTakeTheAnalyticsPairsAndMalformedOnesStayUnsent) {
    FakeServices s;
    auto& fb = FaceBookUtils::FaceBookInstance();
    // Pairs are split by semicolons, and key from value by a comma: "day,3" becomes day = 3. "day"
    // has no value and "a,1;a,2" repeats its key, so neither event is sent.
    fb.LogEvent("dailyReward", "day,3");
    fb.LogEvent("broken", "day");
    fb.LogEvent("twice", "a,1;a,2");
    ASSERT_EQ(s.social.events.size(), 1u);
    EXPECT_EQ(s.social.events[0].name, "dailyReward");
    EXPECT_EQ(s.social.events[0].parameters, (std::map<std::string, std::string>{{"day", "3"}}));

    fb.LogPuches(4.99f);
    EXPECT_EQ(s.social.purchases, (std::vector<std::pair<float, std::string>>{{4.99f, "USD"}}));
}

}  // namespace
}  // namespace zefCommon::testing
