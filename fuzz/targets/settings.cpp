// Arbitrary bytes as the stored settings file. Whatever loads must save and load again to the same
// values; a text of any bytes stored under any key must come back as it was, but for zero bytes.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "Scratch.h"
#include "engine/storage/Settings.h"

KESTROVA_FUZZ_TARGET(settings) {
    fuzz::quietLog();
    const std::filesystem::path folder = fuzz::scratchFolder() / "settings";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    std::ofstream(folder / "settings.xml", std::ios::binary) << fuzz::text(data, size);

    engine::Settings::open(folder);
    engine::Settings& s = engine::Settings::current();
    // A key and value from the input's own bytes, stored beside what loaded.
    const std::string_view all = fuzz::text(data, size);
    const std::string key = "k:" + std::string(all.substr(0, all.size() / 2)),
                      value(all.substr(all.size() / 2));
    s.setString(key, value);
    s.setInt("fuzz.int", static_cast<int>(size) - 7);
    s.setFloat("fuzz.float", static_cast<float>(size) / 3.0f);
    if (!s.save()) std::abort();

    engine::Settings::open(folder);
    engine::Settings& again = engine::Settings::current();
    // Zero bytes are the one thing a stored text leaves out.
    std::string kept = value;
    std::erase(kept, '\0');
    std::string keptKey = key;
    std::erase(keptKey, '\0');
    if (again.getString(keptKey, "<missing>") != kept) std::abort();
    if (again.getInt("fuzz.int") != static_cast<int>(size) - 7) std::abort();
    // Floats are stored with 7 significant digits, as the platform prints them.
    const float third = static_cast<float>(size) / 3.0f;
    if (std::fabs(again.getFloat("fuzz.float") - third) > 1e-6f * std::max(1.0f, third)) std::abort();
    return 0;
}
