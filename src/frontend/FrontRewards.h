#pragma once
// What the front pages (mission select, the main page, the hub) and the achievements view share: the
// rewarded video for 2 Diamond, the daily reward that opens by itself, the gift offer, the stamina
// quick-buy, the offerwall and the loot-box opening. Each page keeps its own buttons and fields and calls
// these for the steps that are the same everywhere.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Lifetime;
class Object;
class World;
}  // namespace engine

namespace zefUI {

class DailyReward;

namespace rewards {

inline constexpr int kVideoDiamonds = 2;
inline constexpr float kAdCooldown = 30;  // seconds after a rewarded video
inline constexpr int kStaminaBuyType = 5;

/// Whether another screen already waits for a rewarded video (a tap then does nothing).
bool videoPending();
/// Subscribes `handler` for the next video, tied to `owner`, and requests one. False (and nothing
/// subscribed) when another screen waits. The handler is removed before it runs.
bool requestVideo(const engine::Lifetime& owner, std::function<void(bool success)> handler);
/// Pays a watched video: 2 Diamond, one video fewer today (stored under "AdsNum" at once), the cool-down,
/// and the progress saved, so a reward is never lost to a crash. Returns the videos left today.
int payVideo();
/// Pays the one-time social login reward: 5 Diamond unless the stored int "loginfb" says it was given.
/// "loginfb" becomes 1 and both it and the progress are saved at once, so a restart neither loses the
/// reward nor pays it twice. Returns whether it paid.
bool payLoginReward();
inline constexpr int kLoginDiamonds = 5;
/// Removes every video subscriber (a page that goes leaves none behind).
void dropVideoSubscribers();

/// The daily reward dialog, with `onExit` (may be empty) as its exit callback.
DailyReward* openDailyReward(engine::World& world, std::function<void(bool hasreward)> onExit);

/// A dialog this page opened and waits for: `onClosed` runs once on the frame after the dialog's
/// object is gone. Pages poll it from their update.
class WatchedPopup {
public:
    void watch(engine::Object* dialog, std::function<void()> onClosed);
    void poll();
    bool open() const { return static_cast<bool>(mDialog); }

private:
    engine::Ref<engine::Object> mDialog;
    std::function<void()> mOnClosed;
};

/// Opens a pop-up by resource path and sets its integer fields by name; nullptr (with a warning) when
/// the resource is not there.
engine::Object* openDialog(engine::World& world, const std::string& path,
                           const std::vector<std::pair<std::string, int>>& fields);

// The dialogs below are opened by resource and given their fields by name, and pages watch them
// close, so a page needs none of their code.

/// The gift offer "UI_shopgift" for a shop index.
engine::Object* openGift(engine::World& world, int shopIndex);
/// The pack a page's package button shows, which its press offers; without such a button, the pack
/// last drawn by one (`Global.mPackageIdx`).
int packageOffered(const engine::Object* button);
/// The stamina quick-buy "ui_BuyPhy".
engine::Object* openStaminaBuy(engine::World& world);
/// The loot-box opening "Prefabs/ui_openBoxDialog" with `count` boxes of `kind`, and a second batch
/// when `count2` is above 0.
engine::Object* openBoxes(engine::World& world, int kind, int count, int kind2 = 0, int count2 = 0);
/// The chime of a claimed reward.
void playRewardSound(engine::World& world);
/// The offerwall, reported with `event`.
void openOfferwall(const std::string& event);

}  // namespace rewards
}  // namespace zefUI
