#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct State {
    int errors = 0;
    Level minimum = Level::Info;
    std::function<void(Level, std::string_view)> listener;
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
    if (s.listener) s.listener(level, message);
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
    state().logger->set_level(level == Level::Debug ? spdlog::level::debug : spdlog::level::info);
}
void setListener(std::function<void(Level, std::string_view)> listener) {
    state().listener = std::move(listener);
}

}  // namespace engine::log
