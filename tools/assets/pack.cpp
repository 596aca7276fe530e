// kestrova-pack: renders the pictures of one SVG sheet and packs them into atlas pages and their indexes.
//
//   kestrova-pack render SHEET.svg --css PALETTE.css --out DIR
//   kestrova-pack check INDEX.xml...
//   kestrova-pack icon INDEX.xml SPRITE SIZE OUT.png
//
// Every group whose id holds "__" is a picture; its id is its resource path with "/" written "__".
// data-pivot and data-border on the group become the sprite's pivot and nine-slice border.
// Each sheet is drawn once; a family costs one run of rsvg-convert whatever its size.
// Each page is written as a PNG, and also as a block page (DXT5, FAMILY.blocks), which the index names and
// the game reads, unless the sheet's root says data-pages="rgba": then the index names the PNG.

#include <stb_image.h>
#include <stb_image_write.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Blocks.h"
#include "Spawn.h"

namespace fs = std::filesystem;
using assets::Sprite;

namespace {

constexpr int kScale = 2;  // pictures are drawn at twice their design size
constexpr int kPadding =
    2;  // pixels between sprites: one of each side's edge repeated, so filtering never bleeds

/// Repeats a picture's outermost pixels one pixel into the padding around it, so that filtering at a
/// scaled-up picture's edge samples the picture, not its neighbour or nothing: tiled ground shows no seams.
void extrudeEdges(std::vector<stbi_uc>& atlas, int width, const Sprite& s) {
    auto at = [&](int x, int y) { return &atlas[(static_cast<std::size_t>(y) * width + x) * 4]; };
    for (int row = 0; row < s.h; ++row) {
        std::memcpy(at(s.x - 1, s.y + row), at(s.x, s.y + row), 4);
        std::memcpy(at(s.x + s.w, s.y + row), at(s.x + s.w - 1, s.y + row), 4);
    }
    std::memcpy(at(s.x - 1, s.y - 1), at(s.x - 1, s.y), static_cast<std::size_t>(s.w + 2) * 4);
    std::memcpy(at(s.x - 1, s.y + s.h), at(s.x - 1, s.y + s.h - 1), static_cast<std::size_t>(s.w + 2) * 4);
}
constexpr int kPageSize = 2048;               // 16 MB of pixels a page at most
constexpr int kSmallPicture = kPageSize / 4;  // atlas pixels a side

struct Picture {
    std::string id;
    int x = 0, y = 0, w = 0, h = 0;  // the frame on the sheet, design pixels
    Sprite sprite;
};

int wholeNumber(const std::string& text, const std::string& what) {
    int v = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (err != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(what + " must be a whole number of design pixels, not \"" + text + "\"");
    return v;
}

/// The offset of `translate(x,y)`, the one transform a picture may carry.
std::pair<int, int> translation(const std::string& transform, const std::string& what) {
    if (transform.empty()) return {0, 0};
    std::string inner = transform;
    if (inner.rfind("translate(", 0) != 0 || inner.back() != ')')
        throw std::runtime_error(what + ": the only transform a picture may have is translate(x,y)");
    inner = inner.substr(10, inner.size() - 11);
    std::replace(inner.begin(), inner.end(), ',', ' ');
    std::istringstream in(inner);
    std::string x, y = "0";
    in >> x >> y;
    return {wholeNumber(x, what + ": translate"), wholeNumber(y, what + ": translate")};
}

// A picture is a group whose id holds "__"; its first child is a rect of class "frame" that gives its
// extent on the sheet. The sheet is drawn once and the frames are cut out of it, since a picture drawn
// alone loses its filters and opacity in the SVG renderer we use.
std::vector<Picture> picturesOf(const fs::path& sheet, bool& blocks) {
    pugi::xml_document doc;
    if (pugi::xml_parse_result r = doc.load_file(sheet.c_str()); !r)
        throw std::runtime_error(sheet.string() + ": " + r.description() + " at byte " +
                                 std::to_string(r.offset));
    // Pages are block-compressed unless the sheet keeps its pixels exact.
    const std::string pages = doc.document_element().attribute("data-pages").as_string("blocks");
    if (pages != "blocks" && pages != "rgba")
        throw std::runtime_error(sheet.string() + ": data-pages is \"blocks\" or \"rgba\", not \"" + pages +
                                 "\"");
    blocks = pages == "blocks";
    std::vector<Picture> pictures;
    for (pugi::xpath_node found : doc.select_nodes("//*[local-name()='g'][@id]")) {
        pugi::xml_node g = found.node();
        Picture p;
        p.id = g.attribute("id").as_string();
        p.sprite.name = assets::resourcePathOfId(p.id);
        if (p.sprite.name.empty()) continue;
        std::string what = sheet.string() + ": " + p.id;
        for (pugi::xml_node up = g.parent(); up; up = up.parent()) {
            if (up.attribute("transform"))
                throw std::runtime_error(what + ": lies inside a transformed group");
        }
        pugi::xml_node frame = g.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (std::string(frame.name()) != "rect" ||
            std::string(frame.attribute("class").as_string()).find("frame") == std::string::npos)
            throw std::runtime_error(what +
                                     ": the first child must be <rect class=\"frame\" width=.. height=..>");
        auto [dx, dy] = translation(g.attribute("transform").as_string(), what);
        p.x = dx + wholeNumber(frame.attribute("x").as_string("0"), what + ": frame x");
        p.y = dy + wholeNumber(frame.attribute("y").as_string("0"), what + ": frame y");
        p.w = wholeNumber(frame.attribute("width").as_string(), what + ": frame width");
        p.h = wholeNumber(frame.attribute("height").as_string(), what + ": frame height");
        if (p.w <= 0 || p.h <= 0) throw std::runtime_error(what + ": the frame is empty");
        if (pugi::xml_attribute pivot = g.attribute("data-pivot")) p.sprite.pivot = pivot.as_string();
        if (pugi::xml_attribute border = g.attribute("data-border")) p.sprite.border = border.as_string();
        if (std::string e = assets::checkNumbers(p.sprite.pivot, 2); !e.empty())
            throw std::runtime_error(what + ": data-pivot " + e);
        if (std::string e = assets::checkNumbers(p.sprite.border.empty() ? "0 0 0 0" : p.sprite.border, 4);
            !e.empty())
            throw std::runtime_error(what + ": data-border " + e);
        for (const Picture& other : pictures) {
            if (p.x < other.x + other.w && other.x < p.x + p.w && p.y < other.y + other.h &&
                other.y < p.y + p.h)
                throw std::runtime_error(what + ": its frame overlaps that of " + other.id);
        }
        pictures.push_back(std::move(p));
    }
    if (pictures.empty()) throw std::runtime_error(sheet.string() + ": no group has a picture id");
    return pictures;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

int render(const fs::path& sheet, const fs::path& css, const fs::path& outDir) {
    std::string family = sheet.stem().string();
    bool blocks = true;
    std::vector<Picture> pictures = picturesOf(sheet, blocks);
    fs::create_directories(outDir);
    fs::path drawn = outDir / ("." + family + ".sheet.png");
    assets::runOrThrow({"rsvg-convert", "-z", std::to_string(kScale), "-s", css.string(), "-o",
                        drawn.string(), sheet.string()});

    int sheetW = 0, sheetH = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(drawn.c_str(), &sheetW, &sheetH, &channels, 4),
                                                     stbi_image_free);
    fs::remove(drawn);
    if (!pixels) throw std::runtime_error("cannot read the drawn sheet " + drawn.string());

    std::vector<Sprite> sprites;
    sprites.reserve(pictures.size());
    for (const Picture& p : pictures) {
        if ((p.x + p.w) * kScale > sheetW || (p.y + p.h) * kScale > sheetH || p.x < 0 || p.y < 0)
            throw std::runtime_error(sheet.string() + ": " + p.id +
                                     " lies outside the sheet's width and height");
        Sprite sprite = p.sprite;
        sprite.w = p.w * kScale;
        sprite.h = p.h * kScale;
        sprites.push_back(sprite);
    }

    // Pages of at most kPageSize a side, so that a screen loads only the page it shows: a family that
    // fills one page moves on to the next (FAMILY.png, then FAMILY_1.png ...), each with its own index;
    // its small pictures may have pages of their own (see assets::pagesOf).
    const std::vector<assets::Page> pages =
        assets::pagesOf(family, sprites, kPadding, kPageSize, kSmallPicture);
    std::map<std::string, std::size_t> written;  // pages of each group
    for (const assets::Page& page : pages)
        ++written[page.name.starts_with(family + "_small") ? family + "_small" : family];
    for (const std::string& base : {family, family + "_small"}) {  // pages left over from a larger family
        auto remove = [&](const std::string& name) {
            fs::remove(outDir / (name + ".xml"));
            fs::remove(outDir / (name + ".png"));
            fs::remove(outDir / (name + ".blocks"));
        };
        const std::size_t kept = written[base];
        if (kept == 0) remove(base);
        for (std::size_t k = std::max<std::size_t>(kept, 1);
             fs::exists(outDir / (base + "_" + std::to_string(k) + ".xml")); ++k)
            remove(base + "_" + std::to_string(k));
    }
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string& name = pages[k].name;
        std::vector<Sprite> page;
        for (std::size_t i : pages[k].sprites) page.push_back(sprites[i]);
        assets::Layout layout = assets::pack(page, kPadding, kPageSize);
        std::vector<stbi_uc> atlas(static_cast<std::size_t>(layout.width) * layout.height * 4, 0);
        for (std::size_t n = 0; n < page.size(); ++n) {
            const Sprite& s = page[n];
            const Picture& from = pictures[pages[k].sprites[n]];
            for (int row = 0; row < s.h; ++row) {
                std::size_t at =
                    (static_cast<std::size_t>(from.y * kScale + row) * sheetW + from.x * kScale) * 4;
                std::memcpy(&atlas[(static_cast<std::size_t>(s.y + row) * layout.width + s.x) * 4],
                            pixels.get() + at, static_cast<std::size_t>(s.w) * 4);
            }
            extrudeEdges(atlas, layout.width, s);
        }
        fs::path image = outDir / (name + ".png");
        fs::path temp = outDir / (name + ".png.tmp");
        if (!stbi_write_png(temp.c_str(), layout.width, layout.height, 4, atlas.data(), layout.width * 4))
            throw std::runtime_error("cannot write " + temp.string());
        fs::rename(temp, image);
        const fs::path blockPage = outDir / (name + ".blocks");
        if (blocks) {
            assets::writeBlockPage(blockPage, atlas.data(), layout.width, layout.height);
        } else {
            fs::remove(blockPage);
        }
        std::sort(page.begin(), page.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
        writeFile(outDir / (name + ".xml"),
                  assets::indexXml((blocks ? blockPage : image).filename().string(), kScale, page, layout));
        std::printf("%s: %zu pictures on %dx%d%s\n", name.c_str(), page.size(), layout.width, layout.height,
                    blocks ? " (blocks)" : "");
    }
    return 0;
}

int check(const std::vector<std::string>& indexes) {
    int errors = 0;
    for (const std::string& index : indexes) {
        for (const std::string& e : assets::checkIndex(index)) {
            std::fprintf(stderr, "%s\n", e.c_str());
            ++errors;
        }
    }
    if (errors == 0) std::printf("%zu atlas indexes are sound\n", indexes.size());
    return errors == 0 ? 0 : 1;
}

/// The desktop icon: one sprite of a packed atlas, centred on a transparent SIZE x SIZE square (it is
/// never scaled, so it must fit).
int icon(const fs::path& index, const std::string& name, int size, const fs::path& out) {
    pugi::xml_document doc;
    if (!doc.load_file(index.c_str())) throw std::runtime_error("cannot read " + index.string());
    const pugi::xml_node atlas = doc.child("atlas");
    const pugi::xml_node sprite = atlas.find_child_by_attribute("sprite", "name", name.c_str());
    if (!sprite) throw std::runtime_error(index.string() + " has no sprite " + name);
    const int sx = sprite.attribute("x").as_int(), sy = sprite.attribute("y").as_int();
    const int w = sprite.attribute("w").as_int(), h = sprite.attribute("h").as_int();
    if (w > size || h > size) throw std::runtime_error(name + " is larger than the icon");
    int iw = 0, ih = 0, channels = 0;
    // The PNG the packer writes beside every index, whatever page the game reads.
    fs::path image = index;
    image.replace_extension(".png");
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(image.c_str(), &iw, &ih, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot read " + image.string());
    if (sx < 0 || sy < 0 || sx + w > iw || sy + h > ih)
        throw std::runtime_error(name + " lies outside its image");
    std::vector<stbi_uc> square(static_cast<std::size_t>(size) * size * 4, 0);
    const int ox = (size - w) / 2, oy = (size - h) / 2;
    for (int row = 0; row < h; ++row)
        std::memcpy(&square[(static_cast<std::size_t>(oy + row) * size + ox) * 4],
                    pixels.get() + (static_cast<std::size_t>(sy + row) * iw + sx) * 4,
                    static_cast<std::size_t>(w) * 4);
    if (!stbi_write_png(out.c_str(), size, size, 4, square.data(), size * 4))
        throw std::runtime_error("cannot write " + out.string());
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: kestrova-pack render SHEET.svg --css PALETTE.css --out DIR\n"
                 "       kestrova-pack check INDEX.xml...\n"
                 "       kestrova-pack icon INDEX.xml SPRITE SIZE OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 2 && args[0] == "check") return check({args.begin() + 1, args.end()});
        if (args.size() == 5 && args[0] == "icon")
            return icon(args[1], args[2], wholeNumber(args[3], "icon size"), args[4]);
        if (args.size() < 2 || args[0] != "render") return usage();
        fs::path sheet = args[1], css, out;
        for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
            if (args[i] == "--css") {
                css = args[i + 1];
            } else if (args[i] == "--out") {
                out = args[i + 1];
            } else {
                return usage();
            }
        }
        if (css.empty() || out.empty()) return usage();
        return render(sheet, css, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova-pack: %s\n", e.what());
        return 1;
    }
}
