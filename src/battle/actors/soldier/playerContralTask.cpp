// Timed tasks the soldier stands still for, and the HUD forwards of the item buffs and bombs.

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/Mines.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/TimeCounter.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
struct TaskKind {
    bool playerContral::*flag;
    float playerContral::*duration;
    const char* animation;
};
constexpr TaskKind kTasks[] = {
    {&playerContral::mIsEquipTimeBomb, &playerContral::mTimeBombDelta, "animation2"},
    {&playerContral::mIsEquipMinesBomb, &playerContral::mMineBombDelta, "animation2"},
    {&playerContral::mIsSaveCivilian, &playerContral::mSaveCivilianDelta, "animation4"},
    {&playerContral::mIsSavePlayer, &playerContral::mSavePlayerDelta, "animation4"},
    {&playerContral::mIsDownLoading, &playerContral::downLoadFileDelta, "animation1"},
    {&playerContral::mIsDestoryObj, &playerContral::destoryobjectDelta, "animation3"},
};

/// Planted charges and mines lie just above the floor.
constexpr float kChargeZ = -0.4f;
/// The tutorial's first mine kills anything and reacts at once.
constexpr float kTeachMineDamage = 100000;
constexpr float kTeachMineReach = 0.7f;

engine::Object* placeAtSoldier(playerContral& s, const char* prefab) {
    engine::Object* o = engine::Resources::instantiate(s.world(), prefab);
    if (!o) return nullptr;
    engine::Vec3 p = s.transform().position();
    p.z = kChargeZ;
    o->transform().setPosition(p);
    return o;
}

void endMineTutorial(playerContral& s, Bomb_mine* mine) {
    if (mine) {
        mine->Damage = kTeachMineDamage;
        mine->activeDis = kTeachMineReach;
    }
    Global::mMineTeach = false;
    if (auto* ui = s.mBulletUi.tryGet()) {
        for (const char* name : {"btn_prop_2", "btnaddhp", "btn_prop_1", "btn_prop_3"})
            ui->setUIEnable(name, true);
        ui->setSticksEnabled(true);
        if (auto* teach = ui->mTeachObj.tryGet()) s.world().destroy(teach);
    }
    auto& settings = engine::Settings::current();
    if (settings.getString("mineteach", "0") == "0") {
        androidMethd::onEvent("teach", "teachidx,idx5");
        settings.setString("mineteach", "1");
        settings.save();
    }
}
}  // namespace

bool playerContral::addTimeBombByButton() {
    if (PlayerData::BombC4() <= 0 || !addProgressTask(Role_TimerCounter_dingshizhadang)) return false;
    mTimeBombByButton = true;
    return true;
}

bool playerContral::addProgressTask(Role_TimerCounter_type iType) {
    if (mProgressCounter) return false;
    auto* ui = mBulletUi.tryGet();
    if (iType < 0 || iType > Role_TimerCounter_destoryObject) {
        if (ui) ui->showTimeBombPecent("");
        return true;
    }
    const TaskKind& kind = kTasks[iType];
    this->*kind.flag = true;
    mProgressCounter = CallBackDelayWithParam(
        this->*kind.duration, [this](const std::any& p) { ProgressTaskCallBack(p); }, iType);
    if (ui) ui->showTimeBombPecent(kind.animation);
    return true;
}

float playerContral::progressTaskPecten() const {
    return mProgressCounter ? mProgressCounter->getPregress() : 1.0f;
}

void playerContral::StopProgressTask() {
    for (const TaskKind& kind : kTasks) this->*kind.flag = false;
    mTimeBombByButton = false;
    if (auto* ui = mBulletUi.tryGet()) ui->DisTimeBombPecent();
    removeTimeCounter(mProgressCounter);
    mProgressCounter.reset();
}

void playerContral::ProgressTaskCallBack(std::any) {
    // A time bomb, a download or a destroyed object is finished by its starter, which sees the flag
    // with the progress at 1; a hostage and a mine are finished here.
    if (mIsEquipTimeBomb) {
        if (mTimeBombByButton) {
            // The C-4 button has no starter of its own to finish the task: the charge goes down here.
            mIsEquipTimeBomb = false;
            mTimeBombByButton = false;
            placeAtSoldier(*this, "Prefabs/timeBomb");
            PlayerData::setBombC4(PlayerData::BombC4() - 1);
        }
    } else if (mIsSaveCivilian) {
        mIsSaveCivilian = false;
        if (auto* hostage = mCurSaveObject.tryGet()) hostage->broadcastMessage("Saved");
        mCurSaveObject = {};
    } else if (!mIsSavePlayer && !mIsDownLoading && !mIsDestoryObj && mIsEquipMinesBomb) {
        mIsEquipMinesBomb = false;
        engine::Object* o = placeAtSoldier(*this, "Prefabs/bombmine");
        Bomb_mine* mine = o ? o->getComponentInChildren<Bomb_mine>(true) : nullptr;
        if (mine) mine->mTriggerByRole = false;
        PlayerData::setBombMine(PlayerData::BombMine() - 1);
        if (auto* ui = mBulletUi.tryGet()) ui->updateBombMineNum();
        if (Global::mMineTeach) endMineTutorial(*this, mine);
    }
    if (auto* ui = mBulletUi.tryGet()) ui->DisTimeBombPecent();
    mProgressCounter.reset();
}

void playerContral::DisBattleUIPecent() {
    if (auto* ui = mBulletUi.tryGet()) ui->DisTimeBombPecent();
}

void playerContral::showBombEft() {
    if (auto* ui = mBulletUi.tryGet()) ui->showBombEft();
}

void playerContral::showBufferPecent(float times, const std::string& iconpath) {
    if (auto* ui = mBulletUi.tryGet()) ui->showItemBufferPecent(times, iconpath);
}

void soldier::showTaskProgress(playerContral& s) {
    if (auto* ui = s.mBulletUi.tryGet()) ui->updateTimeBomePecent(s.progressTaskPecten());
}

}  // namespace zefCommon
