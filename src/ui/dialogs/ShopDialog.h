#pragma once
// The quick-buy packs dialog: four cash packs paid in a currency and four gold packs bought in the
// store. Screens open it when the player runs short of money and refresh their money display from its
// callback, which runs after a cash pack, on the frame a store purchase completes and as it closes.

#include <functional>
#include <string>

#include "ui/framework/BaseUI.h"
#include "ui/framework/Delegate.h"

namespace zefUI {

class ShopDialog : public BaseUI {
public:
    static void describe(engine::Type<ShopDialog>& type);
    using BuyCallBack = Delegate<void()>;

    /// "Prefabs/" + language folder + "UI_shop1".
    static std::string prefabPath();
    /// The shop item of each pack button, by panel "img_shopbg1" .. "img_shopbg8".
    static int packOfPanel(int panel);

    void setInitToast(std::string str) { initToast = std::move(str); }
    void showToast(const std::string& str);
    void keyBuy(int idx);
    void keyBack();

    BuyCallBack mCallBack;
    std::string initToast;

protected:
    void start() override;
    void update() override;

private:
    void celebrate(const char* animation);
    engine::Object* mCanvas = nullptr;
    bool mClosing = false;
};

}  // namespace zefUI
