/*
 * Reads whole files, replaces them in one step and moves them aside under a numbered name. The
 * data folder is held here for others to ask for; the read, write and move functions work on the
 * path they are given and do not consult it. Each read is reported to countRead before the file is
 * opened, so failed opens count too.
 */
#include "engine/storage/Files.h"
#include "engine/storage/ReadCount.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace {
std::filesystem::path& folder() {
    // Until setDataFolder is called, the folder lies below the system's temporary directory.
    static std::filesystem::path f = std::filesystem::temp_directory_path() / "kestrova";
    return f;
}
}  // namespace

void setDataFolder(std::filesystem::path f) {
    std::error_code ec;
    std::filesystem::create_directories(f, ec);
    folder() = std::move(f);
}

const std::filesystem::path& dataFolder() { return folder(); }

std::optional<std::string> readAll(const std::filesystem::path& path) {
    countRead(path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file makes the insertion set the fail bit on `out`, not on `in`, so it comes back
    // as an empty string and stays distinct from a file that cannot be read.
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // Says what failed and why; the cause is taken before the clean-up calls can change errno.
    auto fail = [&](const std::string& what, int cause) {
        if (error) *error = what + ": " + std::strerror(cause);
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target because rename cannot cross file systems. Two
    // writers of the same path would share it.
    const std::filesystem::path temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp.string(), errno);
    size_t done = 0;
    // write may take fewer bytes than offered: if 4096 of 10000 go through, the next call starts
    // at byte 4096. An interrupted call is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int cause = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return fail("cannot write " + temp.string(), cause);
        }
        done += static_cast<size_t>(n);
    }
    // Synced before the rename; otherwise a crash could leave the final name on contents that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("cannot sync " + temp.string(), cause);
    }
    if (::close(fd) != 0) {
        const int cause = errno;
        ::unlink(temp.c_str());
        return fail("cannot close " + temp.string(), cause);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace " + path.string(), cause);
    }
    // Make the rename itself durable.
    if (path.has_parent_path()) {
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view label) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path.string() + "." + std::string(label) + "-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        // link + unlink never replaces an existing file, unlike rename.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        // EEXIST means the name was taken after the check above, so the next number is tried.
        // Another error, such as a missing source, would recur for every number and ends the
        // search.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine::files
