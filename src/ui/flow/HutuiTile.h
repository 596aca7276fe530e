#pragma once
// The small tile of the revive dialog and the two settlement screens that advertises another app of
// the studio: its icon bounces, one of two slogans shows, and a press opens the app's store page.

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefUI::hutui {

/// Chooses the app, fills the tile "hutui" (children "icon" and "Text") and, when there is an app,
/// reports `shownEvent` and starts the bounce. Without an app the tile is hidden.
void fill(engine::Object* tile, const std::string& shownEvent);

/// The tile was pressed: click sound, the store page, `pressedEvent`.
void press(engine::World& world, const std::string& pressedEvent);

/// The promotion table's icon and slogans of the app at `row` (0 to 3).
struct Row {
    const char* icon;
    const char* slogans[2];
};
const Row& row(int index);

}  // namespace zefUI::hutui
