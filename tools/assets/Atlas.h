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

struct Page {
    std::string name;                  // FAMILY, FAMILY_1 ..., FAMILY_small, FAMILY_small_1 ...
    std::vector<std::size_t> sprites;  // indexes into the sheet's sprites
};

/// The pages of the sheet `family` (see paginate). A sheet that takes more than one page and has large
/// pictures as well as small ones (at most `smallSide` a side: buttons and icons, which other screens show
/// too) keeps the small ones on pages of their own, FAMILY_small (then FAMILY_small_1 ...): a screen that
/// shows one of them reads neither the large ones' pages nor, as the pages of one sheet are read
/// together, those pages' neighbours.
std::vector<Page> pagesOf(const std::string& family, const std::vector<Sprite>& sprites, int padding,
                          int pageSize, int smallSide);

/// The resource path of an SVG group id ("UITexture__kit__panel"), or empty when the id names no picture.
std::string resourcePathOfId(const std::string& id);

/// Checks a data-pivot ("x y") or data-border ("l b r t") value; returns what is wrong, or empty.
std::string checkNumbers(const std::string& value, int count);

/// The index of one page; `size`, when given, is the image's, so that a reader knows it without the image.
std::string indexXml(const std::string& image, int scale, const std::vector<Sprite>& sprites,
                     Layout size = {});

/// Everything wrong with the index at `path` and its image (a PNG, or a block page whose blocks must all
/// be there): unreadable XML, a missing image, a sprite
/// outside it, a malformed pivot or border, a border wider than its sprite, a name given twice, a size
/// that is not the image's.
std::vector<std::string> checkIndex(const std::string& path);

}  // namespace assets
