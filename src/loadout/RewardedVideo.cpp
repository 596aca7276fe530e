/*
 * Carries a rewarded-video request from the tap to the payout. request() adds a handler to the
 * shared list AdsScript::mVideoCallback, and the result comes back through finished(), which pays
 * or reports the failure. A non-empty list is what marks a request as waiting, so the handler has
 * to be removed however the request ends.
 */
#include "loadout/RewardedVideo.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Component.h"
#include "engine/storage/Settings.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::AdsScript;
using zefCommon::Global;
using zefCommon::PlayerData;

bool RewardedVideo::request(engine::Component& owner, std::string viewName, std::function<void(bool)> done) {
    if (!AdsScript::mVideoCallback.empty()) return false;
    playClickSound(owner.world());
    mViewName = std::move(viewName);
    mDone = std::move(done);
    engine::World* world = &owner.world();
    // Added before RequestVideo(), so a result that arrives during that call still finds its
    // handler.
    mHandler =
        AdsScript::mVideoCallback.add(owner, [this, world](bool ok, std::string) { finished(*world, ok); });
    zefCommon::androidMethd::onEvent("click_ads", "view," + mViewName);
    AdsScript::RequestVideo("");
    return true;
}

void RewardedVideo::cancel() {
    // Zero means no handler, which lets finished() and the destructor both call this without
    // removing anything twice.
    if (mHandler == 0) return;
    AdsScript::mVideoCallback.remove(mHandler);
    mHandler = 0;
}

void RewardedVideo::finished(engine::World& world, bool success) {
    // Frees the shared list first, so that the done callback can already ask for another video.
    cancel();
    if (success) {
        DialogGet::open(world, kReward);
        PlayerData::setDiamond(PlayerData::Diamond() + kReward);
        --Global::mAdsNum;
        engine::Settings::current().setInt("AdsNum", Global::mAdsNum);
        engine::Settings::current().save();
        PlayerData::savtoFile();
        zefCommon::androidMethd::onEvent("ads_reward_success", "view," + mViewName);
        Global::mAdsTime = kCooldown;
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view," + mViewName);
        MessageDialog::open(world, "UITexture/frame/message_bg_1",
                            "\nGet ads reward faild,please try later.");
    }
    // Runs a copy, because the callback may call request(), which replaces mDone while it is still
    // running.
    if (auto done = mDone) done(success);
}

}  // namespace zefUI
