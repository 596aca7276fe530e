/*
 * Draws the seven day cells with the claimed ones greyed and ticked, drops the panel in and, if
 * PlayerData says a reward is due, grants the next day once the panel has landed. Control runs
 * from start through arrived and claim to grantDay, and on to tickDone when the tick has played.
 * Days 6 and 7 leave their boxes in the counters, which tickDone opens and clears. Leaving is
 * blocked until wireBack has run; keyExit then folds the panel, and finish passes hasreward to the
 * exit callback.
 */
#include "frontend/DailyReward.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/playerWeapon.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "frontend/FrontRewards.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

constexpr engine::Color kClaimedGrey{0.42f, 0.45f, 0.47f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kPanelDrop = 300;

/// The loot-box kinds of the box days: day 6 gives kind 1, day 7 kind 2.
constexpr int kDaySixBoxKind = 1;
constexpr int kDaySevenBoxKind = 2;

engine::SkeletonGraphic* tickOf(engine::Object* cell) {
    engine::Object* tick = parts::find(cell, "gou");
    return tick ? tick->getComponent<engine::SkeletonGraphic>() : nullptr;
}

}  // namespace

void DailyReward::describe(engine::Type<DailyReward>& type) {
    type.base<BaseUI>()
        .field("hasreward", &DailyReward::hasreward)
        .field("boxnum1", &DailyReward::boxnum1)
        .field("boxnum2", &DailyReward::boxnum2)
        .field("boxnum3", &DailyReward::boxnum3)
        .method("keyExit", &DailyReward::keyExit);
}

engine::Object* DailyReward::cell(int day) const {
    return parts::find(mPanel.tryGet(), "btn_register_" + std::to_string(day));
}

void DailyReward::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    mPanel = engine::Ref<engine::Object>(parts::find(mCanvas.tryGet(), "img_registerbg_1"));
    engine::Object* panel = mPanel.tryGet();
    if (!panel) {
        // Without the panel neither arrived nor claim runs: nothing is granted, mCanGetDailyReward
        // keeps its value, and keyExit is merely unlocked.
        wireBack();
        return;
    }
    // The days claimed so far, drawn before any claim: a cycle that restarts today still shows seven.
    for (int d = 1; d <= kDays; ++d) {
        engine::Object* c = cell(d);
        // mRewardDay is the last day claimed: with 3, cells 1 to 3 are grey and ticked while 4 to
        // 7 stay plain.
        const bool claimed = d <= PlayerData::mRewardDay;
        engine::Object* picture = parts::find(c, "register_" + std::to_string(d));
        if (engine::Image* pic = picture ? picture->getComponent<engine::Image>() : nullptr; pic && claimed)
            pic->setColor(kClaimedGrey);
        parts::show(parts::find(c, "gou"), claimed);
        if (claimed)
            if (engine::SkeletonGraphic* tick = tickOf(c)) tick->setAnimation(0, "animation2", true);
    }
    // The resting place is read before the panel is lifted, so the tween ends where the layout put
    // it. The claim waits for that end, since toastRise measures from the panel's position.
    const engine::Vec3 home = panel->transform().localPosition();
    panel->transform().setLocalPosition({home.x, home.y + kPanelDrop, home.z});
    engine::Tween::localMove(*panel, home, kPanelTime)
        .setEase(engine::Ease::OutBack)
        .linkTo(*this)
        .onComplete([this] { arrived(); });
}

void DailyReward::arrived() {
    if (PlayerData::mCanGetDailyReward)
        claim();
    else
        wireBack();
}

// Grants the day after the last claimed one and marks its cell. Everything that changes the
// progress happens here at once; the animations decide just when the way out unlocks and when the
// boxes open.
void DailyReward::claim() {
    hasreward = true;
    PlayerData::mCanGetDailyReward = false;
    // A finished cycle starts over: 7 becomes 0 and day 1 is granted, while 6 stays and gives day
    // 7.
    if (PlayerData::mRewardDay > kDays - 1) PlayerData::mRewardDay = 0;
    const int d = PlayerData::mRewardDay + 1;
    engine::Object* c = cell(d);
    engine::Object* pictureObject = parts::find(c, "register_" + std::to_string(d));
    // The back button unlocks after the one-second fade or at tickDone, whichever comes first; a
    // cell without a picture unlocks it right away.
    if (engine::Image* pic = pictureObject ? pictureObject->getComponent<engine::Image>() : nullptr)
        engine::Tween::color(*pic, kClaimedGrey, kGreyTime).linkTo(*this).onComplete([this] { wireBack(); });
    else
        wireBack();
    parts::show(parts::find(c, "gou"), true);
    if (engine::SkeletonGraphic* tick = tickOf(c)) {
        tick->setAnimation(0, "animation", false);
        // The name is tested because start may have set the looping "animation2" on this same
        // tick, as on day 1 of a new cycle; the end of that loop must not count as the claim's
        // tick.
        tick->onComplete(*this, [this](engine::TrackEntry& e) {
            if (e.animationName() == "animation") tickDone();
        });
    } else {
        // With no tick to wait for, tickDone follows directly. This branch runs before grantDay
        // has filled the box counters.
        tickDone();
    }
    PlayerData::mRewardDay = d;
    rewards::playRewardSound(world());
    zefCommon::androidMethd::onEvent("dailyReward", "day," + std::to_string(d));
    const std::string toast = grantDay(d);
    if (!toast.empty())
        if (engine::Object* canvas = mCanvas.tryGet())
            ShowToast(*canvas, toast, kWhite, kToastBackground, kToastFontSize, toastRise(*canvas));
    // Saved once, after both the day number and the grant have changed.
    PlayerData::savtoFile();
}

// Returns the start and end height of the toast. Positions count from the canvas's middle, so half
// its height is added to measure from the bottom: height 1280, panel at 0 and spot at 300 give an
// end of 940, with the start one font size lower.
engine::Vec2 DailyReward::toastRise(engine::Object& canvas) const {
    // The usual path ends over the panel's title; the panel marks a free band for it instead.
    const engine::Object* panel = mPanel.tryGet();
    const engine::Object* spot = panel ? panel->findChild("toast_spot") : nullptr;
    if (!spot) return {kToastStart, kToastEnd};
    const float end = canvas.transform().rectSize().y / 2 + panel->transform().localPosition().y +
                      spot->transform().localPosition().y;
    return {end - kToastFontSize, end};
}

// The texts name the currencies differently from the code: setGold is shown as Cash and setDiamond
// as Gold. Amounts are written out in the call, the report and both texts, so a change must touch
// them all. A day outside 1 to 7 grants nothing.
std::string DailyReward::grantDay(int day) {
    switch (day) {
        case 1:
            PlayerData::setGold(PlayerData::Gold() + 1000);
            zefCommon::androidMethd::onPurchase("Cash", 1000, 0);
            return localized("Cash x1000", "現金 X 1000");
        case 2:
            PlayerData::setBomb1(PlayerData::Bomb1() + 5);
            PlayerData::setBomb2(PlayerData::Bomb2() + 5);
            zefCommon::androidMethd::onPurchase("Bomb1", 5, 0);
            zefCommon::androidMethd::onPurchase("Bomb2", 5, 0);
            return localized("Grenade x5,Cryo Grenade X5", "s手榴彈 X5,減速彈 X5");
        case 3:
            showGun(PlayerData::addWeapon(kDayThreeGun).mId);
            return {};
        case 4:
            PlayerData::setDiamond(PlayerData::Diamond() + 50);
            return localized("Gold x50", "金幣 X 50");
        case 5:
            PlayerData::setGold(PlayerData::Gold() + 50000);
            zefCommon::androidMethd::onPurchase("Cash", 50000, 0);
            return localized("Cash 50000", "現金 X 50000");
        case 6:
            // Only counted here; tickDone opens them after the animation.
            boxnum2 = kBoxesOnBoxDays;
            return {};
        case 7:
            boxnum3 = kBoxesOnBoxDays;
            return {};
        default:
            return {};
    }
}

// The gun is already owned when this runs, so a dialog that fails to open costs just the display.
void DailyReward::showGun(int ownedId) {
    SellDialog* dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath());
    if (!dialog) return;
    dialog->DisSell();
    dialog->mPwp = PlayerData::getWeaponByGetIdx(ownedId);
}

// Opens the counted boxes in one dialog: on day 6 boxnum2 is 3, giving three boxes of kind 1, and
// on day 7 boxnum3 gives three of kind 2. The counters are zeroed at the end, so another call
// opens nothing.
void DailyReward::tickDone() {
    wireBack();
    if (boxnum1 > 0)
        rewards::openBoxes(world(), 0, boxnum1, kDaySixBoxKind, boxnum2);
    else if (boxnum2 > 0)
        rewards::openBoxes(world(), kDaySixBoxKind, boxnum2);
    else if (boxnum3 > 0)
        rewards::openBoxes(world(), kDaySevenBoxKind, boxnum3);
    if (boxnum1 > 0 || boxnum2 > 0 || boxnum3 > 0) zefCommon::AdsScript::DisBanner();
    boxnum1 = boxnum2 = boxnum3 = 0;
}

void DailyReward::wireBack() { mBackWired = true; }

void DailyReward::keyExit() {
    // mExiting drops further presses during the half second in which the panel folds.
    if (!mBackWired || mExiting) return;
    mExiting = true;
    engine::Object* panel = mPanel.tryGet();
    parts::setTouchable(parts::find(panel, "btn_registerback"), false);
    playClickSound(world());
    zefCommon::AdsScript::showHuTui();
    if (panel)
        engine::Tween::scaleY(*panel, 0, kPanelTime).linkTo(*this).onComplete([this] { finish(); });
    else
        finish();
}

void DailyReward::finish() {
    // The callback is moved out and cleared before it is called, so it can run only once, and it
    // runs while the dialog's object has not yet been handed to destroy.
    auto callback = std::move(exitCallBack);
    exitCallBack = nullptr;
    if (callback) callback(hasreward);
    world().destroy(&object());
}

}  // namespace zefUI
