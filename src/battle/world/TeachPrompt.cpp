/*
 * Shows the tutorial prompts on the battle HUD. nearToRoleLogic::excuteTeach() creates the
 * pointing hand, attaches a TeachPrompt to it, limits the controls to the action being taught and
 * raises that lesson's flag in Global. The attached component carries on from there: lateUpdate()
 * holds the HUD in place for the stealth lesson, and onDestroy() gives back the fire stick or the
 * carried item. mTeachIdx and mFormerItem tell it which lesson it belongs to and what to restore.
 */
#include "battle/world/TeachPrompt.h"

#include "battle/actors/soldier/playerContral.h"
#include "battle/world/nearToRoleLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {
namespace {
constexpr float kFlyIn = 0.5f;
constexpr float kStartScale = 2.5f;
constexpr float kBubbleDelay = 0.5f;
constexpr float kBubbleGrow = 0.3f;
constexpr std::int32_t kMineItem = 2;  // used_ItemType: the mine

// The target is where the hand's flight ends, in the HUD's local space, because the hand is
// created as the HUD's child. The bubble's position is local to its own parent inside the hand.
struct Prompt {
    engine::Vec2 target;
    engine::Vec2 bubble;
    const char* text;
};

// Two entries are only partly used: the stealth lesson flies to the fire stick instead of its
// target, and the gun lesson, which falls to the default, hides its bubble and so needs no text.
Prompt promptOf(int idx) {
    switch (idx) {
        case teachIdx_move:
            return {{-322, -176}, {204, 62}, "Drag to move character"};
        case teachIdx_attack:
            return {{389, -179}, {-274, 70}, "Tap to shoot  the target"};
        case teachIdx_flashbomb:
            return {{332, -66}, {-268, 0}, "the enemy is on high alert , tried to throw a grenade"};
        case teachIdx_StealthAtk:
            return {{0, 0}, {-137, 111}, "The enemy doesn't notice you  , assassinated him from behind"};
        case teachIdx_teachDiLei:
            return {{332, -66}, {-137, 111}, "This is the main entrance to the enemy attack,setting a mine"};
        default:
            return {{40, -226}, {0, 0}, ""};
    }
}

// A stick can be out of use in three separate ways (object inactive, hidden, disabled), so all
// three are undone.
void showStick(engine::Joystick* stick) {
    if (!stick) return;
    stick->object().setActive(true);
    stick->setHidden(false);
    stick->setEnabled(true);
}

void enableStick(engine::Joystick* stick, bool enabled) {
    if (stick) stick->setEnabled(enabled);
}

// Gives null when the index lies outside the list, so callers must test it. The pointer leads into
// the list itself: a change made through it changes the stored role.
PlayerRole* roleInUse() {
    const int idx = PlayerData::mCurUsedPlayIdx;
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return nullptr;
    return &PlayerData::mListRole[static_cast<std::size_t>(idx)];
}

// The lesson needs two guns to swap between. A slot of 0 or more counts as filled: slots 3 and -1
// give one gun and no lesson, slots 3 and 0 give two. It is also refused while misdoingChangeGun
// is still set.
bool canChangeGun() {
    const PlayerRole* role = roleInUse();
    if (!role || Global::misdoingChangeGun) return false;
    int filled = 0;
    for (int slot : role->mCurUsedWeapon)
        if (slot >= 0) ++filled;
    return filled >= 2;
}
}  // namespace

void TeachPrompt::describe(engine::Type<TeachPrompt>& type) {
    type.field("mTeachIdx", &TeachPrompt::mTeachIdx).field("mFormerItem", &TeachPrompt::mFormerItem);
}

// Stops acting as soon as Global::mStealthAtkTeach is cleared, even if the prompt itself still
// exists.
void TeachPrompt::lateUpdate() {
    // The knife button must stay for as long as the stealth prompt asks for it, even when the guard
    // noticed the soldier, walked off or fell to other means meanwhile; the fire stick, which shares its
    // place and comes back when no guard is within reach, would take the press.
    if (mTeachIdx == teachIdx_StealthAtk && Global::mStealthAtkTeach)
        if (engine::Object* hud = world().find("CanvasView"))
            if (auto* ui = hud->getComponent<BattleUi>()) {
                ui->setUIEnable("atk_dao", true);
                if (engine::Joystick* fire = ui->m_shootStick.tryGet()) {
                    fire->setEnabled(false);
                    fire->object().setActive(false);
                }
            }
}

void TeachPrompt::onDestroy() {
    // The stick that lateUpdate() kept switched off comes back, unless guns are disabled. The
    // prompt may be destroyed when there is no current world, so the world is tested before the
    // HUD is looked up.
    if (mTeachIdx == teachIdx_StealthAtk && !Global::m_disableGun)
        if (engine::World* w = engine::World::currentOrNull())
            if (engine::Object* hud = w->find("CanvasView"))
                if (auto* ui = hud->getComponent<BattleUi>()) showStick(ui->m_shootStick.tryGet());
    // A negative mFormerItem means there is no item to give back.
    if (mTeachIdx != teachIdx_teachDiLei || mFormerItem < 0) return;
    // The item is restored even if the HUD has gone; the count on the button is refreshed
    // afterwards, so that it reads the restored item.
    if (PlayerRole* role = roleInUse()) role->mCurUsedItem = mFormerItem;
    if (engine::World* w = engine::World::currentOrNull())
        if (engine::Object* hud = w->find("CanvasView"))
            if (auto* ui = hud->getComponent<BattleUi>()) ui->updateBomb1Num();
}

void nearToRoleLogic::excuteTeach(int teachIdx) {
    // Relies on teachIdx_move being the lowest lesson number and teachIdx_changeGun the highest; a
    // lesson added outside that range would be ignored.
    if (teachIdx < teachIdx_move || teachIdx > teachIdx_changeGun) return;
    // Decided before anything is created or switched off, so a refused lesson leaves the HUD as it
    // was.
    if (teachIdx == teachIdx_changeGun && !canChangeGun()) return;
    BattleUi* hud = mBattleUi.tryGet();
    if (!hud) return;
    engine::Object* hand = engine::Resources::instantiate(world(), "Prefabs/teachArrow", &hud->object());
    if (!hand) return;
    hud->mTeachObj = engine::Ref<engine::Object>(hand);
    auto* prompt = hand->addComponent<TeachPrompt>();
    prompt->mTeachIdx = teachIdx;

    const Prompt p = promptOf(teachIdx);
    hand->transform().setLocalPosition({0, 0, 0});
    // The knife button shares the fire stick's place, so the hand flies to the stick's world
    // position, which needs move() where the other lessons use localMove().
    if (teachIdx == teachIdx_StealthAtk) {
        engine::Vec3 at{0, 0, 0};
        if (auto* fire = hud->m_shootStick.tryGet()) at = fire->transform().position();
        engine::Tween::move(*hand, {at.x, at.y, 0}, kFlyIn);
    } else {
        engine::Tween::localMove(*hand, {p.target.x, p.target.y, 0}, kFlyIn);
    }
    // The hand starts at 2.5 times its size and shrinks to normal in the same 0.5 s as the flight,
    // so both end together.
    hand->transform().setLocalScale({kStartScale, kStartScale, 1});
    engine::Tween::scale(*hand, engine::Vec3{1, 1, 1}, kFlyIn);

    engine::Joystick* move = hud->m_moveStick.tryGet();
    engine::Joystick* fire = hud->m_shootStick.tryGet();
    switch (teachIdx) {
        case teachIdx_move:
            showStick(move);
            Global::mIsTeachMove = true;
            break;
        case teachIdx_attack:
            // The fire stick is shown and switched on: a stick left disabled by an earlier prompt or map
            // part could never be pressed, and the move stick would stay locked for good.
            showStick(fire);
            enableStick(move, false);
            Global::mIsTeachAtk = true;
            break;
        case teachIdx_flashbomb:
            hud->setUIEnable("btn_prop_2", true);
            enableStick(move, false);
            enableStick(fire, false);
            Global::mIsTeachFlashBomb = true;
            break;
        case teachIdx_StealthAtk:
            // The fire stick is not touched here, because lateUpdate() switches it off in every
            // frame of this lesson.
            enableStick(move, false);
            hud->setUIEnable("atk_dao", true);
            Global::mStealthAtkTeach = true;
            break;
        case teachIdx_teachDiLei:
            // "btn_prop_2" throws the carried item: the mine is carried until it is planted.
            if (PlayerRole* role = roleInUse()) {
                // The carried item must be saved before the mine replaces it, as onDestroy() has
                // no other record of it.
                prompt->mFormerItem = role->mCurUsedItem;
                role->mCurUsedItem = kMineItem;
            }
            // The lesson needs a mine to plant: an empty stock is raised to 1, while a stock of 3
            // stays at 3.
            if (PlayerData::BombMine() <= 0) PlayerData::setBombMine(1);
            // Both counts are refreshed after the item and the stock have changed, so they show
            // the new values.
            hud->updateBomb1Num();
            hud->updateBombMineNum();
            hud->setUIEnable("btn_prop_2", true);
            for (const char* hidden : {"btnaddhp", "btn_prop_1", "btn_prop_3"})
                hud->setUIEnable(hidden, false);
            enableStick(move, false);
            enableStick(fire, false);
            Global::mMineTeach = true;
            break;
        case teachIdx_changeGun:
            if (playerContral* role = mRole.tryGet()) {
                // The soldier may be running when the lesson opens; with the sticks about to be
                // disabled, he is stopped and put into his standing state first.
                if (auto* body = role->mRigibody.tryGet()) body->setVelocity({0, 0});
                role->StandBy();
            }
            enableStick(move, false);
            enableStick(fire, false);
            Global::misdoingChangeGun = true;
            break;
        default:
            break;
    }

    engine::Object* bubble = hand->findChild("tipng");
    // Without a bubble the lesson still runs, with the hand and the locked controls but no text.
    if (!bubble) return;
    if (teachIdx == teachIdx_changeGun) {
        bubble->setActive(false);
        return;
    }
    bubble->transform().setLocalPosition({p.bubble.x, p.bubble.y, 0});
    // The bubble starts with no height and waits 0.5 s, the length of the hand's flight, then
    // opens in 0.3 s, so it is fully open 0.8 s after the prompt appears.
    bubble->transform().setLocalScale({1, 0, 1});
    engine::Tween::scaleY(*bubble, 1, kBubbleGrow).setDelay(kBubbleDelay);
    if (engine::Object* text = bubble->findChild("Text"))
        if (auto* t = text->getComponent<engine::Text>()) t->setText(p.text);
}

}  // namespace zefCommon
