#pragma once
// The exit view: asks whether to leave the app. While it is open the back key opens no second one.
// Without a picture to show it hands over to the host's own exit dialog and goes away at once.

#include <string>

#include "engine/scene/Component.h"

namespace zefCommon {

class exitGame : public engine::Component {
public:
    static void describe(engine::Type<exitGame>& type);

    /// True while an exit view is open.
    static inline bool hasView = false;

    void awake() override;
    void onDestroy() override;

    /// Leaves the app.
    void keyOk();
    /// Closes the view and stays.
    void keyCancel();

    /// The object that holds the picture; a view without one defers to the host's dialog.
    engine::Ref<engine::Object> mPicture;

private:
    bool mShowing = false;
};

}  // namespace zefCommon
