#pragma once
// Rich text broken into lines: tags <color=#rrggbb[aa]>, <b> and <size=N>, each closed by </color>,
// </b>, </size>. Anything else in angle brackets is shown as written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/NamedEnum.h"
#include "engine/ui/UiFont.h"

namespace engine {

/// Where text sits in its box, and how a layout group places its children.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array kNames{"topLeft", "top",        "topRight", "left",       "center",
                                       "right",   "bottomLeft", "bottom",   "bottomRight"};
};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};

/// 0, 0.5 or 1 across and up for an anchor (top left is 0, 1).
Vec2 anchorFraction(TextAnchor anchor);

struct LaidGlyph {
    char32_t codepoint = 0;
    uifont::Face face;
    Color color;
    Vec2 pen{0, 0};  // on the baseline, in the box's space (units from its top left, y up)
    int line = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
    std::vector<float> lineWidths;
    Vec2 caret{0, 0};  // after the last character, on its baseline
};

struct TextSettings {
    uifont::Family family = uifont::Family::Body;
    int size = 20;
    Color color;
    bool rich = true;
    float lineSpacing = 1;
    float maxWidth = 0;   // 0: no wrapping
    float maxHeight = 0;  // 0: every line; else the lines that fit
    float sizeScale = 1;  // applied to every size, tags included (best fit)
    int minSize = 13;     // no text is smaller, tags included
};

/// Lays the text out from the box's top left, lines left aligned; `alignment` then shifts lines and block.
TextLayoutResult layoutText(std::string_view text, const TextSettings& settings);
void alignLayout(TextLayoutResult& layout, TextAnchor alignment, Vec2 boxSize);

}  // namespace engine
