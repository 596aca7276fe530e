#pragma once
// The multiplayer launcher (menu view 11): the player's multiplayer profile and record, the free rented
// items, the road to the multiplayer loadout, the shop, the aim-mode chooser and the rules, a gift
// offer and a rewarded video, and the practice match offline against seven computer players. Until
// the first practice match most buttons wait and an arrow points at the practice button.

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace zefUI {

class MutiLaucher : public BaseUI {
public:
    static void describe(engine::Type<MutiLaucher>& type);

    static constexpr const char* kNamePrefab = "Prefabs/ui_NameSet";
    static constexpr const char* kAimPrefab = "ContralModeDialog";
    static constexpr const char* kLoadingPrefab = "Prefabs/ui_mulitiLoading";
    static constexpr const char* kTeachPrefab = "Prefabs/teachMuliti";
    /// The configuration key of the game's page on the social network.
    static constexpr const char* kSocialPage = "page.social";

    void keyIdentity();
    void disIdentity();
    void keyAds();
    void keyBack();
    void keyEquip();
    void keyMuliti();
    void keyShop();
    void keyShopDialog(int idx);
    void keyRuleDialog();
    void disRuleDialog();
    void keyContral();
    void keyPackage();
    void keyPve();
    void keyToFb();
    void disMsgDialog();
    void AiMode();
    void toAiMode();

    void updateGold();
    void updateCrystal();
    void updateRoleData();
    void showMsgDialog(const std::string& str);
    void actionExit();
    void shopDialogExit();
    void packageCallBack();
    void adsCallBack(bool success, const std::string& platform);

    /// Grants the free rentals that are not rented yet (guns 0 and 4, the five first armour pieces).
    static void grantFreeRentals();

    zefCommon::ui_view mNextView = zefCommon::ui_view_none;
    engine::Ref<engine::Object> mRewardDialog;

protected:
    void start() override;
    void onDestroy() override;

private:
    bool gated() const;
    void leave(zefCommon::ui_view next, zefCommon::ui_view back);
    void pointArrowAt(const char* button);
    void copySinglePlayerLoadout();

    engine::Ref<engine::Object> m_canvas;
    engine::Ref<engine::Object> m_Title;
    engine::Ref<engine::Object> m_msgDialog;
    engine::Ref<engine::Object> m_identity;
    engine::Ref<engine::Object> m_goldTxt;
    engine::Ref<engine::Object> m_cashTxt;
    engine::Ref<engine::Object> mArrow;
    int mVideoHandler = -1;
    bool mLeaving = false;
    bool mPractice = false;
};

}  // namespace zefUI
