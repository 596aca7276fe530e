/*
 * Turns each game request into a named call with a list of arguments and passes it to the
 * installed host activity. Analytics go through report() to the running activity, the rest through
 * host() or call() to the host class. All of them meet in call(), which reads the shared
 * HostServices each time, so a host installed or removed later takes effect at the next request.
 */
#include "core/services/androidMethd.h"

#include <utility>
#include <vector>

#include "core/services/FaceBookUtils.h"
#include "host/HostActivity.h"
#include "host/HostServices.h"

namespace zefCommon {
namespace {

// Gives 0 without a host, which the queries below read as "no" because they compare with 1.
int call(HostTarget target, std::string_view method, const std::vector<HostArg>& args = {}) {
    HostActivity* host = HostServices::current().activity;
    return host ? host->callStatic(target, method, args) : 0;
}
void report(std::string_view method, const std::vector<HostArg>& args) {
    call(HostTarget::RunningActivity, method, args);
}
void host(std::string_view method, const std::vector<HostArg>& args = {}) {
    call(HostTarget::HostClass, method, args);
}

}  // namespace

// One instance for the whole program, created on first use; whoever sets its activity switches the
// bridge on.
HostServices& HostServices::current() {
    static HostServices services;
    return services;
}

bool androidMethd::isAndroid() { return HostServices::current().activity != nullptr; }

void androidMethd::EventLevel(int level) { report("tdSetLevel", {level}); }

// report() would do nothing without a host anyway; the early return also keeps the event from the
// social network.
void androidMethd::onEvent(const std::string& key, const std::string& param) {
    if (!isAndroid()) return;
    report("tdEvent", {key, param});
    FaceBookUtils::FaceBookInstance().LogEvent(key, param);
}

void androidMethd::onPurchase(const std::string& items, int num, float price) {
    report("onPurchase", {items, num, price});
}
void androidMethd::onUse(const std::string& items, int num) { report("onUse", {items, num}); }
void androidMethd::onTdReward(const std::string& describ, int num) { report("onTdReward", {describ, num}); }
void androidMethd::onMissionBegin(const std::string& levelid) { report("onMissionBegin", {levelid}); }
void androidMethd::onMissionSuccess(const std::string& level) { report("onMissionSuccess", {level}); }
void androidMethd::onMissionFaild(const std::string& level, const std::string& type) {
    report("onMissionFaild", {level, type});
}

void androidMethd::showMobileToast(const std::string& str) { host("showToast", {str}); }
void androidMethd::Pauches(int idx, const std::string& sku, const std::string& name, float price,
                           int rewardgold) {
    host("pay", {idx, sku, name, price, rewardgold});
}
void androidMethd::Rate() { host("Rate"); }
void androidMethd::toWeb(const std::string& url) { host("toWebView", {url}); }
void androidMethd::openByAppStroe(const std::string& url) { host("openByAppStroe", {url}); }
void androidMethd::showProgress() { host("showProgress", {std::string("loading...")}); }
void androidMethd::DisProgress() { host("dissMissProgress"); }
bool androidMethd::isAdsReady(const std::string& platom) {
    return call(HostTarget::HostClass, "canShowVedioAds", {platom}) == 1;
}
void androidMethd::showVideoAsd(const std::string& platom) { host("showAds", {platom}); }
bool androidMethd::isInstallGame(const std::string& package) {
    return call(HostTarget::HostClass, "isInstallGame", {package}) == 1;
}
void androidMethd::showExitGameDialog() { host("showExitGameDialog"); }
void androidMethd::moreGame() { host("moreGame"); }
void androidMethd::toGooglePlay(const std::string& pkg) { host("toGooglePlay", {pkg}); }

// Nothing is escaped, so a name or value must not contain "," or ";", which separate the parts.
std::string androidMethd::param(const std::string& name, const std::string& value) {
    return name + "," + value;
}

// The pairs {"view", "teamview"} and {"level", "3"} give "view,teamview;level,3"; an empty list
// gives an empty text. Even an empty pair adds its comma, so out is empty only before the first
// pair and no separator is lost.
std::string androidMethd::params(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        if (!out.empty()) out += ';';
        out += param(name, value);
    }
    return out;
}

}  // namespace zefCommon
