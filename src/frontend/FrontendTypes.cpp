/*
 * Ties the front-end component classes to string names in the engine's type registry, in one pass
 * with no state kept here. The call has to come before any scene or prefab that names one of these
 * components is loaded.
 */
#include "frontend/FrontendTypes.h"

#include "engine/scene/Type.h"
#include "frontend/Achivement.h"
#include "frontend/CoverView.h"
#include "frontend/DailyReward.h"
#include "frontend/FaceBookDialog.h"
#include "frontend/LogoView.h"
#include "frontend/MainView.h"
#include "frontend/MianView.h"
#include "frontend/MissionDialog.h"
#include "frontend/RateView.h"
#include "frontend/SelecteMission.h"
#include "frontend/SetingView.h"
#include "frontend/ShopView.h"
#include "frontend/StartCinema.h"
#include "frontend/ViewStandIn.h"
#include "frontend/activeCodeView.h"
#include "frontend/btnonclick.h"
#include "frontend/hutui_inster.h"
#include "frontend/updatePhy.h"

namespace zefUI {

// Each string repeats its class name letter for letter, odd spellings included. MainView and
// MianView are two separate classes one transposition apart, so tidying a spelling here would
// break content that uses the name. A new component needs both its include above and a line in
// this list.
void registerFrontendTypes() {
    engine::registerType<LogoView>("LogoView");
    engine::registerType<StartCinema>("StartCinema");
    engine::registerType<CoverView>("CoverView");
    engine::registerType<MainView>("MainView");
    engine::registerType<SelecteMission>("SelecteMission");
    engine::registerType<ShopView>("ShopView");
    engine::registerType<ShopCellData>("ShopCellData");
    engine::registerType<MianView>("MianView");
    engine::registerType<MissionDialog>("MissionDialog");
    engine::registerType<DailyReward>("DailyReward");
    engine::registerType<Achivement>("Achivement");
    engine::registerType<ViewStandIn>("ViewStandIn");
    engine::registerType<activeCodeView>("activeCodeView");
    engine::registerType<FaceBookDialog>("FaceBookDialog");
    engine::registerType<SetingView>("SetingView");
    engine::registerType<hutui_inster>("hutui_inster");
    engine::registerType<RateView>("RateView");
    engine::registerType<updatePhy>("updatePhy");
    engine::registerType<btnonclick>("btnonclick");
}

}  // namespace zefUI
