// Global's sale offers, weapon pack, gift-dialog pick and the promotion rotation.
#include <optional>

#include "core/config/Global.h"
#include "core/config/Numbers.h"
#include "core/config/WallClock.h"
#include "core/config/WeightedPick.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Random.h"

namespace zefCommon {
namespace {

constexpr std::int32_t kPayForPlainSaleItems = 1300;  // cents; below it the sale copies are offered
constexpr std::int32_t kNewcomerPay = 700;

/// A shop pack and the gun that comes with it: offered only while that gun isn't owned.
struct GunPack {
    std::int32_t shopItem;
    std::int32_t gun;
};
// The shop item comes first and the gun id second; the two number ranges are unrelated, so
// swapping them would still compile.
constexpr GunPack kPackAk47{21, 31};
constexpr GunPack kPackMinigun{23, 25};
constexpr GunPack kPackP90{24, 29};
constexpr GunPack kPackBetterAk47{25, 10};
constexpr GunPack kPackM249{34, 39};
constexpr std::int32_t kGunM16 = 30;
constexpr std::int32_t kPackM16 = 27;
constexpr std::int32_t kSmallPack = 31;  // offered until bought once

bool owned(std::int32_t gun) { return PlayerData::isGetWeapon(gun); }

// An owned gun drops its entry altogether, so a list built only from such packs can end up empty.
void addUnlessOwned(std::vector<Candidate>& list, GunPack pack, std::int32_t weight) {
    if (!owned(pack.gun)) list.push_back({pack.shopItem, weight});
}

}  // namespace

// The base itself doesn't count: 100011 is the sale copy of item 11, while 100000 is no sale item.
bool Global::isSaleItem(int shopidx) { return shopidx > kSaleIdBase; }

void Global::AddSaleItem(int lastitem) {
    const double now = WallClock::now();
    const bool lowPayer = m_playerPayNumber < kPayForPlainSaleItems;
    const std::vector<Candidate> all =
        lowPayer ? std::vector<Candidate>{{100011, 50}, {100008, 30}, {100010, 10}, {17, 10}}
                 : std::vector<Candidate>{{11, 50}, {8, 30}, {10, 10}, {17, 10}};
    std::vector<Candidate> candidates;
    // Leaves out the previous offer so that it doesn't come up twice running. The match is on the
    // exact id, so 11 doesn't exclude 100011. Ids within a list differ, so at least three
    // candidates remain, and -1 excludes none.
    for (const Candidate& c : all)
        if (c.id != lastitem) candidates.push_back(c);
    // Item and start time share an index in the two lists, so they must be appended together,
    // before the save.
    mCurSaleItem.push_back(weightedPick(candidates));
    mCurSaleItemTime.push_back(now);
    PlayerData::saveSaleItem();
}

// More than a lookup: when no offer is running, it draws a new one and saves it.
int Global::getCurSaleItem() {
    auto current = []() -> std::optional<int> {
        const double now = WallClock::now();
        for (std::size_t i = 0; i < mCurSaleItemTime.size() && i < mCurSaleItem.size(); ++i) {
            // The oldest running offer wins. With the default of 7200 seconds, an offer aged
            // 7199.9 is cut to 7199 and still runs, and at 7200 it has ended.
            if (truncateToInt(now - mCurSaleItemTime[i]) < mSaleItemDelta) return mCurSaleItem[i];
        }
        return std::nullopt;
    };
    if (auto found = current()) return *found;
    AddSaleItem(-1);
    // The offer just added has an age of about 0, so -1 comes back only if it already counts as
    // ended, for example with mSaleItemDelta at 0.
    return current().value_or(-1);
}

void Global::AddWeaponSaleItem(int /*lastitem*/) {
    m_wpPackageTime = WallClock::now();
    std::vector<Candidate> candidates;
    addUnlessOwned(candidates, kPackMinigun, 40);
    addUnlessOwned(candidates, kPackM249, 30);
    addUnlessOwned(candidates, kPackBetterAk47, 20);
    addUnlessOwned(candidates, kPackP90, 10);
    // With all four guns owned there is nothing to draw from, so a fixed pack is shown.
    if (candidates.empty()) {
        m_wpPackageInEuipView = kPackBetterAk47.shopItem;
        return;
    }
    m_wpPackageInEuipView = weightedPick(candidates);
    PlayerData::saveSaleItem();
}

int Global::getShopIdxForDialog() {
    const std::int32_t pay = m_playerPayNumber;
    const std::int32_t level = PlayerData::OpenedLevel();
    std::vector<Candidate> candidates;
    // The branches are tested in order. Paying 500 at level 3 lands here; paying 500 at level 9,
    // or 2000 at level 6, lands in the middle one; the last needs 1300 or more outside levels 5 to
    // 7.
    if (pay < kNewcomerPay && level < 5) {
        if (PlayerData::m_isbuy99 == 0) candidates.push_back({kSmallPack, 40});
        candidates.push_back({16, 10});
        addUnlessOwned(candidates, kPackAk47, 20);
        // An owned M16 leads to the P90 pack, and an owned P90 without the M16 leaves the M16
        // pack. With neither owned, a draw decides.
        std::int32_t weaponPack = kPackM16;
        if (owned(kGunM16)) {
            weaponPack = kPackP90.shopItem;
        } else if (!owned(kPackP90.gun)) {
            weaponPack = engine::Random::range(1, 100) <= 50 ? kPackP90.shopItem : kPackM16;
        }
        candidates.push_back({weaponPack, 10});
    } else if (pay < kPayForPlainSaleItems || (level >= 5 && level <= 7)) {
        candidates.push_back({17, 26});
        addUnlessOwned(candidates, kPackBetterAk47, 20);
        addUnlessOwned(candidates, kPackP90, 14);
        candidates.push_back({8, 20});
    } else {
        candidates.push_back({11, 25});
        candidates.push_back({8, 20});
        addUnlessOwned(candidates, kPackMinigun, 15);
        candidates.push_back({17, 20});
    }
    // The first call may create the offer that the second returns. Its item can already be in the
    // list, as 17 can, and then has two entries.
    if (getCurSaleItem() >= 0) candidates.push_back({getCurSaleItem(), 20});
    return weightedPick(candidates);
}

// m_hutuiCount is the turn among the apps not installed, counted from 0. With the second of four
// apps installed, turns 0, 1 and 2 give the first, third and fourth, then the count wraps to 0. Up
// to level 1 the result is empty and the turn doesn't move.
std::string Global::getHutuiUrl() {
    m_hutuiUrl.clear();
    if (PlayerData::OpenedLevel() <= 1) return m_hutuiUrl;
    auto installed = [](const std::string& id) {
        // An empty id counts as installed and is skipped. Without a platform callback, every other
        // id counts as not installed.
        return id.empty() || (mIsAppInstalled && mIsAppInstalled(id));
    };
    constexpr std::int32_t kWeight = 1;
    std::int32_t total = static_cast<std::int32_t>(m_hutuiApps.size()) * kWeight;
    std::int32_t acc = 0;
    for (std::size_t i = 0; i < m_hutuiApps.size(); ++i) {
        acc += kWeight;
        if (installed(m_hutuiApps[i])) {
            acc -= kWeight;
            total -= kWeight;
            continue;
        }
        if (m_hutuiCount < acc) {
            m_hutuiUrl = m_hutuiApps[i];
            // The search stops early, so the later installed apps still have to be taken off
            // total, or the wrap below would come too late.
            for (std::size_t j = i + 1; j < m_hutuiApps.size(); ++j)
                if (installed(m_hutuiApps[j])) total -= kWeight;
            break;
        }
    }
    if (m_hutuiUrl.empty()) m_hutuiCount = 0;
    ++m_hutuiCount;
    if (m_hutuiCount >= total) m_hutuiCount = 0;
    return m_hutuiUrl;
}

}  // namespace zefCommon
