#pragma once
// A fuzz target: one function that takes arbitrary bytes and must neither crash, hang nor misbehave on
// any of them. Each target file declares its function with KESTROVA_FUZZ_TARGET(name); the same file
// links into a libFuzzer binary of its own (a fuzz build) and into the corpus replayer that the tests
// run in every build.
//
//   KESTROVA_FUZZ_TARGET(settings) {
//       ...use data[0..size)...
//       return 0;
//   }

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

/// Every target linked into this binary, by name.
std::map<std::string, Entry, std::less<>>& targets();

struct Registration {
    Registration(const char* name, Entry entry) { targets()[name] = entry; }
};

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Quiets the log for the process: targets meet damaged input on purpose, millions of times.
void quietLog();

}  // namespace fuzz

#define KESTROVA_FUZZ_TARGET(name)                                                          \
    static int fuzz_target_##name(const std::uint8_t* data, std::size_t size);              \
    static const ::fuzz::Registration fuzz_registration_##name(#name, &fuzz_target_##name); \
    static int fuzz_target_##name(const std::uint8_t* data, std::size_t size)
