/*
 * Records where an object has been and draws the path as a strip of triangles. lateUpdate drops
 * expired points and adds new ones, and ribbon() puts the current position at the end for both
 * drawing and bounds. Ages are measured against mNow, the clock time stored at the last update.
 */
#include "engine/render/Trail.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void Trail::describe(Type<Trail>& type) {
    type.field("mTime", &Trail::mTime)
        .field("mStartWidth", &Trail::mStartWidth)
        .field("mEndWidth", &Trail::mEndWidth)
        .field("mStartColor", &Trail::mStartColor)
        .field("mEndColor", &Trail::mEndColor)
        .field("mMinVertexDistance", &Trail::mMinVertexDistance)
        .field("mEmitting", &Trail::mEmitting)
        .field("mSprite", &Trail::mSprite)
        .field("mOrder", &Trail::mOrder)
        .method("clear", &Trail::clear);
}

// Starts afresh, so no streak joins the place where the object was disabled to where it is now.
void Trail::onEnable() {
    mPoints.clear();
    mNow = world().clock().time;
}

void Trail::lateUpdate() {
    mNow = world().clock().time;
    std::erase_if(mPoints, [this](const Point& p) { return mNow - p.born >= mTime; });
    // Once emitting stops, the points already laid still age and vanish above.
    if (!mEmitting) return;
    const Vec3 p = transform().position();
    const Vec2 here{p.x, p.y};
    if (mPoints.empty() || glm::distance(mPoints.back().position, here) >= mMinVertexDistance)
        mPoints.push_back({here, mNow});
}

std::vector<Trail::Point> Trail::ribbon() const {
    std::vector<Point> points = mPoints;
    if (mEmitting) {
        const Vec3 p = transform().position();
        // The head joins the copy only, with age 0, so the ribbon reaches the object between
        // stored points.
        if (points.empty() || points.back().position != Vec2{p.x, p.y}) points.push_back({{p.x, p.y}, mNow});
    }
    return points;
}

void Trail::draw(DrawContext& context) {
    const std::vector<Point> points = ribbon();
    // A strip needs two points, and mTime is a divisor below.
    if (points.size() < 2 || mTime <= 0) return;
    const SpriteFrame* frame = nullptr;
    if (!pictureOf(object(), mSprite, frame)) return;
    const float u0 = frame ? frame->u0 : 0, u1 = frame ? frame->u1 : 1;
    const float v0 = frame ? frame->v0 : 0, v1 = frame ? frame->v1 : 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour. The ends use
        // themselves in place of the missing one.
        const Vec2 a = points[i > 0 ? i - 1 : 0].position, b = points[i < n - 1 ? i + 1 : n - 1].position;
        Vec2 along = b - a;
        const float length = glm::length(along);
        // Neighbours at the same spot give no direction, so the x axis stands in and a division by
        // zero is avoided.
        along = length > 1e-6f ? along / length : Vec2{1, 0};
        const Vec2 normal{-along.y, along.x};
        const float age = std::clamp(static_cast<float>((mNow - points[i].born) / mTime), 0.f, 1.f);
        // Widths 0.1 to 0 at age 0.5 give a width of 0.05, so each side lies 0.025 from the
        // centre.
        const float half = (mStartWidth + (mEndWidth - mStartWidth) * age) * 0.5f;
        const Color c = mix(mStartColor, mEndColor, age);
        // Age 0 maps to u1 and age 1 to u0, so the picture's right edge sits at the head.
        const float u = u0 + (u1 - u0) * (1 - age);
        vertices.push_back({points[i].position + normal * half, c, {u, v0}});
        vertices.push_back({points[i].position - normal * half, c, {u, v1}});
        if (i > 0) {
            // Each point adds two vertices. For i = 1, k is 2 and the triangles are 0, 1, 3 and 0,
            // 3, 2.
            const int k = 2 * i;
            indices.insert(indices.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
        }
    }
    context.mesh(frame ? frame->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                 indices.data(), static_cast<int>(indices.size()));
}

bool Trail::worldBounds(Rect& bounds) const {
    const std::vector<Point> points = ribbon();
    if (points.empty()) return false;
    std::vector<Vec2> at;
    for (const Point& p : points) at.push_back(p.position);
    // No edge lies farther from its point than half the larger width.
    bounds = boundsOf(at.data(), static_cast<int>(at.size()), std::max(mStartWidth, mEndWidth) * 0.5f);
    return true;
}

}  // namespace engine
