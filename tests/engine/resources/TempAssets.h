#pragma once
// A throw-away assets folder for tests: files are written into it and Resources points at it until the
// fixture ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "support/LoggedErrors.h"

namespace engine::testing {

class TempAssets {
public:
    TempAssets() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "assets";
        mBase = std::filesystem::temp_directory_path() /
                ("kestrova-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mBase);
        mRoot = mBase / "assets";
        std::filesystem::create_directories(mRoot);
        Resources::setRoot(mRoot);
    }
    ~TempAssets() {
        Resources::setRoot(Resources::findDefaultRoot());
        std::error_code ec;
        std::filesystem::remove_all(mBase, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes `text` at `path` below the assets folder.
    void write(const std::string& path, std::string_view text) const {
        auto full = mRoot / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return mRoot; }
    /// A folder beside the assets folder, for files that must stay out of reach.
    const std::filesystem::path& outside() const { return mBase; }

    std::vector<std::string> errors;

private:
    // Tests with a folder of their own look at the errors they expect in `errors`.
    testsupport::ExpectLoggedErrors mExpected;
    log::ScopedListener mListener{[this](log::Level level, std::string_view text) {
        if (level == log::Level::Error) errors.emplace_back(text);
    }};

    std::filesystem::path mBase;
    std::filesystem::path mRoot;
};

}  // namespace engine::testing
