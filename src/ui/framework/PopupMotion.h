#pragma once
// The two ways a pop-up enters and leaves, for every dialog to share:
// - a panel that drops in from 500 units above its place in 0.5 s with an overshooting ease-out and
//   leaves 500 units upwards in 0.5 s;
// - a box that opens from scale (0.05, 0, 0), height first in 0.3 s and width in 0.3 s after 0.2 s,
//   and closes the same way backwards.

#include <functional>

namespace engine {
class Object;
}

namespace zefUI::popup {

inline constexpr float kDropHeight = 500;
inline constexpr float kDropTime = 0.5f;

/// Places the panel 500 above where it stands and drops it back in.
void dropIn(engine::Object& panel, std::function<void()> done = {});
/// Lifts the panel 500 upwards; `done` when it is out.
void dropOut(engine::Object& panel, std::function<void()> done = {});
/// Opens the box from a dot: height first, then width; fully open after 0.5 s.
void boxOpen(engine::Object& box, std::function<void()> done = {});
/// Folds the box into a bar and then away (width to 0.02, height to 0), gone after 0.5 s.
void boxClose(engine::Object& box, std::function<void()> done = {});

}  // namespace zefUI::popup
