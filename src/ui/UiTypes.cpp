/*
 * Ties the screen, dialog and widget classes to string names and then installs the opener for
 * bought loot boxes. Prefabs refer to components by these strings, so this has to run before a
 * prefab that uses one of them is loaded.
 */
#include "ui/UiTypes.h"

#include "engine/scene/Type.h"
#include "ui/dialogs/BoxData.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/OpenBoxDialog.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/CurrencyBar.h"
#include "ui/framework/IntroFade.h"
#include "ui/framework/MenuView.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/CircleList.h"
#include "ui/widgets/GuidView.h"
#include "ui/widgets/GuideHighlightMask.h"
#include "ui/widgets/JoyStick.h"
#include "ui/widgets/PageView.h"
#include "ui/widgets/TabviewView.h"
#include "ui/widgets/UIDragTools.h"

namespace zefUI {

// A new component class needs its header above and a line here before prefabs can name it. The
// string is separate from the class name: a class can be renamed without touching prefabs as long
// as its string stays the same.
void registerUiTypes() {
    engine::registerType<BaseUI>("BaseUI");
    engine::registerType<MenuView>("MenuView");
    engine::registerType<MessagePanel>("MessagePanel");
    engine::registerType<UIManager>("UIManager");
    engine::registerType<CurrencyBar>("CurrencyBar");
    engine::registerType<IntroFade>("IntroFade");
    engine::registerType<TabviewView>("TabviewView");
    engine::registerType<ScrollList>("ScrollList");
    engine::registerType<PageView>("PageView");
    engine::registerType<CircleList>("CircleList");
    engine::registerType<UIDragTools>("UIDragTools");
    engine::registerType<GuideHighlightMask>("GuideHighlightMask");
    engine::registerType<GuidView>("GuidView");
    engine::registerType<JoyStick>("JoyStick");
    engine::registerType<MessageDialog>("MessageDialog");
    engine::registerType<DialogGet>("DialogGet");
    engine::registerType<ShopDialog>("ShopDialog");
    engine::registerType<BuyDialog>("BuyDialog");
    // BuyDialog opens this one from its prefab when the player cannot pay, so the two belong
    // together.
    engine::registerType<GiftDialog>("GiftDialog");
    engine::registerType<BoxData>("BoxData");
    engine::registerType<OpenBoxDialog>("OpenBoxDialog");
    engine::registerType<PackageLogic>("PackageLogic");
    // Bought loot boxes are opened by the purchase handler, once, whatever screen is open.
    OpenBoxDialog::installPurchaseOpener();
}

}  // namespace zefUI
