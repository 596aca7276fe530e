/*
 * Checks a web address and hands it to xdg-open as a child process. open() refuses what
 * acceptable() rejects, then starts the opener through the launch hook if one is set, otherwise
 * through spawn(). spawn() records the pid of a started child in mChildren, and reap(), which also
 * runs before a new start, removes those that have ended.
 */
#include "host/Opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace host {

bool Opener::acceptable(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    size_t rest = 0;
    if (lower.starts_with("https://"))
        rest = 8;
    else if (lower.starts_with("http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false;  // no host
    // The bytes are compared unsigned because a plain char can be negative: UTF-8 bytes pass,
    // while spaces, controls and DEL fail.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Opener::open(const std::string& url) {
    if (!acceptable(url)) {
        engine::log::warn("not opening \"{}\": only http and https addresses are opened", url);
        return false;
    }
    std::vector<std::string> argv = {"xdg-open", url};
    const bool started = launch ? launch(argv) : spawn(argv);
    if (!started) engine::log::warn("could not start xdg-open for {}", url);
    return started;
}

bool Opener::spawn(const std::vector<std::string>& argv) {
    reap();
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    mChildren.push_back(pid);
    return true;
}

void Opener::reap() {
    // WNOHANG keeps this from blocking. A result of 0 means still running, so the pid stays; a
    // collected child or an error drops it.
    std::erase_if(mChildren, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace host
