/*
 * Draws a sheet with a rectangular hole and lets pointer input through that hole. Setting a clip
 * marks the mesh dirty, and populateMesh rebuilds it from the clip's current position and scale.
 * update repeats the marking while mNeedUpdate stands, and a finished rebuild lowers the flag, so
 * following an animated clip takes a fresh request after each rebuild.
 */
#include "ui/widgets/GuideHighlightMask.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtil.h"

namespace zefUI {

void GuideHighlightMask::describe(engine::Type<GuideHighlightMask>& type) {
    type.base<engine::Image>().field("mrectclip", &GuideHighlightMask::mrectclip);
}

void GuideHighlightMask::start() {
    if (auto* c = object().getComponentInParent<engine::Canvas>())
        canvas = engine::Ref<engine::Object>(&c->object());
}

void GuideHighlightMask::update() {
    if (mNeedUpdate) setVerticesDirty();
}

void GuideHighlightMask::setClip(engine::Object* rectclip, bool update) {
    mrectclip = engine::Ref<engine::Object>(rectclip);
    // Passing false leaves an earlier request standing; it does not cancel it.
    if (update) mNeedUpdate = true;
    setVerticesDirty();
}

bool GuideHighlightMask::hitTest(engine::Vec2 screenPoint) const {
    engine::Object* hole = mrectclip.tryGet();
    // With no hole the mask takes no input, although populateMesh still draws the full sheet.
    if (!hole) return false;
    // True claims the point for the mask; inside the hole, false leaves it to whatever lies below.
    return !engine::rectContainsScreenPoint(hole->transform(), screenPoint);
}

void GuideHighlightMask::populateMesh(engine::UiMesh& mesh) {
    const engine::Color c = color();
    const engine::Vec2 size = transform().rectSize();
    const float W = size.x, H = size.y;
    engine::Object* hole = mrectclip.tryGet();
    auto vertex = [&](float x, float y) { mesh.vertices.push_back({{x, y}, c, {0, 0}}); };
    // The sheet is also drawn whole until start has found a canvas.
    if (!hole || !canvas) {
        vertex(-W / 2, H / 2);
        vertex(W / 2, H / 2);
        vertex(W / 2, -H / 2);
        vertex(-W / 2, -H / 2);
        mesh.addTriangle(0, 1, 2);
        mesh.addTriangle(2, 3, 0);
        mNeedUpdate = false;
        return;
    }
    // The mesh is in the mask's own space, where its centre P is the origin.
    engine::Vec2 q;
    const engine::Vec3 holeAt = hole->transform().position();
    // mNeedUpdate is not lowered on this path, so a pending request makes update try again next
    // frame.
    if (!engine::screenPointToLocal(transform(), {holeAt.x, holeAt.y}, q)) return;
    const engine::Vec2 hs = hole->transform().rectSize();
    const engine::Vec3 sc = hole->transform().localScale();
    // Half the hole's width and height. The scale counts because the closing animation changes it
    // and not the rect: 100 wide at scale 2 gives a = 100.
    const float a = sc.x * hs.x / 2, b = sc.y * hs.y / 2;
    const float l = -W / 2, r = W / 2, t = H / 2, bottom = -H / 2;
    vertex(l, t);              // 0
    vertex(r, t);              // 1
    vertex(r, q.y + b);        // 2
    vertex(l, q.y + b);        // 3
    vertex(q.x - a, q.y + b);  // 4
    vertex(q.x - a, q.y - b);  // 5
    vertex(l, q.y - b);        // 6
    vertex(r, q.y - b);        // 7
    vertex(r, bottom);         // 8
    vertex(l, bottom);         // 9
    vertex(q.x + a, q.y + b);  // 10
    vertex(q.x + a, q.y - b);  // 11
    // Four bands of two triangles surround the hole: above, left, below, right. They meet at
    // shared vertices without overlapping, so a translucent colour is not laid down twice.
    for (int i : {0, 1, 2, 2, 3, 0, 3, 4, 5, 5, 6, 3, 6, 7, 8, 8, 9, 6, 10, 2, 7, 7, 11, 10})
        mesh.indices.push_back(i);
    mNeedUpdate = false;
}

}  // namespace zefUI
