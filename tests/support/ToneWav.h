#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testsupport {

/// The bytes of a mono 16-bit PCM WAV file holding a sine tone `seconds` long.
inline std::string toneWav(float seconds, std::uint32_t rate = 22050) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    return out;
}

}  // namespace testsupport
