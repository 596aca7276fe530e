#pragma once

namespace drive {

class Driver;

/// The campaign played through the menus: `outfit` spends the purse in the arsenal and the equipment
/// view as the careful player does, `play-mission` plays the mission that mission select offers.
void addCampaignCommands(Driver& driver);

}  // namespace drive
