#pragma once
// Opens web addresses in the player's browser through the system's opener, started directly with the
// address as its one argument (no shell). Only http and https addresses are opened.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Opener {
public:
    /// Whether `url` is an http or https address with a host and nothing a terminal or opener could
    /// take for more than an address (spaces, control characters, a leading "-").
    static bool acceptable(std::string_view url);

    /// Opens `url`; false (and a warning) when it is not acceptable or the opener did not start.
    bool open(const std::string& url);
    /// Collects openers that have finished, so none lingers as a zombie.
    void reap();

    /// Replaces the launch (tests); it gets the program's argument vector.
    std::function<bool(const std::vector<std::string>& argv)> launch;

private:
    bool spawn(const std::vector<std::string>& argv);
    std::vector<int> mChildren;
};

}  // namespace host
