#pragma once
// The shop, menu view 4: the items of the shop table on five tabs (packages, loot boxes, gold packs,
// cash packs, gun packs), sold for cash, for gold or through the store. It opens the gift offers, the
// loot boxes and the stamina quick-buy, pays small rewards for rewarded videos and shows both
// currencies in its title bar.

#include <string>
#include <vector>

#include "core/config/shopData.h"
#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefUI {

class TabviewView;
class ScrollList;
enum buyType : int;

class ShopCellData : public engine::Component {
public:
    static void describe(engine::Type<ShopCellData>& type);
    int mCllItemIdx = -1;
    int mUserData = -1;
};

class ShopView : public BaseUI {
public:
    static void describe(engine::Type<ShopView>& type);

    static constexpr int kTabs = 5;
    static constexpr const char* kTabButtons[kTabs] = {"btn_package", "btn_box", "btn_gold", "btn_cash",
                                                       "btn_weapon"};
    static constexpr int kStartOffer = 29;  // the gift offer shown at every visit

    /// The tab that the next opening shows; screens that send the player here set it.
    static inline int m_toPageIdx = 0;
    /// A toast shown once when the shop next opens.
    static inline std::string m_initToast;

    /// Whether cell `cell` of tab `tab` shows its highlight.
    static bool highlighted(int tab, int cell);

    void keyPage(int idx);
    int ScrollCellNum() const;
    engine::Object* ListItemAtIndex(TabviewView& list, int idx);
    void cellTouched(engine::Object& cell, int idx);
    void keyBuyCell(engine::Object* cell);
    void keyBuy(int idx);
    void UpdateGold();
    void updateCrystal();
    void packageCallBack();
    void keyAdsGold();
    void keyAdsCash();
    void adsCallBack(bool success, std::string platform);
    void adsCallBackCash(bool success, std::string platform);
    void showMsgPanel();
    void DisMsgPanel();
    void keyAddPhy();
    void buyPhyExit(buyType type);
    void keyPackage();
    void keyBack();

    int page() const { return mPageidx; }
    const std::vector<zefCommon::shopData>& tabItems(int tab) const;

    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Ref<engine::Object> mMsgRoot;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void fillLists();
    void refreshCurrencies();
    void toast(const std::string& text);
    void actionExit();
    void openGift(int item, bool withCallback);
    void watchVideo(bool cash);
    /// Pays a watched video (or says it did not play) and lets go of the video callback.
    void payForVideo(bool success, bool cash);

    engine::Object* mCanvas = nullptr;
    int mPageidx = -1;
    ScrollList* mListView = nullptr;
    std::vector<zefCommon::shopData> mlistShopdata[kTabs];
    int mVideoHandler = -1;
    bool mLeaving = false;
};

}  // namespace zefUI
