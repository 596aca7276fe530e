#pragma once
// The pictures of the game: atlas indexes read from the assets folder, atlas images loaded on first use,
// and textures made from pixels (font glyphs, generated pictures).
//
// When a window shows the pictures, a page is read on another thread as soon as a picture on it is first
// asked for, alongside the other pages of its sheet, and its first draw hands it to the renderer, which
// then holds the only copy of its pixels. Without a window, a page is read only when something draws it
// (a shot).

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Draw.h"

struct SDL_Renderer;

namespace engine {

class SdlTexture;

class Textures final : public TextureStore {
public:
    Textures();
    ~Textures() override;
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// Reads every atlas index in `root`/atlas; pictures found before are looked up anew.
    void setAssetRoot(const std::filesystem::path& root);
    const std::filesystem::path& assetRoot() const { return mRoot; }

    Texture* createTexture(int width, int height, const std::uint32_t* rgba) override;
    void updateTexture(Texture* texture, int x, int y, int width, int height,
                       const std::uint32_t* rgba) override;
    const SpriteFrame* sprite(std::string_view path) override;
    /// Whether an index names the picture (its atlas image is not loaded for this).
    bool has(std::string_view path) const { return mEntries.count(std::string(path)) > 0; }

    /// Drops every upload to `renderer`, before it is destroyed.
    void forget(SDL_Renderer* renderer);
    /// Whether pages are read ahead, as a window will show them; turned on, it reads the pages asked for
    /// so far that no renderer holds yet.
    void setReadAhead(bool on);
    bool readsAhead() const { return mReadAhead; }
    /// The pages that the pictures are on, with the other pages of their sheets, none of them read for this.
    /// Pictures that no index names are left out.
    std::vector<SdlTexture*> pagesOf(const std::vector<std::string>& pictures);
    /// Lets go of the atlas pages drawn before `frame` and not since (see SdlTexture::release); they are
    /// read again if drawn again. Pages never drawn yet are kept: they were asked for to be drawn soon.
    /// Returns the pixels let go, in bytes.
    std::size_t releaseUndrawnSince(std::uint64_t frame);
    /// Lets go of the atlas pages that no frame from `drawnSince` on drew, unless a picture of theirs was
    /// asked for from `askedSince` on and they have not been drawn since (they wait for a draw to come):
    /// both what renderers hold and pixels read ahead. A page read ahead only because it shares a sheet
    /// with one asked for counts as not asked for. They are read again if drawn again. Returns the pixels
    /// let go, in bytes.
    std::size_t releaseUnused(std::uint64_t drawnSince, std::uint64_t askedSince);
    /// The frame that pictures asked for from now on are asked for (the renderer's count of frames).
    void setAskingFrame(std::uint64_t frame) { mAskingFrame = frame; }

private:
    struct Atlas {
        std::filesystem::path image;
        std::string family;         // pages of one sheet share it
        float scale = 2;            // atlas pixels per design pixel
        int width = 0, height = 0;  // from the index; 0 when it does not say (then from the image's header)
        SdlTexture* texture = nullptr;
        bool failed = false;
    };
    struct Entry {
        int atlas = 0;
        int x = 0, y = 0, w = 0, h = 0;  // atlas pixels from the top left
        Vec2 pivot{0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
    };
    void readIndex(const std::filesystem::path& file);
    SdlTexture* atlasTexture(Atlas& atlas);
    void makePage(Atlas& atlas);

    std::filesystem::path mRoot;
    std::vector<Atlas> mAtlases;
    std::map<std::string, Entry, std::less<>> mEntries;
    std::map<std::string, std::unique_ptr<SpriteFrame>, std::less<>> mFrames;
    std::vector<std::unique_ptr<SpriteFrame>> mRetired;
    std::set<std::string, std::less<>> mMissing;
    std::vector<std::unique_ptr<SdlTexture>> mTextures;
    bool mReadAhead = false;
    std::uint64_t mAskingFrame = 1;
};

}  // namespace engine
