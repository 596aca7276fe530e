/*
 * Drives the toast and the sheets a player answers. An opener hands a sheet its callback, a button
 * method such as buy or yes leads to finish, and finish calls close() before the callback runs.
 * Since close() succeeds once, whichever button or timer comes first decides the answer. The toast
 * and the ad card run as routines on unscaled time, and the describe functions expose fields and
 * button methods by name.
 */
#include "host/HostSheets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace host {

void HostToast::describe(engine::Type<HostToast>& type) {
    type.field("mText", &HostToast::mText).field("mPlate", &HostToast::mPlate);
}

void HostToast::show(const std::string& text) {
    if (mText) mText->setText(text);
    run(riseAndFade());
}

// Adds to the current position instead of setting one, because riseAndFade also adds to it each
// frame; the two movements add up in either order.
void HostToast::makeRoom(float height) {
    if (!mPlate) return;
    auto p = mPlate->transform().rect().anchoredPosition;
    mPlate->transform().rect().anchoredPosition = {p.x, p.y + height};
}

engine::Routine HostToast::riseAndFade() {
    // Rises a little while it shows, then fades over its last half second; on real time, so a paused
    // game still shows it.
    constexpr float kRise = 24, kFade = 0.5f;
    float shown = 0;
    while (shown < kSeconds) {
        co_await engine::nextFrame();
        const float dt = engine::Time::unscaledDeltaTime();
        shown += dt;
        if (mPlate) {
            auto& rect = mPlate->transform().rect();
            // The steps add up to about 24 units over 2.5 seconds; a frame of 0.1 s adds 24 * 0.1
            // / 2.5 = 0.96.
            rect.anchoredPosition.y += kRise * dt / kSeconds;
        }
        // Stays at 1 until half a second is left. At 2.25 s shown it is 0.25 / 0.5 = 0.5, and the
        // clamp keeps a long last frame from going below 0.
        const float alpha = std::clamp((kSeconds - shown) / kFade, 0.0f, 1.0f);
        if (mPlate)
            for (auto* g : mPlate->getComponentsInChildren<engine::Graphic>()) {
                auto c = g->color();
                c.a = alpha;
                g->setColor(c);
            }
    }
    world().destroy(&object());
}

void HostSheet::describe(engine::Type<HostSheet>& type) {
    type.field("mTitle", &HostSheet::mTitle).field("mBody", &HostSheet::mBody);
}

void HostSheet::setTitle(const std::string& title) {
    if (mTitle) mTitle->setText(title);
}

void HostSheet::setBody(const std::string& body) {
    if (mBody) mBody->setText(body);
}

bool HostSheet::close() {
    if (mClosed) return false;
    mClosed = true;
    world().destroy(&object());
    return true;
}

void StoreSheet::describe(engine::Type<StoreSheet>& type) {
    type.base<HostSheet>()
        .field("mProduct", &StoreSheet::mProduct)
        .field("mPrice", &StoreSheet::mPrice)
        .method("buy", &StoreSheet::buy)
        .method("cancel", &StoreSheet::cancel);
}

std::string StoreSheet::priceText(float price) { return fmt::format("US$ {:.2f}", price); }

void StoreSheet::offer(const std::string& product, float price, std::function<void(bool)> done) {
    if (mProduct) mProduct->setText(product);
    if (mPrice) mPrice->setText(priceText(price));
    mDone = std::move(done);
}

void StoreSheet::finish(bool bought) {
    if (!close()) return;
    // The callback moves into a local first, so this call holds it while it runs, not the sheet
    // that was just told to go.
    if (auto done = std::move(mDone)) done(bought);
}

void ConfirmSheet::describe(engine::Type<ConfirmSheet>& type) {
    type.base<HostSheet>().method("yes", &ConfirmSheet::yes).method("no", &ConfirmSheet::no);
}

void ConfirmSheet::finish(bool yes) {
    if (!close()) return;
    if (auto done = std::move(mDone)) done(yes);
}

void AdCard::describe(engine::Type<AdCard>& type) {
    type.base<HostSheet>()
        .field("mCountdown", &AdCard::mCountdown)
        .field("mSeconds", &AdCard::mSeconds)
        .method("closeCard", &AdCard::closeCard);
}

// The callbacks and mLeft must be in place before countDown starts, since it reads them; the first
// number is drawn here, not a frame later.
void AdCard::play(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) {
    mRewarded = rewarded;
    mOnReward = std::move(onReward);
    mOnClosed = std::move(onClosed);
    mLeft = mSeconds;
    showCountdown();
    run(countDown());
}

// Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; an overshoot below zero counts as 0.
int AdCard::secondsLeft() const { return static_cast<int>(std::ceil(std::max(mLeft, 0.0f))); }

void AdCard::showCountdown() {
    if (!mCountdown) return;
    if (mLeft <= 0)
        mCountdown->setText(mRewarded ? "Reward earned" : "");
    else
        mCountdown->setText((mRewarded ? "Reward in " : "Closes in ") + std::to_string(secondsLeft()));
}

engine::Routine AdCard::countDown() {
    // Real time: the revive dialog pauses the game while its video plays.
    while (mLeft > 0) {
        co_await engine::nextFrame();
        mLeft -= engine::Time::unscaledDeltaTime();
        showCountdown();
    }
    // The reward comes before the close, so closing the card during the short wait below still
    // keeps it.
    if (mRewarded)
        if (auto reward = std::move(mOnReward)) reward();
    co_await engine::realSeconds(0.6f);  // long enough to read "Reward earned"
    closeCard();
}

// Both the button and the end of countDown come here; only the first gets past close(), so
// onClosed runs at most once.
void AdCard::closeCard() {
    if (!close()) return;
    if (auto closed = std::move(mOnClosed)) closed();
}

void OfferwallSheet::describe(engine::Type<OfferwallSheet>& type) {
    type.base<HostSheet>()
        .field("mAmount", &OfferwallSheet::mAmount)
        .method("credit", &OfferwallSheet::credit)
        .method("closeWall", &OfferwallSheet::closeWall);
}

// Unlike closeWall, which ends without a callback, this reports mAmount. A second press does
// nothing.
void OfferwallSheet::credit() {
    if (!close()) return;
    if (auto onCredit = std::move(mOnCredit)) onCredit(mAmount);
}

void ProgressCard::describe(engine::Type<ProgressCard>& type) {
    type.base<HostSheet>().field("mSpinner", &ProgressCard::mSpinner);
}

void ProgressCard::update() {
    if (!mSpinner) return;
    auto& t = mSpinner->transform();
    // 270 degrees a second is a full turn in about 1.33 s, and unscaled time keeps it turning in a
    // paused game.
    t.setLocalAngle(t.localAngle() - 270 * engine::Time::unscaledDeltaTime());
}

void registerHostTypes() {
    engine::registerType<HostToast>("HostToast");
    engine::registerType<StoreSheet>("StoreSheet");
    engine::registerType<ConfirmSheet>("ConfirmSheet");
    engine::registerType<AdCard>("AdCard");
    engine::registerType<OfferwallSheet>("OfferwallSheet");
    engine::registerType<ProgressCard>("ProgressCard");
}

}  // namespace host
