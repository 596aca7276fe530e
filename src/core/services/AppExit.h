#pragma once
// Ending the app from the game (the exit view, the host's quit message). The app installs how.

#include <functional>

namespace zefCommon {

class AppExit {
public:
    static inline std::function<void()> mQuit;
    static void quit() {
        if (mQuit) mQuit();
    }
};

}  // namespace zefCommon
