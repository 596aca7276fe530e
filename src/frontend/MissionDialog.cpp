/*
 * Unfolds the briefing panel for the level in PlayerData::mCurFightLevel, fills it from the level,
 * star and task tables, then folds it away or starts the fight. start() hides the fight button and
 * queues two scale tweens; the end of the second calls actionStart(), which reveals the button.
 * keyExit() folds the panel in the reverse order and ends in Exit(), which destroys the object.
 * mClosing, set by keyExit(), stops a late actionStart() from showing the button again and a
 * second press from folding twice.
 */
#include "frontend/MissionDialog.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

constexpr float kDot = 0.05f;
constexpr float kBar = 0.02f;

}  // namespace

void MissionDialog::describe(engine::Type<MissionDialog>& type) {
    type.method("keyFight", &MissionDialog::keyFight)
        .method("keyExit", &MissionDialog::keyExit)
        .method("actionStart", &MissionDialog::actionStart);
}

// The slots are tested separately, so a key held by both empties both. -1 marks an empty slot, and
// each timer restarts from its own TaskLevel_Delta.
void MissionDialog::releaseRewardSlots(int levelKey) {
    if (PlayerData::mTaskLevelId1 == levelKey) {
        PlayerData::mTaskLevelId1 = -1;
        PlayerData::mTaskLevelTime1 = static_cast<float>(Global::TaskLevel_Delta1);
    }
    if (PlayerData::mTaskLevelId0 == levelKey) {
        PlayerData::mTaskLevelId0 = -1;
        PlayerData::mTaskLevelTime0 = static_cast<float>(Global::TaskLevel_Delta0);
    }
}

void MissionDialog::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    engine::Object* canvas = mCanvas.tryGet();
    engine::Object* fight = parts::find(canvas, "btn_missionfight");
    parts::show(fight, false);
    if (engine::Button* b = parts::button(fight)) b->onClick.add(*this, [this] { keyFight(); });

    engine::Object* panel = parts::find(canvas, "img_missionbg_1");
    if (panel) {
        // Height grows from 0 s to 0.3 s and width from 0.2 s to 0.5 s, so actionStart() comes
        // about half a second after start().
        panel->transform().setLocalScale({kDot, 0, 0});
        engine::Tween::scaleY(*panel, 1, kFoldTime);
        engine::Tween::scaleX(*panel, 1, kFoldTime)
            .setDelay(kFoldDelay)
            .setEase(engine::Ease::InOutQuint)
            .linkTo(*this)
            .onComplete([this] { actionStart(); });
    }
    if (engine::Button* b = parts::button(parts::find(panel, "btn_missionback")))
        b->onClick.add(*this, [this] { keyExit(); });

    const int key = PlayerData::mCurFightLevel;
    if (const zefCommon::LevelData* level = Global::mLevelData.find(key)) {
        parts::setSprite(parts::find(panel, "img_mission_bg"), level->mIcon);
        parts::setText(parts::find(panel, "txt_mission_1"), level->mDescrib);
        const auto stars = PlayerData::mStarNum.find(key);
        // A star counts as earned only if the record has an entry equal to 1 at this position: {1,
        // 0} gives row 1 city_star and rows 2 and 3 city_star2.
        for (int i = 0; i < 3; ++i) {
            engine::Object* row = parts::find(panel, "img_missionstar" + std::to_string(i + 1));
            const bool earned = stars != PlayerData::mStarNum.end() &&
                                static_cast<int>(stars->second.size()) > i &&
                                stars->second[static_cast<std::size_t>(i)] == 1;
            parts::setSprite(row, earned ? "UITexture/city/city_star" : "UITexture/city/city_star2");
            if (engine::Image* img = row ? row->getComponent<engine::Image>() : nullptr) img->setNativeSize();
            const zefCommon::levelStarTast* task =
                i < static_cast<int>(level->mTaskIds.size())
                    ? Global::mStarTasks.find(level->mTaskIds[static_cast<std::size_t>(i)])
                    : nullptr;
            // A level with fewer than three tasks, or an unknown task id, blanks the row's text.
            parts::setText(parts::find(row, "txt_mission_" + std::to_string(i + 1)),
                           task ? task->mDescrib : "");
        }
    }

    if ((!PlayerData::mIsTeachGame0 || PlayerData::OpenedLevel() == 1) && canvas && fight) {
        if (engine::Object* teach = engine::Resources::instantiate(world(), "Prefabs/teachPanel", canvas)) {
            teach->transform().setLocalPosition({0, 0, 0});
            teach->transform().setLocalScale({1, 1, 1});
            mTeachPanel = engine::Ref<engine::Object>(teach);
            if (GuidView* guide = teach->getComponentInChildren<GuidView>(true)) {
                guide->setTargetObject(fight, canvas, true);
                parts::show(guide->textPanel(), false);
            }
        }
    }
}

void MissionDialog::actionStart() {
    if (mClosing) return;
    parts::show(parts::find(mCanvas.tryGet(), "btn_missionfight"), true);
    // start() aimed the guide while the fight button was hidden, so its clip is refreshed once the
    // button shows.
    if (engine::Object* teach = mTeachPanel.tryGet())
        if (GuidView* guide = teach->getComponentInChildren<GuidView>(true)) guide->updateClip();
}

void MissionDialog::keyFight() {
    releaseRewardSlots(PlayerData::mCurFightLevel);
    world().loadScene("LoadingScene");
    playClickSound(world());
}

void MissionDialog::keyExit() {
    if (mClosing) return;
    // Set before completeAll(): should finishing the opening tween run its callback, actionStart()
    // returns at once.
    mClosing = true;
    engine::Object* panel = parts::find(mCanvas.tryGet(), "img_missionbg_1");
    if (panel) {
        engine::Tween::completeAll(*panel);
        engine::Tween::scaleX(*panel, kBar, kFoldTime).setEase(engine::Ease::InOutQuint);
        engine::Tween::scaleY(*panel, 0, kFoldTime).setDelay(kFoldDelay).linkTo(*this).onComplete([this] {
            Exit();
        });
    }
    parts::show(parts::find(mCanvas.tryGet(), "btn_missionfight"), false);
    playClickSound(world());
    // Without a panel no tween would call Exit().
    if (!panel) Exit();
}

void MissionDialog::Exit() { world().destroy(&object()); }

}  // namespace zefUI
