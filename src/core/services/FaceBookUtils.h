#pragma once
// The one instance through which the game uses the social network: start-up, login with publish
// permission, link and feed shares, app invitations, and every analytics event and store purchase as an
// app event. A share or invitation asked for while logged out waits, the login runs, and the first
// waiting request (link, feed, invitation) is carried out once the login succeeds.
//
// Screens subscribe to the result signals with a handler tied to themselves, and remove it when done.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/services/SocialNetwork.h"
#include "engine/ui/Signal.h"

namespace zefCommon {

struct st_FbLinkShareData {
    bool enable = false;
    std::string url, title, Description, imageurl;
};
struct st_FbFeedShareData {
    bool enable = false;
    std::string url, title, caption, Description, imageurl;
};
struct st_FbInviteData {
    bool enable = false;
    std::string url, imgurl;
};

class FaceBookUtils {
public:
    using FBInitComplete = engine::Signal<bool /*islogin*/, bool /*isinit*/>;
    using FBLoginComplete = engine::Signal<std::string /*result*/>;
    using ShareResult = engine::Signal<bool /*success*/, std::string /*result*/>;
    using InviteResult = engine::Signal<bool /*success*/, std::string /*result*/>;

    /// The instance, made (and the network started) on first use.
    static FaceBookUtils& FaceBookInstance();
    /// Drops the instance (tests, and a new app life); the next use makes a fresh one.
    static void reset();

    void Login();
    void shareLink(const std::string& url, const std::string& title, const std::string& Description,
                   const std::string& imageurl);
    void shareFeed(const std::string& url, const std::string& title, const std::string& caption,
                   const std::string& Description, const std::string& imageurl);
    void InviteFriends(const std::string& linkurl, const std::string& imgurl);
    /// An app event from an analytics event; the parameter text as androidMethd writes it. A piece
    /// without "," or a name given twice leaves the event unsent.
    void LogEvent(const std::string& key, const std::string& param);
    void LogPuches(float price);

    /// Splits an analytics parameter text into its pairs; nothing when it is malformed.
    static std::optional<std::map<std::string, std::string>> parseParams(const std::string& param);

    FBInitComplete mInitCallBack;
    FBLoginComplete mLoginCallBack;
    ShareResult mShareCallBack;
    ShareResult mInviteCallBack;

    bool isInit = false;
    bool isLogin = false;
    bool initWithLogin = false;
    st_FbLinkShareData mShareLinkData;
    st_FbFeedShareData mShareFeedData;
    st_FbInviteData mInviteData;

    /// The title every share carries.
    static constexpr const char* kShareTitle = "Kestrova";

private:
    FaceBookUtils();
    void startNetwork();
    void OnInitComplete();
    void FaceBookLogCallBack(const SocialNetwork::Result* result);
    void FaceBookSharCallBack(const SocialNetwork::Result* result);
    void InviteCallBack(const SocialNetwork::Result* result);
    template <class... A>
    std::function<void(A...)> answer(void (FaceBookUtils::*method)(A...));
    static void reportShare(ShareResult& signal, const SocialNetwork::Result* result);

    static inline std::unique_ptr<FaceBookUtils> mInstance;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);  // answers after a reset are dropped
};

}  // namespace zefCommon
