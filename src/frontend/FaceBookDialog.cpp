/*
 * Pays Diamond for the first share, invitation and page visit of the day, and animates the dialog
 * in and out. Share and invite only send a request; their results return through the callbacks
 * subscribed in start, which pay while the matching Global flag is open. The page visit pays on
 * the press itself. The payments all go through pay, which closes the flag, so later successes
 * that day bring no Diamond.
 */
#include "frontend/FaceBookDialog.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "frontend/FrontRewards.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::FaceBookUtils;
using zefCommon::Global;
using zefCommon::PlayerData;

// The flag is held by pointer, so pay can close the Global one even through a const Reward. The
// two texts spell out the amount, so they must change together with the diamonds constant; what
// they call gold is Diamond in the code.
struct FaceBookDialog::Reward {
    bool* open;
    const char* key;
    int diamonds;
    const char* english;
    const char* chinese;
};

namespace {

constexpr const char* kPanel = "img_contact_1";

}  // namespace

// The three daily rewards, on the flags that the hub's daily reset reopens.
static const FaceBookDialog::Reward kShare{
    &Global::mFaceBookShareReward, "fbshre", FaceBookDialog::kShareDiamonds,
    "Reward 5 gold for the first time each day", "每天首次分享獎勵5金幣"};
static const FaceBookDialog::Reward kInvite{
    &Global::mFaceBookinviteReward, "fbinvite", FaceBookDialog::kInviteDiamonds,
    "Reward 5 gold for the first time each day", "每天首次邀請好友獎勵5金幣"};
static const FaceBookDialog::Reward kWeb{&Global::mFaceBookWebReward, "fbWeb", FaceBookDialog::kWebDiamonds,
                                         "Reward 2 gold for the first time each day",
                                         "每天首次前往主頁獎勵2金幣"};

void FaceBookDialog::describe(engine::Type<FaceBookDialog>& type) {
    type.base<BaseUI>()
        .field("mPage", &FaceBookDialog::mPage)
        .field("mLink", &FaceBookDialog::mLink)
        .field("mPicture", &FaceBookDialog::mPicture)
        .method("share", &FaceBookDialog::share)
        .method("invite", &FaceBookDialog::invite)
        .method("toFacebookWeb", &FaceBookDialog::toFacebookWeb)
        .method("exit", &FaceBookDialog::exit);
}

void FaceBookDialog::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    FaceBookUtils& social = FaceBookUtils::FaceBookInstance();
    // The returned numbers are kept for onDestroy, since the social wrapper is a shared instance
    // that outlives this dialog.
    mShareHandler = social.mShareCallBack.add(
        *this, [this](bool success, std::string result) { shareCallBack(success, std::move(result)); });
    mInviteHandler = social.mInviteCallBack.add(
        *this, [this](bool success, std::string result) { inviteSuccess(success, std::move(result)); });
    if (engine::Object* panel = parts::find(mCanvas.tryGet(), kPanel)) {
        const engine::Vec3 home = panel->transform().localPosition();
        // The panel starts 500 above its place and drops into it; exit sends it back up by the
        // same distance.
        panel->transform().setLocalPosition({home.x, home.y + 500, home.z});
        engine::Tween::localMove(*panel, home, 0.5f).setEase(engine::Ease::OutBack);
    }
}

void FaceBookDialog::onDestroy() {
    FaceBookUtils& social = FaceBookUtils::FaceBookInstance();
    // A number still at -1 means start has not subscribed, so there is nothing to remove.
    if (mShareHandler >= 0) social.mShareCallBack.remove(mShareHandler);
    if (mInviteHandler >= 0) social.mInviteCallBack.remove(mInviteHandler);
}

void FaceBookDialog::toast(const std::string& text) {
    if (engine::Object* canvas = mCanvas.tryGet())
        ShowToast(*canvas, text, {1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

// Pays without looking at the flag, so each caller tests it first. The flag is closed in memory
// and stored before the Diamond is added, and the progress is saved before any toast, dialog or
// sound.
void FaceBookDialog::pay(const Reward& reward) {
    *reward.open = false;
    auto& settings = engine::Settings::current();
    settings.setString(reward.key, "False");
    settings.save();
    PlayerData::setDiamond(PlayerData::Diamond() + reward.diamonds);
    PlayerData::savtoFile();
    toast(Global::resType == zefCommon::res_Location_ch ? reward.chinese : reward.english);
    DialogGet::open(world(), reward.diamonds);
    rewards::playRewardSound(world());
}

void FaceBookDialog::share() {
    playClickSound(world());
    FaceBookUtils::FaceBookInstance().shareLink(mLink, FaceBookUtils::kShareTitle, "", mPicture);
}

void FaceBookDialog::invite() {
    playClickSound(world());
    FaceBookUtils::FaceBookInstance().InviteFriends(mLink, mPicture);
}

void FaceBookDialog::toFacebookWeb() {
    // No result comes back from a page visit, so the reward is paid before the page opens. A
    // second press that day just opens the page.
    if (*kWeb.open) pay(kWeb);
    playClickSound(world());
    zefCommon::androidMethd::toWeb(mPage);
}

// On failure the result text is shown and the flag stays open, so a retry can still earn the
// reward. The first success pays 5 Diamond; the next one that day gets the plain toast.
void FaceBookDialog::shareCallBack(bool success, std::string result) {
    if (!success) return toast(result);
    if (*kShare.open) return pay(kShare);
    toast("Success");
}

// Same rule as for a share, but on its own flag: sharing first does not use up the invitation's 5
// Diamond.
void FaceBookDialog::inviteSuccess(bool success, std::string result) {
    if (!success) return toast(result);
    if (*kInvite.open) return pay(kInvite);
    toast("Success");
}

void FaceBookDialog::exit() {
    // A second press while the panel is leaving would start another tween and another destroy.
    if (mClosing) return;
    mClosing = true;
    playClickSound(world());
    engine::Object* panel = parts::find(mCanvas.tryGet(), kPanel);
    // With no panel to animate, the dialog is removed at once.
    if (!panel) return actionExitComplete();
    engine::Tween::localMoveY(*panel, panel->transform().localPosition().y + 500, 0.5f)
        .setEase(engine::Ease::InBack)
        .linkTo(*this)
        .onComplete([this] { actionExitComplete(); });
}

void FaceBookDialog::actionExitComplete() { world().destroy(&object()); }

}  // namespace zefUI
