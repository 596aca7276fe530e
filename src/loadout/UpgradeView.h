#pragma once
// The upgrade view: every owned gun and armour piece on eight pages (three of guns by kind, five of
// armour by slot), filtered by the character who wears them, with one item and, for guns, one of its
// four parts chosen. The panel shows the item's values now and after the next level, and the cash
// button pays for that level.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
class SkeletonGraphic;
}  // namespace engine

namespace zefCommon {
class playerEquip;
class playerWeapon;
}  // namespace zefCommon

namespace zefUI {

class ScrollList;
class TabviewView;

class UpgradeView : public BaseUI {
public:
    enum upgrade_page {
        upgrade_page_none = -1,
        upgrade_page_weapon0 = 0,
        upgrade_page_weapon1 = 1,
        upgrade_page_weapon2 = 2,
        upgrade_page_equip0 = 3,
        upgrade_page_equip1 = 4,
        upgrade_page_equip2 = 5,
        upgrade_page_equip3 = 6,
        upgrade_page_equip4 = 7,
    };

    static void describe(engine::Type<UpgradeView>& type);
    /// The page of a gun kind: hand guns and submachine guns, rifles and shotguns, everything else.
    static int pageOfGunType(int gunType);

    // Pages, lists and selection.
    void keySelectedRole(int idx);
    void keyPages(int pageidx);
    engine::Object* listCellAtIdx(TabviewView& tbv, int idx);
    int numberOfList();
    void cellTouched(engine::Object* cell, int idx);
    void keySelectedPart(int pidx);
    void updatePartLevel();
    void keyShowUpgradeBtn();
    void updateData();
    void updateGold();
    void updateCrysatl();
    void keyShopDialog(const std::string& str);
    void keyAddPhy();
    void keyPackage();
    void keyBack();
    void toShop(int idx, const std::string& str);
    void actionExit();
    void shopDialogExit();
    void buyPhyExit(int type);
    void packageCallBack();
    void actionIn() {}

    // Attribute panel, prices and paying.
    void updateAttribute();
    void updateLevelUpCash();
    int getLevelUpCash() const;
    void keyUpgradeWithCash();
    void keyUpgradeWithGold() {}
    void keySell();

    int page() const { return mcurPage; }
    int selectedIdx() const { return mcurSelectedIdx; }
    int partIdx() const { return mPartIdx; }
    int roleFilter() const { return mCurSelectedRoleIdx; }
    int pageCount(int page) const;
    engine::Object* teachPanel() const { return mTeachPanel.tryGet(); }

protected:
    void awake() override;
    void start() override;

private:
    zefCommon::playerWeapon* selectedGun() const;
    zefCommon::playerEquip* selectedArmour() const;
    bool gunPage() const { return mcurPage >= upgrade_page_weapon0 && mcurPage <= upgrade_page_weapon2; }
    void addUsed(int roleIdx);
    void countLabels();
    void mark(engine::Object* cell, bool chosen);
    void pointTeach(engine::Object* target);
    void teachText(const std::string& text, float delay, bool show);

    engine::Ref<engine::Object> mCanvas;
    std::map<int, std::vector<zefCommon::playerWeapon*>> listWeapon;
    std::map<int, std::vector<zefCommon::playerEquip*>> listEquip;
    engine::Ref<engine::SkeletonGraphic> mUpgradeEft;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mBottomView;
    engine::Ref<engine::Object> mIconPanel;
    engine::Ref<engine::Object> mAttrAtkRoot, mAttrRateRoot, mAttrReloadRoot, mAttrClipRoot, mAttrHpRoot,
        mAttrDefRoot;
    engine::Ref<engine::Object> mUpgrade0, mUpgrade1, mUpgrade2;
    engine::Ref<ScrollList> mList;
    int mcurPage = upgrade_page_none;
    int mcurSelectedIdx = -1;
    int mPartIdx = 0;
    int mCurSelectedRoleIdx = -2;
    engine::Ref<engine::Object> curSelectedRoleBtn;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::Object> mWpPage;
    zefCommon::ui_view mNexViewForBack = zefCommon::ui_view_none;
    bool mLeaving = false;
};

}  // namespace zefUI
