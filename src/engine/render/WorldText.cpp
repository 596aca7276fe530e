/*
 * Draws a string on an object in the world and reports the rectangle it covers. Drawing and
 * measuring share one cached layout, which is rebuilt when the text, font, size, wrap, alignment
 * or rounded scale differs. Both also map the block through the same pivot and world matrix, so
 * the bounds follow the picture.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {

void WorldText::describe(Type<WorldText>& type) {
    type.field("mText", &WorldText::mText)
        .field("mFont", &WorldText::mFont)
        .field("mSize", &WorldText::mSize)
        .field("mColor", &WorldText::mColor)
        .field("mAlign", &WorldText::mAlign)
        .field("mWrapWidth", &WorldText::mWrapWidth)
        .field("mPivot", &WorldText::mPivot)
        .field("mOrder", &WorldText::mOrder);
}

const TextLayout* WorldText::layout(float rasterScale, bool anyScale) const {
    Renderer* renderer = rendererOf(object());
    if (!renderer) return nullptr;
    // Scales that round to the same glyph size reuse the layout.
    rasterScale = std::max(std::round(rasterScale * 8) / 8, 0.125f);
    Cached& c = mCache;
    // Bounds accept whatever scale is cached. Asking for their own would replace the layout made
    // for drawing, and the two callers would keep rebuilding it. A scale of 0 means nothing is
    // laid out yet.
    if (anyScale && c.rasterScale > 0) rasterScale = c.rasterScale;
    if (c.rasterScale != rasterScale || c.text != mText || c.font != mFont || c.size != mSize ||
        c.wrap != mWrapWidth || c.align != mAlign) {
        TextLayoutOptions options;
        options.wrapWidth = mWrapWidth * kPixelsPerUnit;
        options.align = mAlign;
        options.rasterScale = rasterScale;
        // Laid out in white because the colour is applied when drawing, so a fade does not cause a
        // new layout.
        c.layout = renderer->glyphs().layout(TextRun{mText, mFont, mSize, {1, 1, 1, 1}}, options);
        c.text = mText;
        c.font = mFont;
        c.size = mSize;
        c.wrap = mWrapWidth;
        c.align = mAlign;
        c.rasterScale = rasterScale;
    }
    return &c.layout;
}

Vec2 WorldText::place(Vec2 block, Vec2 blockSize) const {
    // The block spans x 0..w and y -h..0; the pivot is 0..1 from its bottom left.
    const Vec2 anchor{mPivot.x * blockSize.x, -blockSize.y + mPivot.y * blockSize.y};
    // With pivot 0.5 0.5 and a 200 by 40 block the anchor is (100, -20), so block point (0, 0)
    // becomes local (-1, 0.2).
    const Vec2 local = (block - anchor) / kPixelsPerUnit;
    const Vec3 p = transform().worldMatrix().apply({local.x, local.y, 0});
    return {p.x, p.y};
}

void WorldText::draw(DrawContext& context) {
    if (mText.empty() || mColor.a <= 0) return;
    const Vec2 scale = transform().lossyScale();
    const float rasterScale = context.pixelScale() / kPixelsPerUnit * std::max(std::abs(scale.y), 1e-3f);
    const TextLayout* text = layout(rasterScale);
    if (!text) return;
    const float wrap = mWrapWidth * kPixelsPerUnit;
    // A wrapped block counts as wide as its wrap width, so the pivot stays put whatever the line
    // lengths.
    const Vec2 size{wrap > 0 ? wrap : text->size.x, text->size.y};
    drawText(context, *text, mColor, [&](Vec2 p) { return place(p, size); });
}

bool WorldText::worldBounds(Rect& bounds) const {
    if (mText.empty()) return false;
    const Vec2 scale = transform().lossyScale();
    const TextLayout* text = layout(std::max(std::abs(scale.y), 1e-3f), true);
    if (!text) return false;
    const float wrap = mWrapWidth * kPixelsPerUnit;
    const Vec2 size{wrap > 0 ? wrap : text->size.x, text->size.y};
    // All four corners are needed, since a rotated block can have its extremes at any of them.
    const Vec2 corners[4] = {place({0, 0}, size), place({size.x, 0}, size), place({0, -size.y}, size),
                             place({size.x, -size.y}, size)};
    bounds = boundsOf(corners, 4);
    return true;
}

}  // namespace engine
