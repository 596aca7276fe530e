/*
 * Picks the shop item that a pulsing button offers, draws its picture, and swaps the offer when it
 * is bought or its time runs out. awake() settles m_curShopIdx, start() draws it through
 * resetIcon() and begins the pulse, and update() then polls the static fields of Global for
 * purchases and expiry. The timed offers live in Global, so m_curShopIdx is a local copy that has
 * to be read again after a replacement.
 */
#include "ui/dialogs/PackageLogic.h"

#include <fmt/format.h>
#include <cmath>

#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/StoreRequest.h"

namespace zefUI {

using zefCommon::Global;

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 0.8f;

/// Whether the purchase effect already plays on `canvas`: the main page puts up its own, and one is
/// enough.
bool celebrating(const engine::Object* canvas) {
    if (!canvas) return false;
    // Looks at direct children and matches a name prefix, so a suffix on the effect's name does
    // not hide it.
    for (const auto& child : canvas->children())
        if (child->name().starts_with("buy_inShopSuccess")) return true;
    return false;
}

}  // namespace

void PackageLogic::describe(engine::Type<PackageLogic>& type) {
    type.field("m_img", &PackageLogic::m_img)
        .field("m_textTime", &PackageLogic::m_textTime)
        .field("m_animation", &PackageLogic::m_animation)
        .field("m_isMissionView", &PackageLogic::m_isMissionView)
        .field("m_isEquipView", &PackageLogic::m_isEquipView)
        .field("m_shopIdx", &PackageLogic::m_shopIdx)
        .method("getPackageIdx", &PackageLogic::getPackageIdx)
        .method("setPackageIdx", &PackageLogic::setPackageIdx)
        .method("resetIcon", &PackageLogic::resetIcon);
}

// Walks the running sum of the weights, which total 100, and takes the first item whose sum
// reaches the roll. The upper bounds are 17, 30, 60, 90 and 100: a roll of 45 passes 17 and 30,
// stops at 60 and gives item 11. The two arrays are paired by index.
int PackageLogic::drawPackage(int roll) {
    static constexpr int kItems[] = {8, 10, 11, 17, 16};
    static constexpr int kWeights[] = {17, 13, 30, 30, 10};
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        sum += kWeights[i];
        if (roll <= sum) return kItems[i];
    }
    // Reached when the roll is above the total weight; the last item stands in.
    return kItems[4];
}

std::string PackageLogic::countdownText(double remaining) {
    // Drops the fraction and turns a negative remainder into 0, so 7199.6 reads "01 : 59 : 59" and
    // -3 reads "00 : 00 : 00".
    const long long r = std::max(0LL, static_cast<long long>(remaining));
    return fmt::format("{:02} : {:02} : {:02}", r / 3600, (r / 60) % 60, r % 60);
}

// Several ids share one picture, such as 8 with 100008, and 20 with 16. On false, `out` is left as
// it was.
bool PackageLogic::iconFor(int item, Icon& out) {
    switch (item) {
        case 8:
        case 100008:
            out = {"UITexture/city/city_btn_6", "", false};
            return true;
        case 10:
        case 100010:
            out = {"UITexture/city/city_btn_8", "", false};
            return true;
        case 11:
        case 100011:
            out = {"UITexture/city/city_btn_12", "", false};
            return true;
        case 16:
        case 20:
        case 100016:
            out = {"UITexture/city/city_btn_10", "2", false};
            return true;
        case 17:
        case 100017:
            out = {"UITexture/city/city_btn_11", "3", false};
            return true;
        case 23:
        case 100023:
            out = {"UITexture/shop/city_btn_9", "", true};
            return true;
        case 24:
        case 100024:
            out = {"UITexture/shop/city_btn_11", "", true};
            return true;
        case 25:
        case 100025:
            out = {"UITexture/shop/city_btn_12", "", true};
            return true;
        case 28:
            out = {"UITexture/city/shop_golden5", "", false};
            return true;
        case 29:
            out = {"UITexture/shop/shop_golden4", "", false};
            return true;
        case 30:
            out = {"UITexture/shop/shop_golden4_1", "", false};
            return true;
        case 31:
            out = {"UITexture/shop/shop_detail_7_2", "", true};
            return true;
        case 33:
            out = {"UITexture/shop/city_btn_14", "", true};
            return true;
        case 34:
        case 100034:
            out = {"UITexture/shop/city_btn_13", "", true};
            return true;
        default:
            return false;
    }
}

void PackageLogic::awake() {
    // The order decides the source: a fixed m_shopIdx wins, then the equipment view's offer, then
    // the mission offer. With none of these, a package is drawn and also published in
    // Global::mPackageIdx.
    if (m_shopIdx != -1) {
        m_curShopIdx = m_shopIdx;
    } else if (m_isEquipView) {
        m_curShopIdx = Global::m_wpPackageInEuipView;
    } else if (m_isMissionView) {
        m_curShopIdx = Global::getCurSaleItem();
    } else {
        Global::mPackageIdx = -1;
        Global::mPackageIdx = drawPackage(engine::Random::range(1, 100));
        m_curShopIdx = Global::mPackageIdx;
    }
    mChosen = true;
}

void PackageLogic::setPackageIdx(int idx) {
    m_curShopIdx = idx;
    // Before the first resetIcon() the index is just stored, and start() draws it later.
    if (isreseticon) resetIcon();
}

void PackageLogic::resetIcon() {
    isreseticon = true;
    // The overlay is hidden before the lookup, so one left by the previous item goes away even
    // when the new item has no picture of its own.
    if (auto* overlay = m_animation.tryGet()) overlay->object().setActive(false);
    Icon icon;
    if (!iconFor(m_curShopIdx, icon)) return;
    if (auto* img = m_img.tryGet()) {
        img->setSprite(icon.sprite);
        // Has to follow setSprite(), because the natural size is that of the sprite now shown.
        if (icon.nativeSize) img->setNativeSize();
    }
    if (!icon.overlay.empty())
        if (auto* overlay = m_animation.tryGet()) {
            overlay->object().setActive(true);
            overlay->setAnimation(0, icon.overlay, true);
        }
}

void PackageLogic::start() {
    if (auto* img = m_img.tryGet())
        if (auto* canvas = img->object().getComponentInParent<engine::Canvas>())
            mCanvas = engine::Ref<engine::Object>(&canvas->object());
    if (!m_isMissionView && !m_isEquipView)
        if (auto* t = m_textTime.tryGet()) t->object().setActive(false);
    resetIcon();
    const engine::Vec3 s = object().transform().localScale();
    // The pulse is relative to the scale the object starts with: 2 swings between 2 and 2.1,
    // taking 0.8 seconds each way.
    engine::Tween::scale(object(), s * kPulseScale, kPulseTime)
        .setLoops(-1, engine::LoopType::Yoyo)
        .linkTo(*this);
}

void PackageLogic::replaceSaleOffer() {
    // Read before the lists are cleared, because AddSaleItem() is given the outgoing item, or -1
    // when there was none. Items and times are cleared together so that their fronts keep
    // belonging to the same offer.
    const int first = Global::mCurSaleItem.empty() ? -1 : Global::mCurSaleItem.front();
    Global::mCurSaleItem.clear();
    Global::mCurSaleItemTime.clear();
    Global::AddSaleItem(first);
    m_curShopIdx = Global::getCurSaleItem();
    resetIcon();
}

void PackageLogic::replaceGunOffer() {
    Global::AddWeaponSaleItem(Global::m_wpPackageInEuipView);
    // Read again after the call, which was given the outgoing offer.
    m_curShopIdx = Global::m_wpPackageInEuipView;
    resetIcon();
}

void PackageLogic::update() {
    // The boxes of a bought package are opened by the purchase handler itself; the button celebrates and
    // renews its offer.
    if (Global::mupdateBuy && Global::mcurBuyidx > 7) {
        // The purchase flag is not reset here, so this branch can run on many frames; the check
        // keeps the effects from piling up.
        if (!celebrating(mCanvas.tryGet())) playBuySuccess(world(), mCanvas.tryGet(), "buy1");
        if (m_isMissionView && Global::mcurBuyidx == Global::getCurSaleItem()) replaceSaleOffer();
        if (m_isEquipView && Global::mcurBuyidx == Global::m_wpPackageInEuipView) replaceGunOffer();
    }
    if (m_isMissionView || m_isEquipView) {
        // With no sale time recorded, the start is taken as now, so the elapsed time is about 0
        // and the full period is shown.
        double start = 0;
        if (m_isMissionView)
            start = Global::mCurSaleItemTime.empty() ? zefCommon::WallClock::now()
                                                     : Global::mCurSaleItemTime.front();
        else
            start = Global::m_wpPackageTime;
        const double elapsed = zefCommon::WallClock::now() - start;
        // With a period of 7200 seconds, 60 elapsed leave 7140, shown as "01 : 59 : 00"; at 7200
        // the offer is replaced, and the new countdown is written on a later update.
        if (elapsed >= static_cast<double>(Global::mSaleItemDelta)) {
            if (m_isMissionView)
                replaceSaleOffer();
            else
                replaceGunOffer();
        } else if (auto* t = m_textTime.tryGet()) {
            t->setText(countdownText(static_cast<double>(Global::mSaleItemDelta) - elapsed));
        }
    } else if (auto* t = m_textTime.tryGet(); t && t->object().activeSelf()) {
        // Hides the label again if something switched it on after start().
        t->object().setActive(false);
    }
}

void PackageLogic::onDestroy() { m_animation = {}; }

}  // namespace zefUI
