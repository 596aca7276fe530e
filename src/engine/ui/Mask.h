#pragma once
// Clips the children of its element to the element's rectangle, for drawing and for presses.

#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
public:
    static void describe(Type<Mask>& type) { type.field("showMaskGraphic", &Mask::mShowMaskGraphic); }

    /// Whether the mask's own image is drawn too (it takes presses either way).
    bool showMaskGraphic() const { return mShowMaskGraphic; }
    void setShowMaskGraphic(bool show) { mShowMaskGraphic = show; }

private:
    bool mShowMaskGraphic = true;
};

}  // namespace engine
