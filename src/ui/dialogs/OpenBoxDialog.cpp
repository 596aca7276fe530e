/*
 * Opens one or two batches of loot boxes and reveals what they hold. start() rolls both batches,
 * adds the rewards to the player's data and saves, so everything afterwards is display.
 * KeyOpenBox() and keyOpenAll() advance m_OpenedBoxNum and play the opening animation; its
 * completion reaches animationDone(), which shows one reward or a grid page. Closing that view
 * leads to rewardDialogCallBack(), which readies the next box, switches to the second batch or
 * finishes the dialog. rewardlist, m_OpenedBoxNum and m_openIdx tie these steps together.
 */
#include "ui/dialogs/OpenBoxDialog.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/MianCamera.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/BoxData.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/PopupMotion.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {

/// The first index whose running sum of weights reaches `roll`; -1 above the total.
int pick(const std::vector<int>& weights, int roll) {
    // With weights {60, 30, 10} a roll of 60 gives index 0, 61 gives 1, 95 gives 2 and 101 gives
    // -1. Rolls must start at 1: a roll of 0 would pick the first entry even if its weight were 0.
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (roll <= sum) return static_cast<int>(i);
    }
    return -1;
}

int firstOr(const std::vector<int>& v, int fallback) { return v.empty() ? fallback : v[0]; }

constexpr float kFadeTime = 0.5f;
constexpr float kCloseDelay = 0.5f;
// Has to outlast the closing move, which waits 0.5 s and then runs 0.5 s. Destroying the dialog
// before that 1.0 s is over would cut off the completion that calls keyExit().
constexpr float kDestroyAfter = 1.1f;

}  // namespace

void OpenBoxDialog::describe(engine::Type<OpenBoxDialog>& type) {
    type.base<BaseUI>()
        .field("m_BoxNum", &OpenBoxDialog::m_BoxNum)
        .field("m_BoxIdx", &OpenBoxDialog::m_BoxIdx)
        .field("m_Animation", &OpenBoxDialog::m_Animation)
        .field("m_LastViewObject", &OpenBoxDialog::m_LastViewObject)
        .field("m_ExitBtn", &OpenBoxDialog::m_ExitBtn)
        .field("m_OpenBtn", &OpenBoxDialog::m_OpenBtn)
        .field("m_OpenAll", &OpenBoxDialog::m_OpenAll)
        .field("m_NumText", &OpenBoxDialog::m_NumText)
        .field("m_OpenedBoxNum", &OpenBoxDialog::m_OpenedBoxNum)
        .field("m_BoxNum2", &OpenBoxDialog::m_BoxNum2)
        .field("m_BoxIdx2", &OpenBoxDialog::m_BoxIdx2)
        .field("m_Panel2", &OpenBoxDialog::m_Panel2)
        .field("m_openIdx", &OpenBoxDialog::m_openIdx)
        .field("openall", &OpenBoxDialog::openall)
        .method("KeyOpenBox", &OpenBoxDialog::KeyOpenBox)
        .method("keyOpenAll", &OpenBoxDialog::keyOpenAll)
        .method("keyKeepReward", &OpenBoxDialog::keyKeepReward)
        .method("keyExit", &OpenBoxDialog::keyExit);
}

OpenBoxDialog* OpenBoxDialog::open(engine::World& world, int kind, int num, int kind2, int num2) {
    auto* dialog = openPopup<OpenBoxDialog>(world, kPrefab);
    if (!dialog) {
        engine::log::error("the loot-box dialog {} did not load", kPrefab);
        return nullptr;
    }
    // start() rolls the rewards from these four values, so they have to be in place before it
    // runs.
    dialog->m_BoxIdx = kind;
    dialog->m_BoxNum = num;
    dialog->m_BoxIdx2 = kind2;
    dialog->m_BoxNum2 = num2;
    return dialog;
}

// A batch is a kind and a number, optionally followed by a second pair. Items 11 and 100011 give
// 20 boxes of kind 4 and then 20 of kind 5; item 15 gives five of kind 0.
OpenBoxDialog::Batches OpenBoxDialog::boxesOfPurchase(int shopId) {
    switch (shopId) {
        case 11:
        case 100011:
            return {4, 20, 5, 20};
        case 15:
            return {0, 5};
        case 16:
        case 20:
        case 100016:
            return {1, 5};
        case 17:
        case 100017:
            return {2, 5};
        case 31:
            return {9, 2};
        case 33:
            return {2, 1};
        default:
            return {};
    }
}

void OpenBoxDialog::installPurchaseOpener() {
    // Core code reaches this dialog through the hook and needs no include from the ui folder.
    // Until it is installed, a purchase has no opener to call here.
    zefCommon::MianCamera::mOpenBoxDialog = [](int shopId) {
        const Batches b = boxesOfPurchase(shopId);
        engine::World* world = engine::World::currentOrNull();
        // The check on num keeps a shop item without boxes from opening an empty dialog.
        if (b.num > 0 && world) open(*world, b.kind, b.num, b.kind2, b.num2);
    };
}

// Several box kinds share one set of skeleton animations, named "close", "open" and "standby" plus
// this number: kind 7 plays "open2". 0 means that the kind has no set, and callers test for it
// before they play anything.
int OpenBoxDialog::animSuffix(int kind) {
    switch (kind) {
        case 0:
        case 6:
            return 1;
        case 1:
        case 4:
        case 7:
        case 9:
            return 2;
        case 2:
        case 5:
        case 8:
            return 3;
        case 3:
            return 4;
        default:
            return 0;
    }
}

std::vector<OpenBoxDialog::Reward> OpenBoxDialog::getRewardData(int kind, int num,
                                                                const std::function<int()>& roll) {
    std::vector<Reward> out;
    const auto& kinds = BoxData::kinds();
    // This function grants while it rolls: each reward in the result has already been added to
    // PlayerData. Calling it twice for one batch would give the rewards twice. The result can be
    // shorter than num, so callers must not index it by box number without a check.
    if (num < 1) return out;
    if (kind < 0 || static_cast<std::size_t>(kind) >= kinds.size()) {
        engine::log::error("no loot-box kind {}", kind);
        return out;
    }
    const BoxData::DataInfo& info = kinds[static_cast<std::size_t>(kind)];
    bool bGiven = false, cGiven = false;
    for (int i = 0; i < num; ++i) {
        int group = pick(info.m_DropGroupRdm, roll());
        // Guarantee for batches of five or more, applied to the last box. With kind 2 and num 5,
        // if the first four boxes gave nothing from group C, the fifth is forced to C. It stands
        // before the test for a negative group, so it also rescues a last roll that matched no
        // group.
        if (num >= 5 && i == num - 1) {
            if ((kind == 2 || kind == 4 || kind == 5) && !cGiven) group = 2;
            if (kind == 1 && !bGiven) group = 1;
        }
        if (group < 0) continue;
        const char names[] = {'A', 'B', 'C'};
        const std::vector<int>* typeChance[] = {&info.m_DropTypeRdmA, &info.m_DropTypeRdmB,
                                                &info.m_DropTypeRdmC};
        // An empty chance list counts as 0, which no roll from 1 upwards can meet, so such a group
        // gives armour.
        const bool gun = roll() <= firstOr(*typeChance[group], 0);
        const std::vector<int>* ids = nullptr;
        const std::vector<int>* weights = nullptr;
        switch (group) {
            case 0:
                ids = gun ? &info.m_DropWeaponIdxA : &info.m_DropEquipIdxA;
                weights = gun ? &info.m_DropWeaponRdmA : &info.m_DropEquipRdmA;
                break;
            case 1:
                ids = gun ? &info.m_DropWeaponIdxB : &info.m_DropEquipIdxB;
                weights = gun ? &info.m_DropWeaponRdmB : &info.m_DropEquipRdmB;
                break;
            default:
                ids = gun ? &info.m_DropWeaponIdxC : &info.m_DropEquipIdxC;
                weights = gun ? &info.m_DropWeaponRdmC : &info.m_DropEquipRdmC;
                break;
        }
        // The id and weight lists are parallel, and a weight index is used on the ids, so unequal
        // lengths could read past the end. This break is outside the switch: it leaves the box
        // loop and keeps the rewards granted so far.
        if (ids->size() != weights->size()) {
            if (!(gun && group == 0))
                engine::log::error("df.m_Drop{}Idx{}.Length!=df.m_Drop{}Rdm{}", gun ? "Weapon" : "Equip",
                                   names[group], gun ? "Weapon" : "Equip", names[group]);
            break;
        }
        const int at = pick(*weights, roll());
        // A roll above the weight total and a negative id in the table are handled alike, as no
        // item.
        const int id = at < 0 ? -1 : (*ids)[static_cast<std::size_t>(at)];
        if (id < 0) {
            if (gun)
                engine::log::error("dropwpidx < 0");
            else
                engine::log::error("dropepidx < 0");
            break;
        }
        Reward reward;
        reward.type = gun ? 1 : 0;
        if (gun) {
            // Checked before addWeapon(), so an id missing from the table does not enter the
            // player's data; it also makes the record dereference below valid.
            if (!Global::mWeapons.find(id)) {
                engine::log::error("loot-box kind {} gives gun {}, which is not in the table", kind, id);
                break;
            }
            // Holds the id of the owned copy, not the table id; the views later use it to find
            // that very copy.
            reward.ownedId = PlayerData::addWeapon(id).mId;
            const auto* record = Global::mWeapons.find(id);
            zefCommon::androidMethd::onEvent("getWeapon-buyBox",
                                             "name," + record->mName + ";boxid," + std::to_string(kind));
        } else {
            if (!Global::mEquips.find(id)) {
                engine::log::error("loot-box kind {} gives armour {}, which is not in the table", kind, id);
                break;
            }
            reward.ownedId = PlayerData::addEquip(id).mId;
            const auto* record = Global::mEquips.find(id);
            zefCommon::androidMethd::onEvent("getEquip-buyBox",
                                             "name," + record->mName + ";boxid," + std::to_string(kind));
        }
        // Group C gets the good sound in any kind of box, group B in kind 2 alone.
        reward.sound = group == 2 || (group == 1 && kind == 2) ? "drop_good" : "drop_bad";
        // Set after the item was really granted, so a box that gave nothing does not satisfy the
        // guarantee.
        if (group == 1) bGiven = true;
        if (group == 2) cGiven = true;
        out.push_back(std::move(reward));
    }
    return out;
}

engine::Vec2 OpenBoxDialog::gridPosition(int k, int n, int count) {
    // Columns are 190 apart, from -380 to 380, and a short row is shifted to the centre. With n =
    // 3 the shift is 2 * 95 = 190, giving -190, 0 and 190. With n = 7 the second row holds two
    // cells, shifted by 285 to -95 and 95.
    float x = static_cast<float>((k % 5) * 190 - 380);
    if (n >= 2 && n <= 4) x += static_cast<float>((5 - n) * 95);
    if (k >= 5 && n >= 6 && n <= 9) x += static_cast<float>((10 - n) * 95);
    // The height depends on the size of the whole batch, not of the page: fewer than six rewards
    // sit on the middle line.
    const float y = count < 6 ? 0.0f : (k < 5 ? 98.0f : -80.0f);
    return {x, y};
}

engine::Object* OpenBoxDialog::box() const { return m_Animation ? &m_Animation->object() : nullptr; }

void OpenBoxDialog::updateNumText() {
    if (auto* t = m_NumText.tryGet())
        t->setText(std::to_string(m_OpenedBoxNum) + " / " + std::to_string(m_BoxNum));
}

void OpenBoxDialog::playClose() {
    const int s = animSuffix(m_BoxIdx);
    if (auto* sk = m_Animation.tryGet(); sk && s > 0)
        sk->setAnimation(0, "close" + std::to_string(s), s != 4);
}

void OpenBoxDialog::start() {
    parts::show(m_ExitBtn.tryGet(), false);
    // Registered before the first animation is set. Looping animations report here too, and
    // animationDone() filters them by name.
    if (auto* sk = m_Animation.tryGet())
        sk->onComplete(*this, [this](engine::TrackEntry& entry) { animationDone(entry.animationName()); });
    updateNumText();
    const int s = animSuffix(m_BoxIdx);
    if (auto* sk = m_Animation.tryGet(); sk && s > 0) sk->setAnimation(0, "close" + std::to_string(s), true);
    if (engine::Object* b = box()) popup::dropIn(*b);
    if (auto* grid = m_Panel2.tryGet())
        for (int k = 0; k < kPageSize; ++k)
            if (engine::Object* cell = grid->findChild("Image" + std::to_string(k)))
                cell->transform().setLocalScale({0, 0, 0});
    auto roll = [] { return engine::Random::range(1, 100); };
    // The second batch is rolled now as well, because the later switch merely moves rewardlist2
    // into place. The save that follows means that leaving the dialog early does not lose rewards
    // still unrevealed.
    rewardlist = getRewardData(m_BoxIdx, m_BoxNum, roll);
    if (m_BoxNum2 > 0 && m_BoxIdx2 >= 0) rewardlist2 = getRewardData(m_BoxIdx2, m_BoxNum2, roll);
    PlayerData::savtoFile();
    parts::show(m_OpenAll.tryGet(), m_BoxNum > 4);
}

void OpenBoxDialog::KeyOpenBox() {
    if (mFinished || m_OpenedBoxNum >= m_BoxNum) return;
    playClickSound(world());
    const int s = animSuffix(m_BoxIdx);
    // Counted before the animation plays: animationDone() shows the reward at m_OpenedBoxNum - 1,
    // so the third box shows index 2.
    ++m_OpenedBoxNum;
    updateNumText();
    // The buttons are hidden before playOpen(), which may call animationDone() directly; that call
    // decides which buttons return, and hiding them afterwards would undo it.
    parts::show(m_OpenBtn.tryGet(), false);
    parts::show(m_OpenAll.tryGet(), false);
    if (engine::Object* cam = mainCamera(world())) cam->sendMessage("playeSound", engine::Value("openbox"));
    playOpen(s);
}

int OpenBoxDialog::remainingToShow() const {
    // Goes negative if m_openIdx has passed the number of rewards, which is why showGridPage()
    // clamps the result to 0.
    const int count = static_cast<int>(rewardlist.size());
    return std::min(count - m_openIdx, kPageSize);
}

void OpenBoxDialog::keyOpenAll() {
    if (mFinished || m_OpenedBoxNum >= m_BoxNum) return;
    openall = true;
    playClickSound(world());
    const int n = remainingToShow();
    // If fewer boxes are open than the page holds, the page starts at m_openIdx and repeats
    // rewards already seen singly: with 2 of 5 open, n is 5 and the grid shows all five. Otherwise
    // the page starts after the boxes already open and the rest count as opened.
    if (m_OpenedBoxNum < n) {
        m_OpenedBoxNum = n;
    } else {
        m_openIdx = m_OpenedBoxNum;
        m_OpenedBoxNum = static_cast<int>(rewardlist.size());
    }
    // A batch whose rolls gave fewer rewards than boxes still ends with every box open.
    if (m_OpenedBoxNum >= static_cast<int>(rewardlist.size()) && m_openIdx + kPageSize >= m_BoxNum)
        m_OpenedBoxNum = m_BoxNum;
    updateNumText();
    parts::show(m_OpenBtn.tryGet(), false);
    parts::show(m_OpenAll.tryGet(), false);
    if (engine::Object* cam = mainCamera(world())) cam->sendMessage("playeSound", engine::Value("openbox"));
    playOpen(animSuffix(m_BoxIdx));
}

void OpenBoxDialog::playOpen(int s) {
    // For a kind without animations the name is "open0", which still passes the prefix test in
    // animationDone(), so the reward appears and the dialog cannot stall.
    const std::string name = "open" + std::to_string(s);
    auto* sk = m_Animation.tryGet();
    if (sk && s > 0 && sk->hasAnimation(name))
        sk->setAnimation(0, name, false);
    else
        animationDone(name);  // nothing to watch: the box is open at once
}

void OpenBoxDialog::showGridPage() {
    engine::Object* grid = m_Panel2.tryGet();
    if (!grid) return;
    grid->setActive(true);
    const int count = static_cast<int>(rewardlist.size());
    const int n = std::max(0, remainingToShow());
    bool good = false;
    // Looks at the whole batch, so one good reward anywhere in it gives the page the good sound.
    for (const Reward& r : rewardlist) good = good || r.sound == "drop_good";
    for (int k = 0; k < kPageSize; ++k) {
        engine::Object* cell = grid->findChild("Image" + std::to_string(k));
        if (!cell) continue;
        if (k >= n) {
            cell->setActive(false);
            continue;
        }
        // In range because k stays below n, and n is at most the number of rewards from m_openIdx
        // on.
        const Reward& reward = rewardlist[static_cast<std::size_t>(m_openIdx + k)];
        cell->transform().setLocalScale({0, 0, 0});
        cell->setActive(true);
        std::string icon;
        int stars = 0;
        if (reward.type == 1) {
            // Goes from the owned copy to its table record. If either is gone, the cell is shown
            // with an empty icon path and no stars.
            if (const auto* w = PlayerData::getWeaponByGetIdx(reward.ownedId))
                if (const auto* rec = Global::mWeapons.find(w->mWeaponId))
                    icon = rec->mIcon, stars = rec->xingji;
        } else if (const auto* e = PlayerData::getEquipByGetIdx(reward.ownedId)) {
            if (const auto* rec = e->getEquipData()) icon = rec->mIcon, stars = rec->xingji;
        }
        if (engine::Object* pic = cell->findChild("icon")) {
            parts::setSprite(pic, icon);
            pic->transform().setLocalAngle(reward.type == 1 ? -20.0f : 0.0f);
        }
        for (int i = 1; i <= 6; ++i) parts::show(cell->findChild("star" + std::to_string(i)), stars >= i);
        const engine::Vec2 at = gridPosition(k, n, count);
        // Cells appear one after another: the fifth starts at 0.4 s and is in place at 0.7 s.
        const float delay = static_cast<float>(k) * 0.1f;
        engine::Tween::localMove(*cell, {at.x, at.y, 0}, 0.3f).setDelay(delay).linkTo(*this);
        engine::Tween::scale(*cell, 1.0f, 0.3f).setDelay(delay).linkTo(*this);
    }
    m_openIdx = n;
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value(good ? "drop_good" : "drop_bad"));
}

void OpenBoxDialog::showReward(const Reward& reward) {
    auto* dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath());
    if (!dialog) {
        // Without a reward window nobody would report its closing, so the step that follows it is
        // taken here.
        rewardDialogCallBack(false);
        return;
    }
    dialog->DisSell();
    if (reward.type == 1)
        dialog->mPwp = PlayerData::getWeaponByGetIdx(reward.ownedId);
    else
        dialog->mPequip = PlayerData::getEquipByGetIdx(reward.ownedId);
    // Holds a reference to the object and looks the component up again, because this dialog may be
    // gone when the reward window closes.
    dialog->mExitCallback = [self = engine::Ref<engine::Object>(&object())](bool sold) {
        if (auto* o = self.tryGet())
            if (auto* box = o->getComponent<OpenBoxDialog>()) box->rewardDialogCallBack(sold);
    };
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value(reward.sound));
}

void OpenBoxDialog::animationDone(const std::string& name) {
    // "close" and "standby" animations complete as well, and a looping one does so repeatedly;
    // without this test they would reveal rewards.
    if (name.rfind("open", 0) != 0 || mFinished) return;
    const int s = animSuffix(m_BoxIdx);
    if (openall) {
        showGridPage();
    } else {
        const int at = m_OpenedBoxNum - 1;
        if (at >= 0 && at < static_cast<int>(rewardlist.size()))
            showReward(rewardlist[static_cast<std::size_t>(at)]);
        else
            rewardDialogCallBack(false);  // an empty box: nothing to show
    }
    if (auto* sk = m_Animation.tryGet(); sk && s > 0)
        sk->setAnimation(0, "standby" + std::to_string(s), true);
    // Tested again because the calls above can run rewardDialogCallBack() directly and finish the
    // dialog.
    if (mFinished) return;
    if (m_OpenedBoxNum < m_BoxNum) {
        // After a full grid page with boxes left, the single-open button stays hidden and the rest
        // is opened by the page.
        parts::show(m_OpenBtn.tryGet(), !(m_openIdx >= kPageSize && m_openIdx < m_BoxNum));
        parts::show(m_OpenAll.tryGet(), m_BoxNum >= 5);
    } else {
        parts::show(m_ExitBtn.tryGet(), false);
    }
}

void OpenBoxDialog::keyKeepReward() {
    parts::show(m_Panel2.tryGet(), false);
    // Closing the grid takes the same route as closing a single reward window. The items are
    // already owned, so there is nothing to store here.
    rewardDialogCallBack(false);
    if (auto* grid = m_Panel2.tryGet())
        for (int k = 0; k < kPageSize; ++k)
            if (engine::Object* cell = grid->findChild("Image" + std::to_string(k)))
                cell->transform().setLocalScale({0, 0, 0});
    playClickSound(world());
}

void OpenBoxDialog::rewardDialogCallBack(bool issell) {
    (void)issell;
    if (mFinished) return;
    // With boxes left in the batch, this block is skipped and the box just closes, ready for the
    // next press.
    if (m_OpenedBoxNum >= m_BoxNum) {
        if (m_BoxIdx2 < 0 || m_BoxNum2 <= 0) {
            // Set before the closing steps, so a late animation, button or reward window can no
            // longer start anything.
            mFinished = true;
            if (engine::Object* b = box())
                engine::Tween::localMoveY(*b, b->transform().localPosition().y + popup::kDropHeight, 0.5f)
                    .setDelay(kCloseDelay)
                    .linkTo(*this)
                    .onComplete([this] { keyExit(); });
            else
                keyExit();
            // Pictures and texts fade in 0.5 s, while the box waits that long before it rises, so
            // the fade is over when the move begins.
            for (auto* image : object().getComponentsInChildren<engine::Image>())
                engine::Tween::fade(*image, 0, kFadeTime);
            for (auto* text : object().getComponentsInChildren<engine::Text>())
                engine::Tween::fade(*text, 0, kFadeTime);
            world().destroy(&object(), kDestroyAfter);
        } else {
            m_BoxNum = m_BoxNum2;
            m_BoxIdx = m_BoxIdx2;
            // Clearing the second pair is what makes the end of this batch take the finishing
            // branch above instead of switching again.
            m_BoxNum2 = 0;
            m_BoxIdx2 = -1;
            openall = false;
            m_OpenedBoxNum = 0;
            m_openIdx = 0;
            rewardlist = std::move(rewardlist2);
            // A moved-from vector has unspecified contents, so it is emptied explicitly.
            rewardlist2.clear();
            updateNumText();
            parts::show(m_ExitBtn.tryGet(), false);
            parts::show(m_OpenBtn.tryGet(), true);
            parts::show(m_OpenAll.tryGet(), m_BoxNum > 4);
        }
    }
    // The cells return to the centre, from where the next grid page spreads them to their places.
    if (auto* grid = m_Panel2.tryGet())
        for (int k = 0; k < kPageSize; ++k)
            if (engine::Object* cell = grid->findChild("Image" + std::to_string(k)))
                cell->transform().setLocalPosition({0, 0, 0});
    // Comes after the switch, so the box closes with the animation of the new kind.
    playClose();
}

// Tells the opener and nothing else; the delayed destroy in rewardDialogCallBack() removes the
// dialog.
void OpenBoxDialog::keyExit() { mExitCallback(); }

}  // namespace zefUI
