#pragma once
// A picture in the world, from an atlas by resource path ("art/soldier_body"). Its size is the picture's
// design size at 100 design pixels a unit, unless mSize gives one; without a picture it is a plain
// rectangle of mSize in its colour.

#include <string>

#include "engine/render/Draw.h"
#include "engine/tween/Tintable.h"

namespace engine {

class Sprite : public Drawable, public Tintable {
public:
    static void describe(Type<Sprite>& type);

    void draw(DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(Rect& bounds) const override;
    void askPictures(TextureStore& store) const override {
        if (!mSprite.empty()) store.sprite(mSprite);
    }

    const std::string& sprite() const { return mSprite; }
    void setSprite(std::string path) { mSprite = std::move(path); }
    /// The picture being shown, or nullptr (none, or missing).
    const SpriteFrame* frame() const;

    Color color() const override { return mColor; }
    void setColor(Color color) override { mColor = color; }
    float alpha() const { return mColor.a; }
    void setAlpha(float alpha) { mColor.a = alpha; }
    bool flipX() const { return mFlipX; }
    void setFlipX(bool flip) { mFlipX = flip; }
    bool flipY() const { return mFlipY; }
    void setFlipY(bool flip) { mFlipY = flip; }
    /// World units; {0, 0} is the picture's own size.
    void setSize(Vec2 size) { mSize = size; }
    Vec2 size() const;
    void setOrder(int order) { mOrder = order; }

private:
    bool corners(Vec2 (&out)[4]) const;

    std::string mSprite;
    Color mColor{1, 1, 1, 1};
    bool mFlipX = false;
    bool mFlipY = false;
    Vec2 mSize{0, 0};
    int mOrder = 0;

    mutable std::string mResolvedPath;  // mFrame belongs to this path
    mutable const SpriteFrame* mFrame = nullptr;
};

}  // namespace engine
