#pragma once
// The store package that both settlement screens offer when their entrance is over, and the gift
// dialogs that show it.

#include <optional>
#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefUI::offers {

/// A gift dialog to open: its view object and, unless it keeps its own, the shop item it offers.
struct Offer {
    std::string dialog = "UI_shopgift";
    std::optional<int> item;
    bool distitle = false;
};

/// The weighted pick for a payer or a player who never paid; `roll` is 1 to 99.
int pick(bool payer, int roll);

/// What the success screen offers after the mission just won (by `PlayerData.mCurFightLevel`).
Offer afterWin(int roll);
/// What the failure screen offers.
Offer afterLoss(int roll);

/// Opens the offer's gift dialog at the scene's root; nullptr when the dialog is not there.
engine::Object* open(engine::World& world, const Offer& offer);

}  // namespace zefUI::offers
