/*
 * Runs the battle HUD: start fills the read-outs and adapts the layout to the tutorials, after
 * which each frame steers the fire stick and watches for a closed dialog. Global::mGameState is
 * the shared switch: purchasePause sets it to Game_State_BuyDialog, and BuyCashCallBack sets it
 * back to running once mDialog is empty, unless the battle has begun to end. The controlled
 * soldier and the HUD's parts may be absent, so they are tested before use.
 */
#include "ui/hud/BattleUi.h"

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "fmt/format.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/flow/PauseView.h"
#include "ui/hud/GameMaskPanel.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
using engine::flat;

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// The quoted strings are lookup keys: setDialogInt, for one, finds fields by such a name. A C++
// member can be renamed freely, but its string must stay what the users of the name expect.
void BattleUi::describe(engine::Type<BattleUi>& type) {
    type.base<zefUI::BaseUI>()
        .field("mHpImage", &BattleUi::mHpImage)
        .field("mHpTextObj", &BattleUi::mHpTextObj)
        .field("mGoldTextObj", &BattleUi::mGoldTextObj)
        .field("mTxtDiamond", &BattleUi::mTxtDiamond)
        .field("mHptxt", &BattleUi::mHptxt)
        .field("mCurGunIocn", &BattleUi::mCurGunIocn)
        .field("mBulletNumObject", &BattleUi::mBulletNumObject)
        .field("mBulletPriceObject", &BattleUi::mBulletPriceObject)
        .field("mTxtLowBullet", &BattleUi::mTxtLowBullet)
        .field("mTextBomb1Obj", &BattleUi::mTextBomb1Obj)
        .field("mBulletEffect", &BattleUi::mBulletEffect)
        .field("mRoleHurt", &BattleUi::mRoleHurt)
        .field("mTaskMsgObj", &BattleUi::mTaskMsgObj)
        .field("mTaskMsgTxt", &BattleUi::mTaskMsgTxt)
        .field("mTxtTaskDes", &BattleUi::mTxtTaskDes)
        .field("mGetPropEft", &BattleUi::mGetPropEft)
        .field("mGetPropTxt", &BattleUi::mGetPropTxt)
        .field("mBoxEft", &BattleUi::mBoxEft)
        .field("mBoxIcon", &BattleUi::mBoxIcon)
        .field("mBoxIocnTemp", &BattleUi::mBoxIocnTemp)
        .field("mMsgBg", &BattleUi::mMsgBg)
        .field("mTxtMsg", &BattleUi::mTxtMsg)
        .field("mCivilianMsg", &BattleUi::mCivilianMsg)
        .field("mMissionEndEft", &BattleUi::mMissionEndEft)
        .field("mMissionEndEftCh", &BattleUi::mMissionEndEftCh)
        .field("mScreenPanel", &BattleUi::mScreenPanel)
        .field("mBossHp", &BattleUi::mBossHp)
        .field("mBossWaring", &BattleUi::mBossWaring)
        .field("mBombEft", &BattleUi::mBombEft)
        .field("mTimeBombPectetBg", &BattleUi::mTimeBombPectetBg)
        .field("mTimeBombPecent", &BattleUi::mTimeBombPecent)
        .field("mAtkTips", &BattleUi::mAtkTips)
        .field("m_maskPanel", &BattleUi::m_maskPanel)
        .field("m_maskTarget", &BattleUi::m_maskTarget)
        .field("m_cinemaBtn", &BattleUi::m_cinemaBtn)
        .field("m_moveStick", &BattleUi::m_moveStick)
        .field("m_shootStick", &BattleUi::m_shootStick)
        .field("m_movestickTmp", &BattleUi::m_movestickTmp)
        .field("mMinCanmera", &BattleUi::mMinCanmera)
        .field("m_kc", &BattleUi::m_kc)
        .field("mTeachObj", &BattleUi::mTeachObj)
        .field("mKnifeFlag", &BattleUi::mKnifeFlag)
        .field("buyBuletArrow", &BattleUi::buyBuletArrow)
        .method("updateGold", &BattleUi::updateGold)
        .method("updateCrystal", &BattleUi::updateCrystal)
        .method("updateHpNum", &BattleUi::updateHpNum)
        .method("reflshShoot", &BattleUi::reflshShoot)
        .method("enableTouch", &BattleUi::enableTouch)
        .method("kaichangend", &BattleUi::kaichangend)
        .method("setLittleMap", &BattleUi::setLittleMap)
        .method("updateKillNum", &BattleUi::updateKillNum)
        .method("keyPause", &BattleUi::keyPause)
        .method("keyBuy99Package", &BattleUi::keyBuy99Package)
        .method("BuyCashCallBack", &BattleUi::BuyCashCallBack)
        .method("BtnChangeGunLeft", &BattleUi::BtnChangeGunLeft)
        .method("BtnChangeGunRight", &BattleUi::BtnChangeGunRight)
        .method("keyEquipBullet", &BattleUi::keyEquipBullet)
        .method("showBulletEft", &BattleUi::showBulletEft)
        .method("buyBullet", &BattleUi::buyBullet)
        .method("updateBomb1Num", &BattleUi::updateBomb1Num)
        .method("updateBomb2Num", &BattleUi::updateBomb2Num)
        .method("updateBombMineNum", &BattleUi::updateBombMineNum)
        .method("updateItemIcon", &BattleUi::updateItemIcon)
        .method("ThrowBomb", &BattleUi::ThrowBomb)
        .method("ThrowBomb2", &BattleUi::ThrowBomb2)
        .method("keyMineBomb", &BattleUi::keyMineBomb)
        .method("keyAddhp", &BattleUi::keyAddhp)
        .method("buyItemCallback", &BattleUi::buyItemCallback)
        .method("DisTimeBombPecent", &BattleUi::DisTimeBombPecent)
        .method("bufferCompete", &BattleUi::bufferCompete)
        .method("setDisableGunUI", &BattleUi::setDisableGunUI)
        .method("setEnableGunUi", &BattleUi::setEnableGunUi)
        .method("pickGun", &BattleUi::pickGun)
        .method("throwGun", &BattleUi::throwGun)
        .method("showGunPackage", &BattleUi::showGunPackage)
        .method("GunPackgeCallBack", &BattleUi::GunPackgeCallBack)
        .method("knifeKillEnable", &BattleUi::knifeKillEnable)
        .method("keyAttackByKnife", &BattleUi::keyAttackByKnife)
        .method("showHurtEft", &BattleUi::showHurtEft)
        .method("updateBossHp", &BattleUi::updateBossHp)
        .method("showBossWaring", &BattleUi::showBossWaring)
        .method("showBombEft", &BattleUi::showBombEft)
        .method("showMsg", &BattleUi::showMsg)
        .method("keyShowTaskMsg", &BattleUi::keyShowTaskMsg)
        .method("showLevelTaskMsg", &BattleUi::showLevelTaskMsg)
        .method("updateCiviLianMsg", &BattleUi::updateCiviLianMsg)
        .method("showGetBox", &BattleUi::showGetBox)
        .method("showLoadingAnima", &BattleUi::showLoadingAnima)
        .method("disLoading", &BattleUi::disLoading)
        .method("showMissionSuccess", &BattleUi::showMissionSuccess)
        .method("showMissionFaild", &BattleUi::showMissionFaild)
        .method("toSettlement", &BattleUi::toSettlement)
        .method("showRelifeDialog", &BattleUi::showRelifeDialog)
        .method("changeMap", &BattleUi::changeMap)
        .method("dismissCinemaTag", &BattleUi::dismissCinemaTag)
        .method("stopCinematagAudio", &BattleUi::stopCinematagAudio)
        .method("keyCinemaTag", &BattleUi::keyCinemaTag)
        .method("clearGameMask", &BattleUi::clearGameMask);
}

// Read from Global on each call, so it follows a change of controlled soldier; null when there is
// none, which callers must test.
playerContral* BattleUi::player() { return Global::mCurControledRole.tryGet(); }

// True in the three closing states, in which pausing and buying are refused.
bool BattleUi::endingBegun() {
    return Global::mGameState == Game_State_faild || Global::mGameState == Game_State_success ||
           Global::mGameState == Game_State_end;
}

// ---------------------------------------------------------------------------------------------------
// Set-up.

void BattleUi::awake() {
    if (engine::Object* panel = child("img_gunbg_1"))
        mBuletBg = engine::Ref<engine::Object>(panel->findChild("img_gunbg_3"));
}

void BattleUi::start() {
    mEventSystem = engine::Ref<engine::Object>(world().find("EventSystem"));
    // A camera already set in the field wins; the search by name is only the fallback.
    if (!mMinCanmera)
        if (engine::Object* mini = world().find("MiniMapCamera"))
            mMinCanmera = engine::Ref<engine::Camera>(mini->getComponent<engine::Camera>());
    takeAnimations();
    mPlayer = Global::mCurControledRole;
    initGunState();
    updateGold();
    updateCrystal();
    updateBomb1Num();
    updateItemIcon();
    updateHpNum();
    setShown(mBulletEffect.tryGet(), false);
    if (Global::resType == res_Location_ch)
        if (engine::Object* title = child("Text_killTitle"))
            if (auto* t = title->getComponent<engine::Text>()) t->setText("消滅僵屍數量:");
    // Comes after the general refresh above, since it changes the chosen item and redraws the
    // read-outs that depend on it.
    if (Global::mIsInTeachLevel) hideForTutorialLevel();
    // m_movestickTmp gives way while the move stick is in use and comes back on release.
    if (auto* move = m_moveStick.tryGet()) {
        move->onMoveStart.add(*this, [this] { setShown(m_movestickTmp.tryGet(), false); });
        move->onRelease.add(*this, [this] { setShown(m_movestickTmp.tryGet(), true); });
    }
    if (Global::mIsTeachAtk)
        if (auto* tips = mAtkTips.tryGet()) world().destroy(&tips->object());
    reflshShoot();
    startControlsTutorial();
    offerPackage();
}

void BattleUi::takeAnimations() {
    auto take = [](const engine::Ref<engine::Object>& from, engine::Ref<engine::SkeletonGraphic>& into) {
        if (auto* o = from.tryGet())
            into = engine::Ref<engine::SkeletonGraphic>(o->getComponent<engine::SkeletonGraphic>());
    };
    take(mBulletEffect, mBulletEft);
    take(mRoleHurt, mHurtEft);
    take(mTaskMsgObj, mTaskMsgEft);
    take(mGetPropEft, mPropEft);
    setShown(mRoleHurt.tryGet(), false);
}

void BattleUi::hideForTutorialLevel() {
    for (auto* stick : {m_moveStick.tryGet(), m_shootStick.tryGet()})
        setShown(stick ? &stick->object() : nullptr, false);
    for (const char* name : {"btn_prop_1", "btn_prop_2", "btn_prop_3", "btnaddhp"})
        setShown(child(name), false);
    if (engine::Object* top = child("img_gold_1")) closePauseBay(*top);
    // The read-outs were already drawn for the earlier choice, so both are drawn again after the
    // bomb is selected.
    if (PlayerRole* role = hud::currentRole()) role->mCurUsedItem = used_ItemType_bomb;
    updateItemIcon();
    updateBomb1Num();
}

// The pause button is the top panel's first bay: without it the read-outs move left into its place
// and the panel narrows by as much, so no empty slot is left.
void BattleUi::closePauseBay(engine::Object& top) {
    engine::Object* pause = top.findChild("btn_gold_1");
    engine::Object* hp = top.findChild("hp");
    // An already hidden button ends the call here, so a second call cannot shift the parts and
    // narrow the panel twice.
    if (!pause || !pause->activeSelf()) return;
    setShown(pause, false);
    if (!hp) return;
    // The bay is the distance from the pause button to hp, measured before the loop moves hp. With
    // pause at x 40 and hp at x 130 it is 90, so the other children move 90 left and the panel
    // loses 90 of its width.
    const float bay =
        hp->transform().rect().anchoredPosition.x - pause->transform().rect().anchoredPosition.x;
    for (const auto& part : top.children())
        if (part.get() != pause) part->transform().rect().anchoredPosition.x -= bay;
    top.transform().rect().sizeDelta.x -= bay;
}

// The controls tutorial at opened level 3 points at the pause button, where the aim mode is chosen.
void BattleUi::startControlsTutorial() {
    // Level 3 must be both the opened level and the one being fought, and isteachChangeContral,
    // set just below, keeps the lesson from starting twice.
    if (PlayerData::OpenedLevel() != 3 || Global::isteachChangeContral ||
        PlayerData::mCurFightLevel != PlayerData::OpenedLevel())
        return;
    Global::isteachChangeContral = true;
    Global::isteachingChangeContral = true;
    // The sticks stay off until keyPause turns them back on, which does not depend on the arrow
    // having loaded.
    setSticksEnabled(false);
    engine::Object* arrow = engine::Resources::instantiate(world(), "Prefabs/teachArrow", &object());
    if (!arrow) return;
    // The arrow starts at the HUD's origin at 2.5 times its size; move and scale then run side by
    // side for 0.5 s, so it reaches size 1 as it reaches the button.
    arrow->transform().setLocalPosition({0, 0, 0});
    arrow->transform().setLocalScale({2.5f, 2.5f, 1});
    if (engine::Object* top = child("img_gold_1"))
        if (engine::Object* pause = top->findChild("btn_gold_1"))
            engine::Tween::move(*arrow, pause->transform().position(), 0.5f);
    engine::Tween::scale(*arrow, 1, 0.5f);
    setShown(arrow->findChild("tipng"), false);
    mTeachObj = engine::Ref<engine::Object>(arrow);
}

void BattleUi::offerPackage() {
    engine::Object* package = child("package");
    if (!package) return;
    if (Global::mIsInTeachLevel) {
        package->setActive(false);
        return;
    }
    // The id depends on what was bought, the selected level and a random draw. keyBuy99Package
    // later reads it back from PackageLogic, so the dialog gets the id chosen here.
    const int id = hud::packageOfferId(PlayerData::m_isbuy99, PlayerData::m_isbuy199,
                                       Global::m_curSelectedLodingLevelIdx, engine::Random::range(1, 100));
    if (auto* logic = package->getComponent<zefUI::PackageLogic>()) logic->setPackageIdx(id);
}

// ---------------------------------------------------------------------------------------------------
// The frame.

void BattleUi::update() {
    // Both calls run in every game state. watchDialog in particular must precede the state check:
    // during a purchase the state is Game_State_BuyDialog, and the dialog's callback is what
    // brings Game_State_Runing back.
    steerFireStick();
    watchDialog();
    if (Global::mGameState != Game_State_Runing) return;
    if (!Global::m_unStealthAblemonster.empty() && killaction.isActive()) knifeKillEnable(false);
    Global::mGameTime += world().clock().deltaTime;
}

void BattleUi::fixedUpdate() {
    if (!mPlayer) mPlayer = Global::mCurControledRole;
    auto* cam = mMinCanmera.tryGet();
    playerContral* p = mPlayer.tryGet();
    if (!cam || !p) return;
    const engine::Vec3 at = p->transform().position();
    cam->transform().setPosition({at.x, at.y, -5});
}

void BattleUi::onDestroy() {
    // The reload lesson of a new game is its first battle: the next one starts with full magazines,
    // whether or not the player pressed reload in this one.
    Global::mIsTeachAddBullet = true;
    for (auto* ref : {&mTaskMsgObj, &m_cinemaLinkObject, &mBulletEffect, &mRoleHurt, &mGetPropEft,
                      &buyBuletArrow, &MapLoading})
        ref->reset();
    mBossWaring.reset();
    m_cinemaBtn.reset();
    mTaskMsgEft.reset();
    mBulletEft.reset();
    mHurtEft.reset();
    mPropEft.reset();
    mBoxEft.reset();
    mMissionEndEft.reset();
    mMissionEndEftCh.reset();
    mKnifeFlag.reset();
}

// Turns the mouse and the space bar into input on the on-screen fire stick, so they act through
// the same control. A mouse direction takes precedence; the space bar holds the stick along the
// soldier's own up axis.
void BattleUi::steerFireStick() {
    auto* stick = m_shootStick.tryGet();
    playerContral* p = player();
    const engine::Input* input = world().service<engine::Input>();
    if (!stick || !p || !input) return;
    const engine::Pointer* mouse = input->pointer(engine::Input::kMouse);
    if (mouse && mouse->pressed) {
        auto* ui = engine::UiSystem::find(world());
        // Whether a press belongs to the field is decided at the moment it begins: one that starts
        // on the UI does not aim, and one that starts on the field keeps aiming while dragged over
        // the UI.
        mFieldPress = !(ui && ui->pointerOverUi(engine::Input::kMouse));
    }
    if (!mouse || !mouse->down) mFieldPress = false;
    // The direction runs from the soldier to the pointer in world units: a soldier at (2, 1) and a
    // pointer at (5, 5) give (3, 4).
    engine::Vec2 dir{0, 0};
    if (mFieldPress)
        if (auto* cam = engine::Camera::main())
            dir = flat(cam->screenToWorld(mouse->position)) - flat(p->transform().position());
    // The space bar also counts when the pointer is exactly on the soldier or there is no main
    // camera, since dir is then still zero.
    if (dir == engine::Vec2{0, 0} && input->key("Space")) dir = p->transform().up();
    if (dir != engine::Vec2{0, 0}) {
        stick->hold(dir);
        mHolding = true;
    } else if (mHolding) {
        // mHolding records that this method holds the stick, so releaseHold is called once when
        // the input ends and not on every idle frame, when the stick may be in use by other means.
        stick->releaseHold();
        mHolding = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Counters, the aim picture and lookups.

void BattleUi::updateGold() {
    if (auto* t = mGoldTextObj.tryGet()) t->setText(fmt::format("{}", PlayerData::Gold()));
}

void BattleUi::updateCrystal() {
    if (auto* t = mTxtDiamond.tryGet()) t->setText(fmt::format("{}", PlayerData::Diamond()));
}

void BattleUi::updateHpNum() {
    if (auto* t = mHptxt.tryGet()) t->setText(fmt::format("{}", PlayerData::HpNum()));
}

void BattleUi::reflshShoot() {
    engine::Object* bg = child("img_battlebg_2");
    if (!bg) return;
    if (auto* image = bg->getComponent<engine::Image>())
        image->setSprite(Global::mAutoAim ? "UITexture/battle/battle_bg_9" : "UITexture/battle/battle_bg_1");
    if (engine::Object* thumb = bg->findChild("img_battlebutton_2"))
        if (auto* image = thumb->getComponent<engine::Image>())
            image->setColor(Global::mAutoAim ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1});
}

// Depth-first search: a match directly under parent wins, then each child's whole subtree is
// searched in order. With a/x/hp and b/hp below the parent, the name hp yields the one under a
// although the other lies less deep, so a name used twice in the HUD depends on child order.
engine::Object* BattleUi::findUiByName(engine::Object* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (engine::Object* direct = parent->findChild(name)) return direct;
    for (const auto& c : parent->children()) {
        if (c->name() == name) return c.get();
        if (engine::Object* deeper = findUiByName(c.get(), name)) return deeper;
    }
    return nullptr;
}

engine::Object* BattleUi::child(const std::string& name) const { return findUiByName(&object(), name); }

void BattleUi::setUIEnable(const std::string& objname, bool visiable) { setShown(child(objname), visiable); }

void BattleUi::enableTouch(bool enable) { setShown(world().find("EventSystem"), enable); }

void BattleUi::kaichangend() {
    if (auto* kc = m_kc.tryGet()) world().destroy(kc);
    setShown(mEventSystem.tryGet(), true);
}

// This leaves the stick objects active; showFireStick is the one that also hides.
void BattleUi::setSticksEnabled(bool enabled) {
    for (auto* stick : {m_moveStick.tryGet(), m_shootStick.tryGet()})
        if (stick) stick->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------------
// Pause, the package offer and purchase dialogs.

void BattleUi::keyPause() {
    const playerContral* p = player();
    // Pausing is refused once the ending has begun and while the soldier has mIsEquipTimeBomb set;
    // having no soldier does not block it.
    if (endingBegun() || (p && p->mIsEquipTimeBomb)) return;
    sendToCamera("playClickSound");
    engine::Object* view =
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_paused");
    // The view receives its reference to the HUD in the frame it is made, before its start runs.
    if (auto* pause = view ? view->getComponentInChildren<zefUI::PauseView>(true) : nullptr)
        pause->mBulletUi = engine::Ref<BattleUi>(this);
    // Pressing pause is what the arrow asked for, so the lesson ends here: the sticks work again
    // and the arrow goes.
    if (PlayerData::OpenedLevel() == 3 && Global::isteachingChangeContral) {
        setSticksEnabled(true);
        if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
    }
}

void BattleUi::keyBuy99Package() {
    if (endingBegun()) return;
    // Must precede openPurchaseDialog: if the dialog cannot be made, that call runs
    // BuyCashCallBack at once, which resumes the battle. Pausing afterwards would leave the state
    // at Game_State_BuyDialog with no dialog whose closing could end it.
    purchasePause();
    engine::Object* package = child("package");
    const auto* logic = package ? package->getComponent<zefUI::PackageLogic>() : nullptr;
    const int offer = logic ? logic->getPackageIdx() : -1;
    if (engine::Object* dialog = openPurchaseDialog("UI_shopgift", [this] { BuyCashCallBack(); });
        dialog && offer >= 0)
        setDialogInt(*dialog, "Shpoidx", offer);
    sendToCamera("playClickSound");
    androidMethd::onEvent("keyBuy99Package_battle", "param,1");
}

// The quick-buy dialog calls this after each purchase and when it closes: the counters follow every
// purchase, but the battle resumes only once the dialog is gone.
void BattleUi::BuyCashCallBack() {
    updateGold();
    updateCrystal();
    updateHpNum();
    updateBomb1Num();
    if (Global::mupdateBuy) setShown(child("package"), false);
    // An ending that began behind the dialog keeps its state; writing Game_State_Runing over it
    // would set a finished battle going again.
    if (mDialog || endingBegun()) return;
    // The prefab templates stay cached: the fight goes on taking its copies without reading a file.
    Global::mGameState = Game_State_Runing;
}

void BattleUi::purchasePause() {
    // The state change stops update from counting game time, but it does not touch the soldier's
    // velocity, so that is zeroed as well.
    Global::mGameState = Game_State_BuyDialog;
    stopSoldier();
    if (playerContral* p = player()) p->DisJoyStick();
}

// Opens a dialog and remembers what to call when it is gone. A null return means that it could not
// be made and that onClosed has already run, so the caller must not run it again. Only one dialog
// is tracked: opening another replaces both mDialog and mDialogClosed.
engine::Object* BattleUi::openPurchaseDialog(const std::string& name, std::function<void()> onClosed) {
    const std::string path = "Prefabs/" + Global::mResRoottPath + name;
    engine::Object* dialog =
        engine::Resources::exists(path, {".xml"}) ? engine::Resources::instantiate(world(), path) : nullptr;
    if (!dialog) {
        engine::log::warn("no purchase dialog {}", path);
        if (onClosed) onClosed();
        return nullptr;
    }
    mDialog = engine::Ref<engine::Object>(dialog);
    mDialogClosed = std::move(onClosed);
    return dialog;
}

void BattleUi::setDialogInt(engine::Object& dialog, const char* field, int value) {
    // Sets the field by name on every component of the dialog's root object that has it, which
    // spares this code the dialog's type. Children are not searched, and a name that no component
    // has is ignored.
    for (const auto& c : dialog.components())
        if (const auto* f = c->type().findField(field)) f->assign(c.get(), engine::Value(value));
}

void BattleUi::watchDialog() {
    // mDialog empties when the dialog object is destroyed, so polling it each frame detects a
    // close however it came about.
    if (mDialog || !mDialogClosed) return;
    auto closed = std::move(mDialogClosed);
    // Cleared before the call, because the callback may open another dialog and store a new
    // mDialogClosed, which clearing afterwards would erase. It also makes each stored callback run
    // only once.
    mDialogClosed = nullptr;
    closed();
}

// The kind travels twice, into the dialog as mBuyType and into the callback for buyItemCallback.
// The battle is not paused here.
void BattleUi::openQuickBuy(int kind) {
    if (engine::Object* dialog = openPurchaseDialog("ui_BuyDialog", [this, kind] { buyItemCallback(kind); }))
        setDialogInt(*dialog, "mBuyType", kind);
}

// ---------------------------------------------------------------------------------------------------
// Shared steps.

void BattleUi::sendToCamera(const char* message, const std::string& arg) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // An empty arg means the message goes out without an argument, so an empty string cannot be
    // passed on as one.
    if (arg.empty())
        cam->object().sendMessage(message);
    else
        cam->object().sendMessage(message, engine::Value(arg));
}

void BattleUi::stopSoldier() {
    if (playerContral* p = player())
        if (auto* body = p->mRigibody.tryGet()) body->setVelocity({0, 0});
}

std::string BattleUi::levelName() {
    const LevelData* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
    return level ? level->mName : std::string();
}

void BattleUi::showFireStick(bool shown) {
    if (auto* stick = m_shootStick.tryGet()) {
        // Switches both the component and its object, so after setSticksEnabled(false) a call with
        // true brings back the input as well as the picture.
        stick->setEnabled(shown);
        stick->object().setActive(shown);
    }
}

}  // namespace zefCommon
