#pragma once
// Runs the programs the asset pipeline stands on (rsvg-convert, sox, abc2midi, fluidsynth) from an
// argument vector, never through a shell, so that no file name is ever parsed as a command.

#include <string>
#include <vector>

namespace assets {

struct RunResult {
    int exitCode = -1;   // -1 when the program could not be started or died of a signal
    std::string output;  // what it wrote to stdout and stderr, interleaved
};

/// Runs `argv[0]` (looked up on PATH) and waits for it.
RunResult run(const std::vector<std::string>& argv);

/// Runs every command, at most `parallel` at a time; results come back in the order of `commands`.
std::vector<RunResult> runAll(const std::vector<std::vector<std::string>>& commands, int parallel);

/// Runs the command and throws, with its output, unless it exits with 0.
std::string runOrThrow(const std::vector<std::string>& argv);

}  // namespace assets
