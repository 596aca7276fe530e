#pragma once
// The skill view: the two skill trees of the character played, one at a time, with connector lines
// that turn solid once a skill is learned, a detail panel for the chosen skill and its button that
// spends one skill point. It leaves for the main view. It saves nothing: the next save elsewhere
// takes the new levels along.

#include <array>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Object;
class SkeletonGraphic;
}  // namespace engine

namespace zefCommon {
class PlayerRole;
class structSkill;
}  // namespace zefCommon

namespace zefUI {

/// Whether a skill at level 0 is held back by a prerequisite. The normal tree skips entries below 0
/// and the skill's own id; the special tree tests every entry.
bool skillLocked(const zefCommon::PlayerRole& role, const zefCommon::structSkill& skill, bool normalTree);

class SkillView : public engine::Component {
public:
    enum skill_view { skill_view_none = -1, skill_view_special = 0, skill_view_normal = 1 };
    static constexpr int kSlots = 5;

    static void describe(engine::Type<SkillView>& type);

    void keyPage(skill_view viewidx);
    void keyPageId(int viewidx) { keyPage(static_cast<skill_view>(viewidx)); }
    void keyNorItemSelected(int idx);
    void keySpecialItemSelected(int idx);
    void updateSkillSelected();
    void updateSkillItemState();
    void updateLineState();
    void keyAddPoint();
    void updateGold();
    void updateExp();
    void updateLevel();
    void updateSkillpointNum();
    void keyBack();

    skill_view page() const { return mCurView; }
    int selectedSlot() const { return mCurSelectedIdx; }

protected:
    void start() override;

private:
    using Slots = std::array<engine::Ref<engine::Object>, kSlots>;
    using Lines = std::map<int, std::vector<engine::Ref<engine::Image>>>;

    engine::Object* bg(std::string_view path) const;
    Slots& itemsOf(skill_view view) { return view == skill_view_normal ? mNormalItems : mSpecialItems; }
    void select(skill_view tree, int idx);
    void showEdge(skill_view tree, int idx, bool on);
    int levelOf(int slot) const;
    const zefCommon::structSkill* skillOf(int slot) const;
    void collectTree(skill_view tree);
    void slideIn(engine::Object* o, float dx, float dy);
    void actionExit();
    void actionExitCallBack();

    skill_view mCurView = skill_view_none;
    engine::Ref<engine::Object> mCanvas;
    int mCurSelectedIdx = 0;
    zefCommon::PlayerRole* mRole = nullptr;
    engine::Ref<engine::Object> mNormalPage, mSpecialPage;
    Slots mSpecialItems, mNormalItems;
    Lines mNormalLines, mSpecialLines;
    engine::Ref<engine::Image> mSelectedIcon;
    engine::Ref<engine::SkeletonGraphic> mAddpointEft;
    bool mLeaving = false;
};

}  // namespace zefUI
