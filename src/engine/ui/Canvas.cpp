/*
 * Places root canvases, draws a canvas's subtree and lists the canvases to draw. The list stops at
 * the first enabled canvas on each branch, because drawTree covers whatever lies below it. Drawing
 * depends on uitree::walk for the order and for telling when a clip has to be popped.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine {

bool Canvas::isRoot() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::awake() {
    transform().makeRect();
    if (!isRoot()) return;
    RectLayout& r = transform().rect();
    // Centred on (480, 270), the rectangle spans 0 to 960 and 0 to 540 at unit scale. Nested
    // canvases returned above and keep their own layout.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {kWidth, kHeight};
    const float z = transform().position().z;
    transform().setPosition({kWidth / 2, kHeight / 2, z});
}

void Canvas::drawTree(DrawContext& context) const {
    std::vector<Rect> clips;
    uitree::walk(
        object(), clips,
        [&](Object& o, const std::vector<Rect>&) {
            const Mask* mask = o.getComponent<Mask>();
            const bool hideOwn = mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic();
            for (const auto& c : o.components()) {
                auto* d = dynamic_cast<Drawable*>(c.get());
                if (!d || !d->isActiveAndEnabled() || (hideOwn && dynamic_cast<Graphic*>(d))) continue;
                d->draw(context);
            }
            // Pushed after the object's own drawables, so the mask clips its children and not
            // itself. The walk's pushed flag must agree with this condition, or pushes and pops
            // lose their balance.
            if (mask && mask->isActiveAndEnabled() && o.transform().hasRect())
                context.pushClip(screenRect(o.transform()));
        },
        [&](Object&, bool pushed) {
            if (pushed) context.popClip();
        });
}

namespace {

void collectRoots(Object& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;
    }
    for (const auto& child : o.children()) collectRoots(*child, out);
}

}  // namespace

std::vector<Canvas*> Canvas::drawOrder(const World& world) {
    std::vector<Canvas*> out;
    for (const auto& r : world.roots()) collectRoots(*r, out);
    // Stable, so canvases of equal sort order keep the hierarchy order they were collected in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

}  // namespace engine
