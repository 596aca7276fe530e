#pragma once
// The mission briefing: the picture, description and three star tasks (with the stars earned) of the
// mission in PlayerData::mCurFightLevel, and a fight button that loads that mission straight through
// the loading scene. Fighting a mission that a reward-level slot names empties that slot.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace zefUI {

class MissionDialog : public engine::Component {
public:
    static void describe(engine::Type<MissionDialog>& type);

    static constexpr float kFoldTime = 0.3f;
    static constexpr float kFoldDelay = 0.2f;

    /// Empties the reward-level slots that name `levelKey` and restarts their timers.
    static void releaseRewardSlots(int levelKey);

    void actionStart();
    void keyFight();
    void keyExit();
    void Exit();

protected:
    void start() override;

private:
    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mTeachPanel;
    bool mClosing = false;
};

}  // namespace zefUI
