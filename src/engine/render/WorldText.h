#pragma once
// Text placed in the world (damage numbers, names over heads). Sizes are design pixels, 100 to a world
// unit; glyphs are rasterised at the size the text has on the real target, so it stays sharp.

#include <string>

#include "engine/render/Draw.h"
#include "engine/render/Text.h"

namespace engine {

class WorldText : public Drawable {
public:
    static void describe(Type<WorldText>& type);

    void draw(DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(Rect& bounds) const override;

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    void setColor(Color color) { mColor = color; }
    Color color() const { return mColor; }
    void setAlpha(float alpha) { mColor.a = alpha; }
    void setFontSize(float size) { mSize = size; }
    void setFont(std::string font) { mFont = std::move(font); }

private:
    /// The text's block, laid out for `rasterScale` target pixels per design pixel; nullptr without a
    /// renderer. With `anyScale`, a layout made for another scale will do (for bounds).
    const TextLayout* layout(float rasterScale, bool anyScale = false) const;
    /// Block design units to world.
    Vec2 place(Vec2 block, Vec2 blockSize) const;

    std::string mText;
    std::string mFont = "Play";
    float mSize = 24;  // design pixels
    Color mColor{1, 1, 1, 1};
    TextAlign mAlign = TextAlign::Center;
    float mWrapWidth = 0;  // world units; 0 keeps each line whole
    Vec2 mPivot{0.5f, 0.5f};
    int mOrder = 0;

    struct Cached {
        std::string text, font;
        float size = 0, wrap = 0, rasterScale = 0;
        TextAlign align = TextAlign::Left;
        TextLayout layout;
    };
    mutable Cached mCache;
};

}  // namespace engine
