#pragma once
// The clock the stand-in host answers by (seconds since 1970). The app hands in the game's own clock,
// so that a scripted run's dates move with its steps; by default it is the machine's.

#include <functional>

namespace host {

double now();
void setClock(std::function<double()> clock);

}  // namespace host
