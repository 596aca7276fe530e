#pragma once
// The static front of the game's advertising: rewarded videos and interstitials of the ad mediation
// network, and two offerwalls whose credits become Diamond. Banners are not shown.
//
// Rewarded videos, as screens use them: ask only while mVideoCallback is empty (else ignore the tap),
// add a handler tied to the screen, call RequestVideo, and remove the handler inside it after acting:
//
//   if (!AdsScript::mVideoCallback.empty()) return;
//   mVideoHandler = AdsScript::mVideoCallback.add(*this, [this](bool ok, std::string) { ... });
//   AdsScript::RequestVideo("");
//
// Each shown video reports once: true when it earned its reward, false when it failed or was closed
// before that. A handler whose screen was destroyed is dropped, never called.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"

namespace zefCommon {

/// An offerwall placement of the second offerwall network.
struct OfferwallPlacement {
    std::string name;
};

class AdsScript {
public:
    /// (watched to its reward, the serving network's lower-case name).
    using VideoComplete = engine::Signal<bool, std::string>;

    static inline VideoComplete mVideoCallback;
    static inline std::optional<OfferwallPlacement> p;

    /// Listens to both networks, makes the placement "Level page" and connects the second offerwall.
    static void initAds();
    static void RequestVideo(const std::string& platom);
    static void RequestInterstitial(bool ingroehutui);
    static void showHuTui() { RequestInterstitial(false); }
    static void showOfferWall();
    static void showBanner() {}
    static void DisBanner() {}
    static void adsDataCallback(int state, const std::string& data) {
        (void)state;
        (void)data;
    }

    /// Offerwall credits from either network (also what the networks' listeners call).
    static void onMediationCredited(const std::map<std::string, std::string>& info);
    static void onSecondOfferwallCredited(const std::string& currency, int amount);

    /// The draw of showOfferWall (1 to 99); tests may fix it.
    static inline std::function<int()> mOfferwallRoll;
    /// Forgets the waiting video and the placement (tests, and a new app life).
    static void reset();

private:
    static void videoFinished(bool rewarded);
    static inline bool mVideoShowing = false;
};

/// Makes an ad button pulse: its scale grows by 5% and back, 0.8 s each way, for as long as it lives.
class AdsAction : public engine::Component {
public:
    static void describe(engine::Type<AdsAction>&) {}
    void start() override;
};

}  // namespace zefCommon
