#include "ui/hud/BattleUi.h"

#include <cmath>

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "fmt/format.h"

namespace zefCommon {

namespace {
constexpr engine::Color kHpRed{0.98f, 0.325f, 0.095f, 1};
constexpr engine::Color kHpYellow{0.811f, 1, 0.07f, 0.68f};
constexpr engine::Color kHpGreen{0.035f, 0.86f, 0.211f, 0.64f};
constexpr float kHpPulseHalf = 0.2f;
constexpr float kHurtSeconds = 0.6f;
constexpr engine::Color kHurtRed{0.898f, 0.282f, 0.302f, 0.6f};
constexpr float kLowBlinkHalf = 0.2f;

engine::Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void BattleUi::describe(engine::Type<BattleUi>& type) {
    type.field("m_moveStick", &BattleUi::m_moveStick)
        .field("m_shootStick", &BattleUi::m_shootStick)
        .field("mKnifeFlag", &BattleUi::mKnifeFlag)
        .field("mTeachObj", &BattleUi::mTeachObj)
        .field("mHpBar", &BattleUi::mHpBar)
        .field("mHpText", &BattleUi::mHpText)
        .field("mGunIcon", &BattleUi::mGunIcon)
        .field("mBulletText", &BattleUi::mBulletText)
        .field("mBulletPrice", &BattleUi::mBulletPrice)
        .field("mBulletPriceText", &BattleUi::mBulletPriceText)
        .field("mLowBulletFlag", &BattleUi::mLowBulletFlag)
        .field("mReloadEft", &BattleUi::mReloadEft)
        .field("mReloadFill", &BattleUi::mReloadFill)
        .field("mHurtEft", &BattleUi::mHurtEft)
        .field("mMineText", &BattleUi::mMineText)
        .field("mBombText", &BattleUi::mBombText)
        .field("mHpNumText", &BattleUi::mHpNumText)
        .field("mGoldText", &BattleUi::mGoldText)
        .field("mTimeBombBar", &BattleUi::mTimeBombBar)
        .field("mTimeBombFill", &BattleUi::mTimeBombFill)
        .field("mScreenPanel", &BattleUi::mScreenPanel)
        .field("mEventSystem", &BattleUi::mEventSystem)
        .field("mStatusText", &BattleUi::mStatusText)
        .method("showMissionSuccess", &BattleUi::showMissionSuccess)
        .method("showMissionFaild", &BattleUi::showMissionFaild)
        .method("showBossWaring", &BattleUi::showBossWaring)
        .method("dismissCinemaTag", &BattleUi::dismissCinemaTag)
        .method("showRelifeDialog", &BattleUi::showRelifeDialog)
        .method("showHurtEft", &BattleUi::showHurtEft)
        .method("showBulletEft", &BattleUi::showBulletEft)
        .method("setDisableGunUI", &BattleUi::setDisableGunUI)
        .method("pickGun", &BattleUi::pickGun)
        .method("throwGun", &BattleUi::throwGun)
        .method("updateBombMineNum", &BattleUi::updateBombMineNum)
        .method("updateGold", &BattleUi::updateGold)
        .method("updateBomb1Num", &BattleUi::updateBomb1Num)
        .method("updateBomb2Num", &BattleUi::updateBomb2Num)
        .method("showGetBox", &BattleUi::updateGold)
        .method("DisTimeBombPecent", &BattleUi::DisTimeBombPecent)
        .method("bufferCompete", &BattleUi::bufferCompete)
        .method("BtnChangeGunLeft", &BattleUi::BtnChangeGunLeft)
        .method("BtnChangeGunRight", &BattleUi::BtnChangeGunRight)
        .method("keyAttackByKnife", &BattleUi::keyAttackByKnife)
        .method("keyAddhp", &BattleUi::keyAddhp)
        .method("ThrowBomb", &BattleUi::ThrowBomb)
        .method("ThrowBomb2", &BattleUi::ThrowBomb2)
        .method("keyMineBomb", &BattleUi::keyMineBomb)
        .method("buyBullet", &BattleUi::buyBullet)
        .method("keyEquipBullet", &BattleUi::keyEquipBullet);
}

playerContral* BattleUi::player() { return Global::mCurControledRole.tryGet(); }

void BattleUi::start() {
    mReloadTime = -1;
    setShown(mReloadEft.tryGet(), false);
    setShown(mHurtEft.tryGet(), false);
    setShown(mLowBulletFlag.tryGet(), false);
    setShown(mTimeBombBar.tryGet(), false);
    updateGold();
    updateBombMineNum();
    updateBomb1Num();
    if (auto* t = mHpNumText.tryGet()) t->setText(fmt::format("{}", PlayerData::HpNum()));
}

// ---------------------------------------------------------------------------------------------------
// Health.

void BattleUi::updateHpPectet(float pecent, float curHp) {
    auto* bar = mHpBar.tryGet();
    if (!bar) return;
    bar->setFillAmount(pecent);
    bar->setColor(pecent < 0.3f ? kHpRed : pecent < 0.6f ? kHpYellow : kHpGreen);
    if (mHpPulse < 0) mHpPulse = 0;
    if (auto* t = mHpText.tryGet()) t->setText(fmt::format("{}", static_cast<int>(curHp)));
}

void BattleUi::showHurtEft() {
    auto* eft = mHurtEft.tryGet();
    if (!eft) return;
    eft->setActive(true);
    if (mHurtTime < 0) {
        mHurtTime = 0;
        mHurtSpeed = 1;
    }
}

void BattleUi::showRelifeDialog() {
    Global::mGameState = Game_State_HeroDie;
    engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_relifeDialog");
}

void BattleUi::setSticksEnabled(bool enabled) {
    for (auto* stick : {m_moveStick.tryGet(), m_shootStick.tryGet()})
        if (stick) stick->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------------
// Guns and rounds.

namespace {
const playerWeapon* slotGun(int idx) {
    const playerContral* p = BattleUi::player();
    if (!p || !p->mCurRole || idx < 0 || idx > 2) return nullptr;
    return PlayerData::getWeaponByGetIdx(p->mCurRole->mCurUsedWeapon[static_cast<size_t>(idx)]);
}
}  // namespace

void BattleUi::updateGunIcon(int idx) {
    setShown(mBulletPrice.tryGet(), true);
    const playerWeapon* gun = slotGun(idx);
    const structWeapon* data = gun ? Global::mWeapons.find(gun->mWeaponId) : nullptr;
    if (data) {
        if (auto* icon = mGunIcon.tryGet()) icon->setSprite(data->mIcon);
        if (auto* price = mBulletPriceText.tryGet()) {
            const int kind = data->mGunType;
            if (Global::resType == res_Location_ch)
                price->setText(fmt::format("現金{}子彈{}", Global::getBulletPrice(kind),
                                           Global::getBulletSellNum(kind)));
            else
                price->setText(
                    fmt::format("{} For ${}", Global::getBulletSellNum(kind), Global::getBulletPrice(kind)));
        }
    }
    updateBulletNum(idx);
}

void BattleUi::updateGunIcon(const playerWeapon& wp, bool ispickup) {
    if (const structWeapon* data = Global::mWeapons.find(wp.mWeaponId))
        if (auto* icon = mGunIcon.tryGet()) icon->setSprite(data->mIcon);
    if (!Global::m_disableGun) setShown(mBulletPrice.tryGet(), !ispickup);
    updateBulletNum(wp);
}

void BattleUi::updateBulletNum(int idx) {
    const playerWeapon* found = slotGun(idx);
    if (!found) return;
    auto* gun = const_cast<playerWeapon*>(found);  // the save's own record: the HUD counts in place
    if (!Global::mIsTeachAddBullet) {
        gun->setBulletNum(gun->BulletNum() + gun->BulletNumInCharger());
        gun->setBulletNumInCharger(0);
    }
    updateBulletNum(*gun);
}

void BattleUi::updateBulletNum(const playerWeapon& wp) {
    if (auto* t = mBulletText.tryGet())
        t->setText(fmt::format("{}/{}", wp.BulletNumInCharger(), wp.BulletNum()));
    refreshLowBullet(&wp);
}

void BattleUi::refreshLowBullet(const playerWeapon* wp) {
    if (!wp || Global::m_disableGun) return;
    const playerContral* p = player();
    const bool trial = p && p->mCurTriedGunIdx != -1 && p->mCurTriedGunIdx == p->mCurUsedGunIdx;
    const bool low = !trial && wp->BulletNum() <= wp->getMaxBulletNumInCharge();
    setShown(mLowBulletFlag.tryGet(), low);
}

void BattleUi::showBulletEft() {
    auto* eft = mReloadEft.tryGet();
    if (!eft || eft->activeSelf()) return;
    playerContral* p = player();
    eft->setActive(true);
    mReloadTime = 0;
    mReloadLength = p ? std::max(p->mBulletTime, 0.05f) : 1;
    if (p)
        if (auto* cam = engine::Camera::main())
            cam->object().sendMessage("playeSound", engine::Value(p->mCurWeaponData.mLoadBulletSound));
}

void BattleUi::setGunPanelShown(bool shown) {
    for (const char* name :
         {"img_gunbg_1", "btn_gunbg_1", "btn_gunbg_2", "img_gunbg_3", "txt_gun_1", "txt_gun_2"})
        setUIEnable(name, shown);
}

void BattleUi::showFireStick(bool shown) {
    if (auto* stick = m_shootStick.tryGet()) {
        stick->setEnabled(shown);
        stick->setHidden(!shown);
    }
}

void BattleUi::setDisableGunUI() {
    setGunPanelShown(false);
    showFireStick(false);
    setUIEnable("atk_dao", true);
}

void BattleUi::pickGun() {
    if (!Global::m_disableGun) return;
    setGunPanelShown(true);
    showFireStick(true);
    setUIEnable("atk_dao", false);
    Global::m_disableGun = false;
}

void BattleUi::throwGun() {
    if (!Global::m_disableGun) return;
    setGunPanelShown(false);
    showFireStick(false);
    setUIEnable("atk_dao", true);
}

// ---------------------------------------------------------------------------------------------------
// Items, bars and notices.

void BattleUi::updateBombMineNum() {
    if (auto* t = mMineText.tryGet()) t->setText(fmt::format("{}", PlayerData::BombMine()));
}

void BattleUi::updateBomb1Num() {
    auto* t = mBombText.tryGet();
    const playerContral* p = player();
    if (!t) return;
    const int item = p && p->mCurRole ? p->mCurRole->mCurUsedItem : 0;
    t->setText(fmt::format("{}", item == 0   ? PlayerData::Bomb1()
                                 : item == 1 ? PlayerData::Bomb2()
                                             : PlayerData::BombMine()));
}

void BattleUi::updateGold() {
    if (auto* t = mGoldText.tryGet()) t->setText(fmt::format("{}", PlayerData::Gold()));
}

void BattleUi::setUIEnable(const std::string& objname, bool visiable) {
    if (auto* o = object().findChild(objname)) o->setActive(visiable);
}

void BattleUi::updateBossHp(float) {}
void BattleUi::showBombEft() {}
void BattleUi::ShowGetProp(const std::string&, const std::string&) {}

void BattleUi::knifeKillEnable(bool enable) {
    setUIEnable("atk_dao", enable || Global::m_disableGun);
    if (!Global::m_disableGun) showFireStick(!enable);
}

void BattleUi::showTimeBombPecent(const std::string&) {
    if (auto* f = mTimeBombFill.tryGet()) f->setFillAmount(0);
    setShown(mTimeBombBar.tryGet(), true);
    setShown(mScreenPanel.tryGet(), false);
}

void BattleUi::updateTimeBomePecent(float pecent) {
    auto* bar = mTimeBombBar.tryGet();
    if (bar && !bar->activeSelf()) {
        bar->setActive(true);
        setShown(mScreenPanel.tryGet(), false);
    }
    if (auto* f = mTimeBombFill.tryGet()) f->setFillAmount(pecent);
}

void BattleUi::DisTimeBombPecent() {
    if (auto* f = mTimeBombFill.tryGet()) f->setFillAmount(0);
    setShown(mTimeBombBar.tryGet(), false);
}

void BattleUi::showItemBufferPecent(float, const std::string&) {
    Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
}

void BattleUi::bufferCompete() {
    Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
    setUIEnable("bufferIcon", false);
}

// ---------------------------------------------------------------------------------------------------
// The controls.

void BattleUi::BtnChangeGunLeft() {
    playerContral* p = player();
    if (!p) return;
    p->changeGun(false);
    if (auto* cam = engine::Camera::main())
        cam->object().sendMessage("playeSound", engine::Value(std::string("reload_SMGChamber")));
    Global::m_lastUsedGunIdx = p->CurUsedGunIdx();
    engine::Settings::current().setInt("curusedgun", Global::m_lastUsedGunIdx);
    PlayerData::savtoFile();
}

void BattleUi::BtnChangeGunRight() {
    playerContral* p = player();
    if (!p) return;
    p->changeGun(true);
    if (auto* cam = engine::Camera::main())
        cam->object().sendMessage("playeSound", engine::Value(std::string("reload_SMGChamber")));
    Global::m_lastUsedGunIdx = p->CurUsedGunIdx();
    engine::Settings::current().setInt("curusedgun", Global::m_lastUsedGunIdx);
    PlayerData::savtoFile();
    Global::misdoingChangeGun = false;
    if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
}

void BattleUi::keyAttackByKnife() {
    if (playerContral* p = player()) p->attackByknife();
}

void BattleUi::keyAddhp() {
    playerContral* p = player();
    if (!p || PlayerData::HpNum() < 1) return;
    if (p->useHpNum()) {
        PlayerData::setHpNum(PlayerData::HpNum() - 1);
        Global::m_isUseHpIngame = true;
        PlayerData::savtoFile();
        if (auto* t = mHpNumText.tryGet()) t->setText(fmt::format("{}", PlayerData::HpNum()));
    }
}

void BattleUi::ThrowBomb() {}
void BattleUi::ThrowBomb2() {}
void BattleUi::keyMineBomb() {}

void BattleUi::buyBullet() {
    playerContral* p = player();
    if (p && p->UsedGunIdx() == p->TriedGunIdx()) p->ThrowGun();
}

void BattleUi::keyEquipBullet() {
    playerContral* p = player();
    playerWeapon* gun = p ? p->getCurUsedWeapon() : nullptr;
    if (!gun) return;
    if (gun->BulletNumInCharger() >= gun->getMaxBulletNumInCharge() || gun->BulletNum() <= 0) return;
    gun->setBulletNum(gun->BulletNum() + gun->BulletNumInCharger());
    gun->setBulletNumInCharger(0);
    p->mBulletTime = gun->getBulletTime();
    updateBulletNum(*gun);
    showBulletEft();
}

// ---------------------------------------------------------------------------------------------------
// The frame: the mouse and Space hold the fire stick; the overlays animate.

void BattleUi::update() {
    const float dt = world().clock().deltaTime;
    steerFireStick();
    if (auto* eft = mReloadEft.tryGet(); eft && eft->activeSelf()) {
        mReloadTime += dt;
        if (auto* fill = mReloadFill.tryGet())
            fill->setFillAmount(std::min(1.f, mReloadTime / mReloadLength));
        if (mReloadTime >= mReloadLength) {
            eft->setActive(false);
            mReloadTime = -1;
        }
    }
    if (auto* hurt = mHurtEft.tryGet(); hurt && mHurtTime >= 0) {
        mHurtTime += dt * mHurtSpeed;
        const float k = 1 - mHurtTime / kHurtSeconds;
        for (auto* edge : hurt->getComponentsInChildren<engine::Image>(true))
            edge->setColor({kHurtRed.r, kHurtRed.g, kHurtRed.b, kHurtRed.a * std::clamp(k, 0.f, 1.f)});
        if (mHurtTime >= kHurtSeconds) {
            const playerContral* p = player();
            if (p && p->HpPecent() <= 0.25f && p->HpPecent() > 0) {
                mHurtTime = 0;  // the edge pulses slowly while the soldier is low
                mHurtSpeed = 0.5f;
            } else {
                mHurtTime = -1;
                hurt->setActive(false);
            }
        }
    }
    if (auto* bar = mHpBar.tryGet(); bar && mHpPulse >= 0) {
        mHpPulse += dt;
        const float t = mHpPulse < kHpPulseHalf ? mHpPulse / kHpPulseHalf : 2 - mHpPulse / kHpPulseHalf;
        const float s = 1 + 0.1f * std::clamp(t, 0.f, 1.f);
        bar->object().transform().setLocalScale({s, s, 1});
        if (mHpPulse >= 2 * kHpPulseHalf) mHpPulse = -1;
    }
    if (auto* low = mLowBulletFlag.tryGet(); low && low->activeSelf()) {
        mLowBlink += dt;
        const float phase = std::fmod(mLowBlink, 2 * kLowBlinkHalf) / kLowBlinkHalf;
        if (auto* t = low->getComponent<engine::Text>()) t->setColor({1, 0.3f, 0.3f, std::fabs(1 - phase)});
    }
}

void BattleUi::steerFireStick() {
    auto* stick = m_shootStick.tryGet();
    playerContral* p = player();
    const engine::Input* input = world().service<engine::Input>();
    if (!stick || !p || !input) return;
    const engine::Pointer* mouse = input->pointer(engine::Input::kMouse);
    if (mouse && mouse->pressed) {
        auto* ui = engine::UiSystem::find(world());
        mFieldPress = !(ui && ui->pointerOverUi(engine::Input::kMouse));
    }
    if (!mouse || !mouse->down) mFieldPress = false;
    engine::Vec2 dir{0, 0};
    if (mFieldPress)
        if (auto* cam = engine::Camera::main())
            dir = flat(cam->screenToWorld(mouse->position)) - flat(p->transform().position());
    if (dir == engine::Vec2{0, 0} && input->key("Space")) dir = p->transform().up();
    if (dir != engine::Vec2{0, 0}) {
        stick->hold(dir);
        mHolding = true;
    } else if (mHolding) {
        stick->releaseHold();
        mHolding = false;
    }
}

}  // namespace zefCommon
