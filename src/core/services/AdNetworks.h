#pragma once
// The two advertising networks the game uses: the ad mediation SDK (rewarded video, interstitial,
// offerwall) and a second offerwall SDK. Both report on the main thread through the listener they are
// given; AdsScript is their only user.

#include <functional>
#include <map>
#include <string>

namespace zefCommon {

class AdMediation {
public:
    struct Listener {
        std::function<void()> videoRewarded;
        std::function<void(const std::string& error)> videoShowFailed;
        /// The video went away, rewarded or not.
        std::function<void()> videoClosed;
        std::function<void(const std::string& error)> offerwallShowFailed;
        /// Credits earned in the offerwall, as the SDK's dictionary ("credits" holds the amount).
        std::function<void(const std::map<std::string, std::string>& info)> offerwallCredited;
    };

    virtual ~AdMediation() = default;
    virtual void setListener(Listener listener) = 0;
    /// The network's lower-case name, as reported with video results and in analytics.
    virtual std::string name() const = 0;

    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isOfferwallAvailable() = 0;
    virtual void showOfferwall() = 0;
};

class SecondOfferwall {
public:
    struct Listener {
        std::function<void(const std::string& placement, const std::string& error)> requestFailed;
        std::function<void(const std::string& placement)> contentShown;
        std::function<void(const std::string& currency, int amount)> currencyEarned;
    };

    virtual ~SecondOfferwall() = default;
    virtual void setListener(Listener listener) = 0;
    virtual std::string name() const = 0;

    virtual bool isConnected() = 0;
    virtual void connect() = 0;
    virtual void requestContent(const std::string& placement) = 0;
    virtual bool isContentReady(const std::string& placement) = 0;
    virtual void showContent(const std::string& placement) = 0;
};

}  // namespace zefCommon
