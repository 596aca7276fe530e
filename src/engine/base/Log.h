#pragma once
// The game's log. Errors are counted: under the driver and in tests any logged error fails the run.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);
int errorCount();
void resetErrorCount();
void setMinimumLevel(Level level);
using Listener = std::function<void(Level, std::string_view)>;
/// Extra sinks, for tests that assert on what was logged; each gets every message.
int addListener(Listener listener);
void removeListener(int token);

/// A listener for the length of a scope.
class ScopedListener {
public:
    explicit ScopedListener(Listener listener) : mToken(addListener(std::move(listener))) {}
    ~ScopedListener() { removeListener(mToken); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

private:
    int mToken;
};

template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
