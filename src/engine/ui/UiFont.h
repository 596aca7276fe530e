#pragma once
// Fonts of the UI text: metrics for layout (known without a window) and a small glyph atlas for
// drawing. Glyphs are rasterised at twice their design size, like the sprite atlases.

#include <string>
#include <string_view>

#include "engine/render/Draw.h"

namespace engine::uifont {

enum class Family { Body, Heading };  // Play and Bebas Neue

struct Face {
    Family family = Family::Body;
    bool bold = false;
    int size = 20;  // design pixels
    bool operator==(const Face&) const = default;
};

/// Design units at the face's size.
float ascent(const Face& face);
float lineHeight(const Face& face);
float advance(const Face& face, char32_t codepoint);
float kerning(const Face& face, char32_t left, char32_t right);

/// A glyph's place in the atlas and its box relative to the pen on the baseline, in design units.
struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Vec2 offset{0, 0};  // bottom left of the box from the pen
    Vec2 size{0, 0};
};

/// The glyph, rasterised into the atlas of `store` on first use; nullptr for glyphs with no pixels.
const AtlasGlyph* glyph(TextureStore& store, const Face& face, char32_t codepoint);
const Texture* atlasTexture(TextureStore& store);
/// Changes when the atlas was cleared to make room; meshes built before must be built again.
int atlasGeneration();

/// A folder searched first for the font files (the assets' fonts/).
void addFontFolder(const std::string& folder);

}  // namespace engine::uifont
