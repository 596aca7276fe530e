/*
 * Decides which gift dialog follows a mission and opens it with its item filled in. afterWin and
 * afterLoss turn a roll and the player's progress into an Offer, drawing from weighted lists
 * through pick; open then creates the dialog. The choice is kept apart from the opening, so
 * choosing creates nothing.
 */
#include "ui/flow/SaleOffers.h"

#include <array>
#include <utility>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefUI::offers {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
// Pairs of shop item and weight. Each list adds up to 100, which fits rolls from 1 to 100.
constexpr std::array<std::pair<int, int>, 4> kPayer{{{11, 50}, {8, 30}, {10, 10}, {17, 10}}};
constexpr std::array<std::pair<int, int>, 4> kNonPayer{{{100011, 50}, {100008, 30}, {100010, 10}, {17, 10}}};

Offer item(int shopItem, bool distitle = false) { return {"UI_shopgift", shopItem, distitle}; }
}  // namespace

// Walks the running sum until it reaches the roll. For a payer, roll 60 passes item 11 (sum 50)
// and stops at item 8 (sum 80). A roll above 100 falls through to the last item.
int pick(bool payer, int roll) {
    const auto& list = payer ? kPayer : kNonPayer;
    int sum = 0;
    for (const auto& [shopItem, weight] : list) {
        sum += weight;
        if (sum >= roll) return shopItem;
    }
    return list.back().first;
}

// The first rule that fits wins: training, then missions 0 to 3, then the weapon shown in the
// mission. A player who already owns the weapon in question gets a draw from the payer list,
// whether or not they have paid.
Offer afterWin(int roll) {
    const int k = PlayerData::mCurFightLevel;
    const bool paid = Global::m_playerPayNumber >= 1;
    if (Global::mIsInTeachLevel) return item(100034);
    switch (k) {
        case 0:
            if (!PlayerData::isGetWeapon(30)) return {"UI_M16gift", std::nullopt, false};
            return item(pick(true, roll), true);
        case 1:
            return item(PlayerData::isGetWeapon(25) ? pick(true, roll) : 23);
        case 2:
            return item(PlayerData::isGetWeapon(29) ? pick(true, roll) : 24);
        case 3:
            return item(pick(paid, roll));
        default:
            break;
    }
    const int w = Global::m_showweaponPackageIdx;
    // Covers the -1 that a fresh mission starts with.
    if (w < 1) return item(pick(paid, roll));
    if (PlayerData::isGetWeapon(w)) return item(pick(true, roll));
    switch (w) {
        case 10:
            return item(25);
        case 25:
            return item(23);
        case 29:
            return item(24);
        case 31:
            return item(21);
        case 34:
            return item(22);
        default:
            return {"UI_shopgift", std::nullopt, false};  // the dialog's own default, item 8
    }
}

Offer afterLoss(int roll) { return item(pick(Global::m_playerPayNumber > 0, roll)); }

engine::Object* open(engine::World& world, const Offer& offer) {
    const std::string path = "Prefabs/" + Global::mResRoottPath + offer.dialog;
    if (!engine::Resources::exists(path, {".xml"})) {
        engine::log::info("no gift dialog {} to offer", path);
        return nullptr;
    }
    engine::Object* dialog = engine::Resources::instantiate(world, path);
    if (!dialog) return nullptr;
    // The gift dialog reads these in its first step; they are set by name in the frame it opens.
    for (engine::Component* c : dialog->getComponentsInChildren<engine::Component>(true)) {
        if (c->type().name != "GiftDialog") continue;
        if (offer.item)
            if (const auto* f = c->type().findField("Shpoidx")) f->assign(c, engine::Value(*offer.item));
        // Written only when true; otherwise the dialog keeps its own value, as it does for an
        // offer without an item.
        if (offer.distitle)
            if (const auto* f = c->type().findField("distitle")) f->assign(c, engine::Value(true));
    }
    return dialog;
}

}  // namespace zefUI::offers
