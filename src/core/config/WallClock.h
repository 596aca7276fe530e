#pragma once
// The wall clock in seconds since 1970-01-01 00:00 UTC, as the saves and sale offers store it. The app
// may hand in its own source (a scripted run, a test); by default it is the system clock.

#include <functional>

namespace zefCommon {

class WallClock {
public:
    static double now();
    /// Replaces the source; an empty function restores the system clock.
    static void setSource(std::function<double()> source);

private:
    static inline std::function<double()> sSource;
};

}  // namespace zefCommon
