#include "frontend/FrontendTypes.h"

#include "engine/scene/Type.h"
#include "frontend/CoverView.h"
#include "frontend/LogoView.h"
#include "frontend/MainView.h"
#include "frontend/SelecteMission.h"
#include "frontend/ShopView.h"
#include "frontend/StartCinema.h"

namespace zefUI {

void registerFrontendTypes() {
    engine::registerType<LogoView>("LogoView");
    engine::registerType<StartCinema>("StartCinema");
    engine::registerType<CoverView>("CoverView");
    engine::registerType<MainView>("MainView");
    engine::registerType<SelecteMission>("SelecteMission");
    engine::registerType<ShopView>("ShopView");
    engine::registerType<ShopCellData>("ShopCellData");
}

}  // namespace zefUI
