#pragma once
// The social-network SDK: start-up, login, link and feed shares, app invitations, app events and
// purchase events. FaceBookUtils is its only user.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zefCommon {

class SocialNetwork {
public:
    /// What a login, share or invitation came back with.
    struct Result {
        std::string error;  // empty when there was none
        bool cancelled = false;
        std::string rawResult;
    };
    /// Called once; a null result means the SDK gave none.
    using ResultHandler = std::function<void(const Result* result)>;

    virtual ~SocialNetwork() = default;
    virtual bool isInitialized() = 0;
    virtual bool isLoggedIn() = 0;
    virtual void init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) = 0;
    virtual void activateApp() = 0;
    virtual void logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             ResultHandler done) = 0;
    virtual void shareLink(const std::string& contentUrl, const std::string& title,
                           const std::string& description, const std::string& photoUrl,
                           ResultHandler done) = 0;
    virtual void feedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                           const std::string& caption, const std::string& description,
                           const std::string& picture, const std::string& mediaSource,
                           ResultHandler done) = 0;
    virtual void appInvite(const std::string& appLinkUrl, const std::optional<std::string>& previewImageUrl,
                           ResultHandler done) = 0;
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void logPurchase(float amount, const std::string& currency) = 0;
};

}  // namespace zefCommon
