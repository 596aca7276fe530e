/*
 * Builds a block page in memory, writes it to disk and reads it back. Writing goes from blockPage
 * to a temporary file that is then renamed into place. The checker and the decoder both go through
 * readBlockPage, so they accept the same files. The header's field order, the size limit and the
 * block arithmetic are used in both directions and must change together.
 */
#include "Blocks.h"

#include <squish.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assets {
namespace {

constexpr char kMagic[4] = {'K', 'B', 'L', 'K'};
constexpr std::uint16_t kVersion = 1;
constexpr std::uint16_t kDxt5 = 1;
// Magic 4, version 2, format 2, width 4 and height 4 bytes; the reader's offsets 4, 6, 8 and 12
// follow from this.
constexpr std::size_t kHeader = 16;
// Cluster fit, weighted by alpha: the slowest of the encoder's choices, and the closest; a page is
// encoded once, at build time.
constexpr int kFlags = squish::kDxt5 | squish::kColourClusterFit | squish::kWeightColourByAlpha;

// Lowest byte first whatever the host's own order: 2048 in 4 bytes becomes 00 08 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Undoes putLe by starting at the highest byte. The caller must have checked that `bytes` bytes
// are there.
std::uint32_t le(const std::uint8_t* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

// DXT5 takes 16 bytes for each 4x4 block and sides round up, so 5x5 pixels need 4 blocks, 64
// bytes.
std::size_t blockBytes(int width, int height) {
    return static_cast<std::size_t>(squish::GetStorageRequirements(width, height, squish::kDxt5));
}

}  // namespace

std::vector<std::uint8_t> blockPage(const std::uint8_t* rgba, int width, int height) {
    // At the limit the blocks take 8192 * 8192 * 16 = 2^30 bytes, which still fits the int that
    // squish counts in.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        throw std::runtime_error("a block page cannot be " + std::to_string(width) + "x" +
                                 std::to_string(height));
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    putLe(out, kVersion, 2);
    putLe(out, kDxt5, 2);
    putLe(out, static_cast<std::uint32_t>(width), 4);
    putLe(out, static_cast<std::uint32_t>(height), 4);
    // The encoder writes straight into this buffer, so it must have its full size first.
    out.resize(kHeader + blockBytes(width, height));
    squish::CompressImage(rgba, width, height, out.data() + kHeader, kFlags);
    return out;
}

void writeBlockPage(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height) {
    const std::vector<std::uint8_t> bytes = blockPage(rgba, width, height);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename. A failed flush throws first, which
        // leaves an earlier page at `path` as it was.
        std::ofstream out(temp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

namespace {

std::string readBlockPage(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, int& width,
                          int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the block page";
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, 4) != 0) return "not a block page";
    if (le(&bytes[4], 2) != kVersion) return "block page version " + std::to_string(le(&bytes[4], 2));
    if (le(&bytes[6], 2) != kDxt5) return "unknown block format " + std::to_string(le(&bytes[6], 2));
    const std::uint32_t w = le(&bytes[8], 4), h = le(&bytes[12], 4);
    if (w == 0 || h == 0 || w > 32768 || h > 32768) return "a block page cannot be that size";
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // The length must match exactly, so trailing bytes are refused as well as missing ones: an 8x8
    // page is 16 + 64 = 80 bytes. Width and height are already set when this fails.
    if (bytes.size() != kHeader + blockBytes(width, height))
        return "the blocks of a " + std::to_string(w) + "x" + std::to_string(h) + " page take " +
               std::to_string(blockBytes(width, height)) + " bytes, the file holds " +
               std::to_string(bytes.size() - kHeader);
    return {};
}

}  // namespace

std::string checkBlockPage(const std::filesystem::path& path, int& width, int& height) {
    std::vector<std::uint8_t> bytes;
    return readBlockPage(path, bytes, width, height);
}

std::vector<std::uint8_t> decodeBlockPage(const std::filesystem::path& path, int& width, int& height) {
    std::vector<std::uint8_t> bytes;
    if (!readBlockPage(path, bytes, width, height).empty()) return {};
    // The cast makes the product a size_t; 32768 * 32768 * 4 would overflow an int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    squish::DecompressImage(rgba.data(), width, height, bytes.data() + kHeader, squish::kDxt5);
    return rgba;
}

}  // namespace assets
