// Store purchase results: the host answers a purchase with "PauchesComplete" and "index,state"; on
// state 1 the hub grants the goods of that shop index, reports them, records the amount paid, raises
// the one-frame purchase flag, saves and plays the purchase sound.

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/MianCamera.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace zefCommon {
namespace {

// The name and count reported to the host for one kind of goods. It grants nothing itself, so an
// amount changed in Grant must be changed here too: index 8 adds 15 through .bomb1 and reports 15
// through .reports.
struct Report {
    const char* item;
    int count;
};

// Amounts are added to the player's stock, and a field left out adds nothing. The table uses
// designated initialisers, which C++ accepts in declaration order only, so reordering members here
// breaks the entries.
struct Grant {
    std::vector<int> indices;  // plain index first, then the sale copy if there is one
    int diamond = 0, gold = 0, bomb1 = 0, bomb2 = 0, hp = 0;
    std::vector<int> armour = {};
    std::vector<Report> reports = {};
    const char* toastEn = nullptr;
    const char* toastCh = nullptr;
    double salePrice = 0;  // dollars, for a sale index
    double price = 0;      // dollars
    std::vector<std::pair<achiveType, int>> achievements = {};
    bool reportAfterPrice = false;
    // grant() compares with "buy99" and takes any other text as "buy199", so a third flag needs
    // its own case there.
    const char* storedFlag = nullptr;  // "buy99" or "buy199"
    int gun = -1;                      // a gun record id
};

// A gun pack: the gun and 20000 cash, 10 grenades, 5 health kits.
constexpr Report kPackReports[] = {{"bomb1", 10}, {"HP", 5}, {"Cash", 20000}};
// Pasted inside an entry's braces, so it has to follow .indices and precede .salePrice to keep the
// member order.
#define PACK \
    .gold = 20000, .bomb1 = 10, .hp = 5, .reports = {kPackReports[0], kPackReports[1], kPackReports[2]}

// Built on the first call and unchanged afterwards, so the pointers grantFor() returns stay valid.
const std::vector<Grant>& grants() {
    static const std::vector<Grant> table = {
        {.indices = {4}, .diamond = 100, .toastEn = "gold X 100", .toastCh = "金幣 X 100", .price = 4.99},
        {.indices = {5}, .diamond = 400, .toastEn = "gold X 400", .toastCh = "金幣 X 400", .price = 16.99},
        {.indices = {6}, .diamond = 700, .toastEn = "gold X 700", .toastCh = "金幣 X 700", .price = 19.99},
        {.indices = {7}, .diamond = 50, .toastEn = "gold X 50", .toastCh = "金幣 X 50", .price = 2.99},
        {.indices = {8, 100008},
         .gold = 100000,
         .bomb1 = 15,
         .bomb2 = 15,
         .hp = 15,
         .armour = {15, 16, 17, 18, 19},
         .reports = {{"bomb1", 15}, {"bomb2", 15}, {"HP", 15}, {"Cash", 100000}},
         .salePrice = 9.99,
         .price = 19.99},
        {.indices = {10, 100010},
         .bomb1 = 10,
         .bomb2 = 10,
         .hp = 10,
         .armour = {2, 5, 8, 11, 14},
         .reports = {{"bomb1", 10}, {"bomb2", 10}, {"HP", 10}},
         .salePrice = 6.99,
         .price = 12.99},
        {.indices = {11, 100011},
         .diamond = 800,
         .bomb1 = 30,
         .hp = 30,
         .reports = {{"bomb1", 30}, {"HP", 30}},
         .salePrice = 29.99,
         .price = 49.99,
         .achievements = {{achiveType_20Box, 20}, {achiveType_20EliteBox, 20}},
         .reportAfterPrice = true},
        {.indices = {16, 20, 100016},
         .salePrice = 6.99,
         .price = 9.99,
         .achievements = {{achiveType_20Box, 5}}},
        {.indices = {17, 100017},
         .salePrice = 9.99,
         .price = 16.99,
         .achievements = {{achiveType_20EliteBox, 5}}},
        {.indices = {21},
         .gold = 10000,
         .bomb1 = 5,
         .hp = 3,
         .reports = {{"bomb1", 5}, {"HP", 3}, {"Cash", 10000}},
         .price = 2.99,
         .gun = 31},
        {.indices = {22}, PACK, .price = 9.99, .gun = 34},
        {.indices = {23, 100023}, PACK, .salePrice = 19.99, .price = 19.99, .gun = 25},
        {.indices = {24, 100024}, PACK, .salePrice = 9.99, .price = 9.99, .gun = 29},
        {.indices = {25, 100025}, PACK, .salePrice = 16.99, .price = 16.99, .gun = 10},
        {.indices = {26}, PACK, .price = 9.99, .gun = 28},
        {.indices = {27}, PACK, .price = 6.99, .gun = 30},
        {.indices = {28},
         .diamond = 150,
         .bomb1 = 10,
         .hp = 10,
         .toastEn = "gold X 150,Grenades x10,Remedy x10",
         .toastCh = "金幣 X150,手雷 x10,血包 x10",
         .price = 6.99},
        {.indices = {29},
         .diamond = 300,
         .bomb1 = 20,
         .hp = 20,
         .toastEn = "gold X 300,Grenades x20,Remedy x20",
         .toastCh = "金幣 X 300,手雷 x20,血包 x20",
         .price = 12.99},
        {.indices = {30},
         .diamond = 1200,
         .bomb1 = 30,
         .hp = 30,
         .toastEn = "gold X 1200,Grenades x30,Remedy x30",
         .toastCh = "金幣 X 1200,手雷 x30,血包 x30",
         .price = 24.99},
        {.indices = {31}, .gold = 5000, .bomb1 = 2, .hp = 2, .price = 0.99, .storedFlag = "buy99"},
        {.indices = {32},
         .diamond = 1200,
         .toastEn = "gold X 1200",
         .toastCh = "金幣 X 1200",
         .price = 29.99},
        {.indices = {33}, .diamond = 50, .bomb1 = 2, .hp = 2, .price = 1.99, .storedFlag = "buy199"},
        {.indices = {34, 100034}, PACK, .salePrice = 14.99, .price = 14.99, .gun = 39},
        {.indices = {35}, PACK, .price = 11.99, .gun = 38},
    };
    return table;
}
#undef PACK

// Shop items whose goods include loot boxes, opened once by the purchase itself.
constexpr int kBoxItems[] = {11, 15, 16, 17, 20, 31, 33, 100011, 100016, 100017};

// Returns the first match in table order, so an index belongs in one entry only. Indices can share
// an entry: 16, 20 and 100016 find the same one. Null means the table holds no goods for the
// index, as with 15.
const Grant* grantFor(int index) {
    for (const Grant& g : grants())
        for (int i : g.indices)
            if (i == index) return &g;
    return nullptr;
}

// Strips spaces at both ends, then needs the whole rest to be one number: " 8 " gives 8, while
// "8x", "+8", an empty text or a value too large for int fails. "8x" still leaves 8 in out, so use
// out only when the result is true.
bool readInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Adds to what the player has without checking for an earlier grant, so each call gives the goods
// again. The caller writes the progress file afterwards.
void grant(const Grant& g, int index) {
    PlayerData::setDiamond(PlayerData::Diamond() + g.diamond);
    PlayerData::setGold(PlayerData::Gold() + g.gold);
    PlayerData::setBomb1(PlayerData::Bomb1() + g.bomb1);
    PlayerData::setBomb2(PlayerData::Bomb2() + g.bomb2);
    PlayerData::setHpNum(PlayerData::HpNum() + g.hp);
    if (g.gun >= 0) PlayerData::addWeapon(g.gun);
    for (int piece : g.armour) PlayerData::addEquip(piece);

    // For index 8 this is 19.99, and for its sale copy 100008 it is 9.99 once isSaleItem() accepts
    // it. An entry with a sale index needs a salePrice, or 0 is recorded as paid.
    const double dollars = Global::isSaleItem(index) ? g.salePrice : g.price;
    auto reports = [&] {
        for (const Report& r : g.reports) androidMethd::onPurchase(r.item, r.count, 0);
    };
    if (!g.reportAfterPrice) reports();
    if (g.storedFlag) {
        (std::string_view(g.storedFlag) == "buy99" ? PlayerData::m_isbuy99 : PlayerData::m_isbuy199) = 1;
        engine::Settings::current().setInt(g.storedFlag, 1);
        engine::Settings::current().save();
    }
    FaceBookUtils::FaceBookInstance().LogPuches(static_cast<float>(dollars));
    // The total is kept in cents. In a double, 19.99 * 100 falls just below 1999, so a plain cast
    // would give 1998 where lround() gives 1999.
    Global::m_playerPayNumber += static_cast<int>(std::lround(dollars * 100));
    if (g.reportAfterPrice) reports();
    for (const auto& [slot, amount] : g.achievements) PlayerData::addAchiveNum(slot, amount);
    // toastEn decides whether a toast appears at all; toastCh replaces it under the Chinese
    // resources and falls back to it when null.
    if (g.toastEn)
        androidMethd::showMobileToast(Global::resType == res_Location_ch && g.toastCh ? g.toastCh
                                                                                      : g.toastEn);
}

}  // namespace

// The checks come first and change nothing: "8,0" ends silently, while "8" and "8,1,2" are logged
// and dropped. With "8,1" the goods are granted and saved before any loot-box dialog opens, so the
// dialog starts from stored progress.
void MianCamera::PauchesComplete(const std::string& state) {
    const std::string_view text = state;
    const std::size_t comma = text.find(',');
    int index = 0, result = 0;
    if (comma == std::string_view::npos || !readInt(text.substr(0, comma), index) ||
        !readInt(text.substr(comma + 1), result)) {
        engine::log::warn("a purchase result that is not \"index,state\": {}", text.substr(0, 80));
        return;
    }
    if (result != 1) return;
    // Granting adds to PlayerData and then writes it to file, so the stored progress has to be in
    // memory first.
    if (Global::mNeedLoad) {
        engine::log::warn("purchase {} reported before the progress was loaded", index);
        return;
    }
    // An index without an entry still raises the flag, saves and may open boxes: 15 has no entry
    // but is in kBoxItems.
    if (const Grant* g = grantFor(index)) grant(*g, index);
    Global::mupdateBuy = true;
    Global::mcurBuyidx = index;
    PlayerData::savtoFile();
    PlayerData::saveSaleItem();  // the amount paid is kept with the sale offers
    playClip("ui_buyNormal");
    // Written on the first purchase only; later ones find mBuySth set and skip the settings write.
    if (!Global::mBuySth) {
        Global::mBuySth = true;
        engine::Settings::current().setString("buysth", "True");
        engine::Settings::current().save();
    }
    for (int box : kBoxItems)
        if (box == index) {
            // The screens install this hook, and calling an empty std::function would throw.
            if (mOpenBoxDialog)
                mOpenBoxDialog(index);
            else
                engine::log::info("the boxes of shop item {} wait for the loot-box dialog", index);
            break;
        }
}

}  // namespace zefCommon
