/*
 * Runs a popup whose buttons flip three global flags and redraw their pictures from them. The
 * start method finds the canvas, binds the buttons and unfolds the panel, and the end of that
 * tween reveals the switches. Closing folds the panel in the opposite axis order and destroys the
 * popup's object when the last tween ends. A single closing flag keeps the two sequences from
 * interfering.
 */
#include "frontend/SetingView.h"

#include <array>

#include "core/config/Global.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::Global;

// Ties a button to its flag by pointer, so each redraw reads the flag's current value. The loops
// below pick up a new row for showing, hiding and drawing, but its click handler still has to be
// bound in start.
struct Switch {
    const char* button;
    bool* flag;
    const char* on;
    const char* off;
};

const std::array<Switch, 3> kSwitches = {{
    {"btn_paused_sfx", &Global::mSoundEnable, "UITexture/paused/paused_sfx", "UITexture/paused/paused_unsfx"},
    {"btn_paused_music", &Global::mMusicEnable, "UITexture/paused/paused_muisc",
     "UITexture/paused/paused_unmusic"},
    {"btn_paused_gore", &Global::mBloodEnable, "UITexture/paused/paused_gore",
     "UITexture/paused/paused_ungore"},
}};

constexpr const char* kPanel = "img_instalbg_1";

}  // namespace

void SetingView::describe(engine::Type<SetingView>& type) {
    type.method("keySound", &SetingView::keySound)
        .method("keyMusic", &SetingView::keyMusic)
        .method("keyBloodEft", &SetingView::keyBloodEft)
        .method("keyExit", &SetingView::keyExit);
}

engine::Object* SetingView::part(const char* path) const { return parts::find(mCanvas.tryGet(), path); }

void SetingView::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    showSwitches(false);
    if (engine::Button* b = parts::button(part("btn_paused_sfx")))
        b->onClick.add(*this, [this] { keySound(); });
    if (engine::Button* b = parts::button(part("btn_paused_music")))
        b->onClick.add(*this, [this] { keyMusic(); });
    if (engine::Button* b = parts::button(part("btn_paused_gore")))
        b->onClick.add(*this, [this] { keyBloodEft(); });
    if (engine::Button* b = parts::button(parts::find(part(kPanel), "btn_instal_1")))
        b->onClick.add(*this, [this] { keyExit(); });
    showPictures();
    engine::Object* panel = part(kPanel);
    if (!panel) return actionInCallback();
    panel->transform().setLocalScale({0.05f, 0, 1});
    // Height starts at once and width 0.2 s later, each taking 0.3 s, so the width ends last, at
    // 0.5 s, and carries the completion callback.
    engine::Tween::scaleY(*panel, 1, kUnfoldTime);
    engine::Tween::scaleX(*panel, 1, kUnfoldTime)
        .setDelay(kSecondAxisDelay)
        .setEase(engine::Ease::InOutQuint)
        .linkTo(*this)
        .onComplete([this] { actionInCallback(); });
}

void SetingView::actionInCallback() {
    // The exit button is not in the switch table and can be pressed during the unfolding; without
    // this test the opening tween's end would bring the switches back onto a folding panel.
    if (!mClosing) showSwitches(true);
}

void SetingView::showSwitches(bool on) {
    for (const Switch& s : kSwitches) parts::show(part(s.button), on);
}

void SetingView::showPictures() {
    for (const Switch& s : kSwitches) parts::setSprite(part(s.button), *s.flag ? s.on : s.off);
}

void SetingView::keySound() {
    Global::mSoundEnable = !Global::mSoundEnable;
    showPictures();
    playClickSound(world());
}

void SetingView::keyMusic() {
    Global::mMusicEnable = !Global::mMusicEnable;
    showPictures();
    playClickSound(world());
    // The music plays from an audio source on the main camera. With no camera or source, the flag
    // and picture have still changed.
    engine::Object* camera = mainCamera(world());
    engine::AudioSource* music = camera ? camera->getComponent<engine::AudioSource>() : nullptr;
    if (!music) return;
    if (Global::mMusicEnable) {
        music->setLoop(true);
        zefCommon::AudioManager::playMusic(music);
    } else {
        music->stop();
    }
}

void SetingView::keyBloodEft() {
    Global::mBloodEnable = !Global::mBloodEnable;
    showPictures();
    playClickSound(world());
}

void SetingView::keyExit() {
    if (mClosing) return;
    mClosing = true;
    showSwitches(false);
    playClickSound(world());
    engine::Object* panel = part(kPanel);
    if (!panel) return actionExitCallback();
    engine::Tween::scaleX(*panel, 0.02f, kUnfoldTime).setEase(engine::Ease::InOutQuint);
    // Here the height is the delayed axis and ends last, so it carries the callback that destroys
    // the popup.
    engine::Tween::scaleY(*panel, 0, kUnfoldTime).setDelay(kSecondAxisDelay).linkTo(*this).onComplete([this] {
        actionExitCallback();
    });
}

void SetingView::actionExitCallback() { world().destroy(&object()); }

}  // namespace zefUI
