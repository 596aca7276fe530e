#pragma once
// The equipment view: one character at a time, with three gun slots, five armour slots and a throwable
// slot. The list along the bottom offers the owned items that fit the open slot and are free or worn by
// this character; a free item is put on by dragging its cell onto the slot (armour also onto the
// figure), a worn one taken off by dragging it away or with the take-off button. The item panel and an
// attribute panel describe the slot's item or the chosen row, with the upgrade, sell and buy buttons.

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
}  // namespace engine

namespace zefCommon {
class PlayerRole;
class playerEquip;
class playerWeapon;
}  // namespace zefCommon

namespace zefUI {

class ScrollList;
class TabviewView;
class UIDragTools;

class EquipView : public BaseUI {
public:
    enum List_Cell {
        List_Cell_handgun = 0,
        List_Cell_gunother0 = 1,
        List_Cell_gunother1 = 2,
        List_Cell_toukui = 3,
        List_Cell_beixing = 4,
        List_Cell_shoutao = 5,
        List_Cell_kuzi = 6,
        List_Cell_xiezi = 7,
        List_Cell_item = 8,
    };

    static void describe(engine::Type<EquipView>& type);

    /// The slot the next start opens: gun slot 0..2, or armour type + 4; -1 none.
    static inline int m_cellType = -1;

    // Frame, pages and lists.
    void keySelectedRole(int idx);
    void keyWeapon(int idx);
    void keyEquip(int iType);
    void keyItem();
    void keyWaponePage();
    void keyEquipPage();
    void updateWeapon();
    void updateEquip();
    int ScrollCellNum();
    engine::Object* scrollListItem(TabviewView& tbv, int idx);
    void cellTouched(engine::Object* cell, int idx);
    void keySelectedGetItem();
    void updateGold();
    void updateCrystal();
    void keyBack();
    void actionExit();

    // Panels.
    void updateAttributeData();
    void updateGetItem(bool selecetdSelected);
    void updateSelected();
    void updatePageWeaponIcon();
    void updateRoleImage();
    void updateBombIcon();
    void cheackPutOn();

    // Putting on and taking off.
    void ListCellStartTouch(engine::Vec2 worldPoint, engine::Vec2 localPoint, engine::Object* cell, int idx);
    void ListCellDrag(engine::Vec2 worldPoint);
    void ListCellTouchEnd(engine::Vec2 worldPoint, engine::Vec2 localPoint, engine::Object* cell);
    void putOffStartTouch(engine::Vec2 worldpoint, engine::Vec2 localpoint, UIDragTools* script);
    void putOffDrag(engine::Vec2 worldpoint, UIDragTools* script);
    void putOffTouchEnd(engine::Vec2 worldpoint, UIDragTools* script);
    void keyPutOn();

    // Upgrade, sale, purchases, tutorial.
    void keyUpgrade();
    void keySell();
    void sellCallBack(bool selled);
    void keyBuyBomb();
    void keyAddPhy();
    void buyPhyExit(int type);
    void keyShop();
    void keyShopDialog(int idx);
    void keyPackage();
    void shopDialogExit();
    void actionIn();
    void actionEndTeachArrow();
    void keyAds() {}
    /// The upgrade view, which returns here.
    void keyUpgradeView();

    List_Cell listType() const { return mListType; }
    int selectedRow() const { return mcurSelectedIdx; }
    int shownRole() const { return mCurSelectedRoleIdx; }
    engine::Object* teachPanel() const { return mTeachPanel.tryGet(); }
    const std::vector<zefCommon::playerWeapon*>& handGuns() const { return mUnUsedHandGun; }
    const std::vector<zefCommon::playerWeapon*>& otherGuns() const { return mUnUsedOtherGun; }
    const std::vector<zefCommon::playerEquip*>& armour(int type) const { return mUnUsedEquip.at(type); }

protected:
    void awake() override;
    void start() override;

private:
    engine::Object* part(std::string_view path) const;
    zefCommon::PlayerRole* role() const;
    static std::int32_t* armourSlot(zefCommon::PlayerRole& r, int type);
    zefCommon::playerWeapon* slotGun() const;
    zefCommon::playerEquip* slotArmour() const;
    zefCommon::playerWeapon* rowGun(int row) const;
    zefCommon::playerEquip* rowArmour(int row) const;
    bool gunSlot() const { return mListType <= List_Cell_gunother1; }
    bool armourSlotOpen() const { return mListType >= List_Cell_toukui && mListType <= List_Cell_xiezi; }
    bool lastGun(int slot) const;
    void markCell(int row, bool chosen);
    void reloadList();
    void saveProgress();
    void playSound(const char* clip);
    void openTeachPanel();
    void pointTeach(engine::Object* target, bool tween = false);
    void startTeachArrow(engine::Vec3 to);
    void stopTeachArrow();
    void setArrowAnimation(const char* name, bool loop);
    void animateTeachArrow();
    void closeTeachPanel();
    void armourTeachPointer();
    void takeDragImage();
    engine::Object* armourTeachSlot() const;
    int armourTeachType() const;
    void fillAttributeRows(bool guns, zefCommon::playerWeapon* gShown, zefCommon::playerEquip* eShown,
                           zefCommon::playerWeapon* gWorn, zefCommon::playerEquip* eWorn, bool compare);
    void showStars(int grade);
    void fadeIn(engine::Object* o);
    void leave();

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<ScrollList> mscroll;
    List_Cell mListType = List_Cell_handgun;
    int mCurState = -1;
    int mcurSelectedIdx = -1;
    std::vector<zefCommon::playerWeapon*> mUnUsedHandGun;
    std::vector<zefCommon::playerWeapon*> mUnUsedOtherGun;
    std::map<int, std::vector<zefCommon::playerEquip*>> mUnUsedEquip;
    zefCommon::ui_view mNextView = zefCommon::ui_view_none;
    engine::Ref<engine::Object> mTeachPanel;
    bool misTeachBack = false;
    engine::Vec2 m_cellStartTouchPoint{0, 0};
    engine::Ref<engine::Object> mDragedImage;
    int mDragCellIdx = -1;
    int mCurSelectedRoleIdx = -1;
    engine::Ref<engine::Object> curSelectedRoleBtn;
    bool isTeachBomb = false;
    engine::Ref<engine::SkeletonGraphic> mUpgradeEft;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mCurSelectedSlot;
    engine::Ref<engine::Object> mteachTemp;
    engine::Vec3 teachArrowPos{0, 0, 0};
    engine::Vec3 postmp{0, 0, 0};
    bool cheackdrag = true;
    engine::Vec2 putOffStartTouchPoint{0, 0};
    bool enablePutoff = true;
    std::optional<engine::Tween> mArrowMove;
    bool mLeaving = false;
};

}  // namespace zefUI
