/*
 * Offers the player a revive for diamonds or ends the mission, acting on the soldier in
 * Global::mCurControledRole. Either choice destroys the dialog, while a revive that cannot be paid
 * for leaves it open.
 */
#include "ui/dialogs/RelifeDialog.h"

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

void RelifeDialog::describe(engine::Type<RelifeDialog>& type) {
    type.field("mPriceText", &RelifeDialog::mPriceText)
        .field("mMessage", &RelifeDialog::mMessage)
        .method("keyRelife", &RelifeDialog::keyRelife)
        .method("keyGiveUp", &RelifeDialog::keyGiveUp);
}

void RelifeDialog::start() {
    if (auto* t = mPriceText.tryGet()) t->setText(fmt::format("{} diamonds", kRelifePrice));
    if (auto* t = mMessage.tryGet()) t->setText(fmt::format("You have {} diamonds.", PlayerData::Diamond()));
}

void RelifeDialog::keyRelife() {
    playerContral* p = Global::mCurControledRole.tryGet();
    // Checked before any payment, so nothing is spent when there is no soldier to revive.
    if (!p) return;
    if (PlayerData::Diamond() < kRelifePrice) {
        if (auto* t = mMessage.tryGet())
            t->setText(fmt::format("Not enough diamonds: {} of {}.", PlayerData::Diamond(), kRelifePrice));
        return;
    }
    // The price and the revive count are changed before the save, so both are in place when it is
    // written: 25 diamonds become 15.
    PlayerData::setDiamond(PlayerData::Diamond() - kRelifePrice);
    ++Global::mRelifeNum;
    PlayerData::savtoFile();
    p->relife();
    if (auto* ui = p->mBulletUi.tryGet()) ui->setSticksEnabled(true);
    world().destroy(&object());
}

void RelifeDialog::keyGiveUp() {
    Global::mGameState = Game_State_faild;
    world().destroy(&object());
}

}  // namespace zefCommon
