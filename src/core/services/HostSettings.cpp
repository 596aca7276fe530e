/*
 * Copies the promotion settings into Global and installs the test for installed apps.
 */
#include "core/services/HostSettings.h"

#include "core/config/Global.h"
#include "core/services/ConfigKeys.h"
#include "core/services/androidMethd.h"
#include "engine/storage/Config.h"

namespace zefCommon {

void applyHostSettings() {
    const auto& config = engine::Config::current();
    // The index is shared, so m_hutuiApps needs at least as many entries as kPromotions.
    for (size_t i = 0; i < configkey::kPromotions.size(); ++i)
        Global::m_hutuiApps[i] = config.get(configkey::kPromotions[i]);
    Global::mIsAppInstalled = [](std::string_view package) {
        return androidMethd::isInstallGame(std::string(package));
    };
}

}  // namespace zefCommon
