#pragma once
// The house's ad networks on the desktop. The mediation network always has a video (a short house card
// that can be closed early), shows interstitials only when the configuration turns them on, and has an
// offerwall that credits a test amount; the second offerwall connects and fills at once and credits the
// same way. Nothing is fetched from anywhere.

#include "core/services/AdNetworks.h"
#include "engine/base/Ref.h"

namespace host {

class HostUi;
class AdCard;

class HouseAds : public zefCommon::AdMediation {
public:
    explicit HouseAds(HostUi& ui) : mUi(ui) {}
    void setListener(Listener listener) override { mListener = std::move(listener); }
    std::string name() const override { return "houseads"; }

    bool isRewardedVideoAvailable() override;
    void showRewardedVideo() override;
    /// Only when "ads.interstitials" is on.
    bool isInterstitialReady() override;
    void showInterstitial() override;
    void loadInterstitial() override {}
    bool isOfferwallAvailable() override { return true; }
    void showOfferwall() override;

private:
    void showCard(bool rewarded);
    HostUi& mUi;
    Listener mListener;
    engine::Ref<AdCard> mCard;
};

class HouseOfferwall : public zefCommon::SecondOfferwall {
public:
    explicit HouseOfferwall(HostUi& ui) : mUi(ui) {}
    void setListener(Listener listener) override { mListener = std::move(listener); }
    std::string name() const override { return "houseoffers"; }

    bool isConnected() override { return mConnected; }
    void connect() override { mConnected = true; }
    void requestContent(const std::string& placement) override;
    bool isContentReady(const std::string& placement) override;
    void showContent(const std::string& placement) override;

private:
    HostUi& mUi;
    Listener mListener;
    bool mConnected = false;
    std::string mReadyPlacement;
};

}  // namespace host
