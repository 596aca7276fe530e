/*
 * Turns a shop item id into the request handed to the host, and holds the helpers that the selling
 * screens share. sendStoreRequest calls buildStoreRequest, which joins two sources: the shop table
 * gives the name and price, kProducts the sku and reward. A sale item borrows its base item's
 * product row but has its own shop record.
 */
#include "ui/dialogs/StoreRequest.h"

#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::Global;

namespace {

constexpr const char* kSaleSuffix = ".s";

// Items 16 and 20 share one sku, so a sku does not always identify an item; the request carries
// the shop id beside it.
struct Row {
    int id;
    const char* sku;
    int reward;
};

// The only place where store product identifiers live.
constexpr Row kProducts[] = {
    {4, "com.fortivale.100gold", 100},
    {5, "com.fortivale.250gold", 250},
    {6, "com.fortivale.700gold", 700},
    {7, "com.fortivale.50gold", 50},
    {8, "com.fortivale.elitesuit", 0},
    {10, "com.fortivale.kevlasuit", 0},
    {11, "com.fortivale.20boxpack", 800},
    {16, "com.fortivale.5midbox", 0},
    {20, "com.fortivale.5midbox", 0},
    {17, "com.fortivale.5senbox", 0},
    {18, "halloween_sale", 0},
    {21, "com.fortivale.ak47pack", 0},
    {22, "com.srmm1216r12.99", 0},
    {23, "com.m134r16.99", 0},
    {24, "com.fnp909.99", 0},
    {25, "com.ak47r14.99", 0},
    {26, "com.fortivale.mp5pack", 0},
    {27, "com.fortivale.m16pack", 0},
    {28, "com.fortivale.goldpackage06", 0},
    {29, "com.fortivale.goldpackage12", 0},
    {30, "com.fortivale.goldpackage2499", 0},
    {31, "com.fortivale.boxpackage99", 0},
    {32, "com.1200golds29.99", 1200},
    {33, "com.surprisepackage1.99", 50},
    {34, "com.m249r14.99", 0},
    {35, "com.type74r11.99", 0},
};

}  // namespace

StoreProduct storeProduct(int shopId, StoreScreen screen) {
    // The table has no rows for sale ids, so the sale copy of item 8 is looked up as 8.
    const int base = Global::isSaleItem(shopId) ? shopId - Global::kSaleIdBase : shopId;
    for (const Row& row : kProducts)
        if (row.id == base) {
            StoreProduct product{row.sku, row.reward};
            // The reward amount of the two packages goes with the gift offer's request only.
            if ((base == 32 || base == 33) && screen == StoreScreen::Shop) product.rewardgold = 0;
            return product;
        }
    return {};
}

// `out` is untouched when the record is missing, as the lookup comes before the first write.
bool buildStoreRequest(int shopId, StoreScreen screen, StoreRequest& out) {
    const zefCommon::shopData* record = Global::mShopDatas.find(shopId);
    if (!record) return false;
    const StoreProduct product = storeProduct(shopId, screen);
    out.idx = shopId;
    out.sku = product.sku;
    out.rewardgold = product.rewardgold;
    out.name = record->mName;
    int cents = record->Price();
    if (Global::isSaleItem(shopId)) {
        // A sale item is charged at the record's second price, and its sku gets the suffix: item
        // 10's becomes "com.fortivale.kevlasuit.s".
        cents = record->Price2();
        out.sku += kSaleSuffix;
    }
    // The table holds hundredths: 1299 goes out as 12.99.
    out.price = static_cast<float>(cents) / 100.0f;
    return true;
}

bool sendStoreRequest(engine::World& world, int shopId, StoreScreen screen) {
    StoreRequest request;
    if (!buildStoreRequest(shopId, screen, request)) {
        engine::log::warn("no shop record {} to buy", shopId);
        return false;
    }
    zefCommon::androidMethd::Pauches(request.idx, request.sku, request.name, request.price,
                                     request.rewardgold);
    playClickSound(world);
    return true;
}

// The language is read at each call, and every setting other than Chinese gets the English text.
std::string localized(const std::string& en, const std::string& ch) {
    return Global::resType == zefCommon::res_Location_ch ? ch : en;
}

void playBuySuccess(engine::World& world, engine::Object* parent, const char* animation) {
    static constexpr const char* kPrefab = "Prefabs/buy_inShopSuccess";
    // The celebration is optional: without the prefab the purchase flow carries on and nothing is
    // shown.
    if (!engine::Resources::exists(kPrefab, {".xml"})) return;
    engine::Object* made = engine::Resources::instantiate(world, kPrefab, parent);
    if (!made) return;
    made->transform().setLocalPosition({0, 0, 0});
    made->transform().setLocalScale({1, 1, 1});
    if (auto* sk = made->getComponentInChildren<engine::SkeletonGraphic>(true))
        sk->setAnimation(0, animation, false);
    // The object is removed by time and not by the end of its animation, so a longer animation
    // would be cut off.
    world.destroy(made, kBuySuccessSeconds);
}

}  // namespace zefUI
