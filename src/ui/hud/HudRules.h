#pragma once
// The battle HUD's rules that need no scene: which offer the package button makes, the health bar's
// colour bands, the ammunition pack's price text, the gun gifts and the carried item.

#include <string>

#include "engine/scene/FieldCodec.h"

namespace zefCommon {
class PlayerRole;
}

namespace zefCommon::hud {

/// Kinds of the consumable quick-buy dialog.
enum BuyKind : int { kBuyGrenade = 0, kBuyCryo = 1, kBuyMedkit = 2, kBuyC4 = 3, kBuyMine = 4 };

/// The package button's offer from the two stored purchase flags (1 bought), the mission's loading
/// index and a roll from 1 to 99.
int packageOfferId(int bought99, int bought199, int levelIdx, int roll);

/// Health below 0.3 is red, below 0.6 yellow, else green.
engine::Color hpBandColor(float fraction);

/// "30For $150"; in Chinese "現金150子彈30".
std::string bulletPriceText(int packSize, int price, bool chinese);

/// The gun that dropping a picked-up gun offers in mission `level`, or -1.
int giftGunForLevel(int level);
/// The gift dialog for a gun: "UI_M16gift" for gun 30, else "UI_shopgift".
std::string giftDialogFor(int gunId);
/// The shop offer the gift dialog shows for a gun, or -1 to keep the dialog's own.
int giftOfferFor(int gunId);

/// The picture of the carried item (grenade 0, cryo grenade 1, anything else a mine).
std::string itemIconFor(int item);
/// How many of the carried item are in stock.
int carriedCount(int item);

/// The character the player fights with, or nullptr.
PlayerRole* currentRole();

}  // namespace zefCommon::hud
