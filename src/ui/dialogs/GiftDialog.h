#pragma once
// The gift offer: one shop item as a special offer (an armour set, a box pack, a gun pack, a gold
// package or a timed sale copy), with its picture, the old price when on sale and a buy button. A
// store item waits for the store's answer; any completed store purchase closes the offer.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/Delegate.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zefUI {

class GiftDialog : public BaseUI {
public:
    static void describe(engine::Type<GiftDialog>& type);
    using DialogExit = Delegate<void()>;

    /// "Prefabs/" + language folder + "UI_shopgift"; the gun-pack variant is "UI_M16gift".
    static std::string prefabPath(bool m16 = false);
    /// The panel that shows an item: "img_shopgift2" for armour sets, "img_shopgift3" for the box pack,
    /// "img_shopgift1" for every other item.
    static const char* panelFor(int shopId);
    /// The gun packs and the packages 31 and 33, shown with the glow.
    static bool hasWeaponGlow(int shopId);

    void keyBuy();
    void keyExit();

    DialogExit mCallBack;
    int Shpoidx = 8;
    engine::Ref<engine::Text> mTimes, mPriceWas, mPriceNow;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Text> mTimes1, mPriceWas1, mPriceNow1;
    engine::Ref<engine::Image> mIcon1;
    engine::Ref<engine::Text> mTimes2, mPriceWas2, mPriceNow2;
    engine::Ref<engine::Image> mIcon2;
    engine::Ref<engine::Object> m_weaponEft;
    bool distitle = false;
    bool hassale = true;
    bool m_isM16Gun = false;
    std::string m_toastStr;

protected:
    void start() override;
    void update() override;

private:
    engine::Object* panel() const;
    engine::Object* mCanvas = nullptr;
    bool mClosing = false;
};

}  // namespace zefUI
