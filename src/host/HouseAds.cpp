/*
 * Plays the ad networks with local sheets. HouseAds keeps one card reference for videos and
 * interstitials alike, so either kind blocks the other while it shows. HouseOfferwall needs its
 * calls in order: connect, requestContent, then showContent for the same placement. Results go
 * back through the listener, whose callbacks are checked before use because each may be unset.
 */
#include "host/HouseAds.h"

#include "core/services/ConfigKeys.h"
#include "engine/scene/Object.h"
#include "engine/storage/Config.h"
#include "host/HostSheets.h"
#include "host/HostUi.h"

namespace host {
namespace {
// A reference can still be set after the card was told to go, so the destroyed mark is checked
// too.
bool showing(const engine::Ref<AdCard>& card) { return card && !card->object().destroyed(); }
}  // namespace

bool HouseAds::isRewardedVideoAvailable() { return !showing(mCard); }

void HouseAds::showRewardedVideo() {
    if (showing(mCard)) {
        if (mListener.videoShowFailed) mListener.videoShowFailed("a video is already showing");
        return;
    }
    showCard(true);
}

bool HouseAds::isInterstitialReady() {
    return !showing(mCard) && engine::Config::current().flag(zefCommon::configkey::kInterstitials);
}

void HouseAds::showInterstitial() {
    if (isInterstitialReady()) showCard(false);
}

void HouseAds::showCard(bool rewarded) {
    mCard = mUi.open<AdCard>(rewarded ? "VideoCard" : "InterstitialCard");
    if (!mCard) {
        if (rewarded && mListener.videoShowFailed) mListener.videoShowFailed("the house card did not load");
        return;
    }
    if (!rewarded) {
        mCard->play(false, {}, {});
        return;
    }
    // The lambdas read mListener when they run, so a listener set while the card shows gets the
    // result. They hold this, so this object must outlive the card.
    mCard->play(
        true,
        [this] {
            if (mListener.videoRewarded) mListener.videoRewarded();
        },
        [this] {
            if (mListener.videoClosed) mListener.videoClosed();
        });
}

void HouseAds::showOfferwall() {
    auto* wall = mUi.open<OfferwallSheet>("Offerwall");
    if (!wall) {
        if (mListener.offerwallShowFailed) mListener.offerwallShowFailed("the offerwall did not load");
        return;
    }
    wall->setTitle("House offerwall");
    wall->open([this](int amount) {
        // The amount travels as text: 10 becomes {"credits", "10"}.
        if (mListener.offerwallCredited) mListener.offerwallCredited({{"credits", std::to_string(amount)}});
    });
}

// One placement is remembered, so asking for B after A makes A no longer ready. A request before
// connect() is dropped.
void HouseOfferwall::requestContent(const std::string& placement) {
    if (mConnected) mReadyPlacement = placement;
}

bool HouseOfferwall::isContentReady(const std::string& placement) {
    return mConnected && !placement.empty() && mReadyPlacement == placement;
}

// The placement is cleared only after the sheet has loaded, so a failed load does not use it up.
// contentShown is reported before the credit callback is set.
void HouseOfferwall::showContent(const std::string& placement) {
    if (!isContentReady(placement)) {
        if (mListener.requestFailed) mListener.requestFailed(placement, "no content for the placement");
        return;
    }
    auto* wall = mUi.open<OfferwallSheet>("Offerwall");
    if (!wall) return;
    mReadyPlacement.clear();  // shown content is used up; the next show asks again
    wall->setTitle("House offers: " + placement);
    if (mListener.contentShown) mListener.contentShown(placement);
    wall->open([this](int amount) {
        if (mListener.currencyEarned) mListener.currencyEarned("gold", amount);
    });
}

}  // namespace host
