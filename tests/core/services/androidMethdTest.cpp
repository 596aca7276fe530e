/*
 * Checks how androidMethd turns game calls into named calls on the host platform, using fakes that
 * record the method, target and arguments. Analytics events go to the host and also to the social
 * network, which receives the parameter text split into a map. The services are reached through
 * the shared HostServices::current(), so a test without the full set of fakes has to clear it
 * before and after.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/services/androidMethd.h"

namespace zefCommon::testing {
namespace {

TEST(androidMethdTest, WithoutAHostNothingIsReportedAndQueriesAnswerFalse) {
    HostServices::clear();
    FakeSocial social;
    HostServices::current().social = &social;  // the social network alone must not hear analytics
    FaceBookUtils::reset();
    androidMethd::onEvent("teach_move", "param,1");
    androidMethd::showMobileToast("hello");
    EXPECT_FALSE(androidMethd::isAndroid());
    EXPECT_FALSE(androidMethd::isInstallGame("any.app"));
    EXPECT_FALSE(androidMethd::isAdsReady("fakeads"));
    EXPECT_TRUE(social.events.empty());
    FaceBookUtils::reset();
    // The shared services hold the address of the local social object, so they are cleared before
    // it goes out of scope.
    HostServices::clear();
}

TEST(androidMethdTest, AnEventReachesTheHostThenTheSocialNetwork) {
    FakeServices s;
    s.social.started = true;
    androidMethd::onEvent("teach_move", "param,1");
    ASSERT_EQ(s.activity.count("tdEvent"), 1);
    const auto& call = s.activity.calls.back();
    EXPECT_EQ(call.target, HostTarget::RunningActivity);
    // The host receives the parameter text unchanged, while the social network below gets
    // "param,1" as the name param with the value 1.
    EXPECT_EQ(call.args, (std::vector<HostArg>{std::string("teach_move"), std::string("param,1")}));
    ASSERT_EQ(s.social.events.size(), 1u);
    EXPECT_EQ(s.social.events[0].name, "teach_move");
    EXPECT_EQ(s.social.events[0].parameters, (std::map<std::string, std::string>{{"param", "1"}}));
}

TEST(androidMethdTest, CallsCarryTheirMethodNamesAndArgumentsInOrder) {
    FakeServices s;
    // The arguments must arrive in this order and with these types, the price as a float. The call
    // goes to the host class, unlike onPurchase, which goes to the running activity.
    androidMethd::Pauches(4, "gold_pack_1", "Gold pack", 4.99f, 400);
    androidMethd::showProgress();
    androidMethd::onPurchase("Gold", 400, 0);
    ASSERT_EQ(s.activity.calls.size(), 3u);
    EXPECT_EQ(s.activity.calls[0].method, "pay");
    EXPECT_EQ(s.activity.calls[0].target, HostTarget::HostClass);
    EXPECT_EQ(s.activity.calls[0].args,
              (std::vector<HostArg>{4, std::string("gold_pack_1"), std::string("Gold pack"), 4.99f, 400}));
    EXPECT_EQ(s.activity.calls[1].method, "showProgress");
    // The caller passes no text; showProgress supplies this one itself.
    EXPECT_EQ(s.activity.calls[1].args, (std::vector<HostArg>{std::string("loading...")}));
    EXPECT_EQ(s.activity.calls[2].target, HostTarget::RunningActivity);
}

TEST(androidMethdTest, QueriesAreTrueOnlyWhenTheHostAnswersOne) {
    FakeServices s;
    // Only 1 means yes. The values 2 and -1 show that not just any nonzero answer is taken as
    // true.
    for (auto [answer, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        s.activity.answer = answer;
        EXPECT_EQ(androidMethd::isInstallGame("com.example.other"), expected) << answer;
        EXPECT_EQ(androidMethd::isAdsReady("fakeads"), expected) << answer;
    }
    // Four answers were tried, so a count of 4 shows that each query asks the host again instead
    // of remembering a result.
    EXPECT_EQ(s.activity.count("isInstallGame"), 4);
    EXPECT_EQ(s.activity.count("canShowVedioAds"), 4);
}

TEST(androidMethdTest, ParameterTextJoinsNameAndValueByCommaAndPairsBySemicolon) {
    EXPECT_EQ(androidMethd::param("view", "teamview"), "view,teamview");
    // Pairs keep the order in which they are given. The parser below reverses this format, so the
    // separators must stay the same on both sides.
    EXPECT_EQ(androidMethd::params({{"gun", "AK47"}, {"level", "3"}}), "gun,AK47;level,3");
    EXPECT_EQ(FaceBookUtils::parseParams("gun,AK47;level,3"),
              (std::map<std::string, std::string>{{"gun", "AK47"}, {"level", "3"}}));
}

}  // namespace
}  // namespace zefCommon::testing
