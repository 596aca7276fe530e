#pragma once
// The root of a UI tree: 960 x 540 canvas units, drawn over the world. Its subtree draws in hierarchy
// order (a parent under its children, siblings in order); a later root canvas, or one of a higher sort
// order, draws and takes presses above an earlier one.

#include <vector>

#include "engine/render/Draw.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class Canvas : public Component, public CanvasRoot {
public:
    static constexpr float kWidth = 960, kHeight = 540;

    static void describe(Type<Canvas>& type) { type.field("sortOrder", &Canvas::mSortOrder); }

    int sortOrder() const { return mSortOrder; }
    void setSortOrder(int order) { mSortOrder = order; }
    /// No canvas above it in the hierarchy; only root canvases are drawn and hit on their own.
    bool isRoot() const;

    /// Draws the subtree in hierarchy order, each mask clipping the children below it.
    void drawTree(DrawContext& context) const;
    bool drawCanvas(DrawContext& context) override {
        drawTree(context);
        return true;
    }
    int canvasOrder() const override { return mSortOrder; }
    /// The active root canvases, lowest first: by sort order, then in scene order.
    static std::vector<Canvas*> drawOrder(const World& world);

protected:
    void awake() override;

private:
    int mSortOrder = 0;
};

}  // namespace engine
