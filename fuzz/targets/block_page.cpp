// Arbitrary bytes as an atlas block page in the data folder. A page that reads must say a size the game
// takes, hold exactly its blocks, read the same from memory, and decode; anything else is refused.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "Scratch.h"
#include "engine/render/BlockPage.h"

KESTROVA_FUZZ_TARGET(block_page) {
    fuzz::quietLog();
    const std::filesystem::path file = fuzz::scratchFolder() / "page.blocks";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuzz::text(data, size);

    engine::blockpage::Page page;
    std::string error;
    const bool read = engine::blockpage::read(file, page, error);
    engine::blockpage::Page fromMemory;
    std::string memoryError;
    if (engine::blockpage::parse(data, size, fromMemory, memoryError) != read) std::abort();
    int width = 0, height = 0;
    std::string sizeError;
    const bool sized = engine::blockpage::readSize(file, width, height, sizeError);
    if (!read) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!sized || width != page.width || height != page.height) std::abort();
    if (page.width < 1 || page.height < 1 || page.width > 32768 || page.height > 32768) std::abort();
    if (page.blocks.size() != engine::blockpage::blockBytes(page.width, page.height)) std::abort();
    if (fromMemory.blocks != page.blocks) std::abort();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(page.width) * page.height * 4);
    engine::blockpage::decode(page, rgba.data());
    return 0;
}
