#pragma once
// The pause menu of a battle: the mission's description, the sound, music and gore switches, the aim
// mode (automatic or manual, after a confirmation), resume, and quit. Time freezes once its entrance
// has played. Quitting a mission counts as a failure and goes back to the mission select; quitting a
// match disconnects and goes back to the multiplayer launcher.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace zefCommon {
class BattleUi;
}

namespace zefUI {

class PauseView : public engine::Component {
public:
    static void describe(engine::Type<PauseView>& type);

    void keyResume();
    void keyQuit();
    void keySound(engine::Object* button);
    void keyMusic(engine::Object* button);
    void keyBlood(engine::Object* button);
    void setAutoContral();
    void setCustomContral();
    void touchPanel();
    void ContralBtnok();
    void ContralBtnCancel();
    void flushContralState();

    /// The picture of a switch for its state.
    static std::string switchPicture(const char* name, bool on);

    engine::Ref<engine::Object> mContralDialog;
    bool mAutoContralTemp = true;
    engine::Ref<zefCommon::BattleUi> mBulletUi;
    /// The multiplayer match HUD, when a match opened the menu (by name: it lives in another library).
    engine::Ref<engine::Component> mBulletUi2;
    engine::Ref<engine::Object> objteach;
    bool mexit = false;

protected:
    void awake() override;
    void start() override;

private:
    engine::Object* part(const char* path) const;
    void showSwitch(engine::Object* button, const char* name, bool on);
    void askContral(bool automatic);
    void closeContralDialog();

    engine::Object* mCanvas = nullptr;
};

}  // namespace zefUI
