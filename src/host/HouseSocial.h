#pragma once
// The social network on the desktop: it starts at once; login, shares and invitations show a sheet that
// says what would be sent, with OK and Cancel; app events and purchases go to the log. Nothing leaves
// the machine.

#include "core/services/SocialNetwork.h"

namespace host {

class HostUi;

class HouseSocial : public zefCommon::SocialNetwork {
public:
    explicit HouseSocial(HostUi& ui) : mUi(ui) {}

    bool isInitialized() override { return mStarted; }
    bool isLoggedIn() override { return mLoggedIn; }
    void init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void activateApp() override;
    void logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     ResultHandler done) override;
    void shareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                   const std::string& photoUrl, ResultHandler done) override;
    void feedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& caption, const std::string& description, const std::string& picture,
                   const std::string& mediaSource, ResultHandler done) override;
    void appInvite(const std::string& appLinkUrl, const std::optional<std::string>& previewImageUrl,
                   ResultHandler done) override;
    void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
    void logPurchase(float amount, const std::string& currency) override;

private:
    /// Shows the sheet; OK answers `rawResult`, Cancel a cancelled result.
    void ask(const std::string& title, const std::string& body, std::string rawResult, ResultHandler done,
             std::function<void()> onOk = {});

    HostUi& mUi;
    bool mStarted = false;
    bool mLoggedIn = false;
};

}  // namespace host
