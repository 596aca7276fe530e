// What the HUD tells the player: the message bar, the task banner and panel, item-gain notices, the
// strongbox counter, the hostage status and the loading flash.

#include <algorithm>
#include <memory>

#include "core/config/Global.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
constexpr engine::Vec3 kNoticeStart{54.7f, 34, 0};
// A local height like the start's y, so a notice climbs from 34 to 144, which is 110 units.
constexpr float kNoticeRiseTo = 144;
constexpr float kBoxFlight = 0.5f;

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}

// Only the height goes to 0, so the widget can later unfold by scaling y alone.
void flatten(engine::Object& o) { o.transform().setLocalScale({1, 0, 1}); }

// The rising notice text: fades in, unfolds, rises and fades out, all counted from the call.
void playNoticeText(engine::Text& text) {
    // The fade-in takes 0 to 0.7 seconds and the unfolding 0.2 to 0.5. The fade-out is appended
    // with a wait of 1.5, so it runs from 2.0 to 3.0, and the rise from 2.2 to 2.75 falls within
    // it.
    engine::Object& o = text.object();
    flatten(o);
    o.transform().setLocalPosition(kNoticeStart);
    engine::Tween::fade(text, 1, 0.7f);
    auto seq = engine::Tween::sequence();
    seq.append(engine::Tween::scaleY(o, 1, 0.3f).setDelay(0.2f))
        .append(engine::Tween::fade(text, 0, 1).setDelay(1.5f));
    engine::Tween::localMoveY(o, kNoticeRiseTo, 0.55f).setDelay(2.2f);
}

// A skeleton's starting animation, played again from its start.
void restartAs(engine::SkeletonGraphic& sk, const std::string& anima) {
    // An empty name replays the animation the skeleton already has.
    if (!anima.empty()) sk.setStartingAnimation(anima, false);
    sk.restart();
}
}  // namespace

// The text is kept in mNotice even if the bar is missing. The bar unfolds for 0.5 seconds, stays
// for 2 and folds for 0.5, so a message takes 3 seconds.
void BattleUi::showMsg2(const std::string& msg, const std::string& icon) {
    mNotice = msg;
    auto* bar = mMsgBg.tryGet();
    if (!bar) return;
    engine::Object& o = bar->object();
    flatten(o);
    if (auto* t = mTxtMsg.tryGet()) t->setText(msg);
    if (engine::Object* image = o.findChild("Image")) {
        // Without an icon the picture is hidden, so one left by an earlier message does not show
        // beside this text.
        image->setActive(!icon.empty());
        if (auto* pic = image->getComponent<engine::Image>(); pic && !icon.empty()) pic->setSprite(icon);
    }
    // A message that arrives within those 3 seconds replaces the running one; the old sequence
    // would otherwise fold the bar over the new text.
    engine::Tween::killAll(o);
    auto seq = engine::Tween::sequence();
    seq.append(engine::Tween::scaleY(o, 1, 0.5f)).append(engine::Tween::scaleY(o, 0, 0.5f).setDelay(2));
}

// How far a banner's text is unfolded `t` seconds after it starts opening.
float BattleUi::foldedHeight(float t, float open, float hold) {
    // With no opening time the text is just on or off, and the divisions by open below are never
    // reached.
    if (open <= 0) return t < hold ? 1.f : 0.f;
    // With open 0.6 and hold 2 the text unfolds until 0.6, stands full until 2.6 and is folded at
    // 3.2. At 2.9 it is halfway through folding, so its height is 1 minus the eased value of 0.5.
    if (t < open) return engine::applyEase(engine::kDefaultEase, t / open);
    if (t < open + hold) return 1;
    if (t < open + hold + open) return 1 - engine::applyEase(engine::kDefaultEase, (t - open - hold) / open);
    return 0;
}

// The text opens, holds and folds on the banner's own clock, so a story dialogue that holds the
// skeletons holds the text with them; a tween would fold it and leave the banner hanging empty.
void BattleUi::foldText(engine::SkeletonGraphic* banner, engine::Text& text, float open, float hold) {
    engine::Object& o = text.object();
    // Earlier tweens on the text must go first, as they would write the same scale as the new
    // clock.
    engine::Tween::killAll(o);
    flatten(o);
    // Without a skeleton there is no banner clock to follow, so tweens run the same open, hold and
    // fold schedule.
    if (!banner) {
        auto seq = engine::Tween::sequence();
        seq.append(engine::Tween::scaleY(o, 1, open))
            .append(engine::Tween::scaleY(o, 0, open).setDelay(hold));
        return;
    }
    // The skeleton calls a copy of its hook each frame: the clock lives outside it.
    auto elapsed = std::make_shared<float>(0.f);
    banner->onBeforeAdvance(text, [label = &o, open, hold, elapsed](float frameTime) {
        *elapsed += frameTime;
        // The scale is read afresh each frame and only y is replaced.
        const engine::Vec3 scale = label->transform().localScale();
        label->transform().setLocalScale({scale.x, foldedHeight(*elapsed, open, hold), scale.z});
    });
}

// The text goes to two places: the large banner, which plays now, and the small panel, which stays
// on screen. The first call of a battle also arranges for the small panel to fly in when the
// banner's animation ends.
void BattleUi::showTaskMsgPanel(const std::string& msg, bool isfirst) {
    mTaskMsg = msg;
    if (engine::Object* banner = mTaskMsgObj.tryGet()) banner->setActive(true);
    if (auto* sk = mTaskMsgEft.tryGet()) {
        sk->restart();
        if (isfirst) sk->onComplete(*this, [this](engine::TrackEntry&) { TaskEftAnimaComplete(); });
    }
    if (auto* panel = mTxtTaskDes.tryGet()) {
        panel->setText(msg);
        // The width is measured from the text, so the text has to be set first.
        fitTaskPanel(*panel);
    }
    if (auto* t = mTaskMsgTxt.tryGet()) {
        t->setText(msg);
        foldText(mTaskMsgEft.tryGet(), *t, 0.6f, 2);
    }
}

// The small task panel flies out of the banner's centre to its place, once a battle.
void BattleUi::TaskEftAnimaComplete() {
    // The flag is set only once the panel has been found, so a call that finds none does not use
    // up the single flight.
    auto* text = mTxtTaskDes.tryGet();
    engine::Object* panel = text ? text->object().parent() : nullptr;
    if (!panel || mTaskPanelShown) return;
    mTaskPanelShown = true;
    panel->setActive(true);
    // The designed place has to be read before the panel is moved to the centre, because it is
    // where the flight ends.
    const engine::Vec3 place = panel->transform().localPosition();
    panel->transform().setLocalPosition({0, 0, 0});
    panel->transform().setLocalScale({0, 0, 1});
    engine::Tween::scale(*panel, 1, 0.6f);
    engine::Tween::localMove(*panel, place, 0.6f);
}

// Replays the banner with the text it already carries. No completion handler is added, so a replay
// does not ask for the panel's flight itself.
void BattleUi::keyShowTaskMsg() {
    if (engine::Object* banner = mTaskMsgObj.tryGet()) banner->setActive(true);
    if (auto* sk = mTaskMsgEft.tryGet()) sk->restart();
    if (auto* t = mTaskMsgTxt.tryGet()) foldText(mTaskMsgEft.tryGet(), *t, 0.6f, 2);
    sendToCamera("playClickSound");
}

// Plays on a copy of the task banner, so the mission's own text stays in the original for
// keyShowTaskMsg(), and several messages can be up at once. The copy is removed by
// destoryOnComplete().
void BattleUi::showMsg(const std::string& msg) {
    engine::Object* banner = mTaskMsgObj.tryGet();
    if (!banner) return;
    engine::Object* copy = world().instantiate(*banner, banner->parent());
    copy->transform().setLocalPosition({0, 0, 0});
    if (auto* sk = copy->getComponent<engine::SkeletonGraphic>()) {
        sk->restart();
        sk->onComplete(*this, [this](engine::TrackEntry& e) { destoryOnComplete(e); });
    }
    engine::Object* label = findUiByName(copy, "taskMsg");
    if (auto* t = label ? label->getComponent<engine::Text>() : nullptr) {
        t->setText(msg);
        // 0.6 to open, 1.4 to hold and 0.6 to fold: the text is gone after 2.6 seconds, sooner
        // than the 3.2 of the task banner.
        foldText(copy->getComponent<engine::SkeletonGraphic>(), *t, 0.6f, 1.4f);
    }
    // The completion handler finds the copy through this list, so a copy left out of it would not
    // be removed.
    mRemovedObject.emplace_back(copy);
}

// Uses the one built-in notice when it is free and a copy when it is still busy, so quick pickups
// do not cut each other short. An empty message shows nothing.
void BattleUi::ShowGetProp(const std::string& msg, const std::string& anima) {
    if (msg.empty()) return;
    auto* text = mGetPropTxt.tryGet();
    // Both have to be asked: the unfolding and the rise run on the object, while the fades run on
    // the text.
    if (text && (engine::Tween::isTweening(text->object()) || engine::Tween::isTweening(*text))) {
        showGetPropByCloneObj(msg, anima);
        return;
    }
    if (engine::Object* notice = mGetPropEft.tryGet()) notice->setActive(true);
    if (auto* sk = mPropEft.tryGet()) restartAs(*sk, anima);
    if (!text) return;
    text->setText(msg);
    playNoticeText(*text);
}

// Shows a notice while the built-in one is still playing. The copy gets its own text and
// animation, and its skeleton's completion removes it.
void BattleUi::showGetPropByCloneObj(const std::string& msg, const std::string& anima) {
    engine::Object* notice = mGetPropEft.tryGet();
    if (!notice) return;
    engine::Object* copy = world().instantiate(*notice, notice->parent(), true);
    copy->setActive(true);
    if (auto* sk = copy->getComponent<engine::SkeletonGraphic>()) {
        restartAs(*sk, anima);
        sk->onComplete(*this, [this](engine::TrackEntry& e) { destoryOnComplete(e); });
    }
    if (engine::Object* label = findUiByName(copy, "PropDescrib"))
        if (auto* t = label->getComponent<engine::Text>()) {
            t->setText(msg);
            engine::Tween::killAll(*label);
            engine::Tween::killAll(*t);
            playNoticeText(*t);
        }
    mRemovedObject.emplace_back(copy);
}

// All the copies share this handler, so the finished one is found by comparing its current track
// entry with the given one by address.
void BattleUi::destoryOnComplete(const engine::TrackEntry& entry) {
    for (auto it = mRemovedObject.begin(); it != mRemovedObject.end(); ++it) {
        engine::Object* copy = it->tryGet();
        auto* sk = copy ? copy->getComponent<engine::SkeletonGraphic>() : nullptr;
        if (!sk || sk->current(0).get() != &entry) continue;
        // Erasing ends the use of the iterator, hence the return straight after; the pointer taken
        // earlier is still there for destroy().
        mRemovedObject.erase(it);
        world().destroy(copy);
        return;
    }
}

// One text replacing another only swaps the words. Going from or to an empty text also shows or
// hides the panel.
void BattleUi::showLevelTaskMsg(const std::string& text) {
    auto* panelText = mTxtTaskDes.tryGet();
    if (!panelText) return;
    if (!text.empty() && !panelText->text().empty()) {
        panelText->setText(text);
        return;
    }
    setShown(panelText->object().parent(), !text.empty());
    panelText->setText(text);
    fitTaskPanel(*panelText);
}

// The small task panel widens for a long task rather than let its text run under the key badge,
// and the strongbox count beside it keeps its distance.
void BattleUi::fitTaskPanel(engine::Text& text) {
    // Growth is counted from the widths measured on the first call, not from the current ones, so
    // repeated calls do not add up and a short text brings the panel back to its first size.
    engine::Object* panel = text.object().parent();
    if (!panel) return;
    // A width of 0 or less means nothing has been measured yet. This must happen before the first
    // resize, or a widened panel would be taken as the base.
    if (mTaskPanelWidth <= 0) {
        mTaskPanelWidth = panel->transform().rect().sizeDelta.x;
        mTaskTextWidth = text.object().transform().rect().sizeDelta.x;
        if (engine::Image* box = mBoxIcon.tryGet())
            mBoxIconX = box->object().transform().rect().anchoredPosition.x;
    }
    // With a text width of 200, a line needing 250 gives 50, and panel, text and strongbox count
    // all move by 50; a line needing 150 gives 0.
    const float grow = std::max(0.f, text.preferredWidth() - mTaskTextWidth);
    panel->transform().rect().sizeDelta.x = mTaskPanelWidth + grow;
    text.object().transform().rect().sizeDelta.x = mTaskTextWidth + grow;
    if (engine::Image* box = mBoxIcon.tryGet())
        box->object().transform().rect().anchoredPosition.x = mBoxIconX + grow;
}

void BattleUi::updateCiviLianMsg(const std::string& msg) {
    if (msg == mStatusMsg) return;  // called every frame; the clock changes once a second
    mStatusMsg = msg;
    auto* t = mCivilianMsg.tryGet();
    if (t) t->setText(msg);
    // The chip behind the line is as wide as the line, and goes with it.
    if (engine::Object* bar = child("civilians_bar")) {
        setShown(bar, t && !msg.empty());
        // 16 units wider than the text: a line of 100 gets a chip of 116.
        if (t) bar->transform().rect().sizeDelta.x = t->preferredWidth() + 16;
    }
}

// The box is counted before any widget is looked up, so the number is right even if the effect is
// missing. The visible count changes later, when the flying icon lands.
void BattleUi::showGetBox() {
    ++mNum;
    auto* sk = mBoxEft.tryGet();
    if (!sk) return;
    sk->object().setActive(true);
    sk->restart();
    sk->onComplete(*this, [this](engine::TrackEntry&) { BoxEftComplete(); });
}

// Sends a second icon from the effect's centre to the counter and updates the number on landing.
void BattleUi::BoxEftComplete() {
    auto* copy = mBoxIocnTemp.tryGet();
    auto* icon = mBoxIcon.tryGet();
    if (!copy || !icon) return;
    engine::Object& flying = copy->object();
    flying.setActive(true);
    flying.transform().setLocalPosition({0, 0, 0});
    // Either image may be gone when the half-second flight ends, so both are held as checked
    // references.
    engine::Ref<engine::Image> target(icon);
    engine::Tween::localMove(flying, icon->object().transform().localPosition(), kBoxFlight)
        .onComplete([this, target, held = engine::Ref<engine::Image>(copy)] {
            if (held) held->object().setActive(false);
            if (!target) return;
            // The number is read from mNum at landing, so boxes found during the flight are
            // already included.
            target->object().setActive(true);
            if (engine::Object* num = target->object().findChild("box_num"))
                if (auto* t = num->getComponent<engine::Text>()) t->setText(fmt::format("x {}", mNum));
        });
}

// Announces the three starting items 1.5 seconds apart. A notice's text is animated for about 3
// seconds, so the second item finds the first still playing and is shown on a copy.
engine::Routine BattleUi::showTeachStr() {
    const bool chinese = Global::resType == res_Location_ch;
    ShowGetProp(chinese ? "手槍 X1" : "Pistol X1", "prop3");
    co_await engine::seconds(1.5f);
    ShowGetProp(chinese ? "背心 X1" : "Vest X1", "prop2");
    co_await engine::seconds(1.5f);
    ShowGetProp(chinese ? "對講機 X1" : "Intercom X1", "prop1");
    co_await engine::nextFrame();
}

// A call while the panel is up is ignored, so the flash is not prolonged. The hiding method is
// called by its name as a string, which must be kept in step if disLoading() is renamed.
void BattleUi::showLoadingAnima() {
    engine::Object* panel = child("PanelLoading");
    if (!panel || panel->activeSelf()) return;
    panel->setActive(true);
    invoke("disLoading", 0.5f);
}

void BattleUi::disLoading() { setShown(child("PanelLoading"), false); }

}  // namespace zefCommon
