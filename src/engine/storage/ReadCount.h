#pragma once
// A running count of the files the game has opened to read: content, saves and settings alike. The
// benches read it around a fight's frames to show that none of them waits for the disk, and watch it to
// name the files that were read.

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine::files {

/// Called by every loader just before it opens `path` to read it.
void countRead(std::string_view path);
/// Files opened to read since the program started.
std::uint64_t readCount();
/// Called with each path counted from now on; an empty function stops the calls.
void watchReads(std::function<void(std::string_view)> watcher);

}  // namespace engine::files
