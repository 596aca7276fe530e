/*
 * Builds the pause menu over a running battle and steers the battle through Global and the world's
 * time scale. awake marks the game as paused, start fills in the menu and plays its entrance, and
 * the freeze follows when that ends. Switches change a Global flag first and then repaint from it.
 * A change of aim mode goes through a second dialog: askContral keeps the choice in
 * mAutoContralTemp, and ContralBtnok makes it real. Ways out of the menu must set the time scale
 * back to 1, as it belongs to the world and not to this view.
 */
#include "ui/flow/PauseView.h"

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/AudioManager.h"
#include "core/services/GameObjectPool.h"
#include "core/services/androidMethd.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/views/NetSession.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/BattleUi.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
constexpr const char* kAutoQuestion = "This mode is suit new player, Do you want to choose this mode?";
constexpr const char* kCustomQuestion = "This mode is suit skillful player, Do you want to choose this mode?";

// Passes a missing object through as null, so lookups can be chained without a check at each call.
engine::Image* imageOf(engine::Object* o) { return o ? o->getComponent<engine::Image>() : nullptr; }
}  // namespace

// keySound, keyMusic and keyBlood are not listed, as they need the pressed button as an argument;
// start wires them by hand.
void PauseView::describe(engine::Type<PauseView>& type) {
    type.field("mBulletUi", &PauseView::mBulletUi)
        .method("keyResume", &PauseView::keyResume)
        .method("keyQuit", &PauseView::keyQuit)
        .method("setAutoContral", &PauseView::setAutoContral)
        .method("setCustomContral", &PauseView::setCustomContral)
        .method("touchPanel", &PauseView::touchPanel)
        .method("ContralBtnok", &PauseView::ContralBtnok)
        .method("ContralBtnCancel", &PauseView::ContralBtnCancel);
}

// Names other than "sfx" and "music" get the gore picture. Global::mResRoottPath is joined without
// a separator, so a non-empty one must bring its own closing slash. With an empty one, "sfx"
// switched off gives "UITexture/paused/paused_unsfx".
std::string PauseView::switchPicture(const char* name, bool on) {
    const std::string root = "UITexture/" + Global::mResRoottPath + "paused/";
    const std::string n = name;
    if (n == "sfx") return root + (on ? "paused_sfx" : "paused_unsfx");
    if (n == "music") return root + (on ? "paused_muisc" : "paused_unmusic");
    return root + (on ? "paused_gore" : "paused_ungore");
}

// Gives null before start has found the canvas and for a path the prefab lacks, so callers test
// the result and skip that piece.
engine::Object* PauseView::part(const char* path) const {
    return mCanvas ? mCanvas->findChild(path) : nullptr;
}

// Done here rather than in start because the freeze at the end of the entrance checks this state.
void PauseView::awake() { Global::mGameState = zefCommon::Game_State_Pause; }

void PauseView::showSwitch(engine::Object* button, const char* name, bool on) {
    if (auto* image = imageOf(button)) image->setSprite(switchPicture(name, on));
}

void PauseView::start() {
    mCanvas = object().findChild("Canvas");
    // No advertisement is requested when the aim-mode tutorial opened the menu. The flag is
    // cleared further down, so this test has to stay above that.
    if (!Global::isteachingChangeContral) zefCommon::AdsScript::RequestInterstitial(false);
    if (engine::Object* o = part("img_pausedbg_1/img_pausedbg_2/txt_target_1"))
        if (auto* t = o->getComponent<engine::Text>())
            if (const auto* level = Global::mLevelData.find(PlayerData::mCurFightLevel))
                t->setText(level->mDescrib);
    engine::Object* sfx = part("img_pausedbg_1/img_pausedbg_2/btn_paused_sfx");
    engine::Object* music = part("img_pausedbg_1/img_pausedbg_2/btn_paused_music");
    engine::Object* gore = part("img_pausedbg_1/img_pausedbg_2/btn_paused_gore");
    showSwitch(sfx, "sfx", Global::mSoundEnable);
    showSwitch(music, "music", Global::mMusicEnable);
    showSwitch(gore, "gore", Global::mBloodEnable);
    // Each switch hears its own button.
    auto wire = [this](engine::Object* button, void (PauseView::*handler)(engine::Object*)) {
        if (auto* b = button ? button->getComponent<engine::Button>() : nullptr)
            b->onClick.add(*this, [this, button, handler] { (this->*handler)(button); });
    };
    wire(sfx, &PauseView::keySound);
    wire(music, &PauseView::keyMusic);
    wire(gore, &PauseView::keyBlood);

    // The entrance; time freezes when the last switch has faded in.
    if (engine::Object* bg = part("img_pausedbg_1")) {
        if (auto* image = imageOf(bg)) {
            image->setAlpha(0);
            engine::Tween::fade(*image, 1, 1).linkTo(*this);
        }
        if (engine::Object* inner = bg->findChild("img_pausedbg_2")) {
            const engine::Vec3 p = inner->transform().localPosition();
            // The board starts 45 above its prefab height but slides to a fixed 242.5, so moving
            // it in the prefab changes the start of the slide and not its end.
            inner->transform().setLocalPosition({p.x, p.y + 45, p.z});
            engine::Tween::localMoveY(*inner, 242.5f, 0.3f).setDelay(0.2f).linkTo(*this);
        }
    }
    // Returns an empty tween when there is no image to fade, which the test of goreIn below relies
    // on.
    auto fadeIn = [this](engine::Object* o, float delay) {
        auto* image = imageOf(o);
        if (!image) return engine::Tween();
        image->setAlpha(0);
        return engine::Tween::fade(*image, 1, 0.3f).setDelay(delay).linkTo(*this);
    };
    fadeIn(music, 0.4f);
    fadeIn(sfx, 0.3f);
    // Has the longest delay of the three switches, so its end, 0.5 + 0.3 = 0.8 s after opening,
    // serves as the end of the entrance.
    engine::Tween goreIn = fadeIn(gore, 0.5f);
    // The conditions are checked when the fade ends, not when it is set up, because the player can
    // act in between. Resume has then changed the state and quit has set mRequestIntisAds, and
    // freezing after either would stop a world that should run. The tutorial's arrow also holds
    // the freeze off, as its movement needs time to pass.
    auto freeze = [this] {
        if (Global::mGameState == zefCommon::Game_State_Pause && !Global::mRequestIntisAds && !objteach)
            world().setTimeScale(0);
    };
    // Without a gore button no fade would ever report its end, so the freeze is tried at once.
    if (goreIn)
        goreIn.onComplete(freeze);
    else
        freeze();

    flushContralState();

    // The aim-mode tutorial points at the switch once.
    engine::Object* panel = part("Panel");
    if (Global::isteachingChangeContral) {
        // Cleared at once, so that the next opening of the menu is an ordinary one.
        Global::isteachingChangeContral = false;
        if (panel) {
            const engine::Vec3 s = panel->transform().localScale();
            panel->setActive(true);
            // The panel starts at twice its size and shrinks to the prefab's scale, which is read
            // first; the arrow below does the same from 2.5 times.
            panel->transform().setLocalScale(s * 2.0f);
            engine::Tween::scale(*panel, s, 0.5f).linkTo(*this);
            if (auto* text = panel->findChild("Text") ? panel->findChild("Text")->getComponent<engine::Text>()
                                                      : nullptr) {
                text->setAlpha(0);
                engine::Tween::fade(*text, 1, 0.3f).setDelay(0.5f).linkTo(*this);
            }
        }
        // Leaves no way to quit from the menu during the tutorial.
        if (engine::Object* quit = part("img_pausedbg_1/img_pausedbg_2/btn_paused_quit"))
            quit->setActive(false);
        // The arrow is optional: without its prefab the panel is still shown, and objteach stays
        // empty.
        engine::Object* arrow = engine::Resources::exists("Prefabs/teachArrow", {".xml"})
                                    ? engine::Resources::instantiate(world(), "Prefabs/teachArrow", mCanvas)
                                    : nullptr;
        if (arrow) {
            objteach = engine::Ref<engine::Object>(arrow);
            arrow->transform().setLocalPosition({0, 0, 0});
            const engine::Vec3 s = arrow->transform().localScale();
            arrow->transform().setLocalScale(s * 2.5f);
            engine::Tween::localMove(*arrow, {200, 60, 0}, 0.5f).linkTo(*arrow);
            engine::Tween::scale(*arrow, s, 0.5f).linkTo(*arrow);
            if (engine::Object* tip = arrow->findChild("tipng")) tip->setActive(false);
        }
    } else if (panel) {
        // Outside the tutorial the panel has no use, and touchPanel then finds nothing to remove.
        world().destroy(panel);
    }
}

// Shows the state of Global::mAutoAim, so it has to be called after that changes. One of the two
// marks is on at a time. The HUD is refreshed too, through mBulletUi2 in a match and mBulletUi
// otherwise.
void PauseView::flushContralState() {
    if (engine::Object* o = part("img_pausedbg_1/img_pausedbg_2/contral_flag1/Image"))
        o->setActive(Global::mAutoAim);
    if (engine::Object* o = part("img_pausedbg_1/img_pausedbg_2/contral_flag2/Image"))
        o->setActive(!Global::mAutoAim);
    if (Global::mGameMode == zefCommon::GAME_MODE_MULITY) {
        if (auto* hud = mBulletUi2.tryGet()) hud->call("reflshShoot");
    } else if (auto* hud = mBulletUi.tryGet()) {
        hud->reflshShoot();
    }
}

void PauseView::keyResume() {
    // Undoes the freeze; nothing else in this view would restart time once it is gone.
    world().setTimeScale(1);
    Global::mGameState = zefCommon::Game_State_Runing;
    world().destroy(&object());
    playClickSound(world());
}

// Leaves the battle for the menus in either mode. A mission first removes the soldier and reports
// the failure; a match clears its roles and disconnects. The shared steps between them run for
// both, and the scene change comes last.
void PauseView::keyQuit() {
    if (Global::mGameMode == zefCommon::GAME_MODE_NORMAL) {
        if (auto* soldier = Global::mCurControledRole.tryGet()) world().destroy(&soldier->object());
        Global::faildType = "user quit";
        const auto* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
        zefCommon::androidMethd::onMissionFaild(level ? level->mName : std::string(), "user quit");
    }
    // Also keeps an entrance that is still playing from freezing time again after the next line.
    Global::mRequestIntisAds = true;
    world().setTimeScale(1);
    zefCommon::GameObjectPool::getInstance().ClearAll();
    // The mission's value; the match branch below sets it back to false and names the view the
    // menus open with.
    Global::mNextLevel = true;
    if (Global::mGameMode == zefCommon::GAME_MODE_MULITY) {
        Global::mNextLevel = false;
        UIManager::next_PrefabView = zefCommon::ui_view_mulity;
        // The match manager clears the match's soldiers, which outlive its scene.
        for (engine::Component* c : world().findComponents<engine::Component>())
            if (c->type().name == "GameManager") c->call("CleadRoles");
        // Comes after the roles are cleared, so the match is tidied up while its session is still
        // connected.
        if (net::NetSession* session = net::NetSession::of(world())) session->client().disconnect();
    }
    world().loadScene("UIScene");
    playClickSound(world());
}

void PauseView::keySound(engine::Object* button) {
    Global::mSoundEnable = !Global::mSoundEnable;
    showSwitch(button, "sfx", Global::mSoundEnable);
    playClickSound(world());
}

// Flips the setting, then brings the tune on the main camera into line with it.
void PauseView::keyMusic(engine::Object* button) {
    Global::mMusicEnable = !Global::mMusicEnable;
    engine::Object* cam = mainCamera(world());
    auto* source = cam ? cam->getComponent<engine::AudioSource>() : nullptr;
    if (Global::mMusicEnable) {
        // A tune that is already playing is left alone, so it does not start over.
        if (source && !source->isPlaying()) zefCommon::AudioManager::playMusic(source);
    } else {
        zefCommon::AudioManager::stopMusic(source);
    }
    showSwitch(button, "music", Global::mMusicEnable);
    playClickSound(world());
}

void PauseView::keyBlood(engine::Object* button) {
    Global::mBloodEnable = !Global::mBloodEnable;
    showSwitch(button, "gore", Global::mBloodEnable);
    // Applies the setting to blood already in the world, so the change shows behind the menu at
    // once.
    for (engine::Object* o : world().findAllWithTag("bloodeft")) o->setActive(Global::mBloodEnable);
    playClickSound(world());
}

void PauseView::touchPanel() {
    if (engine::Object* panel = part("Panel")) world().destroy(panel);
}

// The click sounds either way, but the question comes up only when the mode would change;
// setCustomContral mirrors this.
void PauseView::setAutoContral() {
    playClickSound(world());
    if (!Global::mAutoAim) askContral(true);
}

void PauseView::setCustomContral() {
    playClickSound(world());
    if (Global::mAutoAim) askContral(false);
}

// Opens the confirmation for one of the two modes. Global::mAutoAim is left alone until the player
// agrees, so cancelling has nothing to undo.
void PauseView::askContral(bool automatic) {
    mAutoContralTemp = automatic;
    engine::Object* dialog = engine::Resources::instantiate(world(), "Prefabs/UI_ContralDialog");
    if (!dialog) return;
    mContralDialog = engine::Ref<engine::Object>(dialog);
    engine::Object* box = dialog->findChild("Canvas/img_missionbg_1");
    if (box) {
        const engine::Vec3 s = box->transform().localScale();
        box->transform().setLocalScale({0, 0, 0});
        // The menu has usually frozen time by now, and the box would stay at scale zero. Time runs
        // for the 0.5 s of the opening and stops again when it completes.
        world().setTimeScale(1);
        engine::Tween::scale(*box, s, 0.5f).setEase(engine::Ease::OutBack).linkTo(*box).onComplete([this] {
            world().setTimeScale(0);
        });
    }
    // The arrow has done its work once a mode is chosen. This stands before the return for a
    // missing box, so it goes in that case too.
    if (auto* arrow = objteach.tryGet()) world().destroy(arrow);
    if (!box) return;
    // The dialog is an object of its own outside this view, so its buttons are connected here to
    // the view's handlers.
    if (engine::Object* ok = box->findChild("btnok"))
        if (auto* b = ok->getComponent<engine::Button>()) b->onClick.add(*this, [this] { ContralBtnok(); });
    if (engine::Object* cancel = box->findChild("btncalcel"))
        if (auto* b = cancel->getComponent<engine::Button>())
            b->onClick.add(*this, [this] { ContralBtnCancel(); });
    if (auto* image = imageOf(box->findChild("Image")))
        image->setSprite(automatic ? "UITexture/paused/guide_1" : "UITexture/paused/guide_2");
    if (engine::Object* t = box->findChild("Text"))
        if (auto* text = t->getComponent<engine::Text>())
            text->setText(automatic ? kAutoQuestion : kCustomQuestion);
}

void PauseView::closeContralDialog() {
    if (auto* dialog = mContralDialog.tryGet()) world().destroy(dialog);
    mContralDialog.reset();
    object().setActive(false);
    object().setActive(true);
}

void PauseView::ContralBtnok() {
    playClickSound(world());
    // Must come before flushContralState, which reads it for the marks and the HUD.
    Global::mAutoAim = mAutoContralTemp;
    flushContralState();
    closeContralDialog();
    zefCommon::androidMethd::onEvent(mAutoContralTemp ? "control_auto" : "control_custom",
                                     "param," + std::to_string(PlayerData::mCurFightLevel));
}

// mAutoContralTemp keeps the refused choice, which does no harm: askContral overwrites it before
// the next dialog opens.
void PauseView::ContralBtnCancel() {
    playClickSound(world());
    closeContralDialog();
}

}  // namespace zefUI
