#include "ui/UiTypes.h"

#include "engine/scene/Type.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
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
}

}  // namespace zefUI
