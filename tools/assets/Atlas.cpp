/*
 * Packs pictures into atlas pages, writes the XML index of a page and checks such an index against
 * its image. Packing tries growing sizes until one fits; paging uses that same attempt as its test
 * of whether a picture still goes on a page, and grouping by picture size builds on paging. Paging
 * and grouping give back indices into the caller's list and no positions, so each page has to be
 * packed once more before its index can be written.
 */
#include "Atlas.h"
#include "Blocks.h"

#include <stb_image.h>
#include <stb_rect_pack.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

// Makes one attempt at one size. Positions are written only when every picture fits, so a failed
// attempt leaves the sprites as they were and the next size can be tried on the same list.
bool tryPack(std::vector<Sprite>& sprites, int padding, int width, int height, int heuristic) {
    std::vector<stbrp_rect> rects(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sprites[i].w + padding;
        rects[i].h = sprites[i].h + padding;
    }
    // The packer wants at least as many nodes as the target is wide; with fewer it may round
    // widths up and waste room.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    // The padding goes on the right and bottom of each rect; the frame gives the top and left rows.
    stbrp_init_target(&context, width - padding, height - padding, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;
    for (const stbrp_rect& r : rects) {
        // With padding 2, a picture 10 wide takes a rect of 12. Placed at 0 it covers 2 to 12,
        // which leaves 2 pixels free on either side. The id leads back to the sprite the rect was
        // made from.
        sprites[static_cast<std::size_t>(r.id)].x = r.x + padding;
        sprites[static_cast<std::size_t>(r.id)].y = r.y + padding;
    }
    return true;
}

// All or nothing: one bad word gives an empty list, the same as an empty value does. Callers tell
// the two apart from good input by the number of values.
std::vector<double> parseNumbers(const std::string& value) {
    std::vector<double> numbers;
    std::istringstream in(value);
    in.imbue(std::locale::classic());
    std::string word;
    while (in >> word) {
        double v = 0;
        auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), v);
        // The whole word has to be used up, so "12px" is refused and not read as 12.
        if (err != std::errc() || end != word.data() + word.size()) return {};
        numbers.push_back(v);
    }
    return numbers;
}

}  // namespace

// Returns the size found and leaves the positions for it in the sprites. Sides double from 64, so
// a maxSize that isn't one of those steps is never reached: 1000 stops at 512. It throws when
// nothing fits.
Layout pack(std::vector<Sprite>& sprites, int padding, int maxSize) {
    // Smallest first; of two the same size, wide before tall. Each size is tried with both of the
    // packer's rules for choosing a place (bottom left, then best fit): one often fits what the other
    // leaves over.
    for (int side = 64; side <= maxSize; side *= 2) {
        // For side 64 the order is 64x32, 32x64, 64x64.
        const Layout sizes[] = {{side, side / 2}, {side / 2, side}, {side, side}};
        for (const Layout& size : sizes)
            for (int heuristic :
                 {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
                if (tryPack(sprites, padding, size.width, size.height, heuristic)) return size;
    }
    throw std::runtime_error("the pictures don't fit on a " + std::to_string(maxSize) + " pixel atlas");
}

// Puts each picture on the first page that still takes it, so a small one may fill room on an
// early page after later pages were begun. Each trial is a full packing, so the cost grows with
// pictures times pages.
std::vector<std::vector<std::size_t>> paginate(const std::vector<Sprite>& sprites, int padding,
                                               int pageSize) {
    std::vector<std::vector<std::size_t>> pages;
    auto fits = [&](const std::vector<std::size_t>& page, std::size_t i) {
        // Packing writes positions, so the trial works on copies and the caller's sprites stay
        // unchanged.
        std::vector<Sprite> trial;
        for (std::size_t j : page) trial.push_back(sprites[j]);
        trial.push_back(sprites[i]);
        try {
            pack(trial, padding, pageSize);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return fits(p, i); });
        if (page != pages.end()) {
            page->push_back(i);
            continue;
        }
        std::vector<Sprite> alone{sprites[i]};
        // This call stands outside the try, so its error reaches the caller.
        pack(alone, padding, pageSize);  // throws for a picture larger than a page
        pages.push_back({i});
    }
    return pages;
}

std::vector<Page> pagesOf(const std::string& family, const std::vector<Sprite>& sprites, int padding,
                          int pageSize, int smallSide) {
    std::vector<std::size_t> large, small, all;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        (std::max(sprites[i].w, sprites[i].h) <= smallSide ? small : large).push_back(i);
        all.push_back(i);
    }
    std::vector<std::pair<std::string, std::vector<std::size_t>>> groups = {{family, all}};
    // The family is divided by size only when it has both kinds and needs more than one page. If
    // everything fits on one page, it stays together under its own name.
    if (!large.empty() && !small.empty() && paginate(sprites, padding, pageSize).size() > 1)
        groups = {{family, large}, {family + "_small", small}};
    std::vector<Page> pages;
    for (const auto& [base, members] : groups) {
        std::vector<Sprite> group;
        for (std::size_t i : members) group.push_back(sprites[i]);
        const auto split = paginate(group, padding, pageSize);
        for (std::size_t k = 0; k < split.size(); ++k) {
            // The first page keeps the bare name and later ones are numbered from 1: "hud",
            // "hud_1", then "hud_small", "hud_small_1".
            Page page{k == 0 ? base : base + "_" + std::to_string(k), {}};
            // The split counts within the group, while a page has to hold indices into the full
            // list. With members {0, 3}, n = 1 means sprite 3.
            for (std::size_t n : split[k]) page.sprites.push_back(members[n]);
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

// Turns each double underscore into a slash and keeps single ones: "ui__kit__icon_a" becomes
// "ui/kit/icon_a". An id without a double underscore gives an empty string.
std::string resourcePathOfId(const std::string& id) {
    if (id.find("__") == std::string::npos) return {};
    std::string path;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id.compare(i, 2, "__") == 0) {
            path += '/';
            // Steps over the second underscore; the loop steps over the first.
            ++i;
        } else {
            path += id[i];
        }
    }
    return path;
}

// Returns an empty string when the value is right and the complaint otherwise. The count has to be
// at least 1, because an unreadable value parses to no numbers and would match 0.
std::string checkNumbers(const std::string& value, int count) {
    std::vector<double> numbers = parseNumbers(value);
    if (static_cast<int>(numbers.size()) != count)
        return "\"" + value + "\" is not " + std::to_string(count) + " numbers";
    return {};
}

std::string indexXml(const std::string& image, int scale, const std::vector<Sprite>& sprites, Layout size) {
    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("atlas");
    atlas.append_attribute("image") = image.c_str();
    atlas.append_attribute("scale") = scale;
    // The size is optional. A zero in either number leaves both attributes out, and checkIndex
    // then skips the comparison.
    if (size.width > 0 && size.height > 0) {
        atlas.append_attribute("width") = size.width;
        atlas.append_attribute("height") = size.height;
    }
    for (const Sprite& s : sprites) {
        pugi::xml_node node = atlas.append_child("sprite");
        node.append_attribute("name") = s.name.c_str();
        node.append_attribute("x") = s.x;
        node.append_attribute("y") = s.y;
        node.append_attribute("w") = s.w;
        node.append_attribute("h") = s.h;
        node.append_attribute("pivot") = s.pivot.c_str();
        if (!s.border.empty()) node.append_attribute("border") = s.border.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

// Gathers as many errors as it can, and an empty list means the index passed. It returns early
// only where the rest can't be judged: no readable XML, the wrong root, or no image size to
// measure sprites against.
std::vector<std::string> checkIndex(const std::string& path) {
    std::vector<std::string> errors;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) return {path + ": " + parsed.description()};
    pugi::xml_node atlas = doc.child("atlas");
    if (!atlas) return {path + ": the root is not <atlas>"};
    int scale = atlas.attribute("scale").as_int(0);
    if (scale <= 0) errors.push_back(path + ": scale must be a positive whole number");

    std::string image = atlas.attribute("image").as_string();
    std::filesystem::path imagePath = std::filesystem::path(path).parent_path() / image;
    int width = 0, height = 0, channels = 0;
    // The image is named without a folder, because it is looked for beside the index.
    if (image.empty() || image.find('/') != std::string::npos) {
        errors.push_back(path + ": cannot read the image \"" + image + "\"");
        return errors;
    }
    if (imagePath.extension() == ".blocks") {
        if (std::string e = checkBlockPage(imagePath, width, height); !e.empty()) {
            errors.push_back(path + ": the block page \"" + image + "\": " + e);
            return errors;
        }
    } else if (!stbi_info(imagePath.string().c_str(), &width, &height, &channels)) {
        errors.push_back(path + ": cannot read the image \"" + image + "\"");
        return errors;
    }
    // One attribute is enough to call for both. The absent one reads as 0 and can't match the
    // image.
    if (atlas.attribute("width") || atlas.attribute("height")) {
        if (atlas.attribute("width").as_int() != width || atlas.attribute("height").as_int() != height)
            errors.push_back(path + ": width and height must be the image's, " + std::to_string(width) + "x" +
                             std::to_string(height));
    }

    std::set<std::string> names;
    for (pugi::xml_node node : atlas.children()) {
        std::string name = node.attribute("name").as_string();
        std::string where = path + ": sprite \"" + name + "\": ";
        if (std::string(node.name()) != "sprite") {
            errors.push_back(path + ": unexpected <" + std::string(node.name()) + ">");
            continue;
        }
        if (name.empty()) errors.push_back(where + "no name");
        // The name goes into the set even when empty, so a second nameless sprite is also reported
        // as given twice.
        if (!names.insert(name).second) errors.push_back(where + "given twice");
        for (const char* a : {"x", "y", "w", "h"}) {
            if (!checkNumbers(node.attribute(a).as_string(), 1).empty())
                errors.push_back(where + a + " is missing or not a number");
        }
        // Missing numbers read as 0 here, so a sprite without a width gets a second error from the
        // check below.
        int x = node.attribute("x").as_int(), y = node.attribute("y").as_int();
        int w = node.attribute("w").as_int(), h = node.attribute("h").as_int();
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height)
            errors.push_back(where + "does not lie inside the " + std::to_string(width) + "x" +
                             std::to_string(height) + " image");
        if (std::string e = checkNumbers(node.attribute("pivot").as_string(), 2); !e.empty())
            errors.push_back(where + "pivot " + e);
        if (pugi::xml_attribute border = node.attribute("border")) {
            // The first and third numbers share the width, the second and fourth the height. They
            // are multiplied by the scale before being compared with pixels: "4 0 4 0" at scale 2
            // needs a sprite at least 16 wide.
            std::vector<double> b = parseNumbers(border.as_string());
            if (b.size() != 4 || std::any_of(b.begin(), b.end(), [](double v) { return v < 0; })) {
                errors.push_back(where + "border must be four numbers of at least 0");
            } else if (scale > 0 && ((b[0] + b[2]) * scale > w || (b[1] + b[3]) * scale > h)) {
                errors.push_back(where + "border is wider than the sprite");
            }
        }
    }
    return errors;
}

}  // namespace assets
