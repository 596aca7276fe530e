#pragma once

namespace zefUI {

/// Makes the screens' components known by name to prefabs and the driver.
void registerUiTypes();

}  // namespace zefUI
