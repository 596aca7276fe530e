/*
 * Builds the floors, walls and dressing of a map from points and seeds given in the object's own
 * space, and turns them into world space when drawing or measuring. A floor is cut into triangles
 * and then into tile cells, which go out as one mesh. A wall makes its colliders in awake() and
 * draws shadows, sides and posts from the same points. Scatter asks the walls under its root for
 * their distance, lays its pieces out once in start(), and from then on draws only that stored
 * list.
 */
#include "battle/actors/map/MapParts.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {

using engine::Vec2;

// In the floor's local units, the amount each piece reaches past its tile cell on every side.
constexpr float kOverlap = 0.02f;

// Positive when b points to the left of a (counter-clockwise), negative to the right, zero when
// they are parallel. The triangulation rests on this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 toWorld(const engine::Affine& m, Vec2 p) {
    const engine::Vec3 w = m.apply({p.x, p.y, 0});
    return {w.x, w.y};
}

// Shoelace sum, positive for counter-clockwise corners. The square (0,0) (1,0) (1,1) (0,1) gives 0
// + 1 + 1 + 0 = 2, halved to 1; the same corners in reverse order give -1.
float areaOf(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) a += cross(poly[i], poly[(i + 1) % n]);
    return a * 0.5f;
}

// Keeps the part of a convex polygon on the inner side of x (or y) = limit.
std::vector<Vec2> clipAxis(const std::vector<Vec2>& in, int axis, float limit, bool keepBelow) {
    std::vector<Vec2> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % n];
        // Signed distances to the limit, zero or more on the side that is kept. For an edge from x
        // = 0 to x = 4 with limit 3 and keepBelow, da = 3 and db = -1, so the crossing lies 3 / 4
        // along, at x = 3. The division is only reached when the signs differ, so da - db is not
        // zero there.
        const float da = keepBelow ? limit - a[axis] : a[axis] - limit;
        const float db = keepBelow ? limit - b[axis] : b[axis] - limit;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// A quad in world space from a local start, a direction along the picture's width and a half thickness.
void strip(engine::DrawContext& ctx, const engine::SpriteFrame* f, engine::Color c, const engine::Affine& m,
           Vec2 start, Vec2 dir, float length, float half, float pieceLength) {
    // The direction turned a quarter to the left. dir must have length 1, or both the thickness
    // and the steps along the strip would be scaled by it.
    const Vec2 n{-dir.y, dir.x};
    const float u0 = f ? f->u0 : 0, u1 = f ? f->u1 : 1, v0 = f ? f->v0 : 0, v1 = f ? f->v1 : 1;
    // The small margin keeps rounding from adding a sliver of a piece at the end. pieceLength must
    // be above zero for the loop to advance.
    for (float s = 0; s < length - 1e-4f; s += pieceLength) {
        const float e = std::min(s + pieceLength, length);
        // The last piece shows just the part of the picture that fits, so nothing is squeezed.
        // With length 2.5 and pieceLength 1, the third piece runs from 2 to 2.5 and ends halfway
        // across the picture.
        const float ue = u0 + (u1 - u0) * ((e - s) / pieceLength);
        const Vec2 a = start + dir * s, b = start + dir * e;
        const engine::Vertex q[4] = {{toWorld(m, a - n * half), c, {u0, v1}},
                                     {toWorld(m, b - n * half), c, {ue, v1}},
                                     {toWorld(m, b + n * half), c, {ue, v0}},
                                     {toWorld(m, a + n * half), c, {u0, v0}}};
        ctx.quad(f ? f->texture : nullptr, q);
    }
}

void picture(engine::DrawContext& ctx, const engine::SpriteFrame* f, engine::Color c, const engine::Affine& m,
             Vec2 at, float angle, float scale) {
    if (!f) return;
    const Vec2 size = f->size / engine::kPixelsPerUnit * scale;
    // Corners relative to the pivot, which lands on `at`. A picture of 2 x 1 units with its pivot
    // at (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
    const Vec2 lo = -f->pivot * size, hi = lo + size;
    const float r = glm::radians(angle), cs = std::cos(r), sn = std::sin(r);
    // Turns about the pivot first, then moves to `at`, and applies the object's matrix last, so
    // the piece follows the object.
    auto place = [&](Vec2 p) { return toWorld(m, at + Vec2{p.x * cs - p.y * sn, p.x * sn + p.y * cs}); };
    const engine::Vertex q[4] = {{place({lo.x, lo.y}), c, {f->u0, f->v1}},
                                 {place({hi.x, lo.y}), c, {f->u1, f->v1}},
                                 {place({hi.x, hi.y}), c, {f->u1, f->v0}},
                                 {place({lo.x, hi.y}), c, {f->u0, f->v0}}};
    ctx.quad(f->texture, q);
}

// The points are moved to world space before they are boxed, so the box fits a turned or scaled
// object. With no points it returns false and leaves `bounds` untouched.
bool localBounds(const engine::Object& o, const std::vector<Vec2>& pts, float pad, engine::Rect& bounds) {
    if (pts.empty()) return false;
    const engine::Affine m = o.transform().worldMatrix();
    std::vector<Vec2> w;
    for (Vec2 p : pts) w.push_back(toWorld(m, p));
    bounds = engine::boundsOf(w.data(), static_cast<int>(w.size()), pad);
    return true;
}

// splitmix64: a small seeded source that does not touch the game's own random stream.
struct Seeded {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and never
    // rounds up to 1.
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }
    float range(float a, float b) { return a + (b - a) * unit(); }
};

}  // namespace

// ---- MapFloor

void MapFloor::describe(engine::Type<MapFloor>& type) {
    // These strings are the attribute names that map prefabs use, so changing one here cuts off
    // the prefabs that set it.
    type.field("mPoints", &MapFloor::mPoints)
        .field("mMaterial", &MapFloor::mMaterial)
        .field("mTile", &MapFloor::mTile)
        .field("mPhase", &MapFloor::mPhase)
        .field("mColor", &MapFloor::mColor)
        .field("mOrder", &MapFloor::mOrder);
}

// Accepts corners in either direction and gives the triangles counter-clockwise. Fewer than three
// corners give an empty list; a plain square gives one ear and the triangle left over, six indices
// in all.
std::vector<int> MapFloor::triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> out;
    std::vector<int> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    if (left.size() < 3) return out;
    // The corner and inside tests below assume counter-clockwise order. Reversing the index list,
    // not the points, keeps the results valid as indices into the caller's polygon.
    if (areaOf(polygon) < 0) std::reverse(left.begin(), left.end());
    // Ear clipping: cut off a convex corner that holds no other corner, until a triangle is left.
    size_t guard = left.size() * left.size();
    while (left.size() > 3 && guard-- > 0) {
        const size_t n = left.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // A corner that bends inwards or lies on a straight line cannot be an ear.
            if (cross(b - a, c - b) <= 0) continue;
            bool inside = false;
            for (int k : left) {
                if (k == ia || k == ib || k == ic) continue;
                const Vec2 p = polygon[k];
                // Left of, or on, all three sides means inside the ear. A corner that merely
                // touches its edge counts too, and the ear is then passed over.
                if (cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;  // not a simple polygon: draw what was cut
    }
    // Only a complete cut ends with three corners; after the early break more are left, and they
    // are not drawn.
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

void MapFloor::draw(engine::DrawContext& context) {
    const engine::SpriteFrame* f = nullptr;
    // The code below copes with a null f: it draws without a texture, in mColor, with tiles of 1
    // unit unless mTile is set.
    if (!engine::pictureOf(object(), mMaterial, f) || mPoints.size() < 3) return;
    const float tile = mTile > 0 ? mTile : (f ? f->size.x / engine::kPixelsPerUnit : 1.f);
    const engine::Affine m = transform().worldMatrix();
    const std::vector<int> tris = triangulate(mPoints);
    // A texel in from the picture's edge, so that filtering never reads its neighbours in the atlas.
    const float du = f && f->texture ? 1.0f / static_cast<float>(f->texture->width()) : 0;
    const float dv = f && f->texture ? 1.0f / static_cast<float>(f->texture->height()) : 0;
    const float u0 = f ? f->u0 + du : 0, u1 = f ? f->u1 - du : 1, v0 = f ? f->v0 + dv : 0,
                v1 = f ? f->v1 - dv : 1;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    // Each triangle is clipped on its own because clipAxis needs a convex shape, which the whole
    // polygon need not be.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const std::vector<Vec2> tri{mPoints[tris[t]], mPoints[tris[t + 1]], mPoints[tris[t + 2]]};
        Vec2 lo = glm::min(glm::min(tri[0], tri[1]), tri[2]), hi = glm::max(glm::max(tri[0], tri[1]), tri[2]);
        // The range of tile cells the triangle touches, the upper end excluded. With tile 1 and no
        // phase, x from -0.5 to 2.3 gives cx0 = -1 and cx1 = 3, so cells -1 to 2. A bare cast
        // would round -0.5 to 0 and lose the first cell.
        const int cx0 = static_cast<int>(std::floor((lo.x - mPhase.x) / tile));
        const int cy0 = static_cast<int>(std::floor((lo.y - mPhase.y) / tile));
        const int cx1 = static_cast<int>(std::ceil((hi.x - mPhase.x) / tile));
        const int cy1 = static_cast<int>(std::ceil((hi.y - mPhase.y) / tile));
        for (int cy = cy0; cy < cy1; ++cy) {
            for (int cx = cx0; cx < cx1; ++cx) {
                const Vec2 c0 = mPhase + Vec2{static_cast<float>(cx), static_cast<float>(cy)} * tile;
                const Vec2 c1 = c0 + Vec2{tile, tile};
                // Neighbouring pieces overlap by a hair, so that no rasteriser leaves a crack between them.
                std::vector<Vec2> piece = clipAxis(tri, 0, c0.x - kOverlap, false);
                piece = clipAxis(piece, 0, c1.x + kOverlap, true);
                piece = clipAxis(piece, 1, c0.y - kOverlap, false);
                piece = clipAxis(piece, 1, c1.y + kOverlap, true);
                // The bounding box covers cells that the triangle itself misses; clipping leaves
                // nothing of them to draw.
                if (piece.size() < 3) continue;
                const int base = static_cast<int>(vertices.size());
                for (Vec2 p : piece) {
                    // The overlap reaches outside the cell, so the position is clamped to stay
                    // within this tile's picture. v runs downwards: the cell's lower edge takes v1
                    // and its upper edge v0.
                    const Vec2 in = glm::clamp((p - c0) / tile, Vec2{0, 0}, Vec2{1, 1});
                    vertices.push_back(
                        {toWorld(m, p), mColor, {u0 + (u1 - u0) * in.x, v1 - (v1 - v0) * in.y}});
                }
                // A clipped triangle stays convex, so a fan from its first corner fills it: five
                // corners give three triangles. `base` shifts the indices because all pieces share
                // one vertex list.
                for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
                    indices.insert(indices.end(), {base, base + k, base + k + 1});
            }
        }
    }
    if (!indices.empty())
        context.mesh(f ? f->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

bool MapFloor::worldBounds(engine::Rect& bounds) const { return localBounds(object(), mPoints, 0, bounds); }

// ---- MapWall

void MapWall::describe(engine::Type<MapWall>& type) {
    type.field("mPoints", &MapWall::mPoints)
        .field("mClosed", &MapWall::mClosed)
        .field("mThickness", &MapWall::mThickness)
        .field("mMaterial", &MapWall::mMaterial)
        .field("mPost", &MapWall::mPost)
        .field("mShadow", &MapWall::mShadow)
        .field("mOrder", &MapWall::mOrder);
}

void MapWall::awake() {
    object().setLayer(engine::Layers::kMap);
    object().setTag("map");
    if (getComponent<engine::PolygonCollider>()) return;  // a copy of a wall that made them already
    const size_t n = mPoints.size();
    // An open wall of four points has three stretches, a closed one four. The test for n > 0
    // matters because n is unsigned and 0 - 1 would wrap to a huge count.
    const size_t stretches = mClosed ? n : (n > 0 ? n - 1 : 0);
    const float half = mThickness * 0.5f;
    for (size_t i = 0; i < stretches && n >= 2; ++i) {
        const Vec2 a = mPoints[i], b = mPoints[(i + 1) % n];
        const float len = glm::distance(a, b);
        // Two equal points have no direction, and dividing by their distance would spoil the
        // corners.
        if (len <= 0) continue;
        const Vec2 d = (b - a) / len, side{-d.y * half, d.x * half};
        // Each stretch runs half a thickness past both points, so that stretches meeting at a
        // corner overlap and leave no notch. From (0,0) to (4,0) with thickness 0.24 the collider
        // spans x from -0.12 to 4.12.
        const Vec2 s = a - d * half, e = b + d * half;
        auto* c = object().addComponent<engine::PolygonCollider>();
        if (c) c->setPoints({s - side, e - side, e + side, s + side});
    }
}

// Worked out from the current transform at every call, so it follows a moved wall. Stretches of
// zero length stay in the list, and distanceTo() allows for them.
std::vector<std::pair<Vec2, Vec2>> MapWall::worldSegments() const {
    std::vector<std::pair<Vec2, Vec2>> out;
    const engine::Affine m = transform().worldMatrix();
    const size_t n = mPoints.size();
    const size_t stretches = mClosed ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < stretches && n >= 2; ++i)
        out.push_back({toWorld(m, mPoints[i]), toWorld(m, mPoints[(i + 1) % n])});
    return out;
}

float MapWall::distanceTo(Vec2 p) const {
    float best = 1e9f;
    for (auto [a, b] : worldSegments()) {
        const Vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // The nearest place on the stretch as a fraction of its length, held to its ends. For
        // (0,0) to (4,0) and the point (5,1), 20 / 16 is cut to 1; the distance to (4,0) is about
        // 1.41, and half of a 0.24 thickness off leaves about 1.29.
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        best = std::min(best, glm::distance(p, a + ab * t));
    }
    return std::max(0.f, best - mThickness * 0.5f);
}

void MapWall::draw(engine::DrawContext& context) {
    const engine::SpriteFrame *side = nullptr, *post = nullptr, *shadow = nullptr;
    // Without its side material the wall draws nothing at all, while a missing post or shadow
    // picture only leaves out that part.
    if (!engine::pictureOf(object(), mMaterial, side)) return;
    engine::pictureOf(object(), mPost, post);
    engine::pictureOf(object(), mShadow, shadow);
    const engine::Affine m = transform().worldMatrix();
    const size_t n = mPoints.size();
    const size_t stretches = mClosed ? n : (n > 0 ? n - 1 : 0);
    const float half = mThickness * 0.5f;
    const float piece = side ? side->size.x / engine::kPixelsPerUnit : 1.f;
    const engine::Color white{1, 1, 1, 1};
    // Light from the upper left: the shadow falls to the lower right, under every stretch.
    const Vec2 drop{0.05f, -0.07f};
    // All shadows go out before the first side, so that one stretch's shadow is not laid over its
    // neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && !shadow) continue;
        for (size_t i = 0; i < stretches && n >= 2; ++i) {
            const Vec2 a = mPoints[i], b = mPoints[(i + 1) % n];
            const float len = glm::distance(a, b);
            if (len <= 0) continue;
            const Vec2 d = (b - a) / len;
            if (pass == 0)
                strip(context, shadow, white, m, a - d * half + drop, d, len + mThickness, half + 0.06f,
                      shadow->size.x / engine::kPixelsPerUnit);
            else
                strip(context, side, white, m, a - d * half, d, len + mThickness, half, piece);
        }
    }
    // Posts are at least as wide as the wall they hold.
    const float postScale =
        post ? std::max(1.f, (mThickness + 0.04f) / (post->size.x / engine::kPixelsPerUnit)) : 1;
    // Posts come last, over the places where the sides overlap.
    for (size_t i = 0; i < n && post; ++i) picture(context, post, white, m, mPoints[i], 0, postScale);
}

bool MapWall::worldBounds(engine::Rect& bounds) const {
    return localBounds(object(), mPoints, mThickness, bounds);
}

// ---- MapScatter

void MapScatter::describe(engine::Type<MapScatter>& type) {
    type.field("mMin", &MapScatter::mMin)
        .field("mMax", &MapScatter::mMax)
        .field("mSeed", &MapScatter::mSeed)
        .field("mCount", &MapScatter::mCount)
        .field("mPictures", &MapScatter::mPictures)
        .field("mProps", &MapScatter::mProps)
        .field("mScale", &MapScatter::mScale)
        .field("mSpin", &MapScatter::mSpin)
        .field("mClearance", &MapScatter::mClearance)
        .field("mSpacing", &MapScatter::mSpacing)
        .field("mColor", &MapScatter::mColor)
        .field("mOrder", &MapScatter::mOrder);
}

// Draws random places and keeps those that are clear, so crowded ground can yield fewer than
// mCount pieces. Rejected tries use up random numbers too, which means that moving a wall can
// shift every piece after the first one it affects.
std::vector<MapScatter::Piece> MapScatter::layout() const {
    std::vector<Piece> out;
    const int kinds = static_cast<int>(mPictures.size() + mProps.size());
    if (kinds == 0 || mCount <= 0) return out;
    const engine::Object& root = *const_cast<engine::Object&>(object()).root();
    const auto walls = root.getComponentsInChildren<MapWall>(true);
    const engine::Affine m = transform().worldMatrix();
    // The cast through 32 unsigned bits gives a negative seed a fixed, defined value as well.
    Seeded rng{static_cast<std::uint64_t>(static_cast<std::uint32_t>(mSeed)) * 2654435761ull + 1};
    // Twelve tries for each piece wanted, 72 for a count of 6, so the loop ends even when nothing
    // fits.
    for (int attempt = 0; attempt < mCount * 12 && static_cast<int>(out.size()) < mCount; ++attempt) {
        Piece p;
        p.at = {rng.range(mMin.x, mMax.x), rng.range(mMin.y, mMax.y)};
        // No number is drawn when mSpin is off, so switching it changes the layout and not only
        // the angles.
        p.angle = mSpin ? rng.range(0, 360) : 0;
        p.scale = rng.range(mScale.x, mScale.y);
        // One number covers both lists, pictures first. With two pictures and one prop, 0 and 1
        // are pictures and 2 is mProps[0].
        p.kind = static_cast<int>(rng.next() % static_cast<std::uint64_t>(kinds));
        // Walls are measured in world space, the spacing between pieces in local space.
        const Vec2 w = toWorld(m, p.at);
        const bool nearWall = std::any_of(walls.begin(), walls.end(), [&](const MapWall* wall) {
            return wall->distanceTo(w) < mClearance;
        });
        const bool crowded = std::any_of(
            out.begin(), out.end(), [&](const Piece& q) { return glm::distance(q.at, p.at) < mSpacing; });
        if (!nearWall && !crowded) out.push_back(p);
    }
    return out;
}

// Fixes the layout for the life of the object. Props become children here, placed in the same
// local space as the pictures; the pictures are left to draw().
void MapScatter::start() {
    mPieces = layout();
    const int pictures = static_cast<int>(mPictures.size());
    for (const Piece& p : mPieces) {
        if (p.kind < pictures) continue;
        engine::Object* made = engine::Resources::instantiate(world(), mProps[p.kind - pictures], &object());
        if (!made) continue;
        made->transform().setLocalPosition({p.at.x, p.at.y, 0});
        made->transform().setLocalAngle(p.angle);
    }
}

void MapScatter::draw(engine::DrawContext& context) {
    const engine::Affine m = transform().worldMatrix();
    for (const Piece& p : mPieces) {
        // Props are objects of their own and are not drawn from this list.
        if (p.kind >= static_cast<int>(mPictures.size())) continue;
        const engine::SpriteFrame* f = nullptr;
        if (engine::pictureOf(object(), mPictures[p.kind], f))
            picture(context, f, mColor, m, p.at, p.angle, p.scale);
    }
}

// Taken from the rectangle and not from the pieces, so it is available before start(); the padding
// of 1 allows for pictures that hang over the edge.
bool MapScatter::worldBounds(engine::Rect& bounds) const {
    return localBounds(object(), {mMin, mMax}, 1.0f, bounds);
}

}  // namespace zefCommon
