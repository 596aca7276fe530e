#pragma once
// The static bridge from the game to the host activity: analytics reports, store purchases, toasts, the
// progress spinner, pages and the exit dialog. Every call acts only while a host is installed
// (HostServices); without one, reports, toasts, pages and dialogs do nothing and the queries answer false.
// The host answers purchases, ads and quit requests later, by messages to the main camera.
//
// Analytics parameters are one text: name and value joined by ",", pairs joined by ";" ("view,teamview").

#include <initializer_list>
#include <string>
#include <utility>

namespace zefCommon {

class androidMethd {
public:
    /// Whether a host activity is there to take the calls.
    static bool isAndroid();

    // Analytics (the running activity).
    static void EventLevel(int level);
    /// Also hands the event to the social network's app events, after the host's report.
    static void onEvent(const std::string& key, const std::string& param);
    static void onPurchase(const std::string& items, int num, float price);
    static void onUse(const std::string& items, int num);
    static void onTdReward(const std::string& describ, int num);
    static void onMissionBegin(const std::string& levelid);
    static void onMissionSuccess(const std::string& level);
    static void onMissionFaild(const std::string& level, const std::string& type);

    // The host class.
    static void showMobileToast(const std::string& str);
    /// Starts a store purchase; the result comes back as "PauchesComplete" with "index,state".
    static void Pauches(int idx, const std::string& sku, const std::string& name, float price,
                        int rewardgold);
    static void Rate();
    static void toWeb(const std::string& url);
    static void openByAppStroe(const std::string& url);
    static void showProgress();
    static void DisProgress();
    static bool isAdsReady(const std::string& platom);
    static void showVideoAsd(const std::string& platom);
    static bool isInstallGame(const std::string& package);
    static void showExitGameDialog();
    static void moreGame();
    static void toGooglePlay(const std::string& pkg);
    static void shareFaceBook() {}

    /// The parameter text of one name-value pair, and of several pairs in order.
    static std::string param(const std::string& name, const std::string& value);
    static std::string params(std::initializer_list<std::pair<std::string, std::string>> pairs);
};

}  // namespace zefCommon
