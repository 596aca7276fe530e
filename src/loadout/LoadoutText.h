#pragma once
// Numbers as the loadout screens print them: a float in its shortest form ("12", "1.4", "0.48").

#include <cstdio>
#include <string>

namespace zefUI {

inline std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace zefUI
