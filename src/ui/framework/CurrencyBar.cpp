/*
 * Copies the saved currency values into three labels and turns button presses into events for the
 * screen that carries the bar. `refresh` polls `PlayerData` rather than waiting for a change
 * notice, so code that alters a value need not know the bar.
 */
#include "ui/framework/CurrencyBar.h"

#include <string>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/ui/Text.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void CurrencyBar::describe(engine::Type<CurrencyBar>& type) {
    type.field("mPhyText", &CurrencyBar::mPhyText)
        .field("mCashText", &CurrencyBar::mCashText)
        .field("mGoldText", &CurrencyBar::mGoldText)
        .method("keyAddPhy", &CurrencyBar::keyAddPhy)
        .method("keyAddCash", &CurrencyBar::keyAddCash)
        .method("keyAddGold", &CurrencyBar::keyAddGold)
        .method("refresh", &CurrencyBar::refresh);
}
namespace {

// Sets the text only when it differs, since this runs every frame; a label that is not assigned is
// skipped.
void show(engine::Ref<engine::Text>& field, const std::string& value) {
    if (auto* text = field.tryGet(); text && text->text() != value) text->setText(value);
}

}  // namespace

void CurrencyBar::refresh() {
    using zefCommon::PlayerData;
    show(mPhyText, std::to_string(PlayerData::Phy()) + "/" + std::to_string(zefCommon::Global::maxPhy));
    show(mCashText, std::to_string(PlayerData::Gold()));
    show(mGoldText, std::to_string(PlayerData::Diamond()));
}

// The click sounds before the event is raised, whether or not a handler is subscribed.
void CurrencyBar::keyAddPhy() {
    playClickSound(world());
    onAddPhy();
}

void CurrencyBar::keyAddCash() {
    playClickSound(world());
    onAddCash();
}

void CurrencyBar::keyAddGold() {
    playClickSound(world());
    onAddGold();
}

}  // namespace zefUI
