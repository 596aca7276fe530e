/*
 * Answers the host, ad and social calls locally: reports and requests become log lines, platform
 * set-up does nothing, and the exit dialog quits directly.
 */
#include "core/services/HostCalls.h"

#include "engine/base/Log.h"

namespace zefCommon::hostcalls {

void onPurchase(std::string_view item, int count, double price) {
    engine::log::info("purchase report: {} x {} at {}", item, count, price);
}

void showMobileToast(std::string_view text) { engine::log::info("toast: {}", text); }

void logPurchase(double dollars) { engine::log::info("purchase of {:.2f} dollars", dollars); }

void requestInterstitial(int kind) { engine::log::info("interstitial {} asked for", kind); }

void initPlatformServices() {}

void showExitGameDialog() {
    // Calling an empty std::function would throw.
    if (quitApp) quitApp();
}

}  // namespace zefCommon::hostcalls
