#pragma once
// The shipped tables, loaded once, for targets that read progress against them.

#include <cstdlib>
#include <filesystem>

#include "core/config/ConfigTables.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"

namespace fuzz {

inline void loadTables() {
    static const bool once = [] {
        core::setAssetRoot(KESTROVA_ASSETS);
        zefCommon::WallClock::setSource([] { return 1.7e9; });
        zefCommon::Global::classInit();
        if (!zefCommon::ConfigTables::readAll()) std::abort();
        return true;
    }();
    (void)once;
}

/// A fresh progress, as a start before loading leaves it.
inline void freshProgress() {
    zefCommon::PlayerData::classInit();
    zefCommon::PlayerData::mAchiveValues.assign(zefCommon::Global::mAchives.size(), zefCommon::MaskedInt());
    zefCommon::Global::mNeedLoad = false;
}

}  // namespace fuzz
