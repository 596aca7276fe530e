#pragma once
// The seven-day login reward. Opened on a day whose reward is claimable, it grants that day at once:
// cash, grenades, a gun, gold, more cash and, on days 6 and 7, three loot boxes opened when the day's
// tick has played. Opened again the same day it only shows the days already claimed.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefUI {

class DailyReward : public BaseUI {
public:
    static void describe(engine::Type<DailyReward>& type);

    using DailyRewardExit = std::function<void(bool hasreward)>;

    static constexpr int kDays = 7;
    static constexpr int kDayThreeGun = 5;  // weapon table id
    static constexpr int kBoxesOnBoxDays = 3;
    static constexpr float kGreyTime = 1;
    static constexpr float kPanelTime = 0.5f;

    /// Grants day `day` (1 to 7) of the cycle to the progress and returns its toast, empty for the days
    /// whose reward shows otherwise (the gun, the boxes). Boxes are counted into the dialog's fields.
    std::string grantDay(int day);

    void keyExit();

    /// Called once when the dialog has closed.
    DailyRewardExit exitCallBack;
    bool hasreward = false;
    int boxnum1 = 0;
    int boxnum2 = 0;
    int boxnum3 = 0;

    bool backWired() const { return mBackWired; }

protected:
    void start() override;

private:
    /// Where the reward's toast rises, clear of the panel (design pixels above the canvas's bottom).
    engine::Vec2 toastRise(engine::Object& canvas) const;
    engine::Object* cell(int day) const;
    void arrived();
    void claim();
    void tickDone();
    void wireBack();
    void finish();
    void showGun(int ownedId);

    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mPanel;
    bool mBackWired = false;
    bool mExiting = false;
};

}  // namespace zefUI
