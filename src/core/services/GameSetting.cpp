/*
 * Turns a platform value into a load path, or into the decision whether to create a folder, with
 * the resource root as the base of the paths.
 */
#include "core/services/GameSetting.h"

#include <filesystem>

#include "engine/resources/Resources.h"

namespace zefCommon {

std::string GameSetting::dataPath() { return engine::Resources::root().string(); }

std::string GameSetting::streamingAssetsPath() { return engine::Resources::root().string(); }

bool GameSetting::Create_Directory(const std::string& iDirPath, Platform platform) {
    switch (platform) {
        case Platform::WindowsPlayer:
        case Platform::WindowsEditor:
        case Platform::IPhone:
        case Platform::Android: {
            std::error_code ec;
            std::filesystem::create_directories(iDirPath, ec);
            // True says that the platform is one that makes folders; the outcome in ec is not part
            // of the answer.
            return true;
        }
        default:
            return false;
    }
}

std::string GameSetting::Get_LoadPath(const std::string& istrResFile, Platform platform) {
    switch (platform) {
        case Platform::MacEditor:
        case Platform::WindowsPlayer:
        case Platform::WindowsEditor:
            return "file://" + dataPath() + "/../GameData/" + istrResFile;
        case Platform::Android:
            // Stays inside the root and has no scheme prefix, unlike the other cases.
            return streamingAssetsPath() + "/GameData/" + istrResFile;
        default:
            // Other, the default platform, lands here together with IPhone.
            return "file://" + dataPath() + "/../" + istrResFile;
    }
}

}  // namespace zefCommon
