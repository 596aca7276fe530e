#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> char32_t {
        return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) & 0x3F : 0;
    };
    if (c < 0x80) {
        i += 1;
        return c;
    }
    if ((c >> 5) == 0x6 && i + 1 < s.size()) {
        char32_t cp = ((c & 0x1F) << 6) | cont(1);
        i += 2;
        return cp;
    }
    if ((c >> 4) == 0xE && i + 2 < s.size()) {
        char32_t cp = ((c & 0x0F) << 12) | (cont(1) << 6) | cont(2);
        i += 3;
        return cp;
    }
    if ((c >> 3) == 0x1E && i + 3 < s.size()) {
        char32_t cp = ((c & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
        i += 4;
        return cp;
    }
    i += 1;
    return 0xFFFD;
}

bool parseHexColor(std::string_view t, Color& out) {
    if (t.empty() || t.front() != '#' || (t.size() != 7 && t.size() != 9)) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 + 1 < t.size(); ++k) {
        unsigned byte = 0;
        for (size_t j = 1 + k * 2; j < 3 + k * 2; ++j) {
            const char ch = t[j];
            byte <<= 4;
            if (ch >= '0' && ch <= '9')
                byte |= static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                byte |= static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                byte |= static_cast<unsigned>(ch - 'A' + 10);
            else
                return false;
        }
        v[k] = byte;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

struct Item {
    char32_t cp;
    uifont::Face face;
    Color color;
};

/// The characters with their looks, tags resolved.
std::vector<Item> parse(std::string_view text, const TextSettings& s) {
    std::vector<Item> out;
    std::vector<Color> colors{s.color};
    std::vector<int> sizes{s.size};
    int bold = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (s.rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    --bold;
                } else if (tag.starts_with("color=") && parseHexColor(tag.substr(6), c)) {
                    colors.push_back(c);
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                } else if (auto n = tag.starts_with("size=") ? parseInt(tag.substr(5)) : std::nullopt;
                           n && *n > 0) {
                    sizes.push_back(*n);
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t cp = decodeUtf8(text, i);
        const int size = std::max(
            s.minSize, static_cast<int>(std::lround(static_cast<float>(sizes.back()) * s.sizeScale)));
        out.push_back({cp, uifont::Face{s.family, bold > 0, size}, colors.back()});
    }
    return out;
}

bool breaksAnywhere(char32_t cp) { return cp >= 0x2E80; }  // CJK scripts wrap between any characters

}  // namespace

Vec2 anchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.f - static_cast<float>(row) * 0.5f};
}

TextLayoutResult layoutText(std::string_view text, const TextSettings& s) {
    const std::vector<Item> items = parse(text, s);
    std::vector<float> advances(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        advances[k] = items[k].cp == '\n' ? 0 : uifont::advance(items[k].face, items[k].cp);
        if (k > 0 && items[k - 1].face == items[k].face)
            advances[k - 1] += uifont::kerning(items[k].face, items[k - 1].cp, items[k].cp);
    }

    // Break into lines: [begin, end) of items, skipping the space or newline at a break.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    enum class End { Text, Newline, Wrap };
    size_t begin = 0;
    while (true) {
        float width = 0, widthAtBreak = 0;
        size_t k = begin, lastBreak = std::string::npos;
        End end = End::Text;
        for (; k < items.size(); ++k) {
            const char32_t cp = items[k].cp;
            if (cp == '\n') {
                end = End::Newline;
                break;
            }
            if (s.maxWidth > 0 && k > begin && cp != ' ' && width + advances[k] > s.maxWidth + 0.01f) {
                end = End::Wrap;
                break;
            }
            if (cp == ' ' || (breaksAnywhere(cp) && k > begin)) {
                lastBreak = k;
                widthAtBreak = width;
            }
            width += advances[k];
        }
        if (end == End::Wrap) {
            if (lastBreak != std::string::npos) {
                lines.push_back({begin, lastBreak, widthAtBreak});
                begin = items[lastBreak].cp == ' ' ? lastBreak + 1 : lastBreak;  // the space is the break
            } else {
                lines.push_back({begin, k, width});  // a word longer than the line breaks where it must
                begin = k;
            }
            continue;
        }
        lines.push_back({begin, k, width});
        if (end == End::Text) break;
        begin = k + 1;
    }

    TextLayoutResult out;
    uifont::Face base{s.family, false,
                      std::max(s.minSize, static_cast<int>(std::lround(s.size * s.sizeScale)))};
    float y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float asc = uifont::ascent(base), height = uifont::lineHeight(base);
        if (line.end > line.begin) {
            asc = height = 0;
            for (size_t k = line.begin; k < line.end; ++k) {
                asc = std::max(asc, uifont::ascent(items[k].face));
                height = std::max(height, uifont::lineHeight(items[k].face));
            }
        }
        const float step = li == 0 ? height : height * s.lineSpacing;
        if (s.maxHeight > 0 && li > 0 && y + step > s.maxHeight + 0.01f) break;
        const float baseline = -(y + (step - height) + asc);
        float x = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            out.glyphs.push_back(
                {items[k].cp, items[k].face, items[k].color, {x, baseline}, static_cast<int>(li)});
            x += advances[k];
        }
        out.caret = {x, baseline};
        out.lineWidths.push_back(line.width);
        out.width = std::max(out.width, line.width);
        y += step;
    }
    out.height = y;
    return out;
}

void alignLayout(TextLayoutResult& layout, TextAnchor alignment, Vec2 boxSize) {
    const Vec2 f = anchorFraction(alignment);
    const float dy = -(boxSize.y - layout.height) * (1 - f.y);
    auto shift = [&](int line) { return (boxSize.x - layout.lineWidths[static_cast<size_t>(line)]) * f.x; };
    for (LaidGlyph& g : layout.glyphs) g.pen += Vec2{shift(g.line), dy};
    if (!layout.lineWidths.empty())
        layout.caret += Vec2{shift(static_cast<int>(layout.lineWidths.size()) - 1), dy};
    else
        layout.caret = {boxSize.x * f.x, dy - 0};
}

}  // namespace engine
