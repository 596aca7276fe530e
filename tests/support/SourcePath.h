#pragma once
// The folder of a test's source file, from its __FILE__. A compiler run from the build folder may be
// handed a path relative to it (a compiler cache does so to share objects between checkouts); such a
// path is taken from the build folder, which is the parent of the test binary's folder.

#include <filesystem>
#include <system_error>

namespace testsupport {

inline std::filesystem::path sourceFolder(const char* file) {
    std::filesystem::path path(file);
    if (path.is_relative()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) path = exe.parent_path().parent_path() / path;
    }
    return path.parent_path().lexically_normal();
}

}  // namespace testsupport
