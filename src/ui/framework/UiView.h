#pragma once
// The menu views of "UIScene", by the id that the view switcher loads.

namespace zefCommon {

enum ui_view {
    ui_view_none = -1,
    ui_view_main = 0,
    ui_view_equip = 1,
    ui_view_upgrade = 2,
    ui_view_skill = 3,
    ui_view_shop = 4,
    ui_view_cover = 5,
    ui_view_startcinema = 6,
    ui_view_arsenal = 7,
    ui_view_achive = 8,
    ui_view_choosemission = 9,
    ui_view_team = 10,
    ui_view_mulity = 11,
    ui_view_mutiEquip = 12,
};

}  // namespace zefCommon
