#pragma once
// The keys of the player's configuration file that the game and its host read (engine::Config).
// docs/configuration.md describes each for players.

#include <array>
#include <string_view>

namespace zefCommon::configkey {

/// HOST:PORT of a room server; empty plays online in-process.
inline constexpr std::string_view kRoomServer = "server";
/// Address of the date and code server ("http://host:port"); empty answers both from this machine.
inline constexpr std::string_view kWebServer = "http.server";
/// The section of redemption codes answered locally: "CODE = reward kind" lines below "[codes]".
inline constexpr std::string_view kCodesSection = "codes";

/// Pages the host opens with the system's opener (http and https only); unset says so in a toast.
inline constexpr std::string_view kRatePage = "page.rate";
inline constexpr std::string_view kMoreGamesPage = "page.moregames";
/// The store page of another app; "{package}" is replaced by its package id.
inline constexpr std::string_view kStorePage = "page.store";

/// Interstitial ads are shown only when this is on.
inline constexpr std::string_view kInterstitials = "ads.interstitials";

/// The four store package ids of other apps that the promotion rotation offers.
inline constexpr std::array<std::string_view, 4> kPromotions = {"promo.1", "promo.2", "promo.3", "promo.4"};

}  // namespace zefCommon::configkey
