#pragma once
// Screen points and UI rectangles. Screen points are canvas units: 960 x 540, origin bottom left.

#include "engine/render/Draw.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The screen point in the element's local space, relative to its pivot; false when the element's
/// placement cannot be undone (a scale of zero).
bool screenPointToLocal(const Transform& element, Vec2 screenPoint, Vec2& local);
/// Whether the screen point lies inside the element's rectangle (edges included).
bool rectContainsScreenPoint(const Transform& element, Vec2 screenPoint);
/// The screen-aligned box around the element's rectangle.
Rect screenRect(const Transform& element);
/// The centre of the element's rectangle as a screen point.
Vec2 screenCenter(const Transform& element);

}  // namespace engine
