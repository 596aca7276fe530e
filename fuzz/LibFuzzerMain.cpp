// The entry of a libFuzzer binary: the one target linked beside it.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Entry entry = [] {
        if (fuzz::targets().size() != 1) {
            std::fprintf(stderr, "a fuzz binary holds exactly one target\n");
            std::abort();
        }
        return fuzz::targets().begin()->second;
    }();
    return entry(data, size);
}
