#include "FuzzTarget.h"

#include <spdlog/spdlog.h>

#include "engine/base/Log.h"

namespace fuzz {

std::map<std::string, Entry, std::less<>>& targets() {
    static std::map<std::string, Entry, std::less<>> all;
    return all;
}

void quietLog() {
    static const bool once = [] {
        // Damaged input gives errors on purpose, millions of times: they are counted, not printed.
        engine::log::write(engine::log::Level::Debug, "fuzzing");  // makes the game's logger
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
