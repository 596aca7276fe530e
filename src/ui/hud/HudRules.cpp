/*
 * Answers the battle HUD's small choices with thresholds and lookups, mostly from the arguments
 * alone; carriedCount and currentRole read the shared PlayerData instead. The gift functions chain
 * by gun id: a level gives the gun, and the gun gives the dialog and the shop offer.
 */
#include "ui/hud/HudRules.h"

#include <array>
#include <utility>

#include "core/progress/PlayerData.h"
#include "fmt/format.h"

namespace zefCommon::hud {

namespace {
constexpr engine::Color kHpRed{0.98f, 0.325f, 0.095f, 1};
constexpr engine::Color kHpYellow{0.811f, 1, 0.07f, 0.68f};
constexpr engine::Color kHpGreen{0.035f, 0.86f, 0.211f, 0.64f};

constexpr int kM16 = 30;
// Gun id -> shop offer of its gift dialog.
constexpr std::array<std::pair<int, int>, 5> kGiftOffers{
    {{10, 100025}, {25, 100023}, {29, 100024}, {31, 21}, {34, 22}}};
}  // namespace

// With both flags at 1 the parity of levelIdx decides: 3 gives 8, 4 gives 11. With one flag set
// the roll is ignored; with neither, 50 to 99 gives 33 and 1 to 49 gives 31.
int packageOfferId(int bought99, int bought199, int levelIdx, int roll) {
    if (bought99 == 1 && bought199 == 1) return levelIdx % 2 == 1 ? 8 : 11;
    if (bought99 == 1) return 33;
    if (bought199 == 1) return 31;
    return roll >= 50 ? 33 : 31;
}

engine::Color hpBandColor(float fraction) {
    // The comparisons are strict, so a fraction equal to a limit belongs to the band above it.
    if (fraction < 0.3f) return kHpRed;
    if (fraction < 0.6f) return kHpYellow;
    return kHpGreen;
}

std::string bulletPriceText(int packSize, int price, bool chinese) {
    if (chinese) return fmt::format("現金{}子彈{}", price, packSize);
    return fmt::format("{}For ${}", packSize, price);
}

int giftGunForLevel(int level) {
    if (level == 0) return kM16;
    if (level == 1) return 25;
    return -1;
}

std::string giftDialogFor(int gunId) { return gunId == kM16 ? "UI_M16gift" : "UI_shopgift"; }

int giftOfferFor(int gunId) {
    for (const auto& [gun, offer] : kGiftOffers)
        if (gun == gunId) return offer;
    // Gun 30 has no row in the table and ends here, while gun 25 gives 100023.
    return -1;
}

std::string itemIconFor(int item) {
    if (item == 0) return "UITexture/battle/battle_bomb_1";
    if (item == 1) return "UITexture/battle/battle_bomb_2";
    return "UITexture/battle/battle_mine_1";
}

int carriedCount(int item) {
    if (item == 0) return PlayerData::Bomb1();
    if (item == 1) return PlayerData::Bomb2();
    return PlayerData::BombMine();
}

PlayerRole* currentRole() {
    const int idx = PlayerData::mCurUsedPlayIdx;
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return nullptr;
    // Points into mListRole itself, so the result must not be kept across a change of that list.
    return &PlayerData::mListRole[static_cast<size_t>(idx)];
}

}  // namespace zefCommon::hud
