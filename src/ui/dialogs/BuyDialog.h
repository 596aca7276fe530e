#pragma once
// The one-tap quick-buy of a consumable (3 grenades, cryo grenades, healing kits, C-4 charges or mines
// for 10 gold) or of stamina (5 for 3 gold, or by a rewarded video twice a day). The battle HUD opens
// "ui_BuyDialog" when a consumable runs out; the menu pages open "ui_BuyPhy".

#include <functional>
#include <string>

#include "ui/framework/BaseUI.h"
#include "ui/framework/Delegate.h"

namespace zefUI {

enum buyType : int {
    buyType_none = -1,
    buyType_bomb = 0,
    buyType_bomb1 = 1,
    buyType_hp = 2,
    buyType_c4 = 3,
    buyType_dilei = 4,
    buyType_phy = 5,
};

class BuyDialog : public BaseUI {
public:
    static void describe(engine::Type<BuyDialog>& type);
    using buySuccessCallBck = Delegate<void(buyType)>;

    static constexpr int kVideosPerDay = 2;
    static int priceOf(buyType type) { return type == buyType_phy ? 3 : 10; }

    void keyBuy();
    void keyAds();
    void keyExit();
    void adsCallBack(bool success, std::string platform);

    buyType mBuyType = buyType_none;
    buySuccessCallBck buyCallback;

protected:
    void start() override;
    void onDestroy() override;

private:
    void showButtons(bool shown);
    void close();
    engine::Object* part(const char* path) const;
    engine::Object* mCanvas = nullptr;
    int mVideoHandler = -1;
    bool mClosing = false;
};

}  // namespace zefUI
