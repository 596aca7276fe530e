#pragma once
// A text on the UI, with rich tags (<color=#hex>, <b>, <size=N>), alignment, wrapping and best fit.
// Styles: "title" and "heading" in Bebas Neue, "body" and "small" in Play; nothing is drawn below 13
// design pixels. Its preferred size is known as soon as the text is set, before any draw.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    static constexpr int kMinSize = 13;

    static void describe(Type<Text>& type) {
        type.base<Graphic>()
            .field("text", &Text::mText)
            .field("style", &Text::mStyle)
            .field("font", &Text::mFont)
            .field("fontSize", &Text::mFontSize)
            .field("align", &Text::mAlign)
            .field("wrap", &Text::mWrap)
            .field("overflow", &Text::mOverflow)
            .field("bestFit", &Text::mBestFit)
            .field("minSize", &Text::mMinSize)
            .field("maxSize", &Text::mMaxSize)
            .field("lineSpacing", &Text::mLineSpacing)
            .field("richText", &Text::mRichText)
            .method("setText", &Text::setText);
    }

    const std::string& text() const { return mText; }
    void setText(std::string text);
    /// "title", "heading", "body" or "small": the font and its size unless `fontSize` is set.
    const std::string& style() const { return mStyle; }
    void setStyle(std::string style);
    /// The size asked for (0: the style's).
    int fontSize() const { return mFontSize; }
    void setFontSize(int size);
    /// The size the text is laid out at, before best fit.
    int effectiveFontSize() const;
    TextAnchor alignment() const { return mAlign; }
    void setAlignment(TextAnchor alignment);
    bool wrap() const { return mWrap; }
    void setWrap(bool wrap);
    /// Lines below the box are kept (true) or dropped (false).
    bool overflow() const { return mOverflow; }
    void setOverflow(bool overflow);
    /// Shrinks the text (down to minSize) until it fits its box.
    bool bestFit() const { return mBestFit; }
    void setBestFit(bool on);
    /// Whether tags in the text are read (true) or shown as written.
    bool richText() const { return mRichText; }
    void setRichText(bool on);

    /// The width of the longest line, unwrapped.
    float preferredWidth() const;
    /// The height of all lines, wrapped at the box's current width.
    float preferredHeight() const;
    /// After the last character, on its baseline, in local units (for a caret).
    Vec2 endOfText() const;

    void draw(DrawContext& context) override;

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    TextSettings settings() const;
    /// Laid out and aligned in the box (units from the box's top left), best fit applied.
    TextLayoutResult fitted(Vec2 box) const;

    std::string mText;
    std::string mStyle = "body";
    std::string mFont;  // "Play" or "Bebas Neue"; empty: the style's
    int mFontSize = 0;
    TextAnchor mAlign = TextAnchor::TopLeft;
    bool mWrap = true;
    bool mOverflow = false;
    bool mBestFit = false;
    int mMinSize = kMinSize;
    int mMaxSize = 0;  // 0: the font size
    float mLineSpacing = 1;
    bool mRichText = true;
    int mBuiltGeneration = -1;
};

}  // namespace engine
