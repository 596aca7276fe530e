#pragma once
// Block pages as the packer writes them: an atlas page as DXT5 blocks behind a small header of our own
// (see docs/content-formats.md, "Pictures"), which the game hands to a renderer that draws them as they are.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

/// The block page of `width` x `height` RGBA pixels (row by row, 4 bytes each): header and blocks.
std::vector<std::uint8_t> blockPage(const std::uint8_t* rgba, int width, int height);

/// Writes `blockPage(...)` to `path`, by way of a temporary file beside it. Throws when it cannot.
void writeBlockPage(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height);

/// Reads a block page's size and checks that its blocks are all there; returns what is wrong, or empty.
std::string checkBlockPage(const std::filesystem::path& path, int& width, int& height);

/// A block page's pixels, RGBA, decoded; empty when the file is not a sound block page.
std::vector<std::uint8_t> decodeBlockPage(const std::filesystem::path& path, int& width, int& height);

}  // namespace assets
