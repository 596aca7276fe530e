#pragma once
// The app hub on the main camera of every scene. The first hub of the app's life runs the start-up
// load and asks the date server (configkey::kWebServer, or the machine's own) for today's date, which decides
// the daily reward and the daily reset. Every hub counts down the app-wide timers, shows waiting achievement
// notices, opens the exit view on the back key, keeps the time-away bookkeeping on pause notices and answers
// the messages by which the game asks for sounds, camera shake and zoom, and by which the host reports
// purchases and quitting.

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace zefCommon {

class MianCamera : public engine::Component {
public:
    static void describe(engine::Type<MianCamera>& type);

    static constexpr const char* kServerTimePath = "/FileServerTest/servlet/getServerTime";

    /// True once a start-up load failed (a bad table): the app must end without playing or saving.
    static bool startUpLoadFailed() { return sLoadFailed; }
    /// Forgets a failed load (tests start afresh).
    static void resetStartUp() { sLoadFailed = false; }

    /// The Android screen size for a device resolution: 0 x 0 when none is chosen.
    static void chooseResolution(int width, int height, int& scaleWidth, int& scaleHeight);

    /// Opens the loot-box dialog for the boxes of a bought shop item (installed by the screens).
    static inline std::function<void(int shopIndex)> mOpenBoxDialog;

    int scaleWidth = 0;
    int scaleHeight = 0;
    bool isshakeCamera = false;
    float mSize = 2.7f;
    float mDynamicSize = 2.7f;
    float mSizeSpd = 0;
    float mSizeSpdA = 0;
    float defaultLevel = 3;
    float shakeLevel = 3;
    float setShakeTime = 0.2f;
    float shakeFps = 45;
    float fps = 45;
    float shakeTime = 0.2f;
    float frameTime = 0.03f;
    float shakeDelta = 0.005f;
    engine::Ref<engine::Camera> selfCamera;
    engine::Ref<engine::AudioSource> mAudioSource;
    bool StealthKillAction = false;
    float StealthKillTime1 = 0.1f;
    float StealthKillTime2 = 0.5f;
    float StealthKillTime3 = 0.5f;
    float StealthSizeSpd = 17;
    float StealthSizeSpd2 = 17;

    float DynamicOrthographicSize() const { return mDynamicSize; }
    void setDynamicOrthographicSize(float size) { mDynamicSize = size; }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    // Messages by name.
    void playeSound(const std::string& clipName);
    void playClickSound();
    void playSoundError();
    void shake(float strength);
    void strechFar();
    void strechNear();
    void PauchesComplete(const std::string& state);
    void AdsComplete(const std::string& state);
    void QuitGame(const std::string& text);

    /// The date server's answer: state 1 with "year,month,day", state 0 with the error.
    void getTimeCallBack(int state, std::string data);

private:
    void requestServerDate();
    void dailyReset();
    void showAchievementNotice();
    void tickRewardSlots();
    void applyTimeAway();
    bool backKeyOpensExit() const;
    void updateShake(float dt);
    void updateZoom(float dt);
    void startZoom(float bound, float sign);
    void playClip(const std::string& name);
    /// Saves the progress unless the start-up load has not run (or failed).
    void saveProgress();

    static inline bool sLoadFailed = false;
    bool mBuyRaisedBeforeUpdate = false;
};

}  // namespace zefCommon
