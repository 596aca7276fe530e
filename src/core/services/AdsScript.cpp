/*
 * Puts both advertising networks behind static calls: a request goes to a network that can serve
 * it, and the outcome comes back through the listeners that initAds installs, so initAds has to
 * run first. Video outcomes pass through one guarded exit that fires mVideoCallback, while
 * offerwall credits from either network end in the same step, which raises Diamond and a saved
 * total. A network the host does not supply is a null pointer, tested before use.
 */
#include "core/services/AdsScript.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdNetworks.h"
#include "core/services/HostServices.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

constexpr const char* kPlacement = "Level page";

AdMediation* mediation() { return HostServices::current().ads; }
SecondOfferwall* second() { return HostServices::current().offerwall; }
std::string mediationName() { return mediation() ? mediation()->name() : std::string(); }
std::string secondName() { return second() ? second()->name() : std::string(); }

// Expects an amount already read as a number; toastTail is only shown. With Diamond at 200 and 50
// credits, setDiamond gets 250 and m_jfqReward grows by 50. That running total is saved at once
// rather than at some later point.
void creditDiamond(int amount, const std::string& toastTail, const std::string& network) {
    PlayerData::setDiamond(PlayerData::Diamond() + amount);
    androidMethd::showMobileToast("reward gold X" + toastTail);
    Global::m_updategold = true;
    androidMethd::onEvent("offerwall_success", "param," + network);
    Global::m_jfqReward += amount;
    auto& settings = engine::Settings::current();
    settings.setInt("jfqjl", Global::m_jfqReward);
    settings.save();
}

}  // namespace

void AdsScript::initAds() {
    if (AdMediation* ads = mediation()) {
        AdMediation::Listener l;
        l.videoRewarded = [] { videoFinished(true); };
        l.videoShowFailed = [](const std::string&) { videoFinished(false); };
        // A video closed before its reward counts as not watched; one already reported stays reported.
        l.videoClosed = [] { videoFinished(false); };
        l.offerwallShowFailed = [](const std::string&) {
            androidMethd::onEvent("offerwall_fail", "param," + mediationName());
        };
        l.offerwallCredited = [](const std::map<std::string, std::string>& info) {
            onMediationCredited(info);
        };
        ads->setListener(std::move(l));
    }
    if (SecondOfferwall* wall = second()) {
        SecondOfferwall::Listener l;
        l.requestFailed = [](const std::string&, const std::string& error) {
            androidMethd::onEvent("offerwall_fail", "param," + secondName());
            engine::log::info("HandlePlacementRequestFailure:{}", error);
        };
        l.currencyEarned = [](const std::string& currency, int amount) {
            onSecondOfferwallCredited(currency, amount);
        };
        wall->setListener(std::move(l));
    }
    p = OfferwallPlacement{kPlacement};
    if (SecondOfferwall* wall = second()) {
        if (wall->isConnected())
            wall->requestContent(p->name);
        else
            wall->connect();
    }
}

void AdsScript::videoFinished(bool rewarded) {
    // A rewarded video can bring two reports, the reward and then the close; the first lowers the
    // flag and the second stops here, so handlers hear one result. The flag falls before the
    // signal fires, so a video requested by a handler keeps its own flag.
    if (!mVideoShowing) return;
    mVideoShowing = false;
    mVideoCallback(rewarded, mediationName());
}

void AdsScript::RequestVideo(const std::string&) {
    AdMediation* ads = mediation();
    if (ads && ads->isRewardedVideoAvailable()) {
        // Raised before the call, since a network that reports from inside showRewardedVideo would
        // otherwise find the flag down and its result would be lost.
        mVideoShowing = true;
        ads->showRewardedVideo();
        return;
    }
    // Nothing to show: the false arrives before RequestVideo returns, so the handler must be added
    // beforehand.
    mVideoCallback(false, mediationName());
}

void AdsScript::RequestInterstitial(bool) {
    if (!PlayerData::mIsTeachGame0) {
        Global::m_isfirstIn = true;
        return;
    }
    if ((PlayerData::OpenedLevel() <= 0 && Global::m_isfirstIn) || Global::mBuySth) return;
    AdMediation* ads = mediation();
    if (!ads) return;
    if (ads->isInterstitialReady()) ads->showInterstitial();
    // Loads whether or not one was shown, so that a later request can find one ready.
    ads->loadInterstitial();
}

void AdsScript::showOfferWall() {
    const int r = mOfferwallRoll ? mOfferwallRoll() : engine::Random::range(1, 100);
    engine::log::info("num:{}", r);
    AdMediation* ads = mediation();
    SecondOfferwall* wall = second();
    const std::string placement = p ? p->name : kPlacement;
    // A draw of 50 tries the mediation offerwall first, 51 the second one. Either way the other
    // network is the fallback, and a second offerwall without content is asked to fetch or connect
    // for a later tap.
    if (r <= 50) {
        if (ads && ads->isOfferwallAvailable()) {
            ads->showOfferwall();
            return;
        }
        if (wall && wall->isConnected()) {
            if (wall->isContentReady(placement)) {
                wall->showContent(placement);
                return;
            }
            wall->requestContent(placement);
        } else if (wall) {
            wall->connect();
        }
    } else {
        if (wall && wall->isConnected()) {
            if (wall->isContentReady(placement)) {
                wall->showContent(placement);
                engine::log::info("ShowContent()");
                return;
            }
            wall->requestContent(placement);
            engine::log::info("RequestContent()");
        } else if (wall) {
            engine::log::info("Connect()");
            wall->connect();
        }
        if (ads && ads->isOfferwallAvailable()) {
            ads->showOfferwall();
            return;
        }
    }
    androidMethd::showMobileToast("fetch data failed!");
}

void AdsScript::onMediationCredited(const std::map<std::string, std::string>& info) {
    for (const auto& [key, value] : info) engine::log::info("key:{}->value:{}", key, value);
    auto it = info.find("credits");
    if (it == info.end()) return;
    auto credits = engine::parseInt(it->second);
    if (!credits) return;
    creditDiamond(*credits, it->second, mediationName());
}

void AdsScript::onSecondOfferwallCredited(const std::string& currency, int amount) {
    engine::log::info("{} {}", currency, amount);
    creditDiamond(amount, std::to_string(amount), secondName());
}

void AdsScript::reset() {
    mVideoCallback.clear();
    // With the flag down, a report from a video still open is dropped. The networks keep their
    // listeners, and mOfferwallRoll keeps its function.
    mVideoShowing = false;
    p.reset();
}

void AdsAction::start() {
    // The size is read once and both targets are absolute, so repeats do not drift: a scale of 2
    // goes to 2.1 and back to 2 in 1.6 seconds.
    const engine::Vec3 s = object().transform().localScale();
    auto pulse = engine::Tween::sequence();
    pulse.append(engine::Tween::scale(object(), s * 1.05f, 0.8f))
        .append(engine::Tween::scale(object(), s, 0.8f));
    pulse.setLoops(-1);
}

}  // namespace zefCommon
