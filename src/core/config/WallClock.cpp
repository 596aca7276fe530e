/*
 * Asks the installed source on each call, else the system clock, which can step backwards when the
 * system time is changed.
 */
#include "core/config/WallClock.h"

#include <chrono>

namespace zefCommon {

double WallClock::now() {
    if (sSource) return sSource();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::setSource(std::function<double()> source) { sSource = std::move(source); }

}  // namespace zefCommon
