#pragma once
// The game sees a 960 x 540 design screen, origin at the bottom left. A target of any size shows it as
// large as fits, centred, with bars on the sides that are left over.

#include <algorithm>

#include "engine/scene/FieldCodec.h"

namespace engine {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 540;

struct Letterbox {
    float scale = 1;                 // target pixels per design pixel
    float offsetX = 0, offsetY = 0;  // target pixels from the top left to the design screen's top left

    static Letterbox fit(float targetWidth, float targetHeight) {
        Letterbox box;
        box.scale = std::max(std::min(targetWidth / kDesignWidth, targetHeight / kDesignHeight), 1e-6f);
        box.offsetX = (targetWidth - kDesignWidth * box.scale) * 0.5f;
        box.offsetY = (targetHeight - kDesignHeight * box.scale) * 0.5f;
        return box;
    }
    /// A target pixel (rows from the top) to design pixels (y up); the bars map outside 0..960 x 0..540.
    Vec2 toDesign(Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, kDesignHeight - (pixel.y - offsetY) / scale};
    }
    Vec2 toPixel(Vec2 design) const {
        return {offsetX + design.x * scale, offsetY + (kDesignHeight - design.y) * scale};
    }
};

}  // namespace engine
