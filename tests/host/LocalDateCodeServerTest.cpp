/*
 * Checks the local server that answers the game's date and code requests. Requests go through the
 * server installed in HostServices, and replies come in later frames, so the tests step the world
 * while they wait.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "HostFixture.h"
#include "core/services/HostServices.h"
#include "core/services/LocalServer.h"

namespace host::testing {
namespace {

class LocalServerTest : public HostFixture {
protected:
    /// Asks the installed server and runs frames until it answers, at most a second.
    engine::HttpResult ask(const std::string& pathAndQuery, const engine::Lifetime* owner = nullptr) {
        engine::HttpResult got;
        zefCommon::HostServices::current().server->get(
            pathAndQuery, [&got](const engine::HttpResult& r) { got = r; }, owner);
        // The bound of 50 steps makes a missing answer return with done still false, which fails
        // the caller's checks instead of hanging the run.
        for (int i = 0; i < 50 && !got.done; ++i) steps(1);
        return got;
    }
};

TEST_F(LocalServerTest, TheDateIsThisMachinesWithinASecond) {
    const std::time_t t = static_cast<std::time_t>(kNow);
    std::tm local{};
    localtime_r(&t, &local);
    const auto r = ask("/FileServerTest/servlet/getServerTime");
    ASSERT_TRUE(r.ok());
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. A tm_year of 124, tm_mon of
    // 0 and tm_mday of 5 would give "2024,1,5", with no zero padding.
    EXPECT_EQ(r.body, std::to_string(local.tm_year + 1900) + "," + std::to_string(local.tm_mon + 1) + "," +
                          std::to_string(local.tm_mday));
}

TEST_F(LocalServerTest, CodesComeFromTheCodesSectionOfTheConfiguration) {
    engine::Config::current().parse("http.server =\n[codes]\nWELCOME = 3\nSPRING 24 = 5\n", "kestrova.conf");
    // Both %20 and + decode to the space in "SPRING 24", and case matters, so "welcome" is not
    // found. An unknown or empty code is still a successful response, with "error" as its body.
    for (auto [query, reply] : {std::pair{"WELCOME", "3"},
                                {"SPRING%2024", "5"},
                                {"SPRING+24", "5"},
                                {"welcome", "error"},
                                {"", "error"},
                                {"NOPE", "error"}}) {
        const auto r = ask(std::string("/FileServerTest/servlet/requestActiveCode?keycode=") + query);
        ASSERT_TRUE(r.ok()) << query;
        EXPECT_EQ(r.body, reply) << query;
    }
}

TEST_F(LocalServerTest, AnUnknownPathFailsAndAGoneOwnerHearsNothing) {
    EXPECT_EQ(ask("/elsewhere").status, 404);
    EXPECT_FALSE(ask("/elsewhere").ok());

    engine::Object* screen = world.create("codes screen");
    bool heard = false;
    zefCommon::HostServices::current().server->get(
        "/FileServerTest/servlet/getServerTime", [&heard](const engine::HttpResult&) { heard = true; },
        screen);
    world.destroy(screen);
    steps(50);
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace host::testing
