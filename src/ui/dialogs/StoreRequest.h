#pragma once
// Shop item ids and the store request that every screen selling for real money sends: the product of
// an item, its reward amount, the sale suffix and the price in currency units. The goods come later,
// through the hub's purchase handler, which raises Global.mupdateBuy for one frame.

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefUI {

enum shopItem : int {
    shopItem_none = -1,
    shopItem_0 = 0, shopItem_1, shopItem_2, shopItem_3, shopItem_4, shopItem_5, shopItem_6, shopItem_7,
    shopItem_8, shopItem_9, shopItem_10, shopItem_11, shopItem_12, shopItem_13, shopItem_14, shopItem_15,
    shopItem_16, shopItem_17, shopItem_18, shopItem_19, shopItem_20, shopItem_21, shopItem_22, shopItem_23,
    shopItem_24, shopItem_25, shopItem_26, shopItem_27, shopItem_28, shopItem_29, shopItem_30, shopItem_31,
    shopItem_32, shopItem_33, shopItem_34, shopItem_35,
    shopItem_sale_8 = 100008,
    shopItem_sale_10 = 100010,
    shopItem_sale_11 = 100011,
    shopItem_sale_16 = 100016,
    shopItem_sale_17 = 100017,
    shopItem_sale_23 = 100023,
    shopItem_sale_24 = 100024,
    shopItem_sale_25 = 100025,
    shopItem_sale_34 = 100034,
};

/// Which screen asks: items 32 and 33 carry their reward amount only from the gift offer.
enum class StoreScreen { GiftOffer, QuickBuy, Shop };

struct StoreProduct {
    std::string sku;   // empty for items sold for currency
    int rewardgold = 0;
};

/// The product row of an item; a sale copy takes its base item's row.
StoreProduct storeProduct(int shopId, StoreScreen screen);

/// The request as it goes to the host.
struct StoreRequest {
    int idx = -1;
    std::string sku;
    std::string name;
    float price = 0;  // currency units
    int rewardgold = 0;
};

/// Builds the request for a money item of the shop table; false when the item has no record.
bool buildStoreRequest(int shopId, StoreScreen screen, StoreRequest& out);

/// Builds and sends the request, then plays the click sound. Nothing is charged or granted here.
bool sendStoreRequest(engine::World& world, int shopId, StoreScreen screen);

/// The purchase celebration: "Prefabs/buy_inShopSuccess" under `parent` at its origin, playing
/// `animation` ("buy1" or "buy2"), gone after 2.4 s.
void playBuySuccess(engine::World& world, engine::Object* parent, const char* animation);
inline constexpr float kBuySuccessSeconds = 2.4f;

}  // namespace zefUI
