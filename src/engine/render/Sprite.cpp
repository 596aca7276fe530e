/*
 * Turns a resource path, colour, size and flips into one textured quad in the world. Drawing and
 * bounds start from the same four corners, worked out from the size and pivot and put through the
 * object's world matrix, so they agree on where the sprite lies. The picture is looked up when
 * first needed and kept until the path changes.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void Sprite::describe(Type<Sprite>& type) {
    type.field("mSprite", &Sprite::mSprite)
        .field("mColor", &Sprite::mColor)
        .field("mFlipX", &Sprite::mFlipX)
        .field("mFlipY", &Sprite::mFlipY)
        .field("mSize", &Sprite::mSize)
        .field("mOrder", &Sprite::mOrder);
}

const SpriteFrame* Sprite::frame() const {
    if (mSprite.empty()) return nullptr;
    // A lookup that found nothing is kept too, so a missing picture is asked for once per path.
    // Without a renderer nothing is kept and the next call tries again.
    if (mResolvedPath != mSprite) {
        Renderer* renderer = rendererOf(object());
        if (!renderer) return nullptr;
        mFrame = renderer->textures().sprite(mSprite);
        mResolvedPath = mSprite;
    }
    return mFrame;
}

Vec2 Sprite::size() const {
    if (mSize.x != 0 || mSize.y != 0) return mSize;
    const SpriteFrame* f = frame();
    return f ? f->size / kPixelsPerUnit : Vec2{0, 0};
}

bool Sprite::corners(Vec2 (&out)[4]) const {
    const Vec2 s = size();
    if (s.x == 0 && s.y == 0) return false;
    const SpriteFrame* f = frame();
    const Vec2 pivot = f ? f->pivot : Vec2{0.5f, 0.5f};
    // A 2 x 1 sprite with its pivot at {0.5, 0.5} runs from {-1, -0.5} to {1, 0.5}.
    const Vec2 lo = -pivot * s, hi = lo + s;
    const Affine m = transform().worldMatrix();
    const Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = m.apply({local[i].x, local[i].y, 0});
        out[i] = {p.x, p.y};
    }
    return true;
}

void Sprite::draw(DrawContext& context) {
    Vec2 at[4];
    if (mColor.a <= 0 || !corners(at)) return;
    const SpriteFrame* f = frame();
    if (!f && !mSprite.empty()) return;  // a missing picture draws nothing (it was reported)
    float u0 = f ? f->u0 : 0, u1 = f ? f->u1 : 1, v0 = f ? f->v0 : 0, v1 = f ? f->v1 : 1;
    if (mFlipX) std::swap(u0, u1);
    if (mFlipY) std::swap(v0, v1);
    // Corners start at the bottom left with y up, while v grows downwards, so the lower two take
    // v1.
    const Vertex quad[4] = {{at[0], mColor, {u0, v1}},
                            {at[1], mColor, {u1, v1}},
                            {at[2], mColor, {u1, v0}},
                            {at[3], mColor, {u0, v0}}};
    context.quad(f ? f->texture : nullptr, quad);
}

bool Sprite::worldBounds(Rect& bounds) const {
    Vec2 at[4];
    if (!corners(at)) return false;
    bounds = boundsOf(at, 4);
    return true;
}

}  // namespace engine
