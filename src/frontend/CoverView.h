#pragma once
// The cover, first view at every start: the game's name over its cover picture, the privacy consent,
// and a tap anywhere that starts the game (the first time into the training lesson, later into the
// main page). It also carries the product's links, the social login with its one-time reward (after
// which the same button invites friends, with a daily reward), and a sound and music panel.

#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefUI {

class CoverView : public BaseUI {
public:
    static void describe(engine::Type<CoverView>& type);

    /// Taps in the first second after the cover shows are ignored.
    static constexpr float kFirstTapAfter = 1;
    static constexpr int kTrainingLevel = 100000;

    void touchStart();
    void keyStart() { touchStart(); }
    void keyAgree();
    void keyPrivacy();
    void keyTerms() { keyPrivacy(); }
    void keyFaceBook();
    void keyfb();
    void keytweeter();
    void keyMoreGame();
    /// The social button before the first login: logs in; the first successful login pays 5 Diamond.
    void keyFbLogin();
    /// The social button once logged in: an app invitation; the day's first one pays a reward.
    void keyInvite();
    void FaceLoginSuccess(std::string result);
    void inviteSuccess(bool success, std::string result);
    void fbLoginCallBack(std::string) {}
    void DailyRewardExit() {}
    void keyShowSet();
    void keyDisSet();
    void keyMusic();
    void keySound();
    void keyCode();
    void keyDisCodePanel();
    /// The code panel's confirm button: sends the typed code to the code server.
    void keyGetCodeReward();
    void activeCodeBack(int state, std::string data);
    void DataBackUp();
    void saveData();
    void LoadData();

    bool agreed() const { return m_isagree; }

    static constexpr int kInviteDiamonds = 3;
    static constexpr int kInviteStamina = 5;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setSwitchPictures();
    void codeToast(const std::string& text);
    /// The social button becomes the invitation button.
    void showInviteButton();

    engine::Ref<engine::Object> mCanves;
    engine::Ref<engine::Object> mSettingPanel;
    engine::Ref<engine::Object> mCodePanel;
    engine::Ref<engine::Object> m_LoadingPanel;
    engine::Ref<engine::Object> m_buttom;
    engine::Ref<engine::Object> m_gou;
    engine::Ref<engine::Object> m_tap;
    // The product's pages: configuration values of the layout.
    std::string mSocialPage;
    std::string mBlogPage;
    std::string mDeveloperPage;
    std::string mPrivacyPage;
    std::string mAppLink;
    std::string mPreviewPicture;
    int mLoginHandler = -1;
    int mInviteHandler = -1;
    bool mInviteMode = false;  // the social button invites instead of logging in
    float mtime = 0;
    bool m_isagree = true;
    bool mStarted = false;
};

}  // namespace zefUI
