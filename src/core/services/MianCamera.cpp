/*
 * Acts as the game's hub on the main camera, combining start-up load, daily reset, timers,
 * notices, sounds, shake and zoom. awake loads the data and then asks for the server date, whose
 * reply reaches getTimeCallBack and may lead to dailyReset. update drives the countdowns and the
 * camera effects, which shake, strechFar and strechNear merely set up. Global::mNeedLoad is the
 * gate: while it is set, progress is neither counted down nor saved. Pausing and quitting save,
 * and resuming credits the time away.
 */
#include "core/services/MianCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/AppExit.h"
#include "core/services/AudioManager.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/HttpUtils.h"
#include "core/services/exitGame.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "host/ConfigKeys.h"

namespace zefCommon {
namespace {

constexpr float kFarSize = 3.0f;
constexpr float kNearSize = 2.7f;
constexpr float kZoomSpeed = 0.2f;
constexpr float kZoomKick = 0.05f;
constexpr float kNoticeLife = 4.5f;
constexpr float kNoticeSlide = 0.5f;
// The notice starts this far above the top edge of the design height and comes to rest this far
// below it.
constexpr float kNoticeMargin = 60;

/// The first three comma-separated fields as integers; false unless all three read whole.
bool readDate(std::string_view data, int (&out)[3]) {
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = data.find(',');
        // Without a comma, substr takes the rest, so the third field may end the text. A fourth
        // field is ignored: " 7, 8,9,x" gives 7, 8 and 9.
        std::string_view field = data.substr(0, comma);
        while (!field.empty() && (field.front() == ' ' || field.front() == '\n' || field.front() == '\r'))
            field.remove_prefix(1);
        while (!field.empty() && (field.back() == ' ' || field.back() == '\n' || field.back() == '\r'))
            field.remove_suffix(1);
        const char* end = field.data() + field.size();
        auto [ptr, ec] = std::from_chars(field.data(), end, out[i]);
        // from_chars stops at the first character that is not part of the number, hence the test
        // of ptr: "12x" fails. On failure, earlier entries of out may already be filled.
        if (field.empty() || ec != std::errc() || ptr != end) return false;
        if (i < 2) {
            if (comma == std::string_view::npos) return false;
            data.remove_prefix(comma + 1);
        }
    }
    return true;
}

}  // namespace

void MianCamera::describe(engine::Type<MianCamera>& type) {
    // Members are looked up by these strings, and the host's messages use the last three, so a C++
    // rename must leave the string as it is.
    type.field("scaleWidth", &MianCamera::scaleWidth)
        .field("scaleHeight", &MianCamera::scaleHeight)
        .field("isshakeCamera", &MianCamera::isshakeCamera)
        .field("mSize", &MianCamera::mSize)
        .field("mDynamicSize", &MianCamera::mDynamicSize)
        .field("mSizeSpd", &MianCamera::mSizeSpd)
        .field("mSizeSpdA", &MianCamera::mSizeSpdA)
        .field("defaultLevel", &MianCamera::defaultLevel)
        .field("shakeLevel", &MianCamera::shakeLevel)
        .field("setShakeTime", &MianCamera::setShakeTime)
        .field("shakeFps", &MianCamera::shakeFps)
        .field("fps", &MianCamera::fps)
        .field("shakeTime", &MianCamera::shakeTime)
        .field("frameTime", &MianCamera::frameTime)
        .field("shakeDelta", &MianCamera::shakeDelta)
        .field("StealthKillAction", &MianCamera::StealthKillAction)
        .field("StealthKillTime1", &MianCamera::StealthKillTime1)
        .field("StealthKillTime2", &MianCamera::StealthKillTime2)
        .field("StealthKillTime3", &MianCamera::StealthKillTime3)
        .field("StealthSizeSpd", &MianCamera::StealthSizeSpd)
        .field("StealthSizeSpd2", &MianCamera::StealthSizeSpd2)
        .method("playeSound", &MianCamera::playeSound)
        .method("playClickSound", &MianCamera::playClickSound)
        .method("playSoundError", &MianCamera::playSoundError)
        .method("shake", &MianCamera::shake)
        .method("strechFar", &MianCamera::strechFar)
        .method("strechNear", &MianCamera::strechNear)
        .method("PauchesComplete", &MianCamera::PauchesComplete)
        .method("AdsComplete", &MianCamera::AdsComplete)
        .method("QuitGame", &MianCamera::QuitGame);
}

void MianCamera::chooseResolution(int width, int height, int& outWidth, int& outHeight) {
    // Zeros stand for no change. They remain when the input is not positive or the reduced width
    // would not be below the given one.
    outWidth = outHeight = 0;
    if (width <= 0 || height <= 0) return;
    const float r = static_cast<float>(width) / static_cast<float>(height);
    int w = 960, h = 540;
    // One side of 960 x 540 is held and the other grows with the aspect. 2000 x 1000 has r = 2 and
    // gives 1080 x 540; 2000 x 1600 has r = 1.25 and gives 960 x 768.
    if (r > 16.0f / 9.0f)
        w = static_cast<int>(std::floor(540 * r));
    else if (r < 16.0f / 9.0f)
        h = static_cast<int>(std::floor(960 / r));
    if (w < width) {
        outWidth = w;
        outHeight = h;
    }
    // Flips the parity of the width and leaves the height: 1080 becomes 1081, 1085 becomes 1084.
    if (outWidth >= 1 && outHeight >= 1) outWidth += (outWidth % 2 == 0) ? 1 : -1;
}

void MianCamera::awake() {
    selfCamera = engine::Ref<engine::Camera>(getComponent<engine::Camera>());
    // A successful load clears mNeedLoad and a failed one sets sLoadFailed, so neither is repeated
    // by a later awake.
    if (Global::mNeedLoad && !sLoadFailed) {
        if (GameLoder::initData()) {
            Global::mNeedLoad = false;
            // Asked for after the load, because the reply is compared with the last date held in
            // PlayerData.
            requestServerDate();
        } else {
            // The load logged its table, row and attribute; mNeedLoad stays set, so nothing saves.
            sLoadFailed = true;
        }
    }
    mAudioSource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
    if (mAudioSource && !Global::mMusicEnable) mAudioSource->stop();
}

void MianCamera::start() {
    // These four values match what updateShake restores when a shake ends, so the first shake
    // starts like later ones.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
    fps = shakeFps;
    shakeTime = setShakeTime;
    AudioManager::m_defaultAudio = mAudioSource;
}

void MianCamera::requestServerDate() {
    // Without a configured address the path alone goes to the machine's own date server.
    const std::string server = engine::Config::current().get(configkey::kWebServer);
    // The routine runs on this component, and GET makes no callback once the component is
    // destroyed, which keeps the captured this valid.
    run(HttpUtils::GET(server + kServerTimePath, {},
                       [this](int state, std::string data) { getTimeCallBack(state, std::move(data)); }));
}

void MianCamera::getTimeCallBack(int state, std::string data) {
    engine::log::info("getTimeCallBack->data:{}", data);
    if (state == 0) {
        // Unclaimable for this run only: saves keep the flag as it was before the failure.
        if (!PlayerData::mHeldDailyReward) PlayerData::mHeldDailyReward = PlayerData::mCanGetDailyReward;
        PlayerData::mCanGetDailyReward = false;
        return;
    }
    int date[3];
    if (!readDate(data, date)) {
        engine::log::warn("the date server's reply is not a date: {}", data.substr(0, 80));
        // An unreadable reply leaves the reward flag and the stored dates untouched.
        return;
    }
    const auto [year, month, day] = date;
    PlayerData::mCurYear = year;
    PlayerData::mCurMonth = month;
    PlayerData::mCurDay = day;
    // A stored year of 0 does not count as a change of year; that case is decided by the month and
    // day below.
    if (PlayerData::mLastYear != 0 && year != PlayerData::mLastYear) {
        PlayerData::mCanGetDailyReward = true;
        PlayerData::mLastYear = year;
        PlayerData::mLastMonth = month;
        PlayerData::mLastDay = day;
    } else {
        PlayerData::mLastYear = year;
        // The day is compared just within the same month. Going from month 3, day 31 to month 4,
        // day 1 counts as a new day although the day number falls.
        if (month > PlayerData::mLastMonth) {
            PlayerData::mLastMonth = month;
            PlayerData::mLastDay = day;
            PlayerData::mCanGetDailyReward = true;
        } else if (month == PlayerData::mLastMonth && day > PlayerData::mLastDay) {
            PlayerData::mLastDay = day;
            PlayerData::mCanGetDailyReward = true;
        }
    }
    // A flag that was already true before the reply also leads to the reset, even if the date has
    // not moved.
    if (PlayerData::mCanGetDailyReward) dailyReset();
}

// Restores the daily limits in Global for this run and in Settings for later ones. Values kept in
// both places must be changed together, such as the 20 in mAdsNum and "AdsNum".
void MianCamera::dailyReset() {
    Global::mFaceBookShareReward = true;
    Global::mFaceBookinviteReward = true;
    Global::mFaceBookWebReward = true;
    Global::mAdsNum = 20;
    Global::mAdsNum2 = 5;
    Global::m_showrateNum = 0;
    Global::m_jfqReward = 0;
    engine::Settings& s = engine::Settings::current();
    s.setInt("AdsNum", 20);
    s.setInt("AdsNum2", 5);
    s.setString("fbshre", "True");
    s.setString("fbinvite", "True");
    s.setString("fbWeb", "True");
    s.setInt("ratenum", 0);
    s.setInt("phyads", 0);
    s.setInt("jfqjl", 0);
    s.save();
    // Read before the list is cleared, since AddSaleItem receives the former front item, or -1 if
    // there was none.
    const int first = Global::mCurSaleItem.empty() ? -1 : Global::mCurSaleItem.front();
    Global::mCurSaleItem.clear();
    Global::mCurSaleItemTime.clear();
    Global::AddSaleItem(first);
    Global::AddWeaponSaleItem(Global::m_wpPackageInEuipView);
}

bool MianCamera::backKeyOpensExit() const {
    const auto* input = world().service<engine::Input>();
    // hasView prevents a second exit view on top of an open one.
    if (!input || !input->keyPressed("Escape") || exitGame::hasView) return false;
    // On the desktop the back key is also the close key of dialogs and the back button of views:
    // when one of those takes the press, it is theirs alone.
    const engine::UiSystem* ui = engine::UiSystem::find(world());
    return !ui || !ui->answersKey("Escape");
}

void MianCamera::update() {
    const float dt = engine::Time::deltaTime();
    // lateUpdate clears the purchase flag if it was already up at this point. A flag raised later
    // in the frame therefore survives until the next frame, where screens can still see it.
    mBuyRaisedBeforeUpdate = Global::mupdateBuy;

    if (backKeyOpensExit()) {
        engine::Resources::instantiate(world(), "Prefabs/ui_exitGame");
        AdsScript::RequestInterstitial(true);
    }

    Global::m_notifyAchiveTime += dt;
    // One notice is shown per interval. The timer also runs while the queue is empty, so a new
    // entry may wait less than a full interval.
    if (Global::m_notifyAchiveTime >= Global::m_notifyAchiveDelta) {
        Global::m_notifyAchiveTime = 0;
        if (!Global::m_notifyAchive.empty()) showAchievementNotice();
    }

    if (!Global::mNeedLoad) {  // no progress to count down without the start-up load
        Global::mAdsTime -= dt;
        PlayerData::mTaskLevelTime0 -= dt;
        PlayerData::mTaskLevelTime1 -= dt;
        PlayerData::mPhyTime -= dt;
        tickRewardSlots();
        if (PlayerData::mPhyTime <= 0) {
            // Restarted whether or not a point is added, so no gain is stored up while Phy is at
            // maxPhy.
            PlayerData::mPhyTime = Global::mPhyTimeDelta;
            if (PlayerData::Phy() < Global::maxPhy) PlayerData::setPhy(PlayerData::Phy() + 1);
            Global::mUpdatePhy = true;
        }
    }
    updateShake(dt);
    updateZoom(dt);
}

void MianCamera::lateUpdate() {
    // Screens that start purchases clear the flag after their frame with it; when none is open, the
    // hub does, so no screen reacts to one purchase twice.
    if (mBuyRaisedBeforeUpdate && Global::mupdateBuy) Global::mupdateBuy = false;
    mBuyRaisedBeforeUpdate = false;
}

void MianCamera::showAchievementNotice() {
    const int id = Global::m_notifyAchive.front();
    // Removed before the lookup, so an id without data is dropped and cannot block those behind
    // it.
    Global::m_notifyAchive.erase(Global::m_notifyAchive.begin());
    const AchivementData* data = Global::mAchives.find(id);
    if (!data) return;
    auto* canvas = world().findComponent<engine::Canvas>();
    engine::Object* notice = engine::Resources::instantiate(world(), "Prefabs/ui_achive_notify",
                                                            canvas ? &canvas->object() : nullptr);
    if (!notice) return;
    // Missing children or components are skipped, and the notice appears with whatever parts it
    // has.
    if (engine::Object* body = notice->findChild("ui_achive_notify")) {
        if (engine::Object* o = body->findChild("icon"))
            if (auto* image = o->getComponent<engine::Image>()) image->setSprite(data->mIcon);
        if (engine::Object* o = body->findChild("Text_name"))
            if (auto* text = o->getComponent<engine::Text>()) text->setText(data->mName);
        if (engine::Object* o = body->findChild("Text_des"))
            if (auto* text = o->getComponent<engine::Text>()) text->setText(data->mDescrib);
    }
    const float half = Global::designHeight * 0.5f;
    engine::Transform& t = notice->transform();
    t.makeRect();
    t.rect().anchoredPosition = {0, half + kNoticeMargin};
    notice->setSiblingIndex(notice->parent() ? notice->parent()->childCount() - 1 : 0);
    // The lambdas hold a reference into the notice's transform, so the tween has to stay linked to
    // the notice. The slide takes 0.5 s of the 4.5 s life, which leaves about 4 s at rest.
    engine::Tween::to([&t] { return t.rect().anchoredPosition.y; },
                      [&t](float y) { t.rect().anchoredPosition.y = y; }, half - kNoticeMargin, kNoticeSlide)
        .linkTo(*notice);
    world().destroy(notice, kNoticeLife);
}

void MianCamera::tickRewardSlots() {
    // Holds references into PlayerData, so the loop below changes the live slots and one body
    // serves both.
    struct Slot {
        std::int32_t& id;
        float& time;
        float period;
        level_Type type;
    };
    Slot slots[] = {{PlayerData::mTaskLevelId0, PlayerData::mTaskLevelTime0,
                     static_cast<float>(Global::TaskLevel_Delta0), level_reward1},
                    {PlayerData::mTaskLevelId1, PlayerData::mTaskLevelTime1,
                     static_cast<float>(Global::TaskLevel_Delta1), level_reward2}};
    for (Slot& s : slots) {
        // A slot moves at most one step per call and restarts with a full time, however far below
        // zero it was.
        if (s.time > 0) continue;
        // A non-negative id marks a filled slot. When its time runs out it is emptied and waits
        // for its own period.
        if (s.id >= 0) {
            s.id = -1;
            s.time = s.period;
        } else {
            // An empty slot gets the lifetime of a filled one first, then a level is requested. If
            // the id is still negative, nothing was filled in, and the slot waits a normal period
            // before the next try.
            s.time = static_cast<float>(Global::TaskLevelDis_Delta);
            PlayerData::getEnableTaskLevel(s.type);
            if (s.id < 0) s.time = s.period;
        }
    }
}

void MianCamera::applyTimeAway() {
    const double away = PlayerData::timeAway();
    PlayerData::mTaskLevelTime0 -= static_cast<float>(away);
    PlayerData::mTaskLevelTime1 -= static_cast<float>(away);
    // Run straight after the subtraction, so a slot that expired during the absence changes now.
    // Even a long absence moves it one step.
    tickRewardSlots();
    PlayerData::regainStamina(away);
    Global::mUpdatePhy = true;
}

void MianCamera::onApplicationPause(bool paused) {
    // The first call does the one-time service set-up and returns on both paths, so it neither
    // saves nor credits time, whatever the value of paused.
    if (!Global::mApplicationFirstLauch) {
        FaceBookUtils::FaceBookInstance();
        AdsScript::initAds();
        Global::mApplicationFirstLauch = true;
        // The frame rate is the engine's fixed 50 steps a second, and the desktop keeps its own screen
        // size (chooseResolution is the phones' rule).
        if (Global::mNeedLoad) return;
        // The start-up load already credited the time away; crediting it here again would count the
        // same hours twice.
        Global::mUpdatePhy = true;
        return;
    }
    if (Global::mNeedLoad) return;
    if (paused) {
        // Stamped before the save, so the save can include the moment of leaving.
        PlayerData::mExitTime = WallClock::now();
        saveProgress();
    } else {
        applyTimeAway();
    }
}

void MianCamera::onApplicationQuit() { saveProgress(); }

void MianCamera::saveProgress() {
    // Without a finished load, PlayerData does not hold the player's progress, and a save could
    // replace the stored one.
    if (Global::mNeedLoad) return;
    PlayerData::savtoFile();
}

void MianCamera::playClip(const std::string& name) {
    if (auto* source = mAudioSource.tryGet()) AudioManager::playAudio(source, name);
}

void MianCamera::playeSound(const std::string& clipName) { playClip(clipName); }
void MianCamera::playClickSound() { playClip("ui_click"); }
void MianCamera::playSoundError() { playClip("ui_error2"); }

void MianCamera::shake(float strength) {
    shakeLevel = strength;
    isshakeCamera = true;
    // Duration grows with strength up to 0.5 s. If setShakeTime were 0.2 and defaultLevel 2,
    // strength 4 would give 0.4 s and strength 8 would be cut from 0.8 to 0.5. defaultLevel must
    // not be 0. A call during a shake replaces its strength and remaining time.
    shakeTime = std::min(setShakeTime * strength / defaultLevel, 0.5f);
}

void MianCamera::updateShake(float dt) {
    if (!isshakeCamera || shakeTime <= 0) return;
    engine::Camera* camera = selfCamera.tryGet();
    shakeTime -= dt;
    if (shakeTime <= 0) {
        // Puts back the full view; otherwise the last random offset would stay on screen.
        if (camera) camera->setViewport({0, 0, 1, 1});
        isshakeCamera = false;
        fps = shakeFps;
        shakeTime = setShakeTime;
        frameTime = 0.03f;
        shakeDelta = 0.005f;
        return;
    }
    frameTime += dt;
    // Limits new offsets to about fps per second. At 20 fps the gap is 0.05 s, and since frameTime
    // starts at 0.03, the first jolt comes a little over 0.02 s into the shake.
    if (frameTime > 1 / fps) {
        frameTime = 0;
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        // For r between 0 and 1 the offset runs from -shakeDelta to shakeDelta * (shakeLevel - 1).
        // Level 3 with 0.005 gives -0.005 to 0.01 of the view, and level 2 is symmetric.
        if (camera)
            camera->setViewport(
                {shakeDelta * (shakeLevel * r1 - 1), shakeDelta * (shakeLevel * r2 - 1), 1, 1});
    }
}

// A larger orthographic size shows more of the scene, so zooming far takes a positive speed and
// near a negative one.
void MianCamera::strechFar() { startZoom(kFarSize, 1); }
void MianCamera::strechNear() { startZoom(kNearSize, -1); }

void MianCamera::startZoom(float bound, float sign) {
    const float d = std::fabs(bound - mDynamicSize);
    if (d == 0) {
        // Already there: no zoom (a speed left at the start value would zoom the wrong way).
        mSizeSpd = 0;
        mSizeSpdA = 0;
        return;
    }
    // Braking rate that brings kZoomSpeed to zero over distance d, from v * v = 2 * a * d. For d =
    // 0.3 it is 0.04 / 0.6, about 0.067, and the stop takes 3 s. d must not be 0, which the early
    // return ensures.
    mSizeSpdA = kZoomSpeed * kZoomSpeed / (2 * d);
    // If braking would last under a second, which means d below 0.1, the rate itself serves as the
    // speed: d = 0.05 gives 0.4 for both. The added kick carries the zoom past the computed
    // stopping point, so it does not end short of the bound.
    const float speed = (kZoomSpeed / mSizeSpdA < 1) ? mSizeSpdA : kZoomSpeed;
    mSizeSpd = sign * (speed + kZoomKick);
}

void MianCamera::updateZoom(float dt) {
    engine::Camera* camera = selfCamera.tryGet();
    // Takes precedence over the plain zoom. The phases run in the order 1, 3, 2: zoom in, hold,
    // zoom out. The timers are used up here, so they must be set again before the next action. A
    // pending mSizeSpd is left alone and resumes afterwards.
    if (StealthKillAction) {
        if (StealthKillTime1 > 0) {
            StealthKillTime1 -= dt;
            mDynamicSize -= StealthSizeSpd * dt;
        } else if (StealthKillTime3 > 0) {
            StealthKillTime3 -= dt;
        } else if (StealthKillTime2 > 0) {
            StealthKillTime2 -= dt;
            mDynamicSize += StealthSizeSpd2 * dt;
        } else {
            StealthKillAction = false;
            // Phases end on whole frames and may overshoot, so the size is set to an exact value
            // at the end.
            mDynamicSize = kNearSize;
        }
        if (camera) camera->setOrthographicSize(mDynamicSize);
        return;
    }
    if (mSizeSpd == 0) return;
    // The speed is clamped at zero, so braking cannot turn the zoom around.
    if (mSizeSpd > 0)
        mSizeSpd = std::max(0.0f, mSizeSpd - mSizeSpdA * dt);
    else
        mSizeSpd = std::min(0.0f, mSizeSpd + mSizeSpdA * dt);
    mDynamicSize += mSizeSpd * dt;
    // Reaching a limit ends the zoom and clears both speed and braking. The lower limit is the
    // mSize field, not kNearSize.
    if (mDynamicSize >= kFarSize) {
        mDynamicSize = kFarSize;
        mSizeSpd = mSizeSpdA = 0;
    } else if (mDynamicSize <= mSize) {
        mDynamicSize = mSize;
        mSizeSpd = mSizeSpdA = 0;
    }
    if (camera) camera->setOrthographicSize(mDynamicSize);
}

void MianCamera::AdsComplete(const std::string&) {}

void MianCamera::QuitGame(const std::string&) {
    // Saved before the quit request, so progress does not depend on onApplicationQuit being
    // called.
    saveProgress();
    AppExit::quit();
}

}  // namespace zefCommon
