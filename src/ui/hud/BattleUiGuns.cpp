// The weapon panel: the gun in hand, its rounds and pack price, the switch, reload and buy buttons,
// the low-ammunition warning and the reload animation.

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
// Fading out and back in takes this long each, so a full blink lasts 0.4 seconds.
constexpr float kLowBlinkHalf = 0.2f;
constexpr float kArrowAboveBg = 24;

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}

// Takes a weapon slot from 0 to 2, not a weapon id. The range is checked before the cast, which
// would turn -1 into a huge index. Callers must expect nullptr.
playerWeapon* slotGun(int idx) {
    const PlayerRole* role = hud::currentRole();
    if (!role || idx < 0 || idx > 2) return nullptr;
    return PlayerData::getWeaponByGetIdx(role->mCurUsedWeapon[static_cast<size_t>(idx)]);
}

void showIcon(engine::Image* icon, const structWeapon& data) {
    if (!icon) return;
    icon->setSprite(data.mIcon);
    icon->setNativeSize();
}

bool holdsPickedUpGun(const playerContral& p) { return p.CurUsedGunIdx() == p.TriedGunIdx(); }

// Every write of a counter draws a fresh key, as the stored record does.
void emptyMagazineIntoReserve(playerWeapon& gun) {
    // The reserve has to grow before the magazine is cleared, or the loaded rounds would be lost.
    // With 8 loaded and 60 in reserve the gun ends at 0 and 68, the same total.
    gun.setBulletNum(gun.BulletNum() + gun.BulletNumInCharger());
    gun.setBulletNumInCharger(0);
}
}  // namespace

void BattleUi::initGunState() {
    if (auto* icon = mCurGunIocn.tryGet()) icon->setRaycastTarget(false);
    const PlayerRole* role = hud::currentRole();
    int guns = 0;
    // A slot holding -1 is empty; each other slot adds 1 through the bool.
    if (role)
        for (int id : role->mCurUsedWeapon) guns += id != -1;
    // Two guns use the first and third markers. Three guns, or none, keep all three.
    std::vector<const char*> points{"img_battle1", "img_battle2", "img_battle3"};
    if (guns == 2) points = {"img_battle1", "img_battle3"};
    // With a single gun there is nothing to switch to, so these two objects are destroyed rather
    // than hidden.
    if (guns == 1) {
        points = {"img_battle1"};
        for (const char* name : {"btn_gunbg_1", "btn_gunbg_2"})
            if (engine::Object* button = world().find(name)) world().destroy(button);
    }
    // Clearing first keeps a repeated call from adding the markers twice. A marker missing from
    // the scene still takes its place as an empty reference, so test an entry before using it.
    mGunNumPoint.clear();
    for (const char* name : points) mGunNumPoint.emplace_back(world().find(name));
}

void BattleUi::saveGunSlot() {
    // Read from the soldier after the switch, which is why both switch buttons call changeGun
    // first. With no soldier the previous value is written again.
    if (const playerContral* p = player()) Global::m_lastUsedGunIdx = p->CurUsedGunIdx();
    auto& settings = engine::Settings::current();
    settings.setInt("curusedgun", Global::m_lastUsedGunIdx);
    settings.save();
}

void BattleUi::BtnChangeGunLeft() {
    if (playerContral* p = player()) p->changeGun(false);
    sendToCamera("playeSound", "reload_SMGChamber");
    saveGunSlot();
}

void BattleUi::BtnChangeGunRight() {
    if (playerContral* p = player()) p->changeGun(true);
    sendToCamera("playeSound", "reload_SMGChamber");
    saveGunSlot();
    // The switch lesson ends on the first switch to the right; clearing the flag makes later
    // presses skip this step.
    if (Global::misdoingChangeGun) {
        Global::misdoingChangeGun = false;
        if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
    }
}

void BattleUi::updateGunIcon(int idx) {
    playerWeapon* gun = slotGun(idx);
    const structWeapon* data = gun ? Global::mWeapons.find(gun->mWeaponId) : nullptr;
    if (data) {
        showIcon(mCurGunIocn.tryGet(), *data);
        if (auto* price = mBulletPriceObject.tryGet())
            price->setText(hud::bulletPriceText(Global::getBulletSellNum(data->mGunType),
                                                Global::getBulletPrice(data->mGunType),
                                                Global::resType == res_Location_ch));
    }
    showBulletPrice(true);
    updateBulletNum(idx);
}

// The price line stands on a chip as wide as its key and its text, shown and hidden with it.
void BattleUi::showBulletPrice(bool shown) {
    auto* price = mBulletPriceObject.tryGet();
    if (price) price->object().setActive(shown);
    if (engine::Object* bar = child("priceBar")) {
        setShown(bar, price && shown);
        // The width is measured from the current text, so the text must be set before this is
        // called. A text 50 wide gives 26 + 50 + 10 = 86.
        if (price) bar->transform().rect().sizeDelta.x = kPriceKeyWidth + price->preferredWidth() + 10;
    }
}

// Serves a gun passed in directly, which need not sit in a slot. A picked-up gun hides the price,
// since the buy button drops such a gun instead of selling rounds for it. While guns are disabled
// the price line is left as it was.
void BattleUi::updateGunIcon(const playerWeapon& wp, bool ispickup) {
    const structWeapon* data = Global::mWeapons.find(wp.mWeaponId);
    if (data) showIcon(mCurGunIocn.tryGet(), *data);
    if (!Global::m_disableGun) {
        if (auto* price = mBulletPriceObject.tryGet(); price && !ispickup && data)
            price->setText(hud::bulletPriceText(Global::getBulletSellNum(data->mGunType),
                                                Global::getBulletPrice(data->mGunType), false));
        showBulletPrice(!ispickup);
    }
    updateBulletNum(wp);
}

void BattleUi::updateBulletNum(int idx) {
    playerWeapon* gun = slotGun(idx);
    if (!gun) return;
    // Until the reload lesson is done, each refresh by slot moves the loaded rounds to the
    // reserve, so the player faces an empty magazine and has to reload. The overload below only
    // displays the counts.
    if (!Global::mIsTeachAddBullet) emptyMagazineIntoReserve(*gun);  // the reload tutorial of a new game
    updateBulletNum(*gun);
}

void BattleUi::updateBulletNum(const playerWeapon& wp) {
    // Loaded rounds come first, then the reserve, as in "12/90".
    if (auto* t = mBulletNumObject.tryGet())
        t->setText(fmt::format("{}/{}", wp.BulletNumInCharger(), wp.BulletNum()));
    cheackBullet(&wp);
}

void BattleUi::cheackBullet(const playerWeapon* wp) {
    if (!wp || Global::m_disableGun) return;
    if (!mPlayer) mPlayer = Global::mCurControledRole;
    // The arrow points at buying rounds, which a picked-up gun cannot do, so it is hidden and the
    // reserve is not checked.
    if (const playerContral* p = mPlayer.tryGet(); p && holdsPickedUpGun(*p)) {
        setShown(buyBuletArrow.tryGet(), false);
        return;
    }
    auto* warning = mTxtLowBullet.tryGet();
    // Only the reserve counts, not what is loaded. For a magazine of 30, a reserve of 30 gives the
    // warning and 31 clears it.
    if (wp->BulletNum() <= wp->getMaxBulletNumInCharge()) {
        if (warning) warning->object().setActive(true);
        if (warning && !mshowLowBullet) {
            mshowLowBullet = true;  // the blinking runs as long as the HUD; hiding only hides it
            auto blink = engine::Tween::sequence();
            blink.append(engine::Tween::fade(*warning, 0, kLowBlinkHalf))
                .append(engine::Tween::fade(*warning, 1, kLowBlinkHalf));
            blink.setLoops(1000000);
        }
        // The arrow is created at the first warning, then kept and merely shown or hidden.
        if (auto* arrow = buyBuletArrow.tryGet()) {
            arrow->setActive(true);
        } else if (engine::Object* made = engine::Resources::instantiate(world(), "Prefabs/teachArrow")) {
            if (auto* sk = made->getComponentInChildren<engine::SkeletonGraphic>(true)) {
                sk->setStartingAnimation("animation", true);
                sk->restart();
            }
            made->setParent(&object());
            if (auto* bg = mBuletBg.tryGet()) {
                const engine::Vec3 at = bg->transform().position();
                made->transform().setPosition({at.x, at.y + kArrowAboveBg, at.z});
            }
            made->transform().setLocalScale({0.8f, 0.8f, 1});
            setShown(made->findChild("tipng"), false);
            buyBuletArrow = engine::Ref<engine::Object>(made);
        }
    } else if (warning && warning->object().activeSelf()) {
        warning->object().setActive(false);
        setShown(buyBuletArrow.tryGet(), false);
    }
}

void BattleUi::keyEquipBullet() {
    if (!Global::mIsTeachAddBullet) {
        auto& settings = engine::Settings::current();
        if (settings.getString("teachbullet", "0") == "0") {
            settings.setString("teachbullet", "1");
            settings.save();
        }
        if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
        // Set before the checks below, so the first press ends the lesson even if no reload
        // follows, and slot refreshes stop emptying the magazine.
        Global::mIsTeachAddBullet = true;
    }
    playerContral* p = player();
    playerWeapon* gun = p ? p->getCurUsedWeapon() : nullptr;
    if (!gun) return;
    // A full magazine or an empty reserve makes the press do nothing more, so loaded rounds are
    // not thrown back for no gain.
    if (gun->BulletNumInCharger() >= gun->getMaxBulletNumInCharge() || gun->BulletNum() <= 0) return;
    emptyMagazineIntoReserve(*gun);
    // Must be set before showBulletEft, which gives up on a time of zero or less and takes its
    // playing speed from it.
    p->mBulletTime = gun->getBulletTime();
    // The gun in hand, which may be a picked-up gun rather than the slot's own.
    updateBulletNum(*gun);
    showBulletEft();
}

void BattleUi::showBulletEft() {
    engine::Object* eft = mBulletEffect.tryGet();
    const playerContral* p = player();
    // An active effect object means a reload animation is still running, so it is neither
    // restarted nor its sound repeated. bulletEftAnimaOver hides the object and so allows the next
    // one.
    if (!eft || eft->activeSelf() || !p) return;
    if (p->mBulletTime <= 0) return;  // nothing left to time: an animation would last no time at all
    eft->setActive(true);
    if (auto* sk = mBulletEft.tryGet()) {
        sk->setStartingAnimation("animation", false);
        sk->restart();
        // Stretches or squeezes the animation to fill the reload time: one of 1 second with a
        // reload of 2 plays at 0.5.
        if (auto entry = sk->current(0)) entry->timeScale = entry->duration() / p->mBulletTime;
        sk->onComplete(*this, [this](engine::TrackEntry&) { bulletEftAnimaOver(); });
    }
    sendToCamera("playeSound", p->mCurWeaponData.mLoadBulletSound);
}

void BattleUi::bulletEftAnimaOver() { setShown(mBulletEffect.tryGet(), false); }

void BattleUi::buyBullet() {
    playerContral* p = player();
    if (!p) return;
    // The same button drops a picked-up gun and charges nothing.
    if (holdsPickedUpGun(*p)) {
        p->ThrowGun();
        return;
    }
    playerWeapon* gun = slotGun(p->CurUsedGunIdx());
    const structWeapon* data = gun ? Global::mWeapons.find(gun->mWeaponId) : nullptr;
    if (!data) return;
    const int price = Global::getBulletPrice(data->mGunType);
    if (PlayerData::Gold() < price) {
        // Too little cash opens the shop, but only while the game is running; otherwise the press
        // is ignored. Cash equal to the price is enough to buy.
        if (Global::mGameState != Game_State_Runing) return;
        sendToCamera("playSoundError");
        purchasePause();
        openPurchaseDialog("UI_shop1", [this] { BuyCashCallBack(); });
        return;
    }
    const int pack = Global::getBulletSellNum(data->mGunType);
    PlayerData::setGold(PlayerData::Gold() - price);
    // Bought rounds go to the reserve, so the magazine still needs a reload.
    gun->setBulletNum(gun->BulletNum() + pack);
    // All three achievements count rounds rather than purchases: a pack of 60 adds 60 to each.
    for (achiveType kind :
         {achiveType_buyBulletNum, achiveType_buyBulletNum1000, achiveType_buyBulletNum10000})
        PlayerData::addAchiveNum(kind, pack);
    // Redrawing the counter also runs the low-ammunition check, so a large enough pack takes the
    // warning away at once.
    updateBulletNum(p->CurUsedGunIdx());
    updateGold();
    sendToCamera("playClickSound");
    androidMethd::onUse("Cash", price);
    androidMethd::onEvent("buyBullet", "GameName," + levelName());
}

}  // namespace zefCommon
