#pragma once

namespace drive {

class Driver;

/// The menus' short cuts: `view ID` shows a menu view, `open PREFAB` opens a dialog.
void addMenuCommands(Driver& driver);

}  // namespace drive
