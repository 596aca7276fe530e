/*
 * Runs date requests over real HTTP against servers on the loopback interface, both through the
 * hub's own start and through HttpUtils::GET. A request runs as a routine on the hub and finishes
 * over several frames, so the tests step the world until the answer is in or nothing is pending.
 * The callback gets state 1 with the body on success, or state 0 with an error text on failure.
 */
#include <gtest/gtest.h>

#include "core/services/HubFixture.h"
#include "support/Loopback.h"

namespace zefCommon::testing {
namespace {

/// The date server on loopback, answering the date request with a fixed status and body.
struct DateServer : testsupport::LoopbackHttp {
    DateServer(int status, std::string body) {
        // The reply is registered before the server starts, so no request can arrive without an
        // answer ready.
        reply(MianCamera::kServerTimePath, status, std::move(body)).start();
    }
};

class ServerDateTest : public HubFixture {
protected:
    /// Starts the app with the date server at `address`, a stored date of 2020-3-10 and the reward
    /// claimed, and waits for the answer.
    void startWith(const std::string& address) {
        loadTables();
        Global::mNeedLoad = false;
        PlayerData::mListRole.clear();
        PlayerData::addRole(0).mLocked = false;
        PlayerData::mLastYear = 2020;
        PlayerData::mLastMonth = 3;
        PlayerData::mLastDay = 10;
        PlayerData::mCanGetDailyReward = false;
        // Puts the date and the claimed flag into the file, because the resets below clear them
        // from memory and the new hub reads them back.
        ASSERT_TRUE(PlayerData::savtoFile());
        Global::classInit();
        PlayerData::classInit();
        // Must be set before makeHub, as the hub picks its date server when it starts. With an
        // address set, the local date source must not be asked at all, which is checked below.
        engine::Config::current().set(configkey::kWebServer, address);
        MianCamera& hub = makeHub();
        ASSERT_FALSE(Global::mNeedLoad);
        (void)hub;
        answered = stepUntil([&] { return world.service<engine::Http>()->pending() == 0; });
        EXPECT_TRUE(localServer.asked.empty());
        // One more frame after the request has left the pending count, so that the hub has handled
        // the answer before the test looks.
        world.step();
    }
    // Stays false if a fatal check ends startWith early: an ASSERT leaves only that function, and
    // the test itself goes on.
    bool answered = false;
};

TEST_F(ServerDateTest, ANewDayFromTheServerMakesTheRewardClaimable) {
    DateServer server(200, "2020,3,11");
    startWith(server.address());
    EXPECT_TRUE(answered);
    EXPECT_EQ(PlayerData::mCurDay, 11);
    EXPECT_TRUE(PlayerData::mCanGetDailyReward);
    EXPECT_EQ(Global::mAdsNum, 20);
}

/// A reply that is no date, or an error status: nothing changes, and the reward stays locked.
void expectNothingChanged(bool answered) {
    EXPECT_TRUE(answered);
    EXPECT_EQ(PlayerData::mLastDay, 10);
    EXPECT_FALSE(PlayerData::mCanGetDailyReward);
    // Still 0, so the current date was never taken from the reply.
    EXPECT_EQ(PlayerData::mCurYear, 0);
    EXPECT_EQ(Global::mAdsNum, 0);
}

TEST_F(ServerDateTest, AReplyThatIsNoDateChangesNothing) {
    DateServer server(200, "<html>maintenance</html>");
    startWith(server.address());
    expectNothingChanged(answered);
}

TEST_F(ServerDateTest, AnErrorStatusIsAFailure) {
    // The body is a valid later date, so only the status can cause the rejection.
    DateServer server(500, "2020,3,11");
    startWith(server.address());
    expectNothingChanged(answered);
}

TEST_F(ServerDateTest, ASilentServerTimesOutAsAFailure) {
    testsupport::RawPort silent(false);
    // Far shorter than the 5 seconds waited below, so the request's own timeout has to end the
    // wait.
    HttpUtils::mTimeoutSeconds = 0.5f;
    // A value the callback is not expected to pass, so the wait can tell "no answer yet" from the
    // failure state 0.
    int state = -1;
    std::string data;
    MianCamera& hub = loadedHub();
    hub.run(HttpUtils::GET(silent.address() + MianCamera::kServerTimePath, {}, [&](int s, std::string d) {
        state = s;
        data = std::move(d);
    }));
    EXPECT_TRUE(stepUntil([&] { return state != -1; }, std::chrono::seconds(5)));
    EXPECT_EQ(state, 0);
    EXPECT_FALSE(data.empty());
}

TEST_F(ServerDateTest, GetAsksForTheQueryUnescapedAndCallsBackOnce) {
    DateServer server(200, "ok");
    std::string asked;
    // Parameters are joined as they stand, so the space in "x y" remains; with no parameters there
    // is no question mark either.
    EXPECT_EQ(HttpUtils::address("http://h/p", {{"a", "1"}, {"b", "x y"}}), "http://h/p?a=1&b=x y");
    EXPECT_EQ(HttpUtils::address("http://h/p", {}), "http://h/p");
    int calls = 0;
    MianCamera& hub = loadedHub();
    hub.run(
        HttpUtils::GET(server.address() + MianCamera::kServerTimePath, {}, [&](int s, const std::string& d) {
            ++calls;
            asked = std::to_string(s) + d;
        }));
    stepUntil([&] { return calls > 0; });
    // Further frames give a repeated callback the chance to show itself.
    steps(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asked, "1ok");
}

TEST_F(ServerDateTest, ADestroyedOwnerIsNeverCalledBack) {
    DateServer server(200, "2020,3,11");
    int calls = 0;
    MianCamera& hub = loadedHub();
    hub.run(HttpUtils::GET(server.address() + MianCamera::kServerTimePath, {},
                           [&](int, const std::string&) { ++calls; }));
    // Destroys the hub while its request is still under way. The wait that follows lets the
    // request finish first, so a count of 0 does not just mean that the reply was late.
    world.destroy(&hub.object());
    stepUntil([&] { return world.service<engine::Http>()->pending() == 0; });
    steps(5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace zefCommon::testing
