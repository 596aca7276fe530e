// Arbitrary bytes as the stored settings file. Whatever loads must save and load again to the same
// values; a text of any bytes stored under any key must come back as it was.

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
    if (again.getString(key, "<missing>") != value) std::abort();
    if (again.getInt("fuzz.int") != static_cast<int>(size) - 7) std::abort();
    if (again.getFloat("fuzz.float") != static_cast<float>(size) / 3.0f) std::abort();
    return 0;
}
