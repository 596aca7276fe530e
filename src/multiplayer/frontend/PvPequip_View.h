#pragma once
// The multiplayer loadout (menu view 12): what the player carries into a match. A hand gun, a second gun
// and five armour pieces sit in the multiplayer slots of the saved progress; the list along the bottom
// shows everything that fits the open slot, owned, rented or offered by the multiplayer catalogues.
// Offered items are locked until rented for cash; a rental never ends. Items are dragged from the list
// onto their slot (or, for armour, onto the figure). The throwable slot shows the grenade stock and
// buys more; the panels compare the selected item with the one in the slot; play opens the lobby.

#include <map>
#include <vector>

#include "core/config/Enums.h"
#include "core/config/structEquip.h"
#include "core/config/structWeapon.h"
#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace zefUI {

class ScrollList;
class TabviewView;

class PvPequip_View : public BaseUI {
public:
    enum List_Cell {
        List_Cell_handgun = 0,
        List_Cell_gunother0 = 1,
        List_Cell_toukui = 2,   // helmet
        List_Cell_beixing = 3,  // body armour
        List_Cell_shoutao = 4,  // gloves
        List_Cell_kuzi = 5,     // trousers
        List_Cell_xiezi = 6,    // boots
        List_Cell_item = 7,     // throwable
    };

    static void describe(engine::Type<PvPequip_View>& type);

    static constexpr const char* kLobbyPrefab = "Prefabs/ui_LobbyView";
    /// The gift offer shown when gold runs short for a purchase.
    static constexpr int kGoldShortOffer = 30;
    /// Gold that three grenades cost.
    static constexpr int kGrenadePrice = 10;
    /// Points a touch moves sideways before it stays a scroll, and up or down before it drags.
    static constexpr float kScrollSlop = 200, kDragSlop = 50;

    // Slots and lists.
    void keyWeapon(int idx);
    void keyEquip(int iType);
    void keyItem();
    int ScrollCellNum() const;
    engine::Object* scrollListItem(TabviewView& tbv, int idx);
    void cellTouched(engine::Object* cell, int idx);
    void keySelectedGetItem();
    void keyRent();

    // Leaving and offers.
    void keyBack();
    void keyShop();
    void keyShopDialog(int idx);
    void keyPackage();
    void shodialogBuyCallback();
    void shopDialogExit();

    // Refreshers.
    void updateWeapon();
    void updateEquip();
    void updatePageWeaponIcon();
    void updateRoleImage();
    void cheackPutOn();
    void updateBombIcon();
    void updateGold();
    void updateCrystal();

    // The panels beside the list.
    void updateAttributeData();
    void updateSelected();
    void updateGetItem(bool selecetdSelected) { (void)selecetdSelected; }

    // Dragging, the throwable, buying, the video and play.
    void ListCellStartTouch(engine::Vec2 worldPoint, engine::Vec2 localPoint, engine::Object* cell, int idx);
    void ListCellDrag(engine::Vec2 worldPoint);
    void ListCellTouchEnd(engine::Vec2 worldPoint, engine::Vec2 localPoint, engine::Object* cell);
    void keyBuyBomb();
    void keyPutOn();
    void keyAds();
    void adsCallBack(bool success, const std::string& paltom);
    void keyPlay();

    // The leaving animation.
    void actionExit();
    void DoFadeWithchild(engine::Object* node, float seconds);
    void actionExitCallback();

    /// The armour type of a list kind (2..6), or -1.
    static int armourTypeOf(List_Cell kind) {
        return kind >= List_Cell_toukui && kind <= List_Cell_xiezi ? kind - List_Cell_toukui : -1;
    }
    /// The number as the panels show it: up to 6 significant digits, no trailing zeros (1.7 - 1.8
    /// shows as -0.1, not as the float noise of the difference).
    static std::string statText(float value);

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<ScrollList> mscroll;
    List_Cell mListType = List_Cell_handgun;
    int mcurSelectedIdx = -1;
    std::vector<zefCommon::structWeapon> mUnUsedHandGun;
    std::vector<zefCommon::structWeapon> mUnUsedOtherGun;
    std::map<zefCommon::EQUIP_TYPE, std::vector<zefCommon::structEquip>> mUnUsedEquip;
    zefCommon::ui_view mNextView = zefCommon::ui_view_none;
    engine::Vec2 m_cellStartTouchPoint{0, 0};
    engine::Ref<engine::Image> mDragedImage;
    int mDragCellIdx = -1;
    int mCurSelectedRoleIdx = -1;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mTime;
    engine::Ref<engine::Object> m_adsBtn;
    engine::Ref<engine::Object> mCurSelectedSlot;
    bool cheackdrag = true;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Object* part(std::string_view path) const;
    /// The gun list of the kind shown, or nullptr for the armour and throwable kinds.
    const std::vector<zefCommon::structWeapon>* gunList() const;
    /// The armour list of the kind shown, or nullptr for the gun and throwable kinds.
    const std::vector<zefCommon::structEquip>* armourList() const;
    /// The slot button of the kind shown.
    engine::Object* slotButton(List_Cell kind) const;
    /// The selected row's table id and whether it is owned or rented; false when there is no such row.
    bool selectedItem(int& id, bool& gun) const;
    bool available(int id, bool gun) const;
    void showList(List_Cell kind, engine::Object* slot, bool itemPanelFirst);
    void gunPanel();
    void armourPanel();
    void buyItem();
    void buyGrenades();
    void openCashShop(const char* toast);
    bool dropHits(const char* target, engine::Vec2 point) const;
    void leave(zefCommon::ui_view next, zefCommon::ui_view back);

    bool mLeaving = false;
    int mVideoHandler = -1;
};

}  // namespace zefUI
