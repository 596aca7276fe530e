#include "CampaignCommands.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "Driver.h"
#include "Profile.h"
#include "Script.h"
#include "core/config/Enums.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "engine/scene/World.h"
#include "frontend/SelecteMission.h"
#include "loadout/ArsenalView.h"
#include "loadout/EquipView.h"
#include "loadout/Gear.h"
#include "ui/flow/SettlementRules.h"
#include "ui/widgets/TabviewView.h"

namespace drive {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::PlayerRole;
using zefUI::SelecteMission;

constexpr float kViewLimit = 5;      // seconds a menu view takes to come up
constexpr float kBattleLimit = 900;  // the autopilot's longest battle
constexpr int kTries = 3;            // a mission is played at most three times: won, or lost twice and won
constexpr int kMissionCost = 2;      // stamina a mission takes
constexpr float kRest = 16 * 3600;   // a night away from the game: stamina full and the next day's reward
constexpr int kMaxSteps = 80;        // purchases and upgrades in one visit, a bound against a loop
constexpr float kLift = 90;          // design pixels a finger pulls an item up out of the equipment list

PlayerRole& soldier() { return PlayerData::mListRole.front(); }

bool present(Driver& d, const std::string& component) { return d.evaluate("count:" + component) != "0"; }

/// Taps OBJECT if it is on screen and takes the press; false otherwise.
bool tapNamed(Driver& d, const std::string& name) {
    engine::Object* o = d.findObject(name);
    return o && d.tapIfReachable(*o);
}

/// Taps OBJECT as soon as it takes a press, failing after `seconds`.
void tapWhenReady(Driver& d, const std::string& name, float seconds = kViewLimit) {
    d.stepUntil([&] { return tapNamed(d, name); }, seconds, name + " takes a tap");
}

void waitFor(Driver& d, const std::string& component, float seconds = kViewLimit) {
    d.stepUntil([&] { return present(d, component); }, seconds, "count:" + component + " >= 1");
}

/// The dialogs that the menus put up over the way on, each with the buttons that take it down in the
/// order a player tries them: a kept drop, supply crates opened and their contents kept, a sale offer
/// turned down, the daily reward (granted as it opens), a message, the request for a rating put off.
struct Popup {
    const char* dialog;
    std::vector<const char*> buttons;
};
const std::vector<Popup>& popups() {
    static const std::vector<Popup> list{
        {"SellDialog", {"btn_keep"}},       {"OpenBoxDialog", {"btn_ok", "btn_openall", "btn_open"}},
        {"GiftDialog", {"img_shopclose1"}}, {"DailyReward", {"btn_registerback"}},
        {"MessageDialog", {"btn_ok"}},      {"RateView", {"btn_later"}}};
    return list;
}

/// Taps the way out of the topmost open dialog; false when none is open.
bool answerPopup(Driver& d) {
    for (const Popup& popup : popups()) {
        if (!present(d, popup.dialog)) continue;
        for (const char* button : popup.buttons)
            if (tapNamed(d, button)) break;
        return true;
    }
    return false;
}

/// Closes the dialogs over the menus; returns once none has been open for a second.
void clearPopups(Driver& d) {
    constexpr int kQuietFrames = 50;
    constexpr int kMaxFrames = 3000;
    int quiet = 0;
    for (int frame = 0; frame < kMaxFrames && quiet < kQuietFrames; ++frame) {
        quiet = answerPopup(d) ? 0 : quiet + 1;
        d.steps(1);
    }
    if (quiet < kQuietFrames) Driver::fail("a dialog stays open over the menus");
}

/// Whether the main page holds the player for the arena's lesson: once stage 1 is won, mission select
/// sends a player who has not played it back to the main page.
bool arenaLessonDue() { return !PlayerData::m_isteachMuliti && PlayerData::OpenedLevel() >= 4; }

/// Back to mission select from wherever a step of the menus or a match left the player: the dialogs
/// closed, the main page's campaign button or a view's back button tapped. With `lessonStops` it stops
/// on the main page when the arena's lesson is due.
void toMissionSelect(Driver& d, bool lessonStops = false) {
    constexpr int kHops = 8;
    for (int hop = 0; hop < kHops; ++hop) {
        clearPopups(d);
        if (present(d, "SelecteMission")) {
            d.waitSeconds(1);  // a message may still drop in, and lead elsewhere
            if (present(d, "SelecteMission") && !answerPopup(d)) return;
        } else if (present(d, "MainView")) {
            if (lessonStops && arenaLessonDue()) return;
            tapWhenReady(d, "SinglePlayer");
            d.waitSeconds(1);  // mission select comes in
        } else {
            d.stepUntil(
                [&] { return !answerPopup(d) && (tapNamed(d, "btn_back") || tapNamed(d, "btnback")); },
                kViewLimit, "a back button takes a tap");
            d.waitSeconds(1);  // the view before comes in
        }
    }
    Driver::fail("mission select does not come back");
}

std::string missionName(int key) { return std::to_string(key / 10 + 1) + "-" + std::to_string(key % 10 + 1); }

int keyOfLinear(int linear) {
    return linear / SelecteMission::kMissions * 10 + linear % SelecteMission::kMissions;
}

// ---- Claims: achievements and star boxes ----

bool claimableAchievement() {
    for (const auto& [id, record] : Global::mAchives) {
        const int value = PlayerData::getAchiveValues(record.mId);
        if (value >= 0 && value >= record.Values()) return true;
    }
    return false;
}

void claimAchievements(Driver& d) {
    if (!claimableAchievement()) return;
    tapWhenReady(d, "btn_achivement");
    waitFor(d, "Achivement");
    tapWhenReady(d, "btn_getall");
    d.waitSeconds(1);
    clearPopups(d);
    toMissionSelect(d);
}

/// Opens every star box that a stage's stars have earned, turning mission select's pages to it.
void openStarBoxes(Driver& d) {
    auto* select = d.host().world().findComponent<SelecteMission>();
    if (!select) return;
    const int home = select->selectedStage();
    for (int stage = 0; stage < SelecteMission::kStages; ++stage)
        for (int box = 0; box < 3; ++box) {
            const int state = PlayerData::m_starBoxState[static_cast<std::size_t>(stage)];
            if ((state >> box) & 1 || SelecteMission::stageStars(stage) < SelecteMission::kBoxThresholds[box])
                continue;
            for (int turns = 0; turns < SelecteMission::kStages && select->selectedStage() != stage;
                 ++turns) {
                tapWhenReady(d, select->selectedStage() > stage ? "l" : "r");
                d.waitSeconds(0.8f);
            }
            tapWhenReady(d, "box" + std::to_string(box + 1));
            d.waitSeconds(1);
            clearPopups(d);
        }
    for (int turns = 0; turns < SelecteMission::kStages && select->selectedStage() != home; ++turns) {
        tapWhenReady(d, select->selectedStage() > home ? "l" : "r");
        d.waitSeconds(0.8f);
    }
}

// ---- Gear, bought and raised in the menus ----

/// Brings row `row` of a list into view by dragging the list as a finger would, then returns the row's
/// cell (or its child `part`); nullptr when it never takes a press.
engine::Object* cellInView(Driver& d, zefUI::TabviewView& list, int row, const std::string& part) {
    constexpr int kDrags = 12;
    constexpr float kDragLength = 110;
    for (int n = 0; n <= kDrags; ++n) {
        engine::Object* cell = list.getCellAtIdx(row);
        engine::Object* target = cell && !part.empty() ? cell->findChild(part) : cell;
        if (target) {
            const auto p = d.host().screenPoint(*target);
            engine::Object* hit = p ? d.host().pressTarget(*p) : nullptr;
            if (hit && (hit == target || hit->isChildOf(*target))) return target;
        }
        // The live rows: a row beyond them (or at their far edge, half hidden) lies further along.
        int last = -1;
        for (int i = 0; i < list.cellCount(); ++i)
            if (list.getCellAtIdx(i)) last = i;
        const bool further = row >= last;
        const auto centre = d.host().screenPoint(list.object());
        if (!centre) return nullptr;
        // Further rows come into view as the content moves up (a vertical list) or left (a row).
        const float sign = further ? 1.f : -1.f;
        const engine::Vec2 move =
            list.horizontal() ? engine::Vec2{-kDragLength * sign, 0} : engine::Vec2{0, kDragLength * sign};
        d.dragScreen(*centre, *centre + move);
        d.waitSeconds(0.4f);
    }
    return nullptr;
}

/// The owned id of the gun or armour piece bought from record `recordId`, or -1 (the careful player
/// buys no record twice).
int ownedIdOf(bool gun, int recordId) {
    if (gun) {
        for (const auto& [id, g] : PlayerData::mListWeapon)
            if (g.mWeaponId == recordId) return id;
    } else {
        for (const auto& [id, e] : PlayerData::mListEquip)
            if (e.mEquipId == recordId) return id;
    }
    return -1;
}

/// In the arsenal: the record's page, its cell, BUY and the keep dialog; then EQUIP to the equipment view.
void buyInArsenal(Driver& d, const profile::Purchase& p) {
    tapWhenReady(d, "btn_arsenal");
    waitFor(d, "ArsenalView");
    d.waitSeconds(0.6f);
    clearPopups(d);
    tapWhenReady(d, p.gun ? "btn_arsenalweapon_1" : "btn_arsenalequip_1");
    d.waitSeconds(0.3f);
    auto* arsenal = d.host().world().findComponent<zefUI::ArsenalView>();
    if (!arsenal) Driver::fail("outfit: no arsenal");
    int index = -1;
    if (p.gun) {
        const auto& list = arsenal->weaponsForSale();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].mId == p.recordId) index = static_cast<int>(i);
    } else {
        const auto& list = arsenal->equipsForSale();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].mId == p.recordId) index = static_cast<int>(i);
    }
    auto* list = arsenal->object().getComponentInChildren<zefUI::ScrollList>();
    if (index < 0 || !list)
        Driver::fail("outfit: the arsenal does not list item " + std::to_string(p.recordId));
    engine::Object* cell = cellInView(d, *list, index / 2, "item" + std::to_string(index % 2 + 1));
    if (!cell || !d.tapIfReachable(*cell)) Driver::fail("outfit: the arsenal's cell cannot be tapped");
    d.waitSeconds(0.3f);
    if (arsenal->selectedIndex() != index) Driver::fail("outfit: the arsenal chose another item");
    tapWhenReady(d, "bnt_bagbuy_1");
    waitFor(d, "SellDialog");
    tapWhenReady(d, "btn_keep");
    d.stepUntil([&] { return !present(d, "SellDialog"); }, kViewLimit, "count:SellDialog == 0");
    if (ownedIdOf(p.gun, p.recordId) < 0) Driver::fail("outfit: the purchase failed");
    tapWhenReady(d, "btn_buyBomb");
}

/// In the equipment view: the item's slot, the item dragged onto it unless worn, then UPGRADE.
void wearAndRaise(Driver& d, const profile::Purchase& p, int ownedId) {
    waitFor(d, "EquipView");
    d.waitSeconds(0.8f);
    clearPopups(d);
    auto* view = d.host().world().findComponent<zefUI::EquipView>();
    if (!view) Driver::fail("outfit: no equipment view");
    PlayerRole& role = soldier();
    zefCommon::playerWeapon* gun = p.gun ? PlayerData::getWeaponByGetIdx(ownedId) : nullptr;
    zefCommon::playerEquip* piece = p.gun ? nullptr : PlayerData::getEquipByGetIdx(ownedId);
    if (!gun && !piece) Driver::fail("outfit: no owned item " + std::to_string(ownedId));
    int slot = 0;
    std::string button;
    if (gun) {
        const auto* record = gun->getWpData();
        slot = record && record->mGunType == zefCommon::GUN_TYPE_HANDGUN ? 0 : 1;
        button = "equip_btn_" + std::to_string(slot + 1);
    } else {
        slot = piece->getEquipData()->mEquipTpe;
        button = "equip_btn_" + std::to_string(slot + 5);
    }
    auto worn = [&] {
        return gun ? role.mCurUsedWeapon[static_cast<std::size_t>(slot)] == ownedId
                   : *zefUI::gear::armourSlot(role, slot) == ownedId;
    };
    tapWhenReady(d, button);
    d.waitSeconds(0.4f);
    if (!worn()) {
        int row = -1;
        if (gun) {
            const auto& rows = slot == 0 ? view->handGuns() : view->otherGuns();
            row = static_cast<int>(std::find(rows.begin(), rows.end(), gun) - rows.begin());
            if (row >= static_cast<int>(rows.size())) row = -1;
        } else {
            const auto& rows = view->armour(slot);
            row = static_cast<int>(std::find(rows.begin(), rows.end(), piece) - rows.begin());
            if (row >= static_cast<int>(rows.size())) row = -1;
        }
        auto* list = view->object().getComponentInChildren<zefUI::ScrollList>();
        engine::Object* cell = row >= 0 && list ? cellInView(d, *list, row, "") : nullptr;
        // A gun goes onto its slot, armour onto the figure; the finger lifts the cell straight up first,
        // as a sideways start would scroll the list.
        engine::Object* target = gun ? nullptr : d.findObject("body");
        if (!target || !target->isChildOf(view->object())) target = d.findObject(button);
        if (!cell || !target) Driver::fail("outfit: the equipment view does not list the item");
        const engine::Vec2 from = *d.host().screenPoint(*cell);
        d.dragAlong({from, from + engine::Vec2{0, kLift}, *d.host().screenPoint(*target)});
        d.waitSeconds(0.5f);
        if (!worn()) Driver::fail("outfit: the item did not go on");
        tapWhenReady(d, button);  // the slot again: its own item is the one the upgrade button raises
        d.waitSeconds(0.4f);
    }
    for (int n = 0; n < p.levels; ++n) {
        const int before = gun ? gun->getLevel(0) : piece->Level(0);
        tapWhenReady(d, "btn_upgrade");
        d.waitSeconds(0.3f);
        const int after = gun ? gun->getLevel(0) : piece->Level(0);
        if (after != before + 1) Driver::fail("outfit: the upgrade did not raise the item");
    }
}

// outfit: the careful player's shopping between two missions, by taps on mission select and the menus
// it leads to: the achievements claimed, the star boxes earned opened, then the guns and armour bought
// in the arsenal and put on and raised in the equipment view, each step the one that adds the most
// power for its price, with the cash for the next mission's rounds kept back.
void outfit(Driver& d, const Command&) {
    if (!present(d, "SelecteMission")) Driver::fail("outfit starts on mission select");
    clearPopups(d);
    claimAchievements(d);
    openStarBoxes(d);
    const int key = keyOfLinear(PlayerData::OpenedLevel());
    int steps = 0;
    while (const std::optional<profile::Purchase> p = profile::nextPurchase(key)) {
        if (++steps > kMaxSteps) Driver::fail("outfit: the shopping does not end");
        int ownedId = p->ownedId;
        if (p->recordId >= 0) {
            buyInArsenal(d, *p);
            ownedId = ownedIdOf(p->gun, p->recordId);
        } else {
            tapWhenReady(d, "btn_equip");
        }
        wearAndRaise(d, *p, ownedId);
        toMissionSelect(d);
    }
}

// ---- Missions ----

/// From the battle button through the team view towards the battle. Short of stamina, the player comes
/// back after a night away.
void startMission(Driver& d) {
    if (PlayerData::Phy() < kMissionCost) {
        d.host().background(kRest);
        d.steps(2);
        std::cout << "rest: stamina " << PlayerData::Phy() << "\n" << std::flush;
    }
    tapWhenReady(d, "btn_battle");
    waitFor(d, "TeamView");
    d.waitSeconds(0.6f);
    clearPopups(d);
    tapWhenReady(d, "btnok");
    d.steps(2);
    // Short of the power the mission asks, the team view says so: the player fights all the same.
    if (d.findObject("PowerPanel")) {
        d.waitSeconds(0.5f);
        tapWhenReady(d, "btn_fight");
    }
}

/// From the settlement back to mission select, through the strongboxes, the offer and the way on.
void leaveSettlement(Driver& d, bool won) {
    d.stepUntil([&] { return d.host().world().sceneName() == "Settlement"; }, 15, "scene == Settlement");
    const std::string way = won ? "btn_next" : "btn_back";
    d.stepUntil([&] { return !answerPopup(d) && tapNamed(d, way); }, 30, way + " takes a tap");
    d.stepUntil([&] { return d.host().world().sceneName() == "UIScene"; }, 10, "scene == UIScene");
    d.steps(2);
    toMissionSelect(d, true);
}

// play-mission: the mission mission select offers (or the one whose loading screen is up), played as a
// player does: BATTLE, the team view and its offer, the loading screen, the battle by the autopilot
// (which, hurt and out of medkits, takes the medkit button's offer while the gold lasts: the menus sell
// medkits only for more gold than the walk ever holds), the settlement with its boxes and offer.
// A lost mission is played again, at most twice. Prints one line a play: the mission, how it ended,
// its grade, the purse, the medkits and the power.
void playMission(Driver& d, const Command&) {
    const std::string scene = d.host().world().sceneName();
    // Started on a mission's way in (the loading screen or the battle), the first play is that mission.
    const bool underway = scene == "Loading" || scene == "GameScene";
    if (!underway && !present(d, "SelecteMission"))
        Driver::fail("play-mission starts on mission select or a mission's loading screen");
    const int key = underway ? PlayerData::mCurFightLevel : keyOfLinear(PlayerData::OpenedLevel());
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        if (attempt > 1 || !underway) startMission(d);
        d.stepUntil([&] { return d.host().world().sceneName() == "GameScene"; }, 20, "scene == GameScene");
        if (PlayerData::mCurFightLevel != key)
            Driver::fail("play-mission: mission select chose " + std::to_string(PlayerData::mCurFightLevel) +
                         ", not " + std::to_string(key));
        const AutoplayOutcome out = autoplay(d, kBattleLimit, {}, true);
        const bool won = out.state == zefCommon::Game_State_success;
        leaveSettlement(d, won);
        const int linear = zefUI::settlement::linearIndex(key);
        const auto& scores = PlayerData::mLevelScore;
        const int code = linear >= 0 && static_cast<std::size_t>(linear) < scores.size()
                             ? scores[static_cast<std::size_t>(linear)]
                             : -1;
        const std::string grade = won && code >= 1 && code <= 5 ? std::string(1, "DCBAS"[code - 1]) : "-";
        std::cout << "mission " << missionName(key) << ": " << (won ? "won" : "lost") << " in "
                  << static_cast<int>(out.seconds) << " s, grade " << grade << ", cash " << PlayerData::Gold()
                  << ", gold " << PlayerData::Diamond() << ", kits " << PlayerData::HpNum() << ", power "
                  << static_cast<int>(soldier().getPower()) << "\n"
                  << std::flush;
        if (won) return;
        std::cout << "  gear: " << profile::describeGear() << "\n" << std::flush;
    }
    Driver::fail("play-mission: " + missionName(key) + " lost " + std::to_string(kTries) + " times");
}

// missions: back to mission select from a menu view, the main page or a match's settlement.
void missions(Driver& d, const Command&) {
    d.stepUntil(
        [&] {
            return d.host().world().sceneName() == "UIScene" || (!answerPopup(d) && tapNamed(d, "btnback"));
        },
        30, "the menus");
    d.stepUntil([&] { return d.host().world().sceneName() == "UIScene"; }, 10, "scene == UIScene");
    toMissionSelect(d);
}

}  // namespace

void addCampaignCommands(Driver& driver) {
    driver.addCommand("missions", missions);
    driver.addCommand("outfit", outfit);
    driver.addCommand("play-mission", playMission);
}

}  // namespace drive
