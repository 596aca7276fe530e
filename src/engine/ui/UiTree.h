#pragma once
// Walks a canvas's subtree in drawing order, keeping the clip rectangles of the masks above.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtil.h"

namespace engine::uitree {

/// Calls `visit(object, clips)` for every active object under `root`, parents before children,
/// and `leave(object, pushedClip)` after an object's children.
template <class Visit, class Leave>
void walk(Object& root, std::vector<Rect>& clips, Visit&& visit, Leave&& leave) {
    if (!root.activeInHierarchy()) return;
    if (auto* stick = root.getComponent<Joystick>(); stick && stick->isHidden()) return;
    visit(root, clips);
    const Mask* mask = root.getComponent<Mask>();
    const bool clip = mask && mask->isActiveAndEnabled() && root.transform().hasRect();
    if (clip) clips.push_back(screenRect(root.transform()));
    for (size_t i = 0; i < root.children().size(); ++i) walk(*root.children()[i], clips, visit, leave);
    if (clip) clips.pop_back();
    leave(root, clip);
}

inline bool insideClips(const std::vector<Rect>& clips, Vec2 p) {
    for (const Rect& r : clips)
        if (!r.contains(p)) return false;
    return true;
}

}  // namespace engine::uitree
