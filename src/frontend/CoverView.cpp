/*
 * Runs the title screen: the privacy tick, the first tap into the game, the sliding settings and
 * code panels, the social button and code redemption. A tap passes through touchStart(), which
 * leads to the main view or, for a player who has not done the training, into the training level.
 * Social and code requests answer later through callbacks, and the handler ids in mLoginHandler
 * and mInviteHandler (-1 for none) keep a callback from being added twice. Lasting choices go to
 * engine::Settings, the player's goods to PlayerData, and each has its own save call.
 */
#include "frontend/CoverView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/AudioManager.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/HttpUtils.h"
#include "core/services/androidMethd.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "frontend/FrontRewards.h"
#include "frontend/RedemptionCodes.h"
#include "host/ConfigKeys.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::FaceBookUtils;
using zefCommon::Global;
using zefCommon::PlayerData;

constexpr float kPanelTime = 0.3f;

}  // namespace

void CoverView::describe(engine::Type<CoverView>& type) {
    // The panels, the page addresses and the canvas get their values through these names, and the
    // buttons reach their methods the same way, so the strings have to match the prefab.
    type.base<BaseUI>()
        .field("mCanves", &CoverView::mCanves)
        .field("mSettingPanel", &CoverView::mSettingPanel)
        .field("mCodePanel", &CoverView::mCodePanel)
        .field("m_LoadingPanel", &CoverView::m_LoadingPanel)
        .field("m_buttom", &CoverView::m_buttom)
        .field("m_gou", &CoverView::m_gou)
        .field("m_tap", &CoverView::m_tap)
        .field("mSocialPage", &CoverView::mSocialPage)
        .field("mBlogPage", &CoverView::mBlogPage)
        .field("mDeveloperPage", &CoverView::mDeveloperPage)
        .field("mPrivacyPage", &CoverView::mPrivacyPage)
        .field("mAppLink", &CoverView::mAppLink)
        .field("mPreviewPicture", &CoverView::mPreviewPicture)
        .method("touchStart", &CoverView::touchStart)
        .method("keyStart", &CoverView::keyStart)
        .method("keyAgree", &CoverView::keyAgree)
        .method("keyPrivacy", &CoverView::keyPrivacy)
        .method("keyTerms", &CoverView::keyTerms)
        .method("keyFaceBook", &CoverView::keyFaceBook)
        .method("keyfb", &CoverView::keyfb)
        .method("keytweeter", &CoverView::keytweeter)
        .method("keyMoreGame", &CoverView::keyMoreGame)
        .method("keyFbLogin", &CoverView::keyFbLogin)
        .method("keyInvite", &CoverView::keyInvite)
        .method("keyShowSet", &CoverView::keyShowSet)
        .method("keyDisSet", &CoverView::keyDisSet)
        .method("keyMusic", &CoverView::keyMusic)
        .method("keySound", &CoverView::keySound)
        .method("keyCode", &CoverView::keyCode)
        .method("keyDisCodePanel", &CoverView::keyDisCodePanel)
        .method("keyGetCodeReward", &CoverView::keyGetCodeReward)
        .method("DataBackUp", &CoverView::DataBackUp)
        .method("saveData", &CoverView::saveData)
        .method("LoadData", &CoverView::LoadData);
}

void CoverView::start() {
    zefCommon::AdsScript::RequestInterstitial(false);
    if (engine::Button* b = parts::button(parts::find(mCanves.tryGet(), "Panel")))
        b->onClick.add(*this, [this] { touchStart(); });
    // The mode is looked up at the moment of the press, so showInviteButton() can turn the login
    // button into an invite button without touching the handler.
    if (engine::Button* b = parts::button(parts::find(mCanves.tryGet(), "fb")))
        b->onClick.add(*this, [this] { mInviteMode ? keyInvite() : keyFbLogin(); });
    if (engine::Settings::current().getInt("loginfb", 0) == 1) showInviteButton();
    // Consent was stored on an earlier run, so the agreement row is not offered again.
    if (engine::Settings::current().hasKey("agreeprivacy")) parts::show(m_buttom.tryGet(), false);
}

void CoverView::onDestroy() {
    // Only the cover's own handlers: a screen that outlives it keeps its subscriptions.
    FaceBookUtils& social = FaceBookUtils::FaceBookInstance();
    if (mLoginHandler >= 0) social.mLoginCallBack.remove(mLoginHandler);
    if (mInviteHandler >= 0) social.mInviteCallBack.remove(mInviteHandler);
    // Back to -1, the value that keyFbLogin() and keyInvite() read as "not subscribed".
    mLoginHandler = mInviteHandler = -1;
}

// Adds up frame time for touchStart(), which ignores taps until kFirstTapAfter has passed.
void CoverView::update() { mtime += world().clock().deltaTime; }

void CoverView::keyAgree() {
    m_isagree = !m_isagree;
    parts::show(m_gou.tryGet(), m_isagree);
    // The tap hint is more than decoration: touchStart() refuses to start while it is hidden, so
    // taking the tick away also blocks the start.
    parts::show(m_tap.tryGet(), m_isagree);
}

void CoverView::touchStart() {
    // mStarted is set after these checks, so a tap that comes too early or without consent does
    // not use up the one start.
    if (mStarted || !parts::shown(m_tap.tryGet()) || mtime < kFirstTapAfter) return;
    mStarted = true;
    auto& settings = engine::Settings::current();
    // Reaching this point means the hint was visible, which stands for consent. The key is written
    // once, and start() looks for its presence, not its value.
    if (!settings.hasKey("agreeprivacy")) {
        settings.setInt("agreeprivacy", 1);
        settings.save();
    }
    // Training already done: go straight to the main view and skip the training setup below.
    if (PlayerData::mIsTeachGame0) {
        playClickSound(world());
        if (UIManager* s = UIManager::find(world())) {
            s->setNextView(zefCommon::ui_view_main);
            s->loadView();
        }
        return;
    }
    // The stored "0" or "1" makes this event go out on the first training start only; later starts
    // find "1".
    if (settings.getString("startteach", "0") == "0") {
        zefCommon::androidMethd::onEvent("teach", "teachidx,idx0");
        settings.setString("startteach", "1");
        settings.save();
    }
    // Level and training flag are set before the loading scene is requested, so they are in place
    // when it comes up.
    PlayerData::mCurFightLevel = kTrainingLevel;
    Global::mIsInTeachLevel = true;
    world().loadScene("Loading");
    zefCommon::androidMethd::onEvent("teach_touchStart", "param,1");
    Global::m_isfirstIn = true;
}

void CoverView::keyPrivacy() { zefCommon::androidMethd::toWeb(mPrivacyPage); }

void CoverView::keyFaceBook() {
    playClickSound(world());
    zefCommon::androidMethd::toWeb(mSocialPage);
}

void CoverView::keyfb() {
    playClickSound(world());
    zefCommon::androidMethd::toWeb(mSocialPage);
    zefCommon::androidMethd::onEvent("FB_click", "param,1");
}

void CoverView::keytweeter() {
    playClickSound(world());
    zefCommon::androidMethd::toWeb(mBlogPage);
    zefCommon::androidMethd::onEvent("Twitter_click", "param,1");
}

void CoverView::keyMoreGame() {
    playClickSound(world());
    zefCommon::androidMethd::openByAppStroe(mDeveloperPage);
    zefCommon::androidMethd::onEvent("Moregames_click", "param,1");
}

void CoverView::showInviteButton() {
    engine::Object* fb = parts::find(mCanves.tryGet(), "fb");
    // Without the button mInviteMode stays false, so mode and picture change together.
    if (!fb) return;
    parts::setSprite(parts::find(fb, "icon"), "UITexture/cover/cover_btn22");
    parts::setText(parts::find(fb, "label"), "INVITE");
    mInviteMode = true;
}

void CoverView::keyFbLogin() {
    FaceBookUtils& social = FaceBookUtils::FaceBookInstance();
    // Already logged in: the press counts as an invite, and keyInvite() plays the click sound.
    if (social.isLogin) return keyInvite();
    // Subscribed once, and before Login(), so that an answer arriving during the call is not
    // missed. Further presses reuse the same handler.
    if (mLoginHandler < 0)
        mLoginHandler =
            social.mLoginCallBack.add(*this, [this](std::string r) { FaceLoginSuccess(std::move(r)); });
    social.Login();
    playClickSound(world());
}

// The text of the answer is ignored; isLogin decides. The popup depends on payLoginReward()
// reporting a payment, while the button turns into an invite button either way.
void CoverView::FaceLoginSuccess(std::string) {
    if (!FaceBookUtils::FaceBookInstance().isLogin) return;
    if (rewards::payLoginReward()) DialogGet::open(world(), rewards::kLoginDiamonds);
    showInviteButton();
}

void CoverView::keyInvite() {
    playClickSound(world());
    FaceBookUtils& social = FaceBookUtils::FaceBookInstance();
    // Pressing again while an invite is open reuses the handler, so one answer does not pay twice.
    // inviteSuccess() removes it, and the next invite subscribes anew.
    if (mInviteHandler < 0)
        mInviteHandler = social.mInviteCallBack.add(
            *this, [this](bool ok, std::string r) { inviteSuccess(ok, std::move(r)); });
    social.InviteFriends(mAppLink, mPreviewPicture);
}

void CoverView::inviteSuccess(bool success, std::string result) {
    if (mInviteHandler >= 0) FaceBookUtils::FaceBookInstance().mInviteCallBack.remove(mInviteHandler);
    mInviteHandler = -1;
    if (!success) return codeToast(result);
    // The reward is paid a single time: later invites find the flag cleared and just show
    // "Success".
    if (!Global::mFaceBookinviteReward) return codeToast("Success");
    Global::mFaceBookinviteReward = false;
    auto& settings = engine::Settings::current();
    // The cleared flag is stored as well as kept in memory, so that the reward stays used after a
    // restart.
    settings.setString("fbinvite", "False");
    settings.save();
    PlayerData::setDiamond(PlayerData::Diamond() + kInviteDiamonds);
    PlayerData::setPhy(PlayerData::Phy() + kInviteStamina);
    PlayerData::savtoFile();
    zefCommon::androidMethd::onTdReward("fbinvite", kInviteDiamonds);
    // The popup shows the diamonds, and its second line the stamina. It may be null, by which time
    // both are already paid and saved.
    if (DialogGet* pop = DialogGet::open(world(), kInviteDiamonds))
        pop->showSecondLine("X " + std::to_string(kInviteStamina));
}

// Redraws both switches from the two Global flags, so callers have to flip a flag first and call
// this afterwards.
void CoverView::setSwitchPictures() {
    engine::Object* bg = parts::find(mSettingPanel.tryGet(), "bg");
    const std::string pictures = "UITexture/" + Global::mResRoottPath + "paused/";
    parts::setSprite(parts::find(bg, "btnsound/icon"),
                     pictures + (Global::mSoundEnable ? "paused_sfx" : "paused_unsfx"));
    parts::setSprite(parts::find(bg, "btnmusic/icon"),
                     pictures + (Global::mMusicEnable ? "paused_muisc" : "paused_unmusic"));
    parts::setText(parts::find(bg, "btnsound/label"), Global::mSoundEnable ? "SOUND: ON" : "SOUND: OFF");
    parts::setText(parts::find(bg, "btnmusic/label"), Global::mMusicEnable ? "MUSIC: ON" : "MUSIC: OFF");
}

void CoverView::keyShowSet() {
    playClickSound(world());
    engine::Object* panel = mSettingPanel.tryGet();
    if (!panel) return;
    panel->setActive(true);
    if (engine::Object* bg = parts::find(panel, "bg")) {
        // Set to 547 before the slide, whatever position the last closing left, then moved 130
        // units left to 417 in 0.3 seconds.
        bg->transform().setLocalPosition({547, 0, 0});
        engine::Tween::localMoveX(*bg, 417, kPanelTime).setEase(engine::Ease::Linear);
    }
    setSwitchPictures();
    // The button that opens the panel is hidden while it is open; keyDisSet() brings it back.
    parts::show(parts::find(mCanves.tryGet(), "btnset"), false);
}

void CoverView::keyDisSet() {
    playClickSound(world());
    engine::Object* bg = parts::find(mSettingPanel.tryGet(), "bg");
    // Kept as a lambda because it runs in two places: at the end of the slide, or at once if there
    // is no "bg" to move.
    auto close = [this] {
        parts::show(mSettingPanel.tryGet(), false);
        parts::show(parts::find(mCanves.tryGet(), "btnset"), true);
    };
    if (!bg) return close();
    engine::Tween::localMoveX(*bg, 547, kPanelTime).linkTo(*this).onComplete(close);
}

void CoverView::keyMusic() {
    Global::mMusicEnable = !Global::mMusicEnable;
    engine::Object* camera = mainCamera(world());
    // The music plays from an AudioSource on the main camera. If either is absent, the flag and
    // the labels still change.
    engine::AudioSource* music = camera ? camera->getComponent<engine::AudioSource>() : nullptr;
    if (music) {
        if (Global::mMusicEnable)
            zefCommon::AudioManager::playMusic(music);
        else
            music->stop();
    }
    setSwitchPictures();
    playClickSound(world());
}

void CoverView::keySound() {
    Global::mSoundEnable = !Global::mSoundEnable;
    setSwitchPictures();
    playClickSound(world());
}

void CoverView::keyCode() {
    playClickSound(world());
    engine::Object* panel = mCodePanel.tryGet();
    if (!panel) return;
    panel->setActive(true);
    if (engine::Object* bg = parts::find(panel, "bg")) {
        bg->transform().setLocalPosition({0, 500, 0});
        // OutBack runs a little past the target and settles back, so the panel dropping from 500
        // seems to bounce into place.
        engine::Tween::localMoveY(*bg, 0, kPanelTime).setEase(engine::Ease::OutBack);
    }
}

void CoverView::keyDisCodePanel() {
    playClickSound(world());
    engine::Object* bg = parts::find(mCodePanel.tryGet(), "bg");
    // With nothing to slide, the panel is hidden at once; otherwise it stays visible until the
    // slide has finished.
    if (!bg) return parts::show(mCodePanel.tryGet(), false);
    engine::Tween::localMoveY(*bg, 500, kPanelTime).linkTo(*this).onComplete([this] {
        parts::show(mCodePanel.tryGet(), false);
    });
}

void CoverView::codeToast(const std::string& text) {
    if (engine::Object* canvas = mCanves.tryGet())
        ShowToast(*canvas, text, {1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

void CoverView::keyGetCodeReward() {
    playClickSound(world());
    const engine::Object* field = parts::find(mCodePanel.tryGet(), "bg/InputField");
    const engine::InputField* input = field ? field->getComponent<engine::InputField>() : nullptr;
    const std::string code = input ? input->text() : std::string();
    // A missing input field gives the same empty text as a blank one, so both end in the hint and
    // no request is sent.
    if (code.empty()) {
        codeToast(Global::resType == zefCommon::res_Location_ch ? "请输入正确的兑换码!"
                                                                : "Please Insert Right Code!");
        return;
    }
    // Shown before the request starts; activeCodeBack() hides it as its first step, whatever the
    // outcome.
    parts::show(m_LoadingPanel.tryGet(), true);
    const std::string server = engine::Config::current().get(zefCommon::configkey::kWebServer);
    // GET runs as a coroutine, so this method returns before the answer is there and the reward is
    // handled in activeCodeBack().
    run(HttpUtils::GET(codes::requestUrl(server, code), {},
                       [this](int state, std::string data) { activeCodeBack(state, std::move(data)); }));
}

void CoverView::activeCodeBack(int state, std::string data) {
    parts::show(m_LoadingPanel.tryGet(), false);
    // A state other than 1 means the request failed, and `data` is then shown to the player as the
    // message.
    if (state != 1) return codeToast(data);
    const codes::Reply reply = codes::readReply(data);
    if (reply.rejected) return codeToast("Error Code!");
    if (!reply.kind) return;  // not a number: the panel stays for another try
    // The checks go from outside in: transport, rejection by the server, a readable number, a
    // known grant. Diamonds are added once all four have passed, and the earlier exits leave the
    // code panel open.
    const codes::Grant grant = codes::coverGrant(*reply.kind);
    if (!grant.known) return codeToast("Error Code!");
    PlayerData::setDiamond(PlayerData::Diamond() + grant.diamonds);
    codeToast(codes::grantToast(grant, Global::resType == zefCommon::res_Location_ch, true));
    rewards::playRewardSound(world());
    // Saved after the diamonds are added, so the new balance is what reaches the file; the panel
    // closes last.
    PlayerData::savtoFile();
    keyDisCodePanel();
}

void CoverView::DataBackUp() {
    playClickSound(world());
    engine::Object* panel = parts::find(mCanves.tryGet(), "Panel");
    // Swaps the single backup button for the load and save pair. Nothing in this class swaps them
    // back.
    parts::show(parts::find(panel, "btnload"), true);
    parts::show(parts::find(panel, "btnsave"), true);
    parts::show(parts::find(panel, "backup"), false);
}

void CoverView::saveData() { playClickSound(world()); }

void CoverView::LoadData() { playClickSound(world()); }

}  // namespace zefUI
