/*
 * Builds the mesh of a picture as one quad, a nine-part grid or a partial fill. Setters store a
 * value and mark the mesh dirty, and populateMesh later picks the builder for the type. Simple and
 * filled images share drawnRect for the area and UvMap for the texture coordinates, while sliced
 * ones work out both themselves. Without a sprite frame the shape is still built, with a null
 * texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point of the drawn rectangle linearly to texture coordinates. Local y grows upwards while
// v0 is the top, so the bottom edge gets v1. A side of zero length maps to its start instead of
// dividing by zero.
struct UvMap {
    Vec2 lo, size;
    float u0, v0, u1, v1;
    Vec2 operator()(Vec2 p) const {
        const float fx = size.x > 0 ? (p.x - lo.x) / size.x : 0;
        const float fy = size.y > 0 ? (p.y - lo.y) / size.y : 0;
        return {u0 + fx * (u1 - u0), v1 + fy * (v0 - v1)};  // v0 is the top edge
    }
};

}  // namespace

float Image::clampFill(float amount) {
    // std::clamp does not catch NaN, since its comparisons with NaN are false.
    if (std::isnan(amount)) return 0;
    return std::clamp(amount, 0.f, 1.f);
}

void Image::setSprite(std::string path) {
    if (path == mSprite) return;
    mSprite = std::move(path);
    setVerticesDirty();
    // A picture put on a shown image is asked for now, so that a window reads its page alongside the
    // others of the view being made rather than after them, at its first draw.
    if (object().world() && object().activeInHierarchy())
        if (TextureStore* store = textures()) askPictures(*store);
}

const SpriteFrame* Image::spriteFrame() const {
    if (mSprite.empty()) return nullptr;
    TextureStore* store = textures();
    return store ? store->sprite(mSprite) : nullptr;
}

void Image::setImageType(ImageType type) {
    mType = type;
    setVerticesDirty();
}
void Image::setFillMethod(FillMethod method) {
    mFillMethod = method;
    setVerticesDirty();
}
void Image::setFillOrigin(int origin) {
    mFillOrigin = origin;
    setVerticesDirty();
}
void Image::setFillAmount(float amount) {
    mFillAmount = clampFill(amount);
    setVerticesDirty();
}
void Image::setFillClockwise(bool clockwise) {
    mFillClockwise = clockwise;
    setVerticesDirty();
}
void Image::setPreserveAspect(bool on) {
    mPreserveAspect = on;
    setVerticesDirty();
}

void Image::setNativeSize() {
    // Without a frame the size stays as it was.
    if (const SpriteFrame* f = spriteFrame()) transform().rect().sizeDelta = f->size;
    setVerticesDirty();
}

void Image::populateMesh(UiMesh& mesh) {
    const SpriteFrame* frame = spriteFrame();
    // mesh() clears the dirty flag before calling here, so setting it now survives and the next
    // call builds again.
    if (!mSprite.empty() && !frame && !textures()) setVerticesDirty();  // no renderer yet: try again
    mesh.texture = frame ? frame->texture : nullptr;
    switch (mType) {
        case ImageType::Sliced:
            // With no frame or no borders there is nothing to slice, and a single quad is used.
            if (frame &&
                (frame->borderLeft + frame->borderRight + frame->borderTop + frame->borderBottom) > 0) {
                addSliced(mesh, *frame);
                return;
            }
            addSimple(mesh, frame);
            return;
        case ImageType::Filled:
            addFilled(mesh, frame);
            return;
        case ImageType::Simple:
            addSimple(mesh, frame);
            return;
    }
}

namespace {

/// The rectangle to draw in: the element's, or the largest of the sprite's shape inside it.
void drawnRect(const Transform& t, const SpriteFrame* frame, bool preserveAspect, Vec2& lo, Vec2& hi) {
    lo = t.rectMin();
    hi = t.rectMax();
    if (!preserveAspect || !frame || frame->size.x <= 0 || frame->size.y <= 0) return;
    const Vec2 size = hi - lo;
    const float aspect = frame->size.x / frame->size.y;
    Vec2 fit = size;
    // A square sprite in a 200 x 100 rectangle: 2 is more than 1, so the width becomes 100 and the
    // result is 100 x 100, centred. The lower bound on the height avoids dividing by zero.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        fit.x = size.y * aspect;
    else
        fit.y = size.x / aspect;
    const Vec2 centre = (lo + hi) * 0.5f;
    lo = centre - fit * 0.5f;
    hi = centre + fit * 0.5f;
}

UvMap uvMapFor(const SpriteFrame* frame, Vec2 lo, Vec2 hi) {
    UvMap m{lo, hi - lo, 0, 0, 1, 1};
    if (frame) {
        m.u0 = frame->u0;
        m.v0 = frame->v0;
        m.u1 = frame->u1;
        m.v1 = frame->v1;
    }
    return m;
}

}  // namespace

void Image::addSimple(UiMesh& mesh, const SpriteFrame* frame) const {
    Vec2 lo, hi;
    drawnRect(transform(), frame, mPreserveAspect, lo, hi);
    const UvMap uv = uvMapFor(frame, lo, hi);
    // Positions go in as bottom left and top right, but texture coordinates as top left and bottom
    // right; the other quads here follow the same order.
    mesh.addQuad(lo, hi, color(), uv(lo + Vec2{0, hi.y - lo.y}), uv(lo + Vec2{hi.x - lo.x, 0}));
}

void Image::addSliced(UiMesh& mesh, const SpriteFrame& f) const {
    const Vec2 lo = transform().rectMin(), hi = transform().rectMax();
    const Vec2 size = hi - lo;
    // Borders shrink together when the rectangle is narrower than both of them.
    float l = f.borderLeft, r = f.borderRight, b = f.borderBottom, t = f.borderTop;
    if (l + r > size.x && l + r > 0) {
        // Borders of 20 and 40 in a width of 30 give k = 0.5 and become 10 and 20, which leaves
        // the middle column empty.
        const float k = size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > size.y && b + t > 0) {
        const float k = size.y / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {lo.x, lo.x + l, hi.x - r, hi.x};
    const float ys[4] = {lo.y, lo.y + b, hi.y - t, hi.y};
    const float du = f.u1 - f.u0, dv = f.v1 - f.v0;  // dv runs top to bottom
    const float w = std::max(f.size.x, 1e-6f), h = std::max(f.size.y, 1e-6f);
    // Uses the unshrunk borders, so a squeezed corner still shows its whole part of the picture.
    // With u from 0 to 1, a sprite width of 100 and a left border of 20, the second cut is at 0.2.
    const float us[4] = {f.u0, f.u0 + f.borderLeft / w * du, f.u1 - f.borderRight / w * du, f.u1};
    const float vs[4] = {f.v1, f.v1 - f.borderBottom / h * dv, f.v0 + f.borderTop / h * dv, f.v0};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Skips parts without area, such as the column of a zero border.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.addQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color(), {us[x], vs[y + 1]},
                         {us[x + 1], vs[y]});
        }
}

void Image::addFilled(UiMesh& mesh, const SpriteFrame* frame) const {
    const float amount = fillAmount();
    if (amount <= 0) return;
    Vec2 lo, hi;
    drawnRect(transform(), frame, mPreserveAspect, lo, hi);
    // Mapped over the full rectangle, so a partial fill crops the picture rather than squeezing
    // it.
    const UvMap uv = uvMapFor(frame, lo, hi);
    const Vec2 size = hi - lo;
    auto quad = [&](Vec2 a, Vec2 b) { mesh.addQuad(a, b, color(), uv({a.x, b.y}), uv({b.x, a.y})); };
    if (mFillMethod == FillMethod::Horizontal) {
        if (mFillOrigin == 1)
            quad({hi.x - size.x * amount, lo.y}, hi);
        else
            quad(lo, {lo.x + size.x * amount, hi.y});
        return;
    }
    if (mFillMethod == FillMethod::Vertical) {
        if (mFillOrigin == 1)
            quad({lo.x, hi.y - size.y * amount}, hi);
        else
            quad(lo, {hi.x, lo.y + size.y * amount});
        return;
    }
    // Radial: a fan from the centre, through the corners the sweep passes, out to the rectangle's edge.
    const Vec2 centre = (lo + hi) * 0.5f, half = size * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // Degrees, counted anticlockwise from the right: origin 0 starts at the bottom, 1 at the
    // right, 2 at the top and 3 at the left. Other values are clamped.
    constexpr float kOriginAngles[4] = {-90, 0, 90, 180};
    const float start = kOriginAngles[std::clamp(mFillOrigin, 0, 3)] * kPi / 180;
    const float dir = mFillClockwise ? -1.f : 1.f;
    const float sweep = amount * 2 * kPi;
    // Follows a ray from the centre to whichever side it meets first. A ray parallel to a pair of
    // sides gets a huge distance for them, so the other pair decides.
    auto edgePoint = [&](float angle) {
        const Vec2 d{std::cos(angle), std::sin(angle)};
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    // Stops are angles travelled from the start. On a square with origin 2, clockwise, amount
    // 0.25, the sweep is 90 degrees and only the top right corner, at 45, lies inside; stops 0, 45
    // and 90 make two triangles covering the top right quarter.
    std::vector<float> stops{0};
    for (Vec2 c : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        float s = (std::atan2(c.y * half.y, c.x * half.x) - start) * dir;
        s = std::fmod(s, 2 * kPi);
        // fmod keeps the sign, so a negative angle is brought into one full turn.
        if (s < 0) s += 2 * kPi;
        // Strict on both ends, because the start and the end of the sweep are added as stops of
        // their own.
        if (s > 0 && s < sweep) stops.push_back(s);
    }
    std::sort(stops.begin(), stops.end());
    stops.push_back(sweep);
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, color(), uv(centre)});
    for (float s : stops) {
        const Vec2 p = edgePoint(start + dir * s);
        mesh.vertices.push_back({p, color(), uv(p)});
    }
    // Vertex base is the centre and stop n sits at base + n + 1, so the last triangle ends on the
    // last stop.
    for (int i = 1; i + 1 < static_cast<int>(stops.size()) + 1; ++i)
        mesh.addTriangle(base, base + i, base + i + 1);
}

}  // namespace engine
