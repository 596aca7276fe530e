/*
 * Runs small standard commands through the process helpers and checks their output, exit codes and
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Spawn.h"

namespace assets {
namespace {

TEST(Spawn, PassesEachArgumentAsItIsWithoutAShell) {
    // printf repeats its format for each argument, so the brackets show where every argument
    // begins and ends.
    RunResult r = run({"printf", "[%s]", "a b", "$(echo no);rm -rf x", "*"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "[a b][$(echo no);rm -rf x][*]");
}

TEST(Spawn, ReportsFailureAndMissingPrograms) {
    EXPECT_EQ(run({"false"}).exitCode, 1);
    RunResult missing = run({"kestrova-no-such-program"});
    // -1 marks a program that never started, distinct from the 1 that false returns.
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_NE(missing.output.find("cannot start"), std::string::npos);
    EXPECT_THROW(runOrThrow({"sh", "-c", "echo broken >&2; exit 3"}), std::runtime_error);
}

TEST(Spawn, RunsManyAtOnceAndKeepsTheirOrder) {
    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < 7; ++i) commands.push_back({"printf", std::to_string(i)});
    // More commands than the limit of 3, so some must wait for others.
    std::vector<RunResult> results = runAll(commands, 3);
    ASSERT_EQ(results.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].output, std::to_string(i));
}

}  // namespace
}  // namespace assets
