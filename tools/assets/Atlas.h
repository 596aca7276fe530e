#pragma once
// Atlas building blocks: where the pictures of a family go on one image, and the index that tells the
// renderer where each sprite lies (see docs/content-formats.md, "Pictures").

#include <string>
#include <vector>

namespace assets {

struct Sprite {
    std::string name;  // resource path, "UITexture/kit/panel"
    int x = 0, y = 0;  // atlas pixels from the top left
    int w = 0, h = 0;
    std::string pivot = "0.5 0.5";  // 0..1 from the bottom left
    std::string border;             // nine-slice "left bottom right top" in design pixels, or empty
};

struct Layout {
    int width = 0, height = 0;
};

/// Places every sprite (reading w and h, writing x and y) on the smallest power-of-two image up to
/// `maxSize` that holds them all with `padding` transparent pixels between neighbours. Throws when
/// they don't fit.
Layout pack(std::vector<Sprite>& sprites, int padding, int maxSize);

/// Splits sprites (reading w and h) into pages of at most `pageSize` a side: each goes, in order, on the
/// first page with room for it, so that small pictures fill what large ones leave on earlier pages and the
/// last page stays small. Returns the indexes of each page's sprites. Throws for a sprite larger than a page.
std::vector<std::vector<std::size_t>> paginate(const std::vector<Sprite>& sprites, int padding, int pageSize);

/// The resource path of an SVG group id ("UITexture__kit__panel"), or empty when the id names no picture.
std::string resourcePathOfId(const std::string& id);

/// Checks a data-pivot ("x y") or data-border ("l b r t") value; returns what is wrong, or empty.
std::string checkNumbers(const std::string& value, int count);

/// The index of one page; `size`, when given, is the image's, so that a reader knows it without the image.
std::string indexXml(const std::string& image, int scale, const std::vector<Sprite>& sprites,
                     Layout size = {});

/// Everything wrong with the index at `path` and its image: unreadable XML, a missing image, a sprite
/// outside it, a malformed pivot or border, a border wider than its sprite, a name given twice, a size
/// that is not the image's.
std::vector<std::string> checkIndex(const std::string& path);

}  // namespace assets
