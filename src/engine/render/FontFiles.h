#pragma once
// Font files read once and kept in memory, each size opened from there: text of a size not drawn before
// reads no file. Internal to the engine's text code: only .cpp files include it.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class FontFiles {
public:
    /// The font in `file` at `pixelSize`, or nullptr (with TTF's error set) when it cannot be read or
    /// opened. The caller closes it, before this goes away.
    TTF_Font* open(const std::filesystem::path& file, int pixelSize);

private:
    std::map<std::string, std::shared_ptr<const std::string>> mBytes;  // by path; FreeType reads them
};

}  // namespace engine
