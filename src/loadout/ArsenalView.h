#pragma once
// The arsenal: the catalogue of the guns and armour pieces that money buys, two cells a row on a gun
// page and an armour page, a detail panel for the chosen item with its buy button, and a short firing
// show of a chosen gun, whose real projectiles fly across the showcase. It returns to mission select
// unless its opener queued another view.

#include <optional>
#include <vector>

#include "core/config/structEquip.h"
#include "core/config/structWeapon.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "loadout/RewardedVideo.h"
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

/// What a list cell of the arsenal stands for: its row and the item of the page's list it shows.
class ArsealCellData : public engine::Component {
public:
    static void describe(engine::Type<ArsealCellData>& type);
    int mCllItemIdx = -1;
    int mUserData = -1;
};

class ArsenalView : public BaseUI {
public:
    enum arseal_page { upgrade_page_weapon = 0, upgrade_page_equip = 1, upgrade_page_items = 2 };

    static void describe(engine::Type<ArsenalView>& type);

    void updateData();
    void keyPages(arseal_page page);
    void keyPagesId(int page) { keyPages(static_cast<arseal_page>(page)); }
    int numberOfList() const;
    engine::Object* scrollListItem(TabviewView& list, int row);
    void cellTouched(engine::Object* cell, int idx);
    void IconTouched(engine::Object* cell);
    void updateSelected();
    void keyBuy();
    void keyToEquip();
    void keytoShopView(int page);
    void keyShopDialog(int idx);
    void keyAddPhy();
    void buyPhyExit(int type);
    void keyAds();
    void keyPackage();
    void keyBack();
    void updateGold();
    void updateCrystal();

    // The firing show.
    void fire(const zefCommon::structWeapon& sw);
    void instanceBullet(engine::Vec3 p, const zefCommon::structWeapon& sw);

    arseal_page page() const { return mPageidx; }
    int selectedIndex() const { return mcurSelectedIdx; }
    int shotsLeft() const { return m_tweenerNum; }
    const std::vector<zefCommon::structWeapon>& weaponsForSale() const { return listWeapon; }
    const std::vector<zefCommon::structEquip>& equipsForSale() const { return listEquip; }
    bool videoPending() const { return mVideo.pending(); }
    bool isLeaving() const { return mLeaving; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Object* part(std::string_view path) const;
    engine::Object* detail(std::string_view path) const;
    int pageCount() const;
    void showTabs();
    void fillCell(engine::Object* cell, int row, int item);
    void highlight(engine::Object* cell, bool on);
    void showStars(engine::Object* root, const char* prefix, int stars);
    bool pay(int price, bool diamond, const std::string& itemName);
    void showPurchase(zefCommon::playerWeapon* gun, zefCommon::playerEquip* armour, const std::string& name);
    void leave();
    engine::Vec3 muzzleToWorld(const engine::Object& muzzle) const;

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<ScrollList> mList;
    arseal_page mPageidx = upgrade_page_weapon;
    std::vector<zefCommon::structWeapon> listWeapon;
    std::vector<zefCommon::structEquip> listEquip;
    int mcurSelectedIdx = -1;
    engine::Ref<engine::Object> mSelectedItems;
    int mSelectedCellIdx = -1;
    zefCommon::ui_view mNextView = zefCommon::ui_view_none;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mTeachPanel;
    engine::Ref<engine::SkeletonGraphic> m_fireEft;
    engine::Ref<engine::Object> m_adsBtn;
    engine::Vec3 pgun{1, 1, 1};
    int m_tweenerNum = 0;
    std::optional<engine::Tween> mRecoil;  // the running show's recoil loop

    RewardedVideo mVideo;
    bool mLeaving = false;
};

}  // namespace zefUI
