/*
 * Plays story dialogues over a halted battle, in two forms with one tap rule: a tap during typing
 * completes the line, the next tap types the following line, and a tap after the last line ends
 * the dialogue. The opener copies the table record in through setCinemaId; start then halts the
 * game and calls nextCinema for the first line. Both views share the Global dialogue values and
 * the pause on all skeletons, which they take in start and release at the end. CinemaView releases
 * them in two steps, finish and then exitCinema, while CinemaView2 does it all in its last
 * nextCinema.
 */
#include "battle/world/CinemaView.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Screens.h"

namespace zefCommon {
namespace {
constexpr float kTypeSeconds = 3;
// Counted from start: m_root appears once the "open" animation has had this long to play.
constexpr float kOpenSeconds = 1.5f;
// The time from finish to exitCinema. The game state already reads as running, but mshowCinema
// stays true until it has passed.
constexpr float kCloseSeconds = 1.3f;
// Serves both as the panel's widening time and as the typing delay, so the letters begin when the
// panel has its full width.
constexpr float kWidenSeconds = 0.2f;
constexpr float kTypeSeconds2 = 2;
constexpr float kFlickerSeconds = 0.1f;
// 10 passes of 0.1 s make the portrait flicker for 1 second in all.
constexpr int kFlickers = 10;
constexpr std::size_t kPadDigits = 4;

// Returns a copy. An unknown id is logged and yields a record with only the id filled in, so the
// dialogue has no line to show, ends at the first nextCinema and still reports its id to the end
// callback.
Cinema lookUp(int id) {
    if (const Cinema* c = Global::mCiname.find(id)) return *c;
    engine::log::error("story dialogue {} is not in the cinema table", id);
    Cinema none;
    none.mId = id;
    return none;
}

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}

/// Switches off and removes the view's own input, so that no tap reaches it while it closes.
void dropInput(engine::Object& view) {
    if (engine::Object* input = view.findChild("EventSystem")) {
        // Switched off before it is destroyed, so it is out of action at once, whenever the
        // removal itself takes effect.
        input->setActive(false);
        view.world()->destroy(input);
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// CinemaView

void CinemaView::describe(engine::Type<CinemaView>& type) {
    type.field("m_contentText", &CinemaView::m_contentText)
        .field("m_leftArrow", &CinemaView::m_leftArrow)
        .field("m_rightArrow", &CinemaView::m_rightArrow)
        .field("m_headl", &CinemaView::m_headl)
        .field("m_headr", &CinemaView::m_headr)
        .field("m_namel", &CinemaView::m_namel)
        .field("m_namer", &CinemaView::m_namer)
        .field("m_pwdtext", &CinemaView::m_pwdtext)
        .field("m_pwdPanel", &CinemaView::m_pwdPanel)
        .field("m_dhBg", &CinemaView::m_dhBg)
        .field("m_initSpine", &CinemaView::m_initSpine)
        .field("m_root", &CinemaView::m_root)
        .field("roleimg", &CinemaView::roleimg)
        .method("nextCinema", &CinemaView::nextCinema)
        .method("keyInPutPwd", &CinemaView::keyInPutPwd)
        .method("keyRemovePwd", &CinemaView::keyRemovePwd)
        .method("submitPwd", &CinemaView::submitPwd)
        .method("showView", &CinemaView::showView)
        .method("exitCinema", &CinemaView::exitCinema);
}

// Has to run before start, which types the first line from this copy and reads the pad's code from
// it.
void CinemaView::setCinemaId(int id) {
    mCurCinema = lookUp(id);
    mCinemaFrameIdx = 0;
    mDoAction = false;
    Global::mCurCinemaIdx = id;
}

void CinemaView::start() {
    Global::mGameState = Game_State_Pause;
    Global::mshowCinema = true;
    mCinemaFrameIdx = 0;
    mDoAction = false;
    showRightSpeaker(false);
    nextCinema();
    // A dialogue without lines has already gone through finish inside nextCinema; pausing the
    // skeletons then would freeze a battle that has just been set running.
    if (!m_exit) engine::SkeletonBase::setPauseAll(true);

    // The same index picks the portrait from roleimg and the role id from mListRole. The two lists
    // can differ in length, so each has its own bounds check; an index outside a list leaves the
    // prefab's picture or name as it is.
    const int used = PlayerData::mCurUsedPlayIdx;
    if (used >= 0 && used < static_cast<int>(roleimg.size()))
        if (auto* head = m_headl.tryGet()) head->setSprite(roleimg[static_cast<std::size_t>(used)]);
    if (used >= 0 && used < static_cast<int>(PlayerData::mListRole.size()))
        if (const roleData* role =
                Global::mRoledata.find(PlayerData::mListRole[static_cast<std::size_t>(used)].mRoleId))
            if (auto* name = m_namel.tryGet()) name->setText(role->mName);

    m_hasPWD = mCurCinema.m_hasPwd;
    // The pad and the dialogue background exclude each other: exactly one of the two is switched
    // on.
    setShown(m_pwdPanel.tryGet(), m_hasPWD);
    setShown(m_dhBg.tryGet(), !m_hasPWD);
    if (m_hasPWD) m_pwd = mCurCinema.m_pwd;
    redrawPwd();

    if (m_exit) return;  // a dialogue without lines has ended already
    if (auto* spine = m_initSpine.tryGet()) spine->setAnimation(0, "open", false);
    invoke("showView", kOpenSeconds);
}

// The right portrait's frame stands empty until someone answers the soldier, and in a dialogue he
// speaks alone it never shows.
void CinemaView::showRightSpeaker(bool shown) {
    // Acts on the portrait's parent, so that frame and picture come and go together.
    if (auto* head = m_headr.tryGet())
        if (engine::Object* frame = head->object().parent()) frame->setActive(shown);
}

void CinemaView::showView() {
    // Runs from a timer, so the dialogue may have ended in the meantime; the root must then stay
    // hidden.
    if (!m_exit) setShown(m_root.tryGet(), true);
}

void CinemaView::setContent(const std::string& text, const std::string& whole) {
    m_content = text;
    // With `whole` given, only the visible length of `text` counts: when "Hel" of "Hello" has been
    // typed, the full line is passed on with a reveal length of 3. Without it, `text` is set as it
    // stands.
    if (auto* t = m_contentText.tryGet())
        t->setText(whole.empty() ? text : engine::revealRichTextInPlace(whole, engine::richTextLength(text)));
}

void CinemaView::nextCinema() {
    if (mDoAction) {
        // The tween goes first, or its next step would overwrite the completed line with a partial
        // one.
        mTyping.kill();
        if (mCinemaFrameIdx > 0)
            setContent(mCurCinema.mFrames[static_cast<std::size_t>(mCinemaFrameIdx - 1)].mContent);
        mDoAction = false;
        return;
    }
    if (m_exit) return;
    if (mCinemaFrameIdx >= static_cast<int>(mCurCinema.mFrames.size())) {
        finish(false);
        return;
    }
    const CinameFrame& frame = mCurCinema.mFrames[static_cast<std::size_t>(mCinemaFrameIdx)];
    mDoAction = true;
    const bool right = frame.mPos != 0;
    if (auto* arrow = m_leftArrow.tryGet()) arrow->object().setActive(!right);
    if (auto* arrow = m_rightArrow.tryGet()) arrow->object().setActive(right);
    // Left lines change neither portrait nor name, since start has set them from the character in
    // use. The right side is filled per line and, once shown, stays visible through later left
    // lines.
    if (right) {
        if (auto* head = m_headr.tryGet()) head->setSprite(frame.mHeadIcon);
        if (auto* name = m_namer.tryGet()) name->setText(frame.mName);
        showRightSpeaker(true);
    }
    setContent("");
    if (auto* t = m_contentText.tryGet()) t->setRichText(true);
    // The completion handler holds a reference and not a bare pointer, so it does nothing if the
    // view is gone by then.
    engine::Ref<CinemaView> self(this);
    mTyping = engine::Tween::typeText(
                  [this, whole = frame.mContent](const std::string& shown) { setContent(shown, whole); },
                  frame.mContent, kTypeSeconds, this)
                  .onComplete([self] {
                      if (CinemaView* v = self.tryGet()) v->ActionCompelte();
                  });
    ++mCinemaFrameIdx;
}

void CinemaView::finish(bool passPwd) {
    Global::mGameState = Game_State_Runing;
    dropInput(object());
    // Set before the callback: from here on the pad, showView and nextCinema's step to another
    // line all refuse to act, so the dialogue cannot end twice.
    m_exit = true;
    mTyping.kill();
    // Called while mCurCinemaIdx still names this dialogue; the index is cleared afterwards.
    if (mEndCallBack) mEndCallBack(mCurCinema.mId, passPwd);
    Global::mCurCinemaIdx = -1;
    setShown(m_root.tryGet(), false);
    if (auto* spine = m_initSpine.tryGet()) {
        spine->clearTracks();
        spine->setAnimation(0, "close", false);
    }
    // A dialogue ended within the first 1.5 s still has its showView pending.
    cancelInvoke("showView");
    invoke("exitCinema", kCloseSeconds);
}

void CinemaView::exitCinema() {
    if (mGone) return;
    // Set before the destroy, so that onDestroy knows everything has been released and does not
    // lift a pause that something else has set since.
    mGone = true;
    Global::mshowCinema = false;
    engine::SkeletonBase::setPauseAll(false);
    world().destroy(&object());
}

void CinemaView::onDestroy() {
    // Taken away before its closing ended (the battle left meanwhile): the battle must not stay held.
    if (!mGone) {
        Global::mshowCinema = false;
        engine::SkeletonBase::setPauseAll(false);
        // The index is cleared only if finish has not done so and it still names this dialogue, so
        // that another one opened meanwhile keeps its mark.
        if (!m_exit && Global::mCurCinemaIdx == mCurCinema.mId) Global::mCurCinemaIdx = -1;
    }
}

void CinemaView::onPointerUp(const engine::PointerEvent&) {
    // With a code pad, taps on the view do not advance it; submitPwd is what ends the dialogue.
    if (m_hasPWD) return;
    zefUI::playClickSound(world());
    nextCinema();
}

void CinemaView::redrawPwd() {
    // Redraws each cell from the typed string: after "42", the first two cells show 4 and 2 and
    // the rest are blanked.
    for (std::size_t i = 0; i < m_pwdtext.size(); ++i)
        if (auto* cell = m_pwdtext[i].tryGet())
            cell->setText(i < m_userpwd.size() ? m_userpwd.substr(i, 1) : "");
}

void CinemaView::keyInPutPwd(int key) {
    // Takes single digits only, as key 7 becomes '7' by offset from '0'. A refused key changes
    // nothing and makes no sound.
    if (m_exit || m_userpwd.size() >= kPadDigits || key < 0 || key > 9) return;
    m_userpwd += static_cast<char>('0' + key);
    redrawPwd();
    zefUI::playClickSound(world());
}

void CinemaView::keyRemovePwd() {
    if (m_exit || m_userpwd.empty()) return;
    m_userpwd.pop_back();
    redrawPwd();
    zefUI::playClickSound(world());
}

void CinemaView::submitPwd() {
    if (m_exit) return;
    zefUI::playClickSound(world());
    // An exact text comparison, so leading zeros count: "0421" and "421" differ. A wrong code also
    // closes the view; the callback just receives false.
    finish(m_pwd == m_userpwd);
}

// ---------------------------------------------------------------------------------------------------
// CinemaView2

void CinemaView2::describe(engine::Type<CinemaView2>& type) {
    type.field("mUpRoot", &CinemaView2::mUpRoot)
        .field("mDownRoot", &CinemaView2::mDownRoot)
        .method("nextCinema", &CinemaView2::nextCinema);
}

void CinemaView2::setCinemaId(int id) {
    mCurCinema = lookUp(id);
    mCinemaFrameIdx = 0;
    mDoAction = false;
    Global::mCurCinemaIdx = id;
}

void CinemaView2::start() {
    Global::mGameState = Game_State_Pause;
    Global::mshowCinema = true;
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    mCinemaFrameIdx = 0;
    mDoAction = false;
    // Held before the first line: a dialogue without lines ends inside nextCinema and lets go again.
    engine::SkeletonBase::setPauseAll(true);
    nextCinema();
}

void CinemaView2::nextCinema() {
    if (mEnded) return;
    // mDoAction is already true during the typing delay, so a tap while the panel still widens
    // shows the full line as well.
    if (mDoAction) {
        mTyping.kill();
        if (auto* t = txtcontent.tryGet()) t->setText(mFullText);
        mDoAction = false;
        return;
    }
    if (mCinemaFrameIdx >= static_cast<int>(mCurCinema.mFrames.size())) {
        // Set first, so that neither a further tap nor the onDestroy that follows the destroy
        // repeats the release.
        mEnded = true;
        Global::mGameState = Game_State_Runing;
        if (mEndCallBack) mEndCallBack(mCurCinema.mId);
        Global::mCurCinemaIdx = -1;
        world().destroy(&object());
        Global::mshowCinema = false;
        engine::SkeletonBase::setPauseAll(false);
        return;
    }
    const CinameFrame& frame = mCurCinema.mFrames[static_cast<std::size_t>(mCinemaFrameIdx)];
    mDoAction = true;
    engine::Object* panel = (frame.mPos != 0 ? mDownRoot : mUpRoot).tryGet();
    setShown(frame.mPos != 0 ? mUpRoot.tryGet() : mDownRoot.tryGet(), false);
    if (panel) {
        panel->setActive(true);
        // Starts at zero width and full height; the tween below changes only x, which opens the
        // panel sideways.
        panel->transform().setLocalScale({0, 1, 0});
        engine::Tween::scaleX(*panel, 1, kWidenSeconds);
        auto* head =
            panel->findChild("head") ? panel->findChild("head")->getComponent<engine::Image>() : nullptr;
        if (head) {
            head->setSprite(frame.mHeadIcon);
            head->setColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
            engine::Tween::color(*head, engine::Color{1, 1, 1, 1}, kFlickerSeconds).setLoops(kFlickers);
        }
        if (engine::Object* name = panel->findChild("name"))
            if (auto* t = name->getComponent<engine::Text>()) t->setText(frame.mName);
        engine::Object* content = panel->findChild("content");
        txtcontent = engine::Ref<engine::Text>(content ? content->getComponent<engine::Text>() : nullptr);
    }
    mFullText = frame.mContent;
    if (auto* t = txtcontent.tryGet()) {
        t->setText("");
        t->setRichText(true);
        engine::Ref<CinemaView2> self(this);
        engine::Ref<engine::Text> text(t);
        mTyping =
            engine::Tween::typeText(
                [text, whole = frame.mContent](const std::string& shown) {
                    if (engine::Text* tt = text.tryGet())
                        tt->setText(engine::revealRichTextInPlace(whole, engine::richTextLength(shown)));
                },
                frame.mContent, kTypeSeconds2, this)
                .setDelay(kWidenSeconds)
                .onComplete([self] {
                    if (CinemaView2* v = self.tryGet()) v->ActionCompelte();
                });
    } else {
        // Nothing is being typed, so no completion would ever clear the flag; without this the
        // next tap would be spent on completing a line that is not there.
        mDoAction = false;
    }
    ++mCinemaFrameIdx;
}

void CinemaView2::onDestroy() {
    // Reached when the view is taken away before its last line was passed; the normal end has
    // released both already.
    if (!mEnded) {
        Global::mshowCinema = false;
        engine::SkeletonBase::setPauseAll(false);
    }
}

void CinemaView2::onPointerUp(const engine::PointerEvent&) {
    zefUI::playClickSound(world());
    nextCinema();
}

// ---------------------------------------------------------------------------------------------------

std::vector<std::string> dialoguePictures(const std::vector<int>& ids) {
    // Keeps first-seen order and drops empty names and repeats: portraits a, b, a give a, b. Ids
    // missing from the table are skipped.
    std::vector<std::string> pictures;
    auto add = [&pictures](const std::string& picture) {
        if (!picture.empty() && std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
            pictures.push_back(picture);
    };
    bool plainBox = false;
    for (int id : ids)
        if (const Cinema* dialogue = Global::mCiname.find(id)) {
            // One dialogue of type 0 is enough to need the player's own portrait.
            plainBox = plainBox || dialogue->m_uitype == 0;
            for (const CinameFrame& line : dialogue->mFrames) add(line.mHeadIcon);
        }
    const int used = PlayerData::mCurUsedPlayIdx;
    // The portrait is read from the prefab's view, because roleimg is a described field and the
    // prefab may hold another list than the class default.
    if (plainBox && used >= 0)
        if (const engine::Object* box =
                engine::Resources::loadPrefab("Prefabs/" + Global::mResRoottPath + "CinemaView"))
            if (const auto* view = box->getComponentInChildren<CinemaView>(true);
                view && used < static_cast<int>(view->roleimg.size()))
                add(view->roleimg[static_cast<std::size_t>(used)]);
    return pictures;
}

CinemaView* openCinemaView(engine::World& world, int id) {
    auto* view = zefUI::openPopup<CinemaView>(world, "Prefabs/" + Global::mResRoottPath + "CinemaView");
    // Done right after creation, as start needs the record. The caller should set mEndCallBack
    // just as promptly, since a dialogue without lines calls it from within start.
    if (view) view->setCinemaId(id);
    return view;
}

CinemaView2* openCinemaView2(engine::World& world, int id) {
    auto* view = zefUI::openPopup<CinemaView2>(world, "Prefabs/" + Global::mResRoottPath + "cinemaView2");
    if (view) view->setCinemaId(id);
    return view;
}

}  // namespace zefCommon
