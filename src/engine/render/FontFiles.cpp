/*
 * Opens fonts from bytes cached by path, so several sizes of one file share a single buffer.
 */
#include "engine/render/FontFiles.h"

#include "engine/storage/Files.h"

namespace engine {

TTF_Font* FontFiles::open(const std::filesystem::path& file, int pixelSize) {
    auto& bytes = mBytes[file.string()];
    if (!bytes) {
        auto read = files::readAll(file);
        if (!read) {
            TTF_SetError("cannot read %s", file.filename().string().c_str());
            // Drops the empty entry the lookup made; `bytes` dangles from here on.
            mBytes.erase(file.string());
            return nullptr;
        }
        bytes = std::make_shared<const std::string>(std::move(*read));
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the stream to TTF, which closes it.
    return in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
}

}  // namespace engine
