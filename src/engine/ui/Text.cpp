#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {
namespace {

struct TextStyle {
    std::string_view name;
    uifont::Family family;
    int size;
};

constexpr TextStyle kStyles[] = {
    {"title", uifont::Family::Heading, 40},
    {"heading", uifont::Family::Heading, 28},
    {"body", uifont::Family::Body, 20},
    {"small", uifont::Family::Body, 15},
};

const TextStyle& styleNamed(std::string_view name) {
    for (const TextStyle& s : kStyles)
        if (s.name == name) return s;
    return kStyles[2];
}

}  // namespace

void Text::setText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    setVerticesDirty();
}
void Text::setStyle(std::string style) {
    mStyle = std::move(style);
    setVerticesDirty();
}
void Text::setFontSize(int size) {
    mFontSize = size;
    setVerticesDirty();
}
void Text::setAlignment(TextAnchor alignment) {
    mAlign = alignment;
    setVerticesDirty();
}
void Text::setWrap(bool wrap) {
    mWrap = wrap;
    setVerticesDirty();
}
void Text::setOverflow(bool overflow) {
    mOverflow = overflow;
    setVerticesDirty();
}
void Text::setBestFit(bool on) {
    mBestFit = on;
    setVerticesDirty();
}

void Text::setRichText(bool on) {
    mRichText = on;
    setVerticesDirty();
}

int Text::effectiveFontSize() const {
    return std::max(kMinSize, mFontSize > 0 ? mFontSize : styleNamed(mStyle).size);
}

TextSettings Text::settings() const {
    TextSettings s;
    s.family = styleNamed(mStyle).family;
    if (mFont == "Play") s.family = uifont::Family::Body;
    if (mFont == "Bebas Neue" || mFont == "BebasNeue") s.family = uifont::Family::Heading;
    s.size = effectiveFontSize();
    s.color = color();
    s.rich = mRichText;
    s.lineSpacing = mLineSpacing;
    s.minSize = kMinSize;
    return s;
}

float Text::preferredWidth() const { return layoutText(mText, settings()).width; }

float Text::preferredHeight() const {
    TextSettings s = settings();
    if (mWrap) s.maxWidth = std::max(0.f, transform().rectSize().x);
    return layoutText(mText, s).height;
}

TextLayoutResult Text::fitted(Vec2 box) const {
    TextSettings s = settings();
    if (mWrap) s.maxWidth = std::max(1.f, box.x);
    auto fits = [&](const TextLayoutResult& r) {
        return r.height <= box.y + 0.01f && (mWrap || r.width <= box.x + 0.01f);
    };
    if (mBestFit) {
        // The largest whole size from minSize to maxSize that fits; the smallest when none does.
        const int top = std::max(kMinSize, mMaxSize > 0 ? mMaxSize : s.size);
        int lo = std::max(kMinSize, mMinSize), hi = top, best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            s.sizeScale = static_cast<float>(mid) / static_cast<float>(s.size);
            if (fits(layoutText(mText, s))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        s.sizeScale = static_cast<float>(best) / static_cast<float>(s.size);
    }
    if (!mOverflow) s.maxHeight = std::max(1.f, box.y);
    TextLayoutResult r = layoutText(mText, s);
    alignLayout(r, mAlign, box);
    return r;
}

Vec2 Text::endOfText() const {
    const TextLayoutResult r = fitted(transform().rectSize());
    return Vec2{transform().rectMin().x, transform().rectMax().y} + r.caret;
}

void Text::draw(DrawContext& context) {
    if (mBuiltGeneration != uifont::atlasGeneration()) setVerticesDirty();
    Graphic::draw(context);
}

void Text::populateMesh(UiMesh& mesh) {
    TextureStore* store = textures();
    if (!store) {
        setVerticesDirty();  // nothing to draw with yet
        return;
    }
    // A glyph that does not fit starts the atlas again; the quads made before then are rebuilt next draw.
    const int generation = uifont::atlasGeneration();
    const TextLayoutResult r = fitted(transform().rectSize());
    const Vec2 origin{transform().rectMin().x, transform().rectMax().y};
    const Color base = color();
    mesh.texture = uifont::atlasTexture(*store);
    for (const LaidGlyph& g : r.glyphs) {
        if (g.codepoint == ' ') continue;
        const uifont::AtlasGlyph* found = uifont::glyph(*store, g.face, g.codepoint);
        if (!found) continue;
        const uifont::AtlasGlyph a = *found;
        Color c = g.color;
        if (!(c == base)) c.a *= base.a;  // tagged colours still fade with the text
        const Vec2 lo = origin + g.pen + a.offset;
        mesh.addQuad(lo, lo + a.size, c, {a.u0, a.v0}, {a.u1, a.v1});
    }
    mBuiltGeneration = generation;
}

}  // namespace engine
