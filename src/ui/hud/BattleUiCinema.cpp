// The talk button that opens a story dialogue, the common end of dialogues, and the spotlight.

#include "battle/actors/soldier/playerContral.h"
#include "battle/world/CinemaView.h"
#include "core/config/Global.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/GameMaskPanel.h"

namespace zefCommon {

namespace {
constexpr float kCameraTravel = 0.5f;
// The sound is set to loop, so this count works only through a timed stop: a clip of 1.5 seconds
// is stopped after 4 * 1.5 = 6 seconds.
constexpr int kAttentionPlays = 4;
constexpr int kDialogueBoss = 4;
constexpr int kDialogueTutorialGun = 68;
constexpr int kDialogueTutorialEnd = 67;
constexpr int kTutorialGun = 24;
constexpr int kTutorialGunRounds = 2000;

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}

bool dialogueHasCodePad(int idx) {
    const Cinema* c = Global::mCiname.find(idx);
    return c && c->m_hasPwd;
}
}  // namespace

// The index and the object are stored before the button and sound are checked, so a second call
// while the sound still plays changes what the next tap opens without restarting the sound or its
// timed stop.
void BattleUi::keyShowCinemaTag(int idx, engine::Object* linkobj) {
    m_cinemaLinkObject = engine::Ref<engine::Object>(linkobj);
    m_cinemaTagIdx = idx;
    auto* button = m_cinemaBtn.tryGet();
    if (!button) return;
    button->object().setActive(true);
    auto* sound = button->object().getComponent<engine::AudioSource>();
    if (!sound || sound->isPlaying()) return;  // the four plays already running go on
    sound->setLoop(true);
    sound->play();
    const float length = sound->clip() ? sound->clip()->length() : 0;
    invoke("stopCinematagAudio", kAttentionPlays * length);
}

// Hides the button but keeps the stored index and object; keyCinemaTag calls this first and reads
// both afterwards.
void BattleUi::dismissCinemaTag() {
    if (auto* button = m_cinemaBtn.tryGet()) button->object().setActive(false);
}

void BattleUi::stopCinematagAudio() {
    if (auto* button = m_cinemaBtn.tryGet())
        if (auto* sound = button->object().getComponent<engine::AudioSource>()) sound->stop();
}

void BattleUi::keyCinemaTag() {
    stopCinematagAudio();
    // Without this, a stop still pending from the first showing would cut off the sound if the
    // button came back soon, as it does after a wrong code.
    cancelInvoke("stopCinematagAudio");
    sendToCamera("playClickSound");
    sendToCamera("playeSound", "talker_tap");
    // Opened as a popup like every other dialogue, so it shows on the canvas and reports its end.
    CinemaView* view = openCinemaView(world(), m_cinemaTagIdx);
    if (view) {
        engine::Ref<BattleUi> self(this);
        view->mEndCallBack = [self](int idx, bool passPwd) {
            if (BattleUi* hud = self.tryGet()) hud->cinemaEnded(idx, passPwd);
        };
    }
    dismissCinemaTag();
    // The end handling; the view calls cinemaEnded when its last line is read.
    engine::Ref<engine::Object> link = m_cinemaLinkObject;
    // The end handling is picked now, in this order: a dialogue with a code pad, then one with a
    // linked object, then cinemaCallback. The first two do not go through cinemaCallback, so its
    // stick and dialogue-index steps do not run for them.
    if (dialogueHasCodePad(m_cinemaTagIdx)) {
        // A wrong code keeps the door shut, and its pad was the only way through: it stays at hand.
        engine::Ref<BattleUi> self(this);
        mCinemaEnd = [self, link](int idx, bool passPwd) {
            if (passPwd) {
                if (link) link->setActive(true);
                return;
            }
            sendToCamera("playSoundError");
            if (BattleUi* hud = self.tryGet()) hud->keyShowCinemaTag(idx, link.tryGet());
        };
    } else if (link)
        mCinemaEnd = [link](int, bool) {
            // The link is tested again because the object may have been destroyed while the
            // dialogue was open.
            if (link) link->setActive(true);
        };
    else
        mCinemaEnd = [this](int idx, bool passPwd) { cinemaCallback(idx, passPwd); };
}

void BattleUi::cinemaEnded(int idx, bool passPwd) {
    // The handler is taken out and the member cleared before it runs, so one dialogue end runs it
    // once, and a handler that leads to a new one being stored does not have it wiped afterwards.
    auto end = std::move(mCinemaEnd);
    mCinemaEnd = nullptr;
    if (end) end(idx, passPwd);
}

void BattleUi::cinemaCallback(int idx, bool passPwd) {
    (void)passPwd;
    setShown(mEventSystem.tryGet(), true);
    if (auto* move = m_moveStick.tryGet()) move->setEnabled(true);
    const playerContral* p = player();
    const bool holdsPickedUp = p && p->TriedGunIdx() >= 0;
    // With guns disabled the fire stick comes back only for a soldier who has a picked-up gun,
    // that is, a tried index of 0 or more.
    if (auto* fire = m_shootStick.tryGet(); fire && (!Global::m_disableGun || holdsPickedUp))
        fire->setEnabled(true);
    playerContral* soldier = player();
    if (idx == kDialogueBoss && soldier) soldier->closeAttackBoss();
    if (idx == kDialogueTutorialGun && Global::mIsInTeachLevel && soldier)
        soldier->PickUpGun(kTutorialGun, kTutorialGunRounds);
    // This must stay after the event system is switched on above: the tutorial's end switches it
    // off again, and in the other order input would be left on during the ending.
    if (idx == kDialogueTutorialEnd && Global::mIsInTeachLevel) {
        showMissionFaild();  // the tutorial ends and counts as won
        setShown(mEventSystem.tryGet(), false);
    }
}

void BattleUi::showGameMask(engine::Vec3 pos, engine::Vec2 size, const std::string& msg) {
    mNotice = msg;
    engine::Camera* cam = engine::Camera::main();
    Global::mCameraState = Camera_state_moveAction;
    setSticksEnabled(false);
    // Size and text are captured by value because this usually runs when the camera arrives, long
    // after the caller's arguments are gone. The target goes to the middle of its anchor, not to
    // `pos`, since the camera has by then been moved over `pos`.
    auto reveal = [this, size, msg] {
        if (auto* target = m_maskTarget.tryGet()) {
            target->transform().rect().sizeDelta = size;
            target->transform().rect().anchoredPosition = {0, 0};
            target->object().transform().setLocalPosition({0, 0, 0});
        }
        if (auto* panel = m_maskPanel.tryGet()) {
            panel->object().setActive(true);
            panel->startAction(msg);
        }
    };
    // With no camera there is no move to wait for, so the panel opens at once; the sticks are
    // already off.
    if (!cam) {
        reveal();
        return;
    }
    const float z = cam->transform().position().z;
    engine::Tween::move(cam->object(), {pos.x, pos.y, z}, kCameraTravel).onComplete(reveal);
}

// Undoes showGameMask: the camera goes back to the soldier, and the normal camera state and the
// sticks return on arrival, or at once if there is no camera or soldier. The target is the
// soldier's position when the move starts.
void BattleUi::clearGameMask() {
    auto back = [this] {
        Global::mCameraState = Camera_state_normal;
        if (auto* move = m_moveStick.tryGet()) move->setEnabled(true);
        // In the tutorial level the fire stick stays off until this setting holds "1"; a missing
        // setting reads as "0". Outside that level the setting has no effect.
        const bool stealthTaught = engine::Settings::current().getString("knifteach", "0") == "1";
        if (auto* fire = m_shootStick.tryGet(); fire && (!Global::mIsInTeachLevel || stealthTaught))
            fire->setEnabled(true);
    };
    engine::Camera* cam = engine::Camera::main();
    const playerContral* p = player();
    if (!cam || !p) {
        back();
        return;
    }
    const engine::Vec3 at = p->transform().position();
    engine::Tween::move(cam->object(), {at.x, at.y, cam->transform().position().z}, kCameraTravel)
        .onComplete(back);
}

}  // namespace zefCommon
