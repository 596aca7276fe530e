#pragma once
// Block pages: atlas pages stored as the GPU's own compressed blocks (DXT5), so that a renderer that can
// draw them takes them as they are, at a quarter of the memory of RGBA pixels, and any other renderer gets
// them decoded once. The file (see docs/content-formats.md, "Pictures"):
//
//   bytes 0-3    "KBLK"
//   bytes 4-5    version, 1 (little-endian, as every number here)
//   bytes 6-7    format, 1: DXT5 (BC3), 16 bytes a block of 4 x 4 pixels
//   bytes 8-11   width in pixels, 1 to 32768
//   bytes 12-15  height in pixels, 1 to 32768
//   then         the blocks, row by row from the top left, ceil(width / 4) x ceil(height / 4) of them
//
// Internal to the render module: no SDL here.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::blockpage {

inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::uint16_t kFormatDxt5 = 1;
inline constexpr const char* kExtension = ".blocks";

struct Page {
    int width = 0, height = 0;
    std::vector<std::uint8_t> blocks;  // DXT5
};

/// The bytes of a DXT5 picture of `width` x `height`.
std::size_t blockBytes(int width, int height);

/// Reads a header of `size` bytes and checks it, and when `wholeFile` that exactly the blocks follow it;
/// `error` says what is wrong otherwise.
bool parseHeader(const std::uint8_t* bytes, std::size_t size, int& width, int& height, std::string& error,
                 bool wholeFile = true);
/// A whole block page from memory.
bool parse(const std::uint8_t* bytes, std::size_t size, Page& page, std::string& error);
/// A block page from `file`: its header, then its blocks.
bool read(const std::filesystem::path& file, Page& page, std::string& error);
/// Only the size a block page's header gives.
bool readSize(const std::filesystem::path& file, int& width, int& height, std::string& error);

/// Whether `file` is named as a block page.
bool isBlockPage(const std::filesystem::path& file);

/// The page's pixels, RGBA, width x height x 4 bytes into `rgba`.
void decode(const Page& page, std::uint8_t* rgba);

}  // namespace engine::blockpage
