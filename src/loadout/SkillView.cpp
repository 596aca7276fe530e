/*
 * Shows the normal and special skill trees of the played character and spends skill points on
 * them. start() collects both trees and then opens the normal one through keyPage(), which selects
 * slot 0 and redraws. mCurView and mCurSelectedIdx decide what levelOf(), skillOf() and the update
 * methods read, so they have to be set before a redraw. Without a character the buttons are still
 * wired, but the skill texts and numbers are left alone. Leaving slides the parts out and loads
 * the next view when the role panel's tween completes.
 */
#include "loadout/SkillView.h"

#include "core/config/structSkill.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::PlayerData;
using zefCommon::PlayerRole;
using zefCommon::structSkill;

// Shared by the entry and exit slides, so the role tween that ends the exit runs as long as the
// other parts need to slide out.
constexpr float kSlideTime = 0.5f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Half the 960 x 540 design size: button positions are screen points, the effect sits on the canvas.
constexpr float kHalfWidth = 480, kHalfHeight = 270;

// Describes where one tree's parts are found. The position in both arrays is the slot number used
// throughout the view, and the names are looked up under the tree's container.
struct TreeLayout {
    const char* container;
    std::array<const char*, SkillView::kSlots> buttons;
    // Lines of each slot; "" is the container's own image.
    std::array<std::vector<const char*>, SkillView::kSlots> lines;
};

// Slot order is not name order: slots 2 and 3 take the buttons named 9 and 8 (4 and 3).
const TreeLayout kNormalTree{
    "img_skil_1 (1)",
    {"btn_skillicon_6", "btn_skillicon_7", "btn_skillicon_9", "btn_skillicon_8", "btn_skillicon_10"},
    {{{""}, {"img_skil_3", "img_skil_5"}, {"img_skil_7"}, {"img_skil_4", "img_skil_6"}, {"img_skil_8"}}}};
// Some line names, such as img_skil_3, occur in both trees with different uses; the lookup under
// each tree's own container keeps them apart.
const TreeLayout kSpecialTree{
    "img_skil_1",
    {"btn_skillicon_1", "btn_skillicon_2", "btn_skillicon_4", "btn_skillicon_3", "btn_skillicon_5"},
    {{{""},
      {"img_skil_3", "img_skil_5"},
      {"img_skil_4", "img_skil_6"},
      {"img_skil_7", "img_skil_8", "img_skil_9", "img_skil_10", "img_skil_11"},
      {"img_skil_2"}}}};

void moveBy(engine::Object& o, float dx, float dy) {
    const engine::Vec3 p = o.transform().localPosition();
    o.transform().setLocalPosition({p.x + dx, p.y + dy, p.z});
}

// Tweens to an offset from wherever the object is now. A missing object is skipped, so an
// incomplete layout can still play the rest of the exit.
void slideBy(engine::Object* o, float dx, float dy) {
    if (!o) return;
    const engine::Vec3 p = o->transform().localPosition();
    engine::Tween::localMove(*o, {p.x + dx, p.y + dy, p.z}, kSlideTime);
}

void tint(engine::Object* o, engine::Color c) {
    if (engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr) i->setColor(c);
}

}  // namespace

// Entry i of the lock list is a skill that must be open, at the level in entry i of the level
// list; a missing level counts as 0. With skills {3, 7} and levels {2}, skill 3 needs level 2
// while skill 7 only has to be open. An empty list locks nothing.
bool skillLocked(const PlayerRole& role, const structSkill& skill, bool normalTree) {
    for (std::size_t i = 0; i < skill.mlockList.size(); ++i) {
        const int entry = skill.mlockList[i];
        // In the normal tree a negative entry or the skill's own id is no requirement. The special
        // tree tests each entry as it stands.
        if (normalTree && (entry < 0 || entry == skill.mId)) continue;
        const int need = i < skill.mlockListLevel.size() ? skill.mlockListLevel[i] : 0;
        if (!role.cheachSkillIsOpen(entry) || role.getSkillLevel(entry) < need) return true;
    }
    return false;
}

void SkillView::describe(engine::Type<SkillView>& type) {
    // The exposed name keyPage leads to keyPageId, not to the keyPage() that takes a skill_view.
    type.method("keyPage", &SkillView::keyPageId)
        .method("keyNorItemSelected", &SkillView::keyNorItemSelected)
        .method("keySpecialItemSelected", &SkillView::keySpecialItemSelected)
        .method("keyAddPoint", &SkillView::keyAddPoint)
        .method("keyBack", &SkillView::keyBack);
}

engine::Object* SkillView::bg(std::string_view path) const {
    return parts::find(parts::find(mCanvas.tryGet(), "img_skillbg_1"), path);
}

void SkillView::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    const int idx = PlayerData::mCurUsedPlayIdx;
    // An index outside the list sets no character, and the methods below test mRole for that. The
    // pointer goes into mListRole, so it holds only while that list does not move its elements.
    if (idx >= 0 && idx < static_cast<int>(PlayerData::mListRole.size())) mRole = &PlayerData::mListRole[idx];

    mNormalPage = engine::Ref<engine::Object>(bg("btn_generic_1"));
    mSpecialPage = engine::Ref<engine::Object>(bg("btn_assault_1"));
    if (engine::Button* b = parts::button(mNormalPage.tryGet()))
        b->onClick.add(*this, [this] { keyPage(skill_view_normal); });
    if (engine::Button* b = parts::button(mSpecialPage.tryGet()))
        b->onClick.add(*this, [this] { keyPage(skill_view_special); });

    // The special tree is not slid in, because keyPage() below hides it when the normal page
    // opens.
    for (engine::Object* o : {mNormalPage.tryGet(), mSpecialPage.tryGet(), bg(kNormalTree.container)})
        slideIn(o, -600, 0);
    slideIn(bg("img_skillbg_4"), 0, -200);

    collectTree(skill_view_normal);
    // Has to be found before keyPage() runs, since the first selection already copies a sprite
    // into this icon.
    if (engine::Object* icon = bg("img_skillbg_4/img_skillicon_0"))
        mSelectedIcon = engine::Ref<engine::Image>(icon->getComponent<engine::Image>());
    if (engine::Button* b = parts::button(bg("img_skillbg_4/img_points/btn_points")))
        b->onClick.add(*this, [this] { keyAddPoint(); });
    if (engine::Button* b = parts::button(bg("img_gold_1/btn_gold_1")))
        b->onClick.add(*this, [this] { keyBack(); });
    collectTree(skill_view_special);

    for (engine::Object* o :
         {bg("img_skillbg_2"), bg("img_gold_1"), parts::find(mCanvas.tryGet(), "img_role")})
        slideIn(o, 0, 100);

    // Both trees must be collected by now: opening the page highlights slot 0 and reads its button
    // and skill.
    keyPage(skill_view_normal);
    updateGold();
    updateExp();
    updateLevel();
    updateLineState();
    updateSkillpointNum();
}

// Takes the current position as the resting place, jumps away from it and tweens back: with home x
// 100 and dx -600 the object starts at -500 and ends at 100. It must be called while the object is
// at rest, or a position halfway through a slide becomes its home.
void SkillView::slideIn(engine::Object* o, float dx, float dy) {
    if (!o) return;
    const engine::Vec3 home = o->transform().localPosition();
    moveBy(*o, dx, dy);
    engine::Tween::localMove(*o, home, kSlideTime).linkTo(*this);
}

// Fills one tree's buttons and lines and hooks up the clicks. Call it once per tree: handlers and
// lines are appended, so a second call would make each tap count twice.
void SkillView::collectTree(skill_view tree) {
    const bool normal = tree == skill_view_normal;
    const TreeLayout& layout = normal ? kNormalTree : kSpecialTree;
    engine::Object* container = bg(layout.container);
    Slots& items = itemsOf(tree);
    Lines& lines = normal ? mNormalLines : mSpecialLines;
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Object* btn = parts::find(container, layout.buttons[slot]);
        items[slot] = engine::Ref<engine::Object>(btn);
        if (engine::Button* b = parts::button(btn)) {
            if (normal)
                b->onClick.add(*this, [this, slot] { keyNorItemSelected(slot); });
            else
                b->onClick.add(*this, [this, slot] { keySpecialItemSelected(slot); });
        }
        // The buttons show the skills of whichever character is played.
        const structSkill* s =
            mRole ? (normal ? mRole->getNormalSkill(slot) : mRole->getSpecialSkill(slot)) : nullptr;
        // Without a character, skill or icon name the button keeps the sprite it already has.
        if (s && !s->mIcon.empty()) parts::setSprite(btn, s->mIcon);
        for (const char* name : layout.lines[slot]) {
            engine::Object* line = *name ? parts::find(container, name) : container;
            // A name with no object or no image is dropped, so a slot may hold fewer lines than
            // its layout lists.
            if (engine::Image* img = line ? line->getComponent<engine::Image>() : nullptr)
                lines[slot].emplace_back(img);
        }
    }
}

// Switches the highlight of one slot in the given tree; an index outside the slots is ignored.
void SkillView::showEdge(skill_view tree, int idx, bool on) {
    if (idx < 0 || idx >= kSlots) return;
    parts::show(parts::find(itemsOf(tree)[idx].tryGet(), "edage"), on);
}

void SkillView::keyPage(skill_view viewidx) {
    if (viewidx == mCurView) return;
    // The old highlight has to go before mCurView changes, as it belongs to the tree being left.
    // Resetting the index to -1 then keeps select() from clearing that slot in the new tree.
    if (mCurSelectedIdx >= 0) {
        // Before the first page the special list stands for the page shown.
        showEdge(mCurView == skill_view_normal ? skill_view_normal : skill_view_special, mCurSelectedIdx,
                 false);
        mCurSelectedIdx = -1;
    }
    // Set before the selection below, because the detail panel reads its skill through mCurView.
    mCurView = viewidx;
    const bool normal = viewidx == skill_view_normal;
    tint(mNormalPage.tryGet(), normal ? kWhite : kGrey);
    tint(mSpecialPage.tryGet(), normal ? kGrey : kWhite);
    if (normal)
        keyNorItemSelected(0);
    else
        keySpecialItemSelected(0);
    parts::show(bg(kNormalTree.container), normal);
    parts::show(bg(kSpecialTree.container), !normal);
    updateLineState();
    updateSkillItemState();
    playClickSound(world());
}

void SkillView::keyNorItemSelected(int idx) { select(skill_view_normal, idx); }
void SkillView::keySpecialItemSelected(int idx) { select(skill_view_special, idx); }

// The tree has to be the page shown: the highlight follows the argument, but updateSkillSelected()
// reads mCurView.
void SkillView::select(skill_view tree, int idx) {
    if (idx < 0 || idx >= kSlots) return;
    if (mCurSelectedIdx >= 0) showEdge(tree, mCurSelectedIdx, false);
    mCurSelectedIdx = idx;
    showEdge(tree, idx, true);
    updateSkillSelected();
    playClickSound(world());
}

// Gives 0 without a character, which the callers treat like a skill not yet learned.
int SkillView::levelOf(int slot) const {
    if (!mRole) return 0;
    return mCurView == skill_view_normal ? mRole->getNormalSkillLevel(slot)
                                         : mRole->getSpecialSkillLevel(slot);
}

const structSkill* SkillView::skillOf(int slot) const {
    if (!mRole) return nullptr;
    return mCurView == skill_view_normal ? mRole->getNormalSkill(slot) : mRole->getSpecialSkill(slot);
}

void SkillView::updateSkillSelected() {
    const int slot = mCurSelectedIdx;
    const structSkill* s = skillOf(slot);
    if (!s || !mRole) return;
    const bool normal = mCurView == skill_view_normal;
    const int level = levelOf(slot);
    engine::Object* panel = bg("img_skillbg_4");
    // Copies the sprite from the slot's button, so the panel shows the same picture without
    // loading the icon again.
    if (engine::Image* icon = mSelectedIcon.tryGet())
        if (engine::Object* btn = itemsOf(mCurView)[slot].tryGet())
            if (const engine::Image* from = btn->getComponent<engine::Image>())
                icon->setSprite(from->sprite());
    parts::setText(parts::find(panel, "txt_skillbg_1"), s->mDescrib2);
    parts::setText(
        parts::find(panel, "txt_skillbg_1 (2)"),
        "Cur:" + (normal ? mRole->getNormalSkillDesData(slot) : mRole->getSpecialSkillDesData(slot)));
    engine::Object* next = parts::find(panel, "txt_skillbg_1 (1)");
    parts::setText(next, "Next:" + (normal ? mRole->getNormalSkillDesDataByLevel(slot, level + 1)
                                           : mRole->getSpecialSkillDesDataByLevel(slot, level + 1)));
    // The text for level + 1 is written even at the top level and simply hidden there: with a
    // maximum of 5, level 4 shows it and level 5 does not.
    parts::show(next, level < s->mMaxLevel);
    // Requirements matter only for the first point. Once a skill has level 1, the point button
    // depends just on the maximum and the points left.
    const bool locked = level == 0 && skillLocked(*mRole, *s, normal);
    parts::show(parts::find(panel, "img_points/btn_points"),
                level < s->mMaxLevel && mRole->SkillPoint() > 0 && !locked);
}

// Brings the level numbers of the open page up to date. A slot at level 0 hides its number and
// keeps its present tint.
void SkillView::updateSkillItemState() {
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Object* btn = itemsOf(mCurView)[slot].tryGet();
        const int level = levelOf(slot);
        engine::Object* label = parts::find(btn, "txt_skillicon_1");
        if (level > 0) {
            tint(btn, kWhite);  // once white, never set back
            parts::setText(label, std::to_string(level));
            parts::show(label, true);
        } else {
            parts::show(label, false);
        }
    }
}

// Makes the lines of each learned slot on the open page fully opaque. Lines of unlearned slots
// keep their alpha, so nothing here dims a line again.
void SkillView::updateLineState() {
    Lines& lines = mCurView == skill_view_normal ? mNormalLines : mSpecialLines;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (levelOf(slot) < 1) continue;
        for (auto& ref : lines[slot])
            if (engine::Image* img = ref.tryGet()) img->setAlpha(1);
    }
}

void SkillView::keyAddPoint() {
    if (!mRole || mRole->SkillPoint() <= 0) return;
    const int slot = mCurSelectedIdx;
    if (slot < 0 || slot >= kSlots) return;
    if (mCurView == skill_view_normal)
        mRole->setNormalSkillLevel(slot, mRole->getNormalSkillLevel(slot) + 1);
    else
        mRole->setSpecialSkillLevel(slot, mRole->getSpecialSkillLevel(slot) + 1);
    // The point is taken before the redraws, because the button's visibility depends on the points
    // left: spending the last one leaves 0 and hides it.
    mRole->setSkillPoint(mRole->SkillPoint() - 1);
    updateSkillSelected();
    updateSkillpointNum();
    updateLineState();
    updateSkillItemState();

    // The effect is created at the first spent point and kept; later points only restart and move
    // it.
    if (!mAddpointEft.tryGet()) {
        if (engine::Object* eft =
                engine::Resources::instantiate(world(), "Prefabs/ui_skillOpen", mCanvas.tryGet()))
            mAddpointEft = engine::Ref<engine::SkeletonGraphic>(
                eft->getComponentInChildren<engine::SkeletonGraphic>(true));
    }
    if (engine::SkeletonGraphic* eft = mAddpointEft.tryGet()) {
        eft->restart();
        if (engine::Object* btn = itemsOf(mCurView)[slot].tryGet()) {
            const engine::Vec3 at = btn->transform().position();
            // Turns a screen point into an offset from the canvas centre: a button at (600, 300)
            // puts the effect at (120, 30).
            eft->object().transform().setLocalPosition({at.x - kHalfWidth, at.y - kHalfHeight, 0});
        }
    }
    if (engine::Object* camera = mainCamera(world()))
        camera->sendMessage("playeSound", engine::Value(std::string("ui_addSkill")));
}

void SkillView::updateGold() {
    parts::setText(bg("img_gold_1/txt_strength_1 (1)"), std::to_string(PlayerData::Gold()));
}

void SkillView::updateExp() {
    if (!mRole) return;
    engine::Object* bar = parts::find(parts::find(mCanvas.tryGet(), "img_role"), "role_blood_2");
    const int next = mRole->nextLevelExp();
    // A next-level value of 0 or less gives an empty bar instead of a division by zero; 30 of 120
    // points fill a quarter.
    if (engine::Image* img = bar ? bar->getComponent<engine::Image>() : nullptr)
        img->setFillAmount(next > 0 ? static_cast<float>(mRole->Experience()) / static_cast<float>(next)
                                    : 0.f);
}

void SkillView::updateLevel() {
    if (!mRole) return;
    // Levels are stored from 0 and shown from 1, so a new character's 0 reads "LV. 1".
    parts::setText(parts::find(parts::find(mCanvas.tryGet(), "img_role"), "txt_lv_1"),
                   "LV. " + std::to_string(mRole->Level() + 1));
}

void SkillView::updateSkillpointNum() {
    if (!mRole) return;
    parts::setText(bg("img_skillbg_4/img_points/txt_points"), std::to_string(mRole->SkillPoint()));
}

void SkillView::keyBack() {
    // The target view has to be set before actionExit(), which loads it at once when there is no
    // role panel to animate.
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_main);
    actionExit();
    playClickSound(world());
}

void SkillView::actionExit() {
    // A second call would push the parts further out and load the next view twice.
    if (mLeaving) return;
    mLeaving = true;
    // Switches input off for the length of the slide, so no button can be tapped on a view that is
    // going away.
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    slideBy(bg(kNormalTree.container), -900, 0);
    slideBy(bg(kSpecialTree.container), -900, 0);
    slideBy(mNormalPage.tryGet(), -700, 0);
    slideBy(mSpecialPage.tryGet(), -700, 0);
    slideBy(bg("img_skillbg_4"), 0, -200);
    slideBy(bg("img_skillbg_2"), 0, 100);
    slideBy(bg("img_gold_1"), 0, 100);
    engine::Object* role = parts::find(mCanvas.tryGet(), "img_role");
    // With no role panel there is no tween to carry the callback, so the view changes straight
    // away.
    if (!role) {
        actionExitCallBack();
        return;
    }
    const engine::Vec3 p = role->transform().localPosition();
    // Written out instead of using slideBy(), because this tween also has to report its end.
    engine::Tween::localMove(*role, {p.x, p.y + 100, p.z}, kSlideTime).linkTo(*this).onComplete([this] {
        actionExitCallBack();
    });
}

void SkillView::actionExitCallBack() {
    if (UIManager* s = UIManager::find(world())) s->loadView();
}

}  // namespace zefUI
