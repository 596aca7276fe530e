/*
 * Answers the game's host calls on the desktop: callStatic finds the method name in a table and
 * runs its entry, which mostly opens a toast, page, sheet or card through mUi. The return value
 * carries only the answers to two queries; the outcome of a purchase, a video or the exit dialog
 * comes later as a message in the mailbox. mStore and mProgress remember their sheets, so a
 * repeated request can tell whether one is still up.
 */
#include "host/DesktopActivity.h"

#include <algorithm>
#include <array>

#include "core/services/ConfigKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Config.h"
#include "engine/storage/Http.h"
#include "host/HostSheets.h"
#include "host/HostUi.h"

namespace host {
namespace {

using zefCommon::HostArg;
using Args = std::vector<HostArg>;

// A missing argument, or one of another type, gives an empty string, so the table's entries need
// no checks of their own.
std::string text(const Args& args, size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}
int integer(const Args& args, size_t i) {
    if (i < args.size())
        if (auto* v = std::get_if<int>(&args[i])) return *v;
    return 0;
}
// Nothing is converted between types: an int 5 at this place gives 0, not 5.
float number(const Args& args, size_t i) {
    if (i < args.size())
        if (auto* v = std::get_if<float>(&args[i])) return *v;
    return 0;
}
std::string configured(std::string_view key) { return engine::Config::current().get(key); }

}  // namespace

std::string DesktopActivity::describeCall(std::string_view method, const Args& args) {
    std::string out(method);
    for (const HostArg& a : args) {
        out += ' ';
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The type is chosen at compile time because std::to_string does not accept a
                // string.
                if constexpr (std::is_same_v<V, std::string>)
                    out += v;
                else if constexpr (std::is_same_v<V, float>)
                    out += engine::formatFloat(v);
                else
                    out += std::to_string(v);
            },
            a);
    }
    return out;
}

int DesktopActivity::callStatic(zefCommon::HostTarget target, std::string_view method, const Args& args) {
    // Calls aimed at the running activity are only logged and do not reach the table.
    if (target == zefCommon::HostTarget::RunningActivity) {
        engine::log::debug("analytics: {}", describeCall(method, args));
        return 0;
    }
    using Call = void (*)(DesktopActivity&, const Args&);
    struct Entry {
        std::string_view method;
        Call call;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr; the activity comes in as the first parameter. Names must match exactly, and an
    // unknown one ends in a warning and 0.
    static constexpr std::array kCalls = {
        Entry{"showToast", [](DesktopActivity& a, const Args& x) { a.mUi.toast(text(x, 0)); }},
        Entry{"pay",
              [](DesktopActivity& a, const Args& x) { a.pay(integer(x, 0), text(x, 2), number(x, 3)); }},
        Entry{"Rate", [](DesktopActivity& a,
                         const Args&) { a.mUi.openPage(configured(zefCommon::configkey::kRatePage)); }},
        Entry{"toWebView", [](DesktopActivity& a, const Args& x) { a.mUi.openPage(text(x, 0)); }},
        Entry{"openByAppStroe", [](DesktopActivity& a, const Args& x) { a.mUi.openPage(text(x, 0)); }},
        Entry{"moreGame",
              [](DesktopActivity& a, const Args&) {
                  a.mUi.openPage(configured(zefCommon::configkey::kMoreGamesPage));
              }},
        Entry{"toGooglePlay", [](DesktopActivity& a, const Args& x) { a.storePage(text(x, 0)); }},
        Entry{"showProgress",
              [](DesktopActivity& a, const Args& x) {
                  // A set pointer alone does not prove the card is still up, so its object is
                  // checked too. A card that is up stays with its present text.
                  if (a.mProgress && !a.mProgress->object().destroyed()) return;
                  a.mProgress = a.mUi.open<ProgressCard>("Progress");
                  if (a.mProgress) a.mProgress->setBody(text(x, 0));
              }},
        Entry{"dissMissProgress",
              [](DesktopActivity& a, const Args&) {
                  if (a.mProgress) a.mProgress->dismiss();
              }},
        Entry{"showAds", [](DesktopActivity& a, const Args& x) { a.showVideo(text(x, 0)); }},
        Entry{"showExitGameDialog", [](DesktopActivity& a, const Args&) { a.exitDialog(); }},
    };
    // The two queries: the house video is always at hand; no other app is installed on a desktop.
    if (method == "canShowVedioAds") return 1;
    if (method == "isInstallGame") return 0;
    auto it = std::find_if(kCalls.begin(), kCalls.end(), [&](const Entry& e) { return e.method == method; });
    if (it == kCalls.end()) {
        engine::log::warn("the desktop host has no call {}", method);
        return 0;
    }
    it->call(*this, args);
    return 0;
}

void DesktopActivity::pay(int index, const std::string& name, float price) {
    Mailbox& mailbox = mUi.mailbox();
    // The answer may come after pay has returned, so the index is copied; the mailbox is held by
    // reference and must outlive the sheet. Index 4 posts "4,1" when bought and "4,0" when not.
    auto answer = [&mailbox, index](bool bought) {
        mailbox.post("PauchesComplete", std::to_string(index) + (bought ? ",1" : ",0"));
    };
    if (mStore && !mStore->object().destroyed()) {  // one purchase at a time, as a phone's store sheet
        answer(false);
        return;
    }
    mStore = mUi.open<StoreSheet>("StoreSheet");
    // Without a sheet nobody could answer, so the purchase is reported as not made and the caller
    // still gets its message.
    if (!mStore) {
        answer(false);
        return;
    }
    mStore->offer(name, price, answer);
}

void DesktopActivity::storePage(const std::string& package) {
    std::string page = configured(zefCommon::configkey::kStorePage);
    if (page.empty() || package.empty()) {
        mUi.toast(HostUi::kNoAddress);
        return;
    }
    constexpr std::string_view kSlot = "{package}";
    const std::string escaped = engine::Http::escape(package);
    // Only the first slot is filled, and a page without one gets the package at its end: for
    // package "a.b", "apps/{package}/info" becomes "apps/a.b/info" and "apps/" becomes "apps/a.b".
    if (size_t at = page.find(kSlot); at != std::string::npos)
        page.replace(at, kSlot.size(), escaped);
    else
        page += escaped;
    mUi.openPage(page);
}

void DesktopActivity::showVideo(const std::string& network) {
    auto* card = mUi.open<AdCard>("VideoCard");
    Mailbox& mailbox = mUi.mailbox();
    if (!card) {
        mailbox.post("AdsComplete", network + ",0");
        return;
    }
    // Shared by both callbacks, which can outlast this call: the first marks the reward, the
    // second reads the mark and posts the result. A video that finishes without the reward
    // therefore posts ",0".
    auto rewarded = std::make_shared<bool>(false);
    card->play(
        true, [rewarded] { *rewarded = true; },
        [&mailbox, network, rewarded] { mailbox.post("AdsComplete", network + (*rewarded ? ",1" : ",0")); });
}

void DesktopActivity::exitDialog() {
    auto* dialog = mUi.open<ConfirmSheet>("ExitDialog");
    if (!dialog) return;
    Mailbox& mailbox = mUi.mailbox();
    // Only a yes is posted; after a no the game hears nothing and simply goes on.
    dialog->ask([&mailbox](bool quit) {
        if (quit) mailbox.post("QuitGame", "");
    });
}

}  // namespace host
