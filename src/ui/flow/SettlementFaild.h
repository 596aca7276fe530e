#pragma once
// The screen of a lost mission: it pays nothing, reports the failure with its cause, shows which star
// tasks would have been met, offers a store package and a video for 2 gold, and leads back to the
// menus: back, retry (the team view, ready to play) or upgrade (the equipment view).

#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefUI {

class SettlementFaild : public BaseUI {
public:
    static void describe(engine::Type<SettlementFaild>& type);

    void scoreactive();
    void showPackage();

    void keyBack();
    void keyRetry();
    void keyUpgrade();
    void keyAds();
    void keyPackege();
    void keyHutuiAds();
    void DisMsgPanel();
    void showMsgPanel();
    void adsCallBack(bool success, const std::string& platform);

    engine::Object* mCanvas = nullptr;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Object* mMsgRoot = nullptr;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Object* part(const std::string& path) const;
    int mVideoHandler = -1;
};

}  // namespace zefUI
