#pragma once
// The loot-box dialog: a batch of boxes of one kind, optionally followed by a second batch of another.
// Every reward is rolled and saved the moment the dialog is created; the player then opens the boxes
// one by one (each reward in the keep-or-sell dialog, show-only) or ten at a time on a reward grid.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/Delegate.h"

namespace engine {
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace zefCommon {
class playerWeapon;
class playerEquip;
}  // namespace zefCommon

namespace zefUI {

class OpenBoxDialog : public BaseUI {
public:
    static void describe(engine::Type<OpenBoxDialog>& type);
    using exitCallBack = Delegate<void()>;

    static constexpr const char* kPrefab = "Prefabs/ui_openBoxDialog";
    static constexpr int kPageSize = 10;

    /// The owned item a box gave: its owned id (guns and armour are kept by owned id).
    struct Reward {
        int ownedId = -1;
        int type = 0;  // 1 gun, 0 armour
        std::string sound;
    };

    /// Opens a batch (and a second one when `kind2` is 0 or more) at the scene's root.
    static OpenBoxDialog* open(engine::World& world, int kind, int num, int kind2 = -1, int num2 = 0);
    /// The boxes that a store purchase of `shopId` brings: (kind, count) and an optional second batch.
    struct Batches {
        int kind = -1, num = 0, kind2 = -1, num2 = 0;
    };
    static Batches boxesOfPurchase(int shopId);
    /// Installs the hub's opener of bought boxes.
    static void installPurchaseOpener();
    /// The animation suffix of a kind; 0 when the kind has none.
    static int animSuffix(int kind);
    /// Rolls `num` boxes of `kind` with `roll` (1 to 99 each call), adding the items to the progress.
    static std::vector<Reward> getRewardData(int kind, int num, const std::function<int()>& roll);
    /// The grid position of cell k on a page of n rewards out of `count`.
    static engine::Vec2 gridPosition(int k, int n, int count);

    void KeyOpenBox();
    void keyOpenAll();
    void keyKeepReward();
    void keyExit();
    void rewardDialogCallBack(bool issell);

    exitCallBack mExitCallback;
    int m_BoxNum = 1;
    int m_BoxIdx = 0;
    engine::Ref<engine::SkeletonGraphic> m_Animation;
    engine::Ref<engine::Object> m_LastViewObject;
    engine::Ref<engine::Object> m_ExitBtn, m_OpenBtn, m_OpenAll;
    engine::Ref<engine::Text> m_NumText;
    int m_OpenedBoxNum = 0;
    int m_BoxNum2 = 0;
    int m_BoxIdx2 = -1;
    engine::Ref<engine::Object> m_Panel2;
    int m_openIdx = 0;
    std::vector<Reward> rewardlist, rewardlist2;
    bool openall = false;

protected:
    void start() override;

private:
    void animationDone(const std::string& name);
    void showGridPage();
    void showReward(const Reward& reward);
    void updateNumText();
    void playClose();
    int remainingToShow() const;
    engine::Object* box() const;
    bool mFinished = false;
};

}  // namespace zefUI
