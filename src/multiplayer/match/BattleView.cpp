/*
 * Runs the player's side of a match: it turns input into stick holds and calls on the own soldier,
 * and writes counters back to the screen. update drives the clock, and when it runs out the end
 * banner leads through endBannerDone to the settlement. Button handlers look up
 * RoleManager::s_LocalInstance at each use, since there may be no own soldier at that moment.
 * Grenades pass through three stick callbacks, activate, drag and release, which share
 * m_throwBombdir and m_throwBomblength. Widget references are tested before use, so a layout may
 * leave widgets out.
 */
#include "multiplayer/match/BattleView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/client/RoomClient.h"
#include "ui/flow/PauseView.h"
#include "ui/framework/Screens.h"

namespace match {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
// Reserves from this value up are shown as unlimited; 100000 is still printed as a number.
constexpr int kUnlimitedFrom = 100001;
// A grenade drag of this length or shorter cancels the throw.
constexpr float kThrowDeadZone = 20;

// A zero vector comes back unchanged, which avoids a division by zero.
engine::Vec2 unit(engine::Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 0 ? d / len : d;
}
}  // namespace

// The strings are the names used from outside the class. keyChangeGun is bound to the variant
// without a parameter, and addGunBullet passes the two bullet names to invoke, so a rename must be
// made in both places.
void BattleView::describe(engine::Type<BattleView>& type) {
    type.field("m_moveStick", &BattleView::m_moveStick)
        .field("m_shootStick", &BattleView::m_shootStick)
        .field("m_throwBombStick", &BattleView::m_throwBombStick)
        .field("m_quickPecent", &BattleView::m_quickPecent)
        .field("m_QuickRunDelta", &BattleView::m_QuickRunDelta)
        .field("rankLayout", &BattleView::rankLayout)
        .field("mtxtTime", &BattleView::mtxtTime)
        .field("m_bulletNum", &BattleView::m_bulletNum)
        .field("mAddBulletPecent", &BattleView::mAddBulletPecent)
        .field("m_guntexture", &BattleView::m_guntexture)
        .field("m_killCombo", &BattleView::m_killCombo)
        .field("mComboKiller", &BattleView::mComboKiller)
        .field("mComboDied", &BattleView::mComboDied)
        .field("m_killNum", &BattleView::m_killNum)
        .field("m_diedNum", &BattleView::m_diedNum)
        .field("m_HpNum", &BattleView::m_HpNum)
        .field("m_BombNum", &BattleView::m_BombNum)
        .field("mSettleList", &BattleView::mSettleList)
        .field("mSettlePanel", &BattleView::mSettlePanel)
        .field("mRelifePanel", &BattleView::mRelifePanel)
        .field("m_relifeEft", &BattleView::m_relifeEft)
        .field("m_GameEndEft", &BattleView::m_GameEndEft)
        .field("m_mission", &BattleView::m_mission)
        .field("mminMapCamera", &BattleView::mminMapCamera)
        .field("m_LoadingPanel", &BattleView::m_LoadingPanel)
        .field("m_GetItemEft", &BattleView::m_GetItemEft)
        .field("m_btnPause", &BattleView::m_btnPause)
        .field("m_btnRecorder", &BattleView::m_btnRecorder)
        .field("m_btnSpeaker", &BattleView::m_btnSpeaker)
        .field("m_hurtEft", &BattleView::m_hurtEft)
        .field("m_GameTime", &BattleView::m_GameTime)
        .method("addSecondBullet", &BattleView::addSecondBullet)
        .method("addHnadGunBullet", &BattleView::addHnadGunBullet)
        .method("keyPause", &BattleView::keyPause)
        .method("keyAddHp", &BattleView::keyAddHp)
        .method("keyChangeGun", &BattleView::keyChangeGunButton)
        .method("keyReloadBullet", &BattleView::keyReloadBullet)
        .method("keyQuickRun", &BattleView::keyQuickRun)
        .method("keyRecoder", &BattleView::keyRecoder)
        .method("keySpeaker", &BattleView::keySpeaker)
        .method("keyBack", &BattleView::keyBack)
        .method("keyFB", &BattleView::keyFB)
        .method("keyAds", &BattleView::keyAds)
        .method("reflshShoot", &BattleView::reflshShoot);
}

void BattleView::awake() {
    s_instance = this;
    // The three callbacks follow one grenade gesture: pressing shows the arrow, moving turns it,
    // and releasing throws or cancels.
    if (auto* stick = m_throwBombStick.tryGet()) {
        stick->onActive.add(*this, [this] { ThrowBownAtcive(); });
        stick->onMove.add(*this, [this](engine::Vec2 d) { ThrowBombDrag(d); });
        stick->onDisActive.add(*this, [this] { keyThrowBomb(); });
    }
}

void BattleView::start() {
    // The online loading cover is shown again over the match; the own soldier removes it.
    if (engine::Object* cover = Global::m_mulitiLoading.tryGet()) {
        cover->setActive(false);
        cover->setActive(true);
    }
    // The sprint starts on cool-down, so with the default m_QuickRunDelta it first becomes
    // available 20 seconds into the match.
    m_QuickRunTime = 0;
    updateHpNum();
    updateBombNum();
    reflshShoot();
    if (auto* b = m_btnPause.tryGet()) b->object().setActive(!isOnline());
    updateAudioState();
}

void BattleView::onDestroy() {
    // Clears the pointer only if it is still this view, so a view that has already taken over
    // stays registered.
    if (s_instance == this) s_instance = nullptr;
}

// Having no room client counts as offline, the same as a client in offline mode.
bool BattleView::isOnline() const {
    const net::RoomClient* c = GameManager::roomOf(world());
    return c && !c->offlineMode();
}

bool BattleView::settlementShowing() const {
    engine::Object* p = mSettlePanel.tryGet();
    return p && p->activeInHierarchy();
}

// ---- the frame

void BattleView::update() {
    pollRateDialog();
    // Everything below stands still during a pause, both the match clock and the sprint cool-down;
    // only the rate dialog is still polled.
    if (Global::mGameState == zefCommon::Game_State_Pause) return;
    const float dt = world().clock().deltaTime;
    m_QuickRunTime += dt;
    // The overlay empties as the cool-down passes: after 5 of 20 seconds it is filled to 0.75, and
    // it reaches 0 when the sprint is ready.
    if (auto* img = m_quickPecent.tryGet()) img->setFillAmount(1 - m_QuickRunTime / m_QuickRunDelta);

    // Keys and mouse: the mouse on the field aims and fires, as in a mission, and Space fires ahead.
    if (auto* stick = m_shootStick.tryGet(); stick && RoleManager::s_LocalInstance) {
        const engine::Input* input = world().service<engine::Input>();
        const engine::Pointer* mouse = input ? input->pointer(engine::Input::kMouse) : nullptr;
        // Whether a press belongs to the field is decided once, when the button goes down. A press
        // that began on a button never fires, even if dragged off it, and one that began on the
        // field goes on firing while it crosses the UI.
        if (mouse && mouse->pressed) {
            auto* ui = engine::UiSystem::find(world());
            mFieldPress = !(ui && ui->pointerOverUi(engine::Input::kMouse));
        }
        if (!mouse || !mouse->down) mFieldPress = false;
        engine::Vec2 dir{0, 0};
        if (mFieldPress)
            if (auto* cam = engine::Camera::main(world())) {
                // The aim is the world-space offset from the soldier to the mouse, so it follows
                // both when either moves.
                const engine::Vec3 at = cam->screenToWorld(mouse->position);
                const engine::Vec3 me = RoleManager::s_LocalInstance->transform().position();
                dir = {at.x - me.x, at.y - me.y};
            }
        // Space counts only when the mouse gives no direction, so mouse aim wins when both are
        // held.
        if (dir == engine::Vec2{0, 0} && input && input->key("Space"))
            dir = RoleManager::s_LocalInstance->transform().up();
        if (dir != engine::Vec2{0, 0}) {
            stick->hold(dir);
            // Remembers that the hold came from here. Without it, releaseHold would run in every
            // idle frame and not just once after the mouse or key is let go.
            mMouseHold = true;
        } else if (mMouseHold) {
            stick->releaseHold();
            mMouseHold = false;
        }
    }

    // Once the clock has been set to 0 this return keeps the ending below from running again.
    if (m_GameTime <= 0) return;
    m_GameTime -= dt;
    if (auto* t = mtxtTime.tryGet()) t->setText(clockText(m_GameTime));
    // The countdown effect takes the place of the clock text in the last ten seconds. The text is
    // made transparent and keeps being updated; the activeSelf test keeps the switch from
    // repeating each frame.
    if (m_GameTime <= 10)
        if (auto* eft = m_GameEndEft.tryGet(); eft && !eft->object().activeSelf()) {
            eft->object().setActive(true);
            if (auto* t = mtxtTime.tryGet()) t->setColor({1, 1, 1, 0});
        }
    if (m_GameTime <= 0 && !mEnding) {
        m_GameTime = 0;
        mEnding = true;
        auto* banner = m_mission.tryGet();
        // Without a banner there is no completion to wait for, so the settlement opens at once.
        if (!banner) {
            endBannerDone();
            return;
        }
        banner->object().setActive(true);
        banner->restart();
        banner->onComplete(*this, [this](engine::TrackEntry&) { endBannerDone(); });
    }
}

void BattleView::endBannerDone() {
    // A settlement that is already marked as done is not opened a second time by a late banner.
    if (mSettled) return;
    if (auto* eft = m_GameEndEft.tryGet()) eft->object().setActive(false);
    showSettlement();
    if (auto* banner = m_mission.tryGet()) banner->object().setActive(false);
}

// Keeps the minimap camera centred on the own soldier; z stays at -10 whatever the soldier's
// depth.
void BattleView::fixedUpdate() {
    RoleManager* me = RoleManager::s_LocalInstance;
    auto* cam = mminMapCamera.tryGet();
    if (!me || !cam) return;
    const engine::Vec3 p = me->transform().position();
    cam->transform().setPosition({p.x, p.y, -10});
}

// Fractions are cut off and negative times count as 0, so 239.9 gives 03:59 and 240 gives 04:00.
// The leading zero is fixed text, so the format suits times below ten minutes.
std::string BattleView::clockText(float seconds) {
    const int w = std::max(0, static_cast<int>(seconds));
    const int s = w % 60;
    return fmt::format("0{}:{}{}", w / 60, s <= 9 ? "0" : "", s);
}

std::string BattleView::ammoText(int curnum, int allnum) {
    if (allnum < kUnlimitedFrom) return fmt::format("{}/{}", curnum, allnum);
    return fmt::format("{}/ OO", curnum);
}

// ---- counters

void BattleView::reflshShoot() {
    auto* stick = m_shootStick.tryGet();
    if (!stick) return;
    if (auto* image = stick->getComponent<engine::Image>())
        image->setSprite(Global::mAutoAim ? "UITexture/battle/battle_bg_9" : "UITexture/battle/battle_bg_1");
    if (engine::Object* thumb = stick->object().findChild("img_battlebutton_2"))
        if (auto* image = thumb->getComponent<engine::Image>())
            image->setColor(Global::mAutoAim ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1});
}

// The count is read from PlayerData each time, so callers change the stored value first and then
// call this.
void BattleView::updateHpNum() {
    if (auto* t = m_HpNum.tryGet()) t->setText(fmt::format("{}", PlayerData::HpNum()));
}

// Shows owned and collected grenades as one number: 2 owned and 1 picked up read as 3.
// keyThrowBomb spends them from separate stocks.
void BattleView::updateBombNum() {
    if (auto* t = m_BombNum.tryGet())
        t->setText(fmt::format("{}", PlayerData::Bomb1() + Global::mColletcBombInMulity));
}

void BattleView::updateBulletNum(int curnum, int allnum) {
    if (auto* t = m_bulletNum.tryGet()) t->setText(ammoText(curnum, allnum));
}

void BattleView::updateGuntextture(int gunidx) {
    auto* img = m_guntexture.tryGet();
    if (!img) return;
    // An index missing from the weapon table leaves the previous picture in place.
    if (const auto* w = Global::mWeapons.find(gunidx)) img->setSprite(w->mIcon);
}

// Nothing is refilled here: the method picks the slot and the reload time, schedules the matching
// refill by name, and starts the progress bar and the sound alongside.
void BattleView::addGunBullet(int gunIdx) {
    const auto* w = Global::mWeapons.find(gunIdx);
    auto* catalogue = zefCommon::NetWeaponData::s_Instance;
    auto* net = catalogue ? catalogue->getWeaponData(gunIdx) : nullptr;
    // A gun missing from a table still refills, after a usual reload time.
    const float time = net && net->mBuletTime > 0 ? net->mBuletTime : 1.5f;
    RoleManager* me = RoleManager::s_LocalInstance;
    // The weapon table decides the slot when it knows the gun; otherwise the index is compared
    // with the handgun the soldier carries. With neither available the second gun is refilled.
    const bool hand = w ? w->mGunType == zefCommon::GUN_TYPE_HANDGUN : me && gunIdx == me->m_curHandGunIdx;
    invoke(hand ? "addHnadGunBullet" : "addSecondBullet", time);
    if (auto* bar = mAddBulletPecent.tryGet()) {
        bar->object().setActive(true);
        // Playback speed is the inverse of the reload time: a 2 second reload plays at 0.5, so an
        // animation one second long ends together with the refill.
        bar->setTimeScale(1 / time);
        bar->setAnimation(0, "animation", false);
    }
    if (w) zefCommon::playCameraSound(world(), w->mLoadBulletSound);
}

// Runs after the reload delay, so the soldier is looked up again now; if there is none the refill
// is dropped.
void BattleView::addSecondBullet() {
    if (RoleManager* me = RoleManager::s_LocalInstance) me->addBulletSecondGun();
}

void BattleView::addHnadGunBullet() {
    if (RoleManager* me = RoleManager::s_LocalInstance) me->addBulletHandGun();
}

// Both sticks are let go first, so input held before the respawn does not carry over. The panel
// then stays up until its animation ends, or is hidden at once when there is no effect to end it.
void BattleView::showRelife() {
    if (auto* s = m_shootStick.tryGet()) s->DisActive();
    if (auto* s = m_moveStick.tryGet()) s->DisActive();
    engine::Object* panel = mRelifePanel.tryGet();
    if (panel) panel->setActive(true);
    auto* eft = m_relifeEft.tryGet();
    if (!eft) {
        if (panel) panel->setActive(false);
        return;
    }
    eft->clearTracks();
    eft->setAnimation(0, "2", false);
    eft->onComplete(*this, [this](engine::TrackEntry& e) {
        // Completion of any animation other than the respawn one must not close the panel.
        if (e.animationName() != "2") return;
        if (engine::Object* p = mRelifePanel.tryGet()) p->setActive(false);
    });
}

// Plays the notice on a copy of the template, so pick-ups in quick succession can overlap without
// restarting each other. Each copy is destroyed when its animation completes.
void BattleView::showGetEft(const std::string& anima) {
    auto* tmpl = m_GetItemEft.tryGet();
    if (!tmpl) return;
    engine::Object* copy = world().instantiate(tmpl->object(), tmpl->object().parent());
    if (!copy) return;
    copy->transform().setLocalPosition(tmpl->object().transform().localPosition());
    copy->setActive(true);
    auto* sk = copy->getComponent<engine::SkeletonGraphic>();
    // No animation will report completion here, so the copy is removed by a timed destroy.
    if (!sk) {
        world().destroy(copy, 1);
        return;
    }
    sk->setAnimation(0, anima, false);
    // The handler is bound to the copy's own skeleton and not to this view, because it is the copy
    // that it destroys.
    sk->onComplete(*sk, [sk](engine::TrackEntry&) { sk->world().destroy(&sk->object()); });
}

void BattleView::restartHurtEffect() {
    auto* eft = m_hurtEft.tryGet();
    if (!eft) return;
    eft->object().setActive(true);
    // Restarting makes a new hit visible even while the effect of the last one is still playing.
    eft->restart();
}

// ---- buttons

void BattleView::keyPause() {
    zefUI::playSoundError(world());
    engine::Object* pause =
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_paused");
    if (pause)
        if (auto* menu = pause->getComponent<zefUI::PauseView>())
            menu->mBulletUi2 = engine::Ref<engine::Component>(this);
}

void BattleView::keyAddHp() {
    if (PlayerData::HpNum() <= 0) {
        zefUI::playSoundError(world());
        return;
    }
    RoleManager* me = RoleManager::s_LocalInstance;
    // The pack is paid for only after useHpNum reports success, so a refused use costs nothing and
    // makes no click.
    if (!me || !me->useHpNum()) return;
    PlayerData::setHpNum(PlayerData::HpNum() - 1);
    updateHpNum();
    zefCommon::androidMethd::onEvent("useHpInMuliti", "param,1");
    zefUI::playClickSound(world());
}

void BattleView::keyChangeGun(bool) {
    RoleManager* me = RoleManager::s_LocalInstance;
    // The change goes out as a call on the soldier's network view; without a view only the bar and
    // the sound respond.
    if (me && me->view()) sendCall(*me->view(), msg::changeGun);
    if (auto* bar = mAddBulletPecent.tryGet()) bar->object().setActive(false);
    zefCommon::playCameraSound(world(), "reload_mg1");
}

void BattleView::keyReloadBullet() {
    if (RoleManager* me = RoleManager::s_LocalInstance) me->reloadBullet();
    zefUI::playClickSound(world());
}

void BattleView::keyQuickRun() {
    // A press during the cool-down is ignored without a sound. Resetting the timer at the end
    // starts the next wait and refills the overlay drawn in update.
    if (m_QuickRunTime < m_QuickRunDelta) return;
    RoleManager* me = RoleManager::s_LocalInstance;
    if (me) {
        me->m_speedBufTime = 5;
        me->m_isquickRun = true;
    }
    m_QuickRunTime = 0;
    zefUI::playClickSound(world());
}

void BattleView::keyRecoder() {
    zefUI::playClickSound(world());
    updateAudioState();
}

void BattleView::keySpeaker() {
    zefUI::playClickSound(world());
    updateAudioState();
}

void BattleView::updateAudioState() {
    if (isOnline()) return;  // no voice chat: the buttons only click
    if (auto* b = m_btnRecorder.tryGet()) b->object().setActive(false);
    if (auto* b = m_btnSpeaker.tryGet()) b->object().setActive(false);
}

void BattleView::setSpeakerIocn(bool, int) {}

// ---- the grenade stick

bool BattleView::hasGrenades() const { return PlayerData::Bomb1() > 0 || Global::mColletcBombInMulity > 0; }

// Turns the arrow to a direction of any length; a zero direction keeps the last angle.
void BattleView::turnArrow(engine::Vec2 dir) {
    engine::Object* arrow = mThrowArrowObject.tryGet();
    if (!arrow) return;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len <= 0) return;
    // acos gives 0 to 180 degrees once converted from radians, so the sign of y picks the half:
    // (0, 5) gives 90 and (0, -5) gives -90. The clamp keeps a rounding error just above 1 from
    // producing NaN.
    float a = std::acos(std::clamp(dir.x / len, -1.0f, 1.0f)) * 57.29578f;
    if (dir.y < 0) a = -a;
    arrow->transform().setAngle(a);
}

void BattleView::ThrowBownAtcive() {
    if (!hasGrenades()) {
        zefUI::playSoundError(world());
        return;
    }
    auto* stick = m_throwBombStick.tryGet();
    if (!stick) return;
    if (auto* image = stick->getComponent<engine::Image>()) image->setColor({1, 1, 1, 1});
    m_throwBombdir = stick->dir();
    m_throwBomblength = stick->getLength();
    // The arrow is a child of the own soldier, so it is searched for on first use and again
    // whenever the stored reference no longer resolves.
    if (!mThrowArrowObject.tryGet())
        if (engine::Object* me = RoleManager::LocalPlayerInstance.tryGet())
            mThrowArrowObject = engine::Ref<engine::Object>(me->findChild("throw"));
    if (engine::Object* arrow = mThrowArrowObject.tryGet()) {
        arrow->setActive(true);
        turnArrow(m_throwBombdir);
    }
}

void BattleView::ThrowBombDrag(engine::Vec2 dir) {
    if (!hasGrenades()) {
        zefUI::playSoundError(world());
        return;
    }
    // The direction is stored at unit length for the throw message, while the drag length is kept
    // apart for the dead zone test.
    m_throwBombdir = unit(dir);
    if (auto* stick = m_throwBombStick.tryGet()) m_throwBomblength = stick->getLength();
    turnArrow(dir);
}

// Release of the stick. The arrow and stick image are reset before the length test, so a cancelled
// throw also cleans up the display.
void BattleView::keyThrowBomb() {
    if (!hasGrenades()) {
        zefUI::playSoundError(world());
        return;
    }
    if (auto* stick = m_throwBombStick.tryGet())
        if (auto* image = stick->getComponent<engine::Image>()) image->setColor({1, 1, 1, 0});
    if (engine::Object* arrow = mThrowArrowObject.tryGet()) arrow->setActive(false);
    // A release at length 20 or less sends nothing and costs nothing, which lets the player back
    // out by returning the stick to the centre.
    if (m_throwBomblength <= kThrowDeadZone) return;
    RoleManager* me = RoleManager::s_LocalInstance;
    // Tested before anything is spent, so a throw that cannot be sent keeps the grenade.
    if (!me || !me->view()) return;
    sendCall(*me->view(), msg::throwBomb, m_throwBombdir);
    // Collected grenades go first; the player's own stock is touched only when none are left.
    if (Global::mColletcBombInMulity > 0)
        Global::mColletcBombInMulity -= 1;
    else
        PlayerData::setBomb1(PlayerData::Bomb1() - 1);
    zefCommon::androidMethd::onEvent("usebombInMuliti", "param,1");
    updateBombNum();
}

}  // namespace match
