/*
 * Checks, loads and decodes pages of DXT5 blocks. Every way in goes through parseHeader, which
 * validates the 16 header bytes before a size is used. Memory input has its length checked there,
 * while read measures the file itself, so both accept only a page with exactly the blocks its size
 * calls for. decode relies on that: it walks the blocks without checking their number.
 */
#include "engine/render/BlockPage.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine::blockpage {
namespace {

constexpr char kMagic[4] = {'K', 'B', 'L', 'K'};
// Keeps both sides within int, and the blocks of the largest page at 8192 x 8192 x 16 bytes, one
// gigabyte.
constexpr int kLargest = 32768;

// Builds the number from its last byte down, whatever the machine's byte order: the bytes 0, 4
// give 4, then 4 << 8 | 0 = 1024. At most four bytes fit.
std::uint32_t le(const std::uint8_t* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

}  // namespace

// A side that is no multiple of 4 still takes a whole block: 5 x 3 pixels need 2 x 1 blocks, 32
// bytes.
std::size_t blockBytes(int width, int height) {
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * 16;
}

// The width and height are set before the length check, so they may have changed even when that
// check fails. Callers that must keep their old values pass locals, as parse and read do.
bool parseHeader(const std::uint8_t* bytes, std::size_t size, int& width, int& height, std::string& error,
                 bool wholeFile) {
    if (size < kHeaderBytes || std::memcmp(bytes, kMagic, 4) != 0) {
        error = "not a block page";
        return false;
    }
    const std::uint32_t version = le(bytes + 4, 2), format = le(bytes + 6, 2);
    const std::uint32_t w = le(bytes + 8, 4), h = le(bytes + 12, 4);
    if (version != kVersion) {
        error =
            "block page version " + std::to_string(version) + ", this game reads " + std::to_string(kVersion);
        return false;
    }
    if (format != kFormatDxt5) {
        error = "unknown block format " + std::to_string(format);
        return false;
    }
    // Tested while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) {
        error = "a block page of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // The length must match exactly: surplus bytes are refused just as missing ones are.
    if (wholeFile && size != kHeaderBytes + blockBytes(width, height)) {
        error = "a " + std::to_string(w) + "x" + std::to_string(h) + " block page needs " +
                std::to_string(blockBytes(width, height)) + " bytes of blocks, it has " +
                std::to_string(size - kHeaderBytes);
        return false;
    }
    return true;
}

bool parse(const std::uint8_t* bytes, std::size_t size, Page& page, std::string& error) {
    int w = 0, h = 0;
    if (!parseHeader(bytes, size, w, h, error)) return false;
    page.width = w;
    page.height = h;
    // parseHeader has proved that size covers the header and exactly the blocks, so this range is
    // valid.
    page.blocks.assign(bytes + kHeaderBytes, bytes + size);
    return true;
}

bool read(const std::filesystem::path& file, Page& page, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, kHeaderBytes> head{};
    if (!in) {
        error = "cannot open it";
        return false;
    }
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        error = "too short for a block page";
        return false;
    }
    int w = 0, h = 0;
    // Only the header is in memory here, so the length test is switched off and made against the
    // file below.
    if (!parseHeader(head.data(), head.size(), w, h, error, false)) return false;
    // The file's length is checked before anything is set aside for the blocks: a damaged header may
    // claim a page of a gigabyte.
    in.seekg(0, std::ios::end);
    const auto length = static_cast<std::size_t>(in.tellg());
    std::vector<std::uint8_t> blocks;
    if (length != kHeaderBytes + blockBytes(w, h)) {
        error = "a " + std::to_string(w) + "x" + std::to_string(h) + " block page needs " +
                std::to_string(blockBytes(w, h)) + " bytes of blocks, it has " +
                std::to_string(length - kHeaderBytes);
        return false;
    }
    blocks.resize(blockBytes(w, h));
    // Measuring left the read position at the end of the file, so it goes back to the first block.
    in.seekg(static_cast<std::streamoff>(kHeaderBytes));
    if (!in.read(reinterpret_cast<char*>(blocks.data()), static_cast<std::streamsize>(blocks.size()))) {
        error = "cannot read its blocks";
        return false;
    }
    // The page is touched only now, so a failed read leaves the caller's page as it was.
    page.width = w;
    page.height = h;
    page.blocks = std::move(blocks);
    return true;
}

// Does not look at the file's length, so a page with missing blocks still gives its size here,
// while read refuses it. A file that cannot be opened fails at the read, with the same message as
// a short one.
bool readSize(const std::filesystem::path& file, int& width, int& height, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, kHeaderBytes> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        error = "not a block page";
        return false;
    }
    return parseHeader(head.data(), head.size(), width, height, error, false);
}

// Judges by the name alone, without opening the file.
bool isBlockPage(const std::filesystem::path& file) { return file.extension() == kExtension; }

void decode(const Page& page, std::uint8_t* rgba) {
    // Block by block on this thread: the library's whole-image call starts a team of threads on every
    // processor, which go on spinning after it, in the way of the frame's own work.
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * 4;
    const std::uint8_t* block = page.blocks.data();
    std::uint8_t pixels[16 * 4];
    for (int y = 0; y < page.height; y += 4)
        for (int x = 0; x < page.width; x += 4, block += 16) {
            // A block always unpacks to 4 x 4 pixels, even where it hangs over the page's edge, so
            // it goes through a scratch buffer first.
            squish::Decompress(pixels, block, squish::kDxt5);
            // Clips the block to the page: at a width of 6, the second block of a row copies only
            // 2 pixels of each line.
            const int w = std::min(4, page.width - x), h = std::min(4, page.height - y);
            for (int row = 0; row < h; ++row)
                std::memcpy(rgba + (y + row) * rowBytes + static_cast<std::size_t>(x) * 4, pixels + row * 16,
                            static_cast<std::size_t>(w) * 4);
        }
}

}  // namespace engine::blockpage
