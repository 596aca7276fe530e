#pragma once
// The few calls that the app hub and the store results make to the host activity, the ad service and
// the social network, gathered in one place. The app installs `quitApp`.

#include <functional>
#include <string>
#include <string_view>

namespace zefCommon::hostcalls {

/// Analytics: one purchase report of a named item and count (price always 0 here).
void onPurchase(std::string_view item, int count, double price);
void showMobileToast(std::string_view text);
/// The purchase amount for the social network's app events, in dollars.
void logPurchase(double dollars);
void requestInterstitial(int kind);
/// The one-time platform set-up: the social network, ads and offerwalls.
void initPlatformServices();
/// The host's own exit dialog, for when the exit view has nothing to show.
void showExitGameDialog();

/// Ends the app (installed by the app; empty in tests).
inline std::function<void()> quitApp;

}  // namespace zefCommon::hostcalls
