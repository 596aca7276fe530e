/*
 * Gives seconds since 1970 from the clock handed to setClock, or from the system clock while none
 * is set.
 */
#include "host/HostClock.h"

#include <chrono>

namespace host {
namespace {
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

double now() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void setClock(std::function<double()> clock) { source() = std::move(clock); }

}  // namespace host
