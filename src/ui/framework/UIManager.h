#pragma once
// The menu scene's view switcher: shows exactly one menu view at a time, picked by its `ui_view` id.
// A view leaves by queuing the next id (setNextView), playing its exit animation and, when that ends,
// calling loadView once; the switcher destroys the view that leaves. It sits on the main camera of
// "UIScene" and picks the first view from the one-shot flags a battle left in Global.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
}

namespace zefUI {

using zefCommon::ui_view;

class UIManager : public engine::Component {
public:
    static void describe(engine::Type<UIManager>& type);

    /// Queues the id; replaces whatever was queued; loads nothing.
    void setNextView(ui_view view) { mNextView = view; }
    /// The queued id, ui_view_none when nothing is queued.
    ui_view NextView() const { return mNextView; }
    /// Replaces the current view by the queued one; nothing when nothing is queued.
    void loadView();

    ui_view currentView() const { return mCurView; }
    engine::Object* viewObject() const { return mViewObject.tryGet(); }

    /// The resource of a view id ("Prefabs/" + language folder + name), empty outside the table.
    static std::string viewResource(ui_view view);
    /// The switcher on the main camera, or nullptr outside the menu scene.
    static UIManager* find(engine::World& world);

    /// The view to show when the menu scene next starts and no battle flag decides; survives scenes.
    static inline ui_view next_PrefabView = zefCommon::ui_view_none;
    /// Lets the team view start the chosen mission (its `canIntoGame`); the team view installs it. The
    /// switcher calls it when the menu opens on the team view for a retry.
    static inline std::function<void()> allowTeamViewStart;

    void setNextViewById(int view) { setNextView(static_cast<ui_view>(view)); }

protected:
    void start() override;
    void update() override;

private:
    /// The first view after a battle, from the flags in Global; clears the flag it uses.
    void pickFirstView();

    ui_view mCurView = zefCommon::ui_view_none;
    ui_view mNextView = zefCommon::ui_view_cover;
    engine::Ref<engine::Object> mViewObject;
    bool mPrepareNext = false;  // the pictures of the views a tap leads to are still to be asked for
};

}  // namespace zefUI
