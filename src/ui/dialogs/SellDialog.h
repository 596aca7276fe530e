#pragma once
// The keep-or-sell dialog: one owned gun or armour piece, or a reward without a record, with its
// picture, name, stars and sell price. Keep closes it; sell pays the price in cash and gives the item
// up. In show-only mode (rewards just received) there is no sell button.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace zefCommon {
class playerWeapon;
class playerEquip;
}  // namespace zefCommon

namespace zefUI {

class SellDialog : public BaseUI {
public:
    static void describe(engine::Type<SellDialog>& type);
    using dialogExit = std::function<void(bool selled)>;

    /// "Prefabs/" + language folder + "UI_equipbox 1".
    static std::string prefabPath();

    void setIcon(const std::string& sprite);
    void setPrice(float price);
    void setName(const std::string& name);
    /// Show-only: the sell button goes and the keep button moves to the middle.
    void DisSell();
    void showToast(const std::string& str, const std::string& bgpath);

    void keyExit();
    void keyKeep() { keyExit(); }
    void keySell();

    engine::Ref<engine::Image> m_pj;
    zefCommon::playerWeapon* mPwp = nullptr;
    zefCommon::playerEquip* mPequip = nullptr;
    bool mflushdata = false;
    bool mselled = false;
    bool disSell = false;
    dialogExit mExitCallback;

protected:
    void start() override;
    void update() override;

private:
    engine::Object* canvas();
    engine::Object* part(const char* path);
    void showButtons(bool shown);
    void Exit();

    engine::Object* mCanvas = nullptr;
    bool mClosing = false;
};

}  // namespace zefUI
