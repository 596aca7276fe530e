/*
 * Enters the flow's component classes in the engine's type registry, each under a string equal to
 * its class name.
 */
#include "ui/flow/FlowTypes.h"

#include "engine/scene/Type.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/dialogs/ui_relifeDialog.h"
#include "ui/flow/LoadingScene.h"
#include "ui/flow/PauseView.h"
#include "ui/flow/SettlementFaild.h"
#include "ui/flow/SettlementScene.h"
#include "ui/flow/SettlementSuccess.h"

namespace zefUI {

void registerFlowTypes() {
    // The strings are lookup keys apart from the C++ names: a renamed class keeps its old string,
    // or whatever names it no longer finds it.
    engine::registerType<LoadingScene>("LoadingScene");
    engine::registerType<SettlementScene>("SettlementScene");
    engine::registerType<test>("test");
    engine::registerType<SettlementSuccess>("SettlementSuccess");
    engine::registerType<SettlementFaild>("SettlementFaild");
    engine::registerType<PauseView>("PauseView");
    engine::registerType<ui_relifeDialog>("ui_relifeDialog");
    engine::registerType<SellDialog>("SellDialog");
}

}  // namespace zefUI
