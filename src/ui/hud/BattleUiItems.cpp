// Consumables: the throwable, C-4, mine and medkit buttons with their quick-buy, the timed-task bar
// and the buff icon.

#include <cmath>

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
constexpr float kThrowForce = 500;
constexpr float kThrowTorque = 10;
constexpr float kDegToRad = 3.14159265f / 180;

// A widget missing from the layout is skipped, so callers can pass lookup results straight in.
void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}

// Without a current role this answers the plain bomb, so the button, its count and its icon agree
// on one item in that case too.
int carriedItem() {
    const PlayerRole* role = hud::currentRole();
    return role ? role->mCurUsedItem : used_ItemType_bomb;
}
}  // namespace

// One label serves every carried item: the number is looked up for whatever carriedItem() answers,
// so it must be refreshed both when a count changes and when the carried item changes.
void BattleUi::updateBomb1Num() {
    if (auto* t = mTextBomb1Obj.tryGet()) t->setText(fmt::format("{}", hud::carriedCount(carriedItem())));
}

void BattleUi::updateBombMineNum() { updateBomb1Num(); }

// A picked-up cryo grenade shows at once when the cryo grenade is the carried item.
void BattleUi::updateBomb2Num() { updateBomb1Num(); }

// The icon follows the same carriedItem() as the count, so a change of item needs both this call
// and updateBomb1Num().
void BattleUi::updateItemIcon() {
    if (engine::Object* button = child("btn_prop_2"))
        if (engine::Object* icon = button->findChild("img_bomb_2"))
            if (auto* image = icon->getComponent<engine::Image>())
                image->setSprite(hud::itemIconFor(carriedItem()));
}

// Uses the carried item if there is one left, and otherwise sounds the error and offers to sell
// it. A press during the grenade lesson first ends the lesson and then carries on as a normal
// press, so the same press also throws.
void BattleUi::ThrowBomb() {
    if (Global::mIsTeachFlashBomb) {  // the grenade step of the tutorial ends on the first press
        Global::mIsTeachFlashBomb = false;
        if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
        // In the tutorial changeMap() switches off btn_prop_1 and btn_prop_3, and this is where
        // they come back.
        for (const char* name : {"btn_prop_1", "btn_prop_3", "btnaddhp"}) setUIEnable(name, true);
        setSticksEnabled(true);
        auto& settings = engine::Settings::current();
        // The stored flag starts as "0" and becomes "1" here, so the lesson is reported once and
        // not again in a later session; save() follows at once to keep it.
        if (settings.getString("bombteach", "0") == "0") {
            androidMethd::onEvent("teach", "teachidx,idx3");
            settings.setString("bombteach", "1");
            settings.save();
        }
    }
    int kind = hud::kBuyGrenade;
    switch (carriedItem()) {
        case used_ItemType_bomb:
            // The count is lowered before the throw because throwGrenade() refreshes the label:
            // with 3 left, 2 is stored first and the label then reads 2.
            if (PlayerData::Bomb1() > 0) {
                PlayerData::setBomb1(PlayerData::Bomb1() - 1);
                // The prefab numbers run across the item numbers: the item bomb throws
                // Prefabs/bomb2, while bomb2 throws Prefabs/bomb1.
                throwGrenade("Prefabs/bomb2", false);
                return;
            }
            kind = hud::kBuyGrenade;
            break;
        case used_ItemType_bomb2:
            if (PlayerData::Bomb2() > 0) {
                PlayerData::setBomb2(PlayerData::Bomb2() - 1);
                throwGrenade("Prefabs/bomb1", true);
                return;
            }
            kind = hud::kBuyCryo;
            break;
        // Any item other than the two grenades is handled as a mine. Nothing is thrown or deducted
        // here; the press only asks the soldier to start the timed task, and a refusal, or no
        // soldier, gives the error sound.
        default:
            if (PlayerData::BombMine() > 0) {
                playerContral* p = player();
                sendToCamera(p && p->addProgressTask(Role_TimerCounter_dilei) ? "playClickSound"
                                                                              : "playSoundError");
                return;
            }
            kind = hud::kBuyMine;
            break;
    }
    // Reached only when the carried item has run out, since each stocked case returns above; kind
    // now names what the dialog will sell.
    sendToCamera("playSoundError");
    if (endingBegun()) return;  // the ending stands: no dialog over the banner
    // Unlike the other buttons this one opens the dialog whatever the state; it pauses only a running game.
    if (Global::mGameState == Game_State_Runing) purchasePause();
    openQuickBuy(kind);
}

// Expects the caller to have taken the grenade off the count already. The cryo flag chooses the
// names used for reporting, not the prefab, so both arguments must be changed together.
void BattleUi::throwGrenade(const std::string& resource, bool cryo) {
    playerContral* p = player();
    engine::Object* bomb = engine::Resources::instantiate(world(), resource);
    if (bomb && p) {
        const engine::Vec3 at = p->transform().position();
        // Only x and y come from the soldier; the fixed z sets the grenade's depth whatever the
        // soldier's own is.
        bomb->transform().setPosition({at.x, at.y, -0.4f});
        // The quarter turn makes rotation 0 point along +y: 0 + 90 gives the direction (0, 1), and
        // a soldier turned by 90 throws along (-1, 0).
        const float angle = (p->transform().angle() + 90) * kDegToRad;
        const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
        if (auto* body = bomb->getComponent<engine::Rigidbody>()) {
            body->addForce(dir * kThrowForce);
            body->addTorque(kThrowTorque);
        }
    }
    updateBomb1Num();
    sendToCamera("playeSound", "player_throw_grenade");
    androidMethd::onUse(cryo ? "bomb2" : "bomb1", 1);
    androidMethd::onEvent(cryo ? "use_bomb2" : "use_bomb1", "param," + levelName());
}

// The C-4 button plants a charge: a timed task of the time-bomb kind.
void BattleUi::ThrowBomb2() {
    // The stock is only checked here and stays as it is when the task starts; no count is lowered
    // on this path.
    if (PlayerData::BombC4() > 0) {
        if (playerContral* p = player()) p->addProgressTask(Role_TimerCounter_dingshizhadang);
        return;
    }
    sendToCamera("playSoundError");
    // Outside a running game the press ends with the error sound, so no dialog is stacked on a
    // pause, another dialog or an ending.
    if (Global::mGameState != Game_State_Runing) return;
    purchasePause();
    openQuickBuy(hud::kBuyC4);
}

// Lays a mine whatever item is carried, by the same timed task ThrowBomb() starts for a carried
// mine. Here too the count is only read, and addProgressTask() decides which sound is played.
void BattleUi::keyMineBomb() {
    if (PlayerData::BombMine() > 0) {
        playerContral* p = player();
        sendToCamera(p && p->addProgressTask(Role_TimerCounter_dilei) ? "playClickSound" : "playSoundError");
        return;
    }
    sendToCamera("playSoundError");
    if (Global::mGameState != Game_State_Runing) return;
    purchasePause();
    openQuickBuy(hud::kBuyMine);
}

// The soldier is healed first and the medkit is paid for afterwards, so a refused heal costs
// nothing. An empty stock leads to the shop instead, but only from a running game.
void BattleUi::keyAddhp() {
    if (PlayerData::HpNum() < 1) {
        sendToCamera("playSoundError");
        if (Global::mGameState != Game_State_Runing) return;
        purchasePause();
        openQuickBuy(hud::kBuyMedkit);
        return;
    }
    playerContral* p = player();
    if (!p || !p->useHpNum()) return;  // full health: no medkit is spent
    androidMethd::onUse("HP", 1);
    androidMethd::onEvent("useHp", "param," + levelName());
    // The stock is lowered before updateHpNum(), so that the label is refreshed from the new
    // number.
    PlayerData::setHpNum(PlayerData::HpNum() - 1);
    Global::m_isUseHpIngame = true;
    updateHpNum();
}

// Medkits have a label of their own; other purchases refresh the label shared by the carried
// items. Both currencies are refreshed whatever was bought.
void BattleUi::buyItemCallback(int type) {
    if (type == hud::kBuyMedkit)
        updateHpNum();
    else
        updateBomb1Num();
    updateCrystal();
    updateGold();
}

// ---------------------------------------------------------------------------------------------------
// The timed-task bar and the buff icon.

void BattleUi::showTimeBombPecent(const std::string& apineacton) {
    // The bar is emptied before it is shown, so it does not open with the fill of the previous
    // task.
    if (auto* fill = mTimeBombPecent.tryGet()) fill->setFillAmount(0);
    setShown(mTimeBombPectetBg.tryGet(), true);
    setShown(mScreenPanel.tryGet(), false);
    if (engine::Object* bar = mTimeBombPectetBg.tryGet())
        if (engine::Object* spine = bar->findChild("spineAction"))
            if (auto* sk = spine->getComponent<engine::SkeletonGraphic>())
                sk->setAnimation(0, apineacton, true);
}

// Progress alone is enough to bring up a hidden bar, so a task need not call showTimeBombPecent()
// first; that call adds the looping animation.
void BattleUi::updateTimeBomePecent(float pecent) {
    if (engine::Object* bar = mTimeBombPectetBg.tryGet(); bar && !bar->activeSelf()) {
        bar->setActive(true);
        setShown(mScreenPanel.tryGet(), false);
    }
    if (auto* fill = mTimeBombPecent.tryGet()) fill->setFillAmount(pecent);
}

// The fill goes back to 0 along with hiding, so a bar reopened by updateTimeBomePecent() starts
// from a clean state.
void BattleUi::DisTimeBombPecent() {
    if (auto* fill = mTimeBombPecent.tryGet()) fill->setFillAmount(0);
    setShown(mTimeBombPectetBg.tryGet(), false);
}

// Starts the countdown of a new buff. Both global buff values are cleared here, so the caller must
// set the new buff's values after this call, not before it.
void BattleUi::showItemBufferPecent(float times, const std::string& icon) {
    Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
    engine::Object* buffer = child("bufferIcon");
    if (!buffer) return;
    engine::Object* pecent = buffer->findChild("pecent");
    auto* fill = pecent ? pecent->getComponent<engine::Image>() : nullptr;
    // This must come before the icon is shown: the old countdown's completion handler is
    // bufferCompete(), which clears the buff values and hides the icon.
    if (fill) engine::Tween::completeAll(*fill);  // the previous buff ends here
    buffer->setActive(true);
    if (auto* image = buffer->getComponent<engine::Image>()) image->setSprite(icon);
    if (!fill) return;
    fill->setFillAmount(1);
    // The countdown runs over many frames, so its two callbacks hold a checked reference and do
    // nothing once the image is gone.
    engine::Ref<engine::Image> ref(fill);
    // The fill runs evenly from 1 to 0 in `times` seconds: for a buff of 10 seconds it stands at
    // 0.5 after 5.
    engine::Tween::to([ref] { return ref ? ref->fillAmount() : 0.f; },
                      [ref](float v) {
                          if (ref) ref->setFillAmount(v);
                      },
                      0, times, fill)
        .setEase(engine::Ease::Linear)
        .onComplete([this] { bufferCompete(); });
}

// The one place where a buff ends by itself: the values and the icon go together, so the icon
// never outlasts the effect.
void BattleUi::bufferCompete() {
    Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
    setUIEnable("bufferIcon", false);
}

}  // namespace zefCommon
