/*
 * Drives the social network through a chain of late answers: the first use starts the network,
 * Login waits for that start if needed, and shares and invitations wait for the login. What waits
 * is remembered in initWithLogin and in the enable flags of the three request records, and the
 * answers look there for the next step. Outcomes leave through the four signals, while app events
 * and purchases go straight to the network.
 */
#include "core/services/FaceBookUtils.h"

#include <optional>

#include "core/services/HostServices.h"
#include "core/services/androidMethd.h"

namespace zefCommon {
namespace {

SocialNetwork* network() { return HostServices::current().social; }

/// Splits `text` on `sep`; an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

FaceBookUtils& FaceBookUtils::FaceBookInstance() {
    if (!mInstance) {
        // Stored before the network starts, so that a handler run by an early answer finds this
        // instance instead of making another.
        mInstance.reset(new FaceBookUtils());
        SocialNetwork* sdk = network();
        if (sdk && sdk->isInitialized())
            sdk->activateApp();
        else
            mInstance->startNetwork();
    }
    return *mInstance;
}

void FaceBookUtils::reset() { mInstance.reset(); }

FaceBookUtils::FaceBookUtils() = default;

// Answers of the network arrive later; they reach this instance only while it is still the one in use.
template <class... A>
std::function<void(A...)> FaceBookUtils::answer(void (FaceBookUtils::*method)(A...)) {
    // The weak pointer expires when reset destroys the instance and its mAlive, so a late answer
    // does nothing instead of calling through a dangling this.
    return [this, method, alive = std::weak_ptr<bool>(mAlive)](A... args) {
        if (!alive.expired()) (this->*method)(args...);
    };
}

void FaceBookUtils::startNetwork() {
    if (SocialNetwork* sdk = network()) sdk->init(answer(&FaceBookUtils::OnInitComplete), [](bool) {});
}

void FaceBookUtils::OnInitComplete() {
    SocialNetwork* sdk = network();
    if (!sdk) return;
    isLogin = sdk->isLoggedIn();
    isInit = sdk->isInitialized();
    mInitCallBack(isLogin, isInit);
    // Login was asked for before the network was ready. The flag is cleared first, because Login
    // may set it again.
    if (isInit && initWithLogin) {
        initWithLogin = false;
        Login();
    }
    sdk->activateApp();
}

void FaceBookUtils::Login() {
    SocialNetwork* sdk = network();
    if (sdk && sdk->isInitialized()) {
        sdk->logInWithPublishPermissions({"publish_actions"}, answer(&FaceBookUtils::FaceBookLogCallBack));
        return;
    }
    initWithLogin = true;
    startNetwork();
}

void FaceBookUtils::FaceBookLogCallBack(const SocialNetwork::Result* result) {
    SocialNetwork* sdk = network();
    isLogin = sdk && sdk->isLoggedIn();
    if (!result) {
        mLoginCallBack(std::string());
        return;
    }
    // Listeners get only text: "Success" or "Cancelled:" followed by the raw result, and an empty
    // string for an error or an empty result.
    if (!result->error.empty())
        mLoginCallBack(std::string());
    else if (result->cancelled)
        mLoginCallBack("Cancelled:" + result->rawResult);
    else if (result->rawResult.empty())
        mLoginCallBack(std::string());
    else
        mLoginCallBack("Success" + result->rawResult);

    if (!(sdk && sdk->isLoggedIn())) return;
    // Copies keep the enable flags as they were while the originals are cleared. Just one request
    // runs, link before feed before invitation: with a link and an invitation both waiting, the
    // link is shared and the invitation is dropped.
    const auto link = mShareLinkData;
    const auto feed = mShareFeedData;
    const auto invite = mInviteData;
    mShareLinkData.enable = mShareFeedData.enable = mInviteData.enable = false;
    if (link.enable)
        shareLink(link.url, link.title, link.Description, link.imageurl);
    else if (feed.enable)
        shareFeed(feed.url, feed.title, feed.caption, feed.Description, feed.imageurl);
    else if (invite.enable)
        InviteFriends(invite.url, invite.imgurl);
    androidMethd::onEvent("fbLoginSuccess", "param,1");
}

void FaceBookUtils::shareLink(const std::string& url, const std::string& title,
                              const std::string& Description, const std::string& imageurl) {
    SocialNetwork* sdk = network();
    if (sdk && sdk->isLoggedIn()) {
        mShareLinkData.enable = false;
        // The network gets kShareTitle; the caller's title is only kept with a waiting request.
        sdk->shareLink(url, kShareTitle, Description, imageurl, answer(&FaceBookUtils::FaceBookSharCallBack));
        return;
    }
    // There is room for one link, so a second one asked for before the login replaces the first.
    mShareLinkData = {true, url, title, Description, imageurl};
    Login();
}

void FaceBookUtils::shareFeed(const std::string& url, const std::string& title, const std::string& caption,
                              const std::string& Description, const std::string& imageurl) {
    SocialNetwork* sdk = network();
    if (sdk && sdk->isLoggedIn()) {
        mShareFeedData.enable = false;
        sdk->feedShare("", url, kShareTitle, caption, Description, imageurl, "",
                       answer(&FaceBookUtils::FaceBookSharCallBack));
        return;
    }
    mShareFeedData = {true, url, title, caption, Description, imageurl};
    Login();
}

void FaceBookUtils::InviteFriends(const std::string& linkurl, const std::string& imgurl) {
    SocialNetwork* sdk = network();
    if (sdk && sdk->isLoggedIn()) {
        mInviteData.enable = false;
        std::optional<std::string> preview;
        if (!imgurl.empty()) preview = imgurl;
        sdk->appInvite(linkurl, preview, answer(&FaceBookUtils::InviteCallBack));
        return;
    }
    mInviteData = {true, linkurl, imgurl};
    Login();
}

// Cancellation is tested before the error text, so a cancelled result that also has an error
// reports "Cancelled". Success needs both a raw result and an empty error; an empty result without
// an error reports false with an empty text.
void FaceBookUtils::reportShare(ShareResult& signal, const SocialNetwork::Result* result) {
    if (signal.empty()) return;
    if (!result) {
        signal(false, std::string());
    } else if (result->cancelled) {
        signal(false, "Cancelled");
    } else if (result->rawResult.empty() || !result->error.empty()) {
        signal(false, result->error);
    } else {
        signal(true, result->rawResult);
    }
}

void FaceBookUtils::FaceBookSharCallBack(const SocialNetwork::Result* result) {
    reportShare(mShareCallBack, result);
}
void FaceBookUtils::InviteCallBack(const SocialNetwork::Result* result) {
    reportShare(mInviteCallBack, result);
}

std::optional<std::map<std::string, std::string>> FaceBookUtils::parseParams(const std::string& param) {
    std::map<std::string, std::string> out;
    // "param,1;level,3" gives two pairs. An empty text, or a trailing ";", leaves a piece without
    // "," and spoils the whole text. Anything past a second "," is ignored: "a,1,2" gives a = 1.
    for (const std::string& piece : split(param, ';')) {
        auto parts = split(piece, ',');
        if (parts.size() < 2) return std::nullopt;
        if (!out.emplace(parts[0], parts[1]).second) return std::nullopt;
    }
    return out;
}

void FaceBookUtils::LogEvent(const std::string& key, const std::string& param) {
    SocialNetwork* sdk = network();
    if (!sdk) return;
    if (auto parameters = parseParams(param)) sdk->logAppEvent(key, std::nullopt, *parameters);
}

void FaceBookUtils::LogPuches(float price) {
    if (SocialNetwork* sdk = network()) sdk->logPurchase(price, "USD");
}

}  // namespace zefCommon
