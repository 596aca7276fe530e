/*
 * Starts programs with posix_spawnp, collects what they print through one pipe each, and reports
 * their exit codes. run and runOrThrow both go through runAll, which fills its free places, drains
 * and reaps the oldest child, then fills up again. A program that cannot be started becomes a
 * result with a message, while a failed pipe throws.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace assets {
namespace {

// A started program whose pipe stays open until finish closes it. A pid of -1 marks a failed
// start; `index` leads back to its place in the results.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
    std::size_t index = 0;
};

// `argv` must hold at least the program's name. On failure the exit code keeps its default of -1.
Child start(const std::vector<std::string>& argv, std::size_t index, RunResult& result) {
    int fds[2];
    // Close-on-exec keeps this pipe out of children started later; one holding the write end would
    // delay end of file here. The dup2 copies below do stay open in the child.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never report end of file.
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        result.output = "cannot start " + argv[0] + ": " + std::strerror(err);
        return {};
    }
    return {pid, fds[0], index};
}

// Reads the child's output to its end, then reaps it.
void finish(Child& child, RunResult& result) {
    char buffer[4096];
    for (;;) {
        ssize_t n = read(child.pipe, buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(child.pipe);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal has no exit code and is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

RunResult run(const std::vector<std::string>& argv) { return runAll({argv}, 1).front(); }

std::vector<RunResult> runAll(const std::vector<std::vector<std::string>>& commands, int parallel) {
    // Sized up front, so each result has a fixed place whatever the order of finishing.
    std::vector<RunResult> results(commands.size());
    std::vector<Child> running;
    std::size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        // A `parallel` of 0 or less counts as 1; otherwise nothing would start and the outer loop
        // would not end.
        while (next < commands.size() && static_cast<int>(running.size()) < std::max(parallel, 1)) {
            Child child = start(commands[next], next, results[next]);
            if (child.pid > 0) running.push_back(child);
            // Moves on after a failed start too, so no command is tried twice.
            ++next;
        }
        // Empty only when the last commands all failed to start; the outer condition then ends the
        // loop.
        if (running.empty()) continue;
        // Outputs are small (a warning or a table), so draining the first child fully is enough to
        // keep none of them blocked on a full pipe for long.
        finish(running.front(), results[running.front().index]);
        running.erase(running.begin());
    }
    return results;
}

std::string runOrThrow(const std::vector<std::string>& argv) {
    RunResult result = run(argv);
    if (result.exitCode != 0) {
        std::string line;
        // Joined with plain spaces for the message only; this line is not run.
        for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
        throw std::runtime_error(line + " failed (exit " + std::to_string(result.exitCode) + "):\n" +
                                 result.output);
    }
    return result.output;
}

}  // namespace assets
