/*
 * Sends each message through one shared state: errors are counted, listeners are called, and then
 * the minimum level decides whether spdlog prints it to stderr. Counting and listeners therefore
 * do not depend on that level.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace engine::log {
namespace {

struct State {
    int errors = 0;
    Level minimum = Level::Info;
    std::vector<std::pair<int, Listener>> listeners;
    int nextToken = 1;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("kestrova");
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    if (level == Level::Error) ++s.errors;
    // Iterates over a copy, so a listener can add or remove listeners while a message is being
    // delivered.
    for (auto& [token, listener] : std::vector<std::pair<int, Listener>>(s.listeners))
        listener(level, message);
    if (level < s.minimum) return;
    switch (level) {
        case Level::Debug:
            s.logger->debug("{}", message);
            break;
        case Level::Info:
            s.logger->info("{}", message);
            break;
        case Level::Warning:
            s.logger->warn("{}", message);
            break;
        case Level::Error:
            s.logger->error("{}", message);
            break;
    }
}

int errorCount() { return state().errors; }
void resetErrorCount() { state().errors = 0; }
void setMinimumLevel(Level level) {
    state().minimum = level;
    // spdlog filters as well and starts at info, so it must be lowered for debug messages; write()
    // handles the higher minimums.
    state().logger->set_level(level == Level::Debug ? spdlog::level::debug : spdlog::level::info);
}
int addListener(Listener listener) {
    State& s = state();
    s.listeners.emplace_back(s.nextToken, std::move(listener));
    return s.nextToken++;
}

void removeListener(int token) {
    std::erase_if(state().listeners, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace engine::log
