#include "core/services/exitGame.h"

#include "core/services/AppExit.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

void exitGame::describe(engine::Type<exitGame>& type) {
    type.field("mPicture", &exitGame::mPicture)
        .method("keyOk", &exitGame::keyOk)
        .method("keyCancel", &exitGame::keyCancel);
}

void exitGame::awake() {
    if (!mPicture) {
        androidMethd::showExitGameDialog();
        world().destroy(&object());
        return;
    }
    mShowing = true;
    hasView = true;
}

void exitGame::onDestroy() {
    if (mShowing) hasView = false;
}

void exitGame::keyOk() { AppExit::quit(); }

void exitGame::keyCancel() { world().destroy(&object()); }

}  // namespace zefCommon
