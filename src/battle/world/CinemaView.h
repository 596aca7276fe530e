#pragma once
// The story dialogue views. The caller creates the view, gives it a dialogue id at once and sets the
// end callback; the view holds the battle (game paused, world skeletons frozen) while it shows.
//
// CinemaView ("Prefabs/CinemaView"): the player's character on the left, the other speaker on the
// right, lines typed out letter by letter, an opening and a closing animation, and for some dialogues
// a code pad of up to four digits whose result the end callback receives.
// CinemaView2 ("Prefabs/cinemaView2"): an upper and a lower speech panel, no pad.
//
//   auto* view = openCinemaView(world, 3);
//   view->mEndCallBack = [hud](int id, bool passPwd) { hud->cinemaCallback(id, passPwd); };

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/config/Cinema.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
class World;
}  // namespace engine

namespace zefCommon {

class CinemaView : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    using CinemaEndCallback = std::function<void(int idx, bool passPwd)>;

    static void describe(engine::Type<CinemaView>& type);

    /// Takes a copy of the dialogue `id` and marks it open (`Global.mCurCinemaIdx`).
    void setCinemaId(int id);
    bool hasPwd() const { return mCurCinema.m_hasPwd; }
    /// Finishes the line being typed, or shows the next one, or ends the dialogue after the last.
    void nextCinema();
    void keyInPutPwd(int key);
    void keyRemovePwd();
    void submitPwd();
    void showView();
    void exitCinema();
    void ActionCompelte() { mDoAction = false; }

    /// A press does nothing; taking it is what sends its release (the tap) here.
    void onPointerDown(const engine::PointerEvent&) override {}
    void onPointerUp(const engine::PointerEvent& event) override;

    Cinema mCurCinema;
    std::int32_t mCinemaFrameIdx = 0;
    bool mDoAction = false;
    std::string m_content;
    engine::Ref<engine::Text> m_contentText;
    engine::Ref<engine::Image> m_leftArrow, m_rightArrow;
    engine::Ref<engine::Image> m_headl, m_headr;
    engine::Ref<engine::Text> m_namel, m_namer;
    std::string m_userpwd;
    std::string m_pwd;
    std::vector<engine::Ref<engine::Text>> m_pwdtext;  // the pad's four cells
    engine::Ref<engine::Object> m_pwdPanel;
    engine::Ref<engine::Object> m_dhBg;
    engine::Ref<engine::SkeletonGraphic> m_initSpine;
    engine::Ref<engine::Object> m_root;
    CinemaEndCallback mEndCallBack;
    bool m_hasPWD = false;
    bool m_exit = false;
    /// Portraits of the four characters, by the index of the one in use.
    std::vector<std::string> roleimg{"UITexture/box_role", "UITexture/box_role2", "UITexture/box_role3",
                                     "UITexture/box_role4"};

protected:
    void start() override;
    void onDestroy() override;

private:
    /// Shows `text`; while a line types, `whole` is the full line, so the words keep their places.
    void setContent(const std::string& text, const std::string& whole = {});
    void redrawPwd();
    void showRightSpeaker(bool shown);
    /// The end shared by the last tap and the submit: the battle runs again and the view closes.
    void finish(bool passPwd);

    engine::Tween mTyping;
    bool mGone = false;  // exitCinema has run
};

class CinemaView2 : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
public:
    using CinemaEndCallback = std::function<void(int idx)>;

    static void describe(engine::Type<CinemaView2>& type);

    void setCinemaId(int id);
    void nextCinema();
    void ActionCompelte() { mDoAction = false; }

    void onPointerDown(const engine::PointerEvent&) override {}
    void onPointerUp(const engine::PointerEvent& event) override;

    Cinema mCurCinema;
    std::int32_t mCinemaFrameIdx = 0;
    bool mDoAction = false;
    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mUpRoot, mDownRoot;
    engine::Ref<engine::Text> txtcontent;
    CinemaEndCallback mEndCallBack;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Tween mTyping;
    std::string mFullText;
    bool mEnded = false;
};

/// The pictures that dialogues `ids` show and that no other part of a fight draws: each line's speaker
/// and, in the plain dialogue box, the portrait of the character in use.
std::vector<std::string> dialoguePictures(const std::vector<int>& ids);

/// Creates "Prefabs/CinemaView" at the scene's root showing dialogue `id`; nullptr when it cannot.
CinemaView* openCinemaView(engine::World& world, int id);
/// Creates "Prefabs/cinemaView2" at the scene's root showing dialogue `id`; nullptr when it cannot.
CinemaView2* openCinemaView2(engine::World& world, int id);

}  // namespace zefCommon
