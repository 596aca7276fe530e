// Timed tasks the soldier stands still for, and the HUD forwards of the item buffs and bombs.

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/services/TimeCounter.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
// Pointers to members let one table serve each kind of task. The duration is read from the soldier
// when a task starts, so a changed value counts from the next start.
struct TaskKind {
    bool playerContral::*flag;
    float playerContral::*duration;
    const char* animation;
};
// addProgressTask() uses the task type as the index, so the rows must stay in the order of
// Role_TimerCounter_type.
constexpr TaskKind kTasks[] = {
    {&playerContral::mIsEquipTimeBomb, &playerContral::mTimeBombDelta, "animation2"},
    {&playerContral::mIsEquipMinesBomb, &playerContral::mMineBombDelta, "animation2"},
    {&playerContral::mIsSaveCivilian, &playerContral::mSaveCivilianDelta, "animation4"},
    {&playerContral::mIsSavePlayer, &playerContral::mSavePlayerDelta, "animation4"},
    {&playerContral::mIsDownLoading, &playerContral::downLoadFileDelta, "animation1"},
    {&playerContral::mIsDestoryObj, &playerContral::destoryobjectDelta, "animation3"},
};
}  // namespace

// False means that another task is still running and nothing was started. A type outside the table
// starts no timer and sets no flag, yet returns true after showing the HUD's display with an empty
// animation name.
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
    // With no task running this reads 1, the same as a finished one.
    return mProgressCounter ? mProgressCounter->getPregress() : 1.0f;
}

// Clears the flags of all kinds, so the caller needn't know which task was running.
void playerContral::StopProgressTask() {
    for (const TaskKind& kind : kTasks) this->*kind.flag = false;
    if (auto* ui = mBulletUi.tryGet()) ui->DisTimeBombPecent();
    removeTimeCounter(mProgressCounter);
    mProgressCounter.reset();
}

void playerContral::ProgressTaskCallBack(std::any) {
    // What each kind leaves behind at its end is the task starters' (hostages, objectives, mines).
    if (auto* ui = mBulletUi.tryGet()) ui->DisTimeBombPecent();
    // An empty counter is what lets addProgressTask() accept the next task. The kind's flag is not
    // cleared here, unlike in StopProgressTask().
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
