/*
 * Binds the loadout component classes to name strings, then runs TeamView::install().
 */
#include "loadout/LoadoutTypes.h"

#include "engine/scene/Type.h"
#include "loadout/ArsenalView.h"
#include "loadout/CharacterInfo.h"
#include "loadout/EquipView.h"
#include "loadout/SkillView.h"
#include "loadout/TeamView.h"
#include "loadout/UpgradeView.h"

namespace zefUI {

// The strings are lookup keys, spelling included: "ArsealCellData" has to match the name that the
// scenes and prefabs use.
void registerLoadoutTypes() {
    engine::registerType<TeamView>("TeamView");
    engine::registerType<ArsenalView>("ArsenalView");
    engine::registerType<ArsealCellData>("ArsealCellData");
    engine::registerType<CharacterInfo>("CharacterInfo");
    engine::registerType<SkillView>("SkillView");
    engine::registerType<EquipView>("EquipView");
    engine::registerType<UpgradeView>("UpgradeView");
    TeamView::install();
}

}  // namespace zefUI
