#include "engine/ui/RectUtil.h"

#include <algorithm>

namespace engine {

bool screenPointToLocal(const Transform& element, Vec2 screenPoint, Vec2& local) {
    const Affine m = element.worldMatrix();
    if (m.a * m.d - m.b * m.c == 0) return false;
    const Vec3 p = m.inverse().apply({screenPoint.x, screenPoint.y, 0});
    local = {p.x, p.y};
    return true;
}

bool rectContainsScreenPoint(const Transform& element, Vec2 screenPoint) {
    Vec2 p;
    if (!screenPointToLocal(element, screenPoint, p)) return false;
    const Vec2 lo = element.rectMin(), hi = element.rectMax();
    return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
}

Rect screenRect(const Transform& element) {
    const Affine m = element.worldMatrix();
    const Vec2 lo = element.rectMin(), hi = element.rectMax();
    const Vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        const Vec3 w = m.apply({c.x, c.y, 0});
        mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
        mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Vec2 screenCenter(const Transform& element) {
    const Vec2 c = (element.rectMin() + element.rectMax()) * 0.5f;
    const Vec3 w = element.worldMatrix().apply({c.x, c.y, 0});
    return {w.x, w.y};
}

}  // namespace engine
