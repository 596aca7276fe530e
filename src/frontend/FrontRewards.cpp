/*
 * Holds the steps the front pages share: requesting and paying a rewarded video, paying the login
 * reward, and opening dialogs by resource path. The video subscriber list in AdsScript doubles as
 * the lock that keeps two screens from waiting at once. Most dialogs go through openDialog, which
 * fills integer fields by name, so callers need no dialog types; WatchedPopup then tells a page
 * when such a dialog has gone.
 */
#include "frontend/FrontRewards.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "frontend/DailyReward.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/framework/Screens.h"

namespace zefUI::rewards {

using zefCommon::AdsScript;
using zefCommon::Global;
using zefCommon::PlayerData;

bool videoPending() { return !AdsScript::mVideoCallback.empty(); }

bool requestVideo(const engine::Lifetime& owner, std::function<void(bool)> handler) {
    if (videoPending()) return false;
    // The subscription's number is known only after add returns, yet the handler needs it to
    // remove itself, so both share it through this pointer.
    auto id = std::make_shared<int>(0);
    *id = AdsScript::mVideoCallback.add(owner, [id, handler = std::move(handler)](bool ok, std::string) {
        AdsScript::mVideoCallback.remove(*id);
        handler(ok);
    });
    // Requested after subscribing, so the handler is already in place when the result arrives.
    AdsScript::RequestVideo("");
    return true;
}

// With 10 Diamond and 4 videos left, this leaves 12 and 3, returns 3 and starts the 30-second
// cool-down.
int payVideo() {
    PlayerData::setDiamond(PlayerData::Diamond() + kVideoDiamonds);
    Global::mAdsNum -= 1;
    auto& settings = engine::Settings::current();
    settings.setInt("AdsNum", Global::mAdsNum);
    settings.save();
    Global::mAdsTime = kAdCooldown;
    Global::m_updategold = true;
    PlayerData::savtoFile();
    return Global::mAdsNum;
}

bool payLoginReward() {
    auto& settings = engine::Settings::current();
    // A missing key reads as 0, so a player without the entry counts as not yet paid.
    if (settings.getInt("loginfb", 0) != 0) return false;
    PlayerData::setDiamond(PlayerData::Diamond() + kLoginDiamonds);
    settings.setInt("loginfb", 1);
    settings.save();
    Global::m_updategold = true;
    PlayerData::savtoFile();
    return true;
}

// Clears the entries of other screens too, not just the caller's, and so also frees the lock that
// videoPending reads.
void dropVideoSubscribers() { AdsScript::mVideoCallback.clear(); }

DailyReward* openDailyReward(engine::World& world, std::function<void(bool)> onExit) {
    DailyReward* dialog = openPopup<DailyReward>(world, "Prefabs/" + Global::mResRoottPath + "UI_register");
    // Setting the callback after opening is early enough, as the dialog reads it only in finish.
    // If the dialog does not open, onExit is not called and the caller gets null.
    if (dialog && onExit) dialog->exitCallBack = std::move(onExit);
    return dialog;
}

void WatchedPopup::watch(engine::Object* dialog, std::function<void()> onClosed) {
    if (!dialog) {
        // Nothing opened: the page goes on as if it had closed at once.
        if (onClosed) onClosed();
        return;
    }
    // One popup is watched at a time: a new dialog replaces the earlier one together with its
    // callback.
    mDialog = engine::Ref<engine::Object>(dialog);
    mOnClosed = std::move(onClosed);
}

void WatchedPopup::poll() {
    if (mDialog || !mOnClosed) return;
    // Moved out and cleared first, so the callback may call watch again for a next dialog without
    // poll wiping the new entry afterwards.
    auto closed = std::move(mOnClosed);
    mOnClosed = nullptr;
    closed();
}

engine::Object* openDialog(engine::World& world, const std::string& path,
                           const std::vector<std::pair<std::string, int>>& fields) {
    if (!engine::Resources::exists(path, {".xml"})) {
        engine::log::warn("no dialog {}", path);
        return nullptr;
    }
    engine::Object* dialog = engine::Resources::instantiate(world, path);
    if (!dialog) return nullptr;
    // The dialog's component may sit on the root or on a child; every component that has the field takes it.
    std::vector<engine::Object*> stack{dialog};
    // Walks the whole tree with an explicit stack. A name that no component has is passed over
    // silently, so the field names used below must keep their exact spelling, odd as some are.
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components())
            for (const auto& [name, value] : fields)
                if (const auto* f = c->type().findField(name)) f->assign(c.get(), engine::Value(value));
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
    return dialog;
}

engine::Object* openGift(engine::World& world, int shopIndex) {
    return openDialog(world, "Prefabs/" + Global::mResRoottPath + "UI_shopgift", {{"Shpoidx", shopIndex}});
}

// Prefers the button's own pack, since the Global index can belong to a different button that drew
// later.
int packageOffered(const engine::Object* button) {
    const PackageLogic* logic = button ? button->getComponent<PackageLogic>() : nullptr;
    return logic ? logic->getPackageIdx() : Global::mPackageIdx;
}

engine::Object* openStaminaBuy(engine::World& world) {
    return openDialog(world, "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy",
                      {{"mBuyType", kStaminaBuyType}});
}

engine::Object* openBoxes(engine::World& world, int kind, int count, int kind2, int count2) {
    std::vector<std::pair<std::string, int>> fields{{"m_BoxIdx", kind}, {"m_BoxNum", count}};
    // A single batch leaves the second pair of fields at the dialog's own values: day 6 of the
    // daily reward sends just kind 1 and count 3.
    if (count2 > 0) {
        fields.emplace_back("m_BoxIdx2", kind2);
        fields.emplace_back("m_BoxNum2", count2);
    }
    return openDialog(world, "Prefabs/ui_openBoxDialog", fields);
}

// The sound is requested by a message to the main camera; without a camera the reward is simply
// silent.
void playRewardSound(engine::World& world) {
    if (engine::Object* cam = mainCamera(world))
        cam->sendMessage("playeSound", engine::Value(std::string("ui_reward")));
}

void openOfferwall(const std::string& event) {
    AdsScript::showOfferWall();
    zefCommon::androidMethd::onEvent(event, "param,1");
}

}  // namespace zefUI::rewards
