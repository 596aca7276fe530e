#pragma once
// The achievements view: every achievement with its progress and reward, the claimable ones first.
// A cell's button claims a finished achievement or leads to where an unfinished one advances; "claim
// all" takes every finished reward at once and lists them as toasts. The top bar offers the video
// reward, the shop's money pages, stamina and the gift offer.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "frontend/FrontRewards.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefCommon {
class AchivementData;
}

namespace zefUI {

class Achivement : public BaseUI {
public:
    static void describe(engine::Type<Achivement>& type);

    static constexpr int kClaimed = -10000000;
    static constexpr float kToastGap = 0.5f;
    static constexpr float kFadeTime = 0.5f;

    /// The order of the list, by id: claimable ones (progress at or above the goal) by id, then the
    /// featured ones (20, 19, 18, 5, 0, 3, 13) still running, then the other running ones by id, then
    /// the claimed ones (negative progress) by id. `progress[i]` and `goal[i]` belong to id i.
    static std::vector<int> listOrder(const std::vector<int>& progress, const std::vector<int>& goal);
    /// The toast label of a reward kind (0 to 4), empty for guns and armour.
    static std::string rewardLabel(int kind);

    void updateAchivement();
    void selectCell(int idx);
    void keyCell(int idx);
    void keyGetAll();
    void keyGamePlay();
    void keyAds();
    void keyBack();
    void keyShopbtn1(int idx);
    void keyAddPhy();
    void keyPackage();
    void updateCurrency();

    const std::vector<int>& listed() const { return m_achives; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Object* cell(int position) const;
    void getAchiveReward(const zefCommon::AchivementData& record, bool getall);
    void showNextToast();
    void adsCallBack(bool success);
    void leaveTo(int view, int thenQueue);

    engine::Ref<engine::Object> mCancas;
    engine::Ref<engine::Object> m_txtGold;
    engine::Ref<engine::Object> m_txtCash;
    engine::Ref<engine::Object> m_layout;
    engine::Ref<engine::Object> mTitle;
    engine::Ref<engine::Object> m_adsBtn;
    engine::Ref<engine::Object> m_icon;
    engine::Ref<engine::Object> m_name;
    engine::Ref<engine::Object> m_des;
    engine::Ref<engine::Object> m_value;
    std::vector<int> m_achives;
    engine::Ref<engine::Object> m_curSelectedCellImg;
    const zefCommon::AchivementData* m_curSelectedAchive = nullptr;
    std::vector<std::string> m_rewardToast;  // last pushed shows first
    bool mToastsRunning = false;
    bool mLeaving = false;
    rewards::WatchedPopup mDialog;
};

}  // namespace zefUI
