/*
 * Shows a single rating dialog, pays for a press on its rate button and reports its closing.
 * awake() claims the static hasRateView or destroys the newcomer. Both buttons end in close(),
 * which gives the flag back and runs exitCallBack; onDestroy() gives it back if the dialog goes
 * another way.
 */
#include "frontend/RateView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::androidMethd;
using zefCommon::Global;
using zefCommon::PlayerData;

void RateView::describe(engine::Type<RateView>& type) {
    type.field("mBg", &RateView::mBg)
        .method("keyToRate", &RateView::keyToRate)
        .method("KeyExit", &RateView::KeyExit);
}

void RateView::awake() {
    if (hasRateView) {
        // The newcomer never holds the flag, so its onDestroy() leaves it alone; mClosed makes its
        // start() and keys return.
        mClosed = true;
        world().destroy(&object());
        return;
    }
    hasRateView = true;
    mHoldsFlag = true;
}

void RateView::start() {
    if (mClosed) return;
    if (engine::Object* panel = mBg.tryGet()) {
        const engine::Vec3 home = panel->transform().localPosition();
        panel->transform().setLocalPosition({home.x, home.y + 500, home.z});
        engine::Tween::localMove(*panel, home, 0.5f).setEase(engine::Ease::OutBack);
    }
    ++Global::m_showrateNum;
    auto& settings = engine::Settings::current();
    settings.setInt("ratenum", Global::m_showrateNum);
    settings.save();
    androidMethd::onEvent("showRateView", "param,1");
}

void RateView::onDestroy() {
    if (mHoldsFlag) hasRateView = false;
}

void RateView::keyToRate() {
    if (mClosed) return;
    // Every rating pays: the dialog does not look at an earlier one.
    PlayerData::setDiamond(PlayerData::Diamond() + kRateDiamonds);
    // The pay is saved before Rate() is called.
    PlayerData::savtoFile();
    androidMethd::Rate();
    playClickSound(world());
    androidMethd::onEvent("rate", "param,1");
    androidMethd::onTdReward("rate", kRateDiamonds);
    auto& settings = engine::Settings::current();
    settings.setInt("rate", 1);
    settings.save();
    close();
}

void RateView::KeyExit() {
    if (mClosed) return;
    zefCommon::AdsScript::RequestInterstitial(false);
    playClickSound(world());
    close();
}

void RateView::close() {
    mClosed = true;
    // Released before the callback, which may therefore open a new dialog. With mHoldsFlag off,
    // this dialog's onDestroy() cannot clear the flag that the new one has taken.
    hasRateView = false;
    mHoldsFlag = false;
    world().destroy(&object());
    if (exitCallBack) exitCallBack();
}

}  // namespace zefUI
