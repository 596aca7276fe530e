#pragma once
// Paths of the "GameData" folder as each platform lays it out. The desktop build is one of the
// "other" platforms: it makes no folder and reads beside the app's data folder.

#include <string>

namespace zefCommon {

class GameSetting {
public:
    enum class Platform { WindowsPlayer, WindowsEditor, MacEditor, IPhone, Android, Other };
    static Platform current() { return Platform::Other; }

    /// Makes the folder where the platform allows it; false (and nothing made) elsewhere.
    static bool Create_Directory(const std::string& iDirPath, Platform platform = current());
    static std::string Get_LoadPath(const std::string& istrResFile, Platform platform = current());

    /// The app's data folder and streaming-assets folder (the assets on the desktop).
    static std::string dataPath();
    static std::string streamingAssetsPath();
};

}  // namespace zefCommon
