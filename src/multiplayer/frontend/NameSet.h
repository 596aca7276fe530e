#pragma once
// The name and avatar dialog: the player picks one of eight avatars and types a name; both are stored
// and the dialog closes. It cannot be closed without a name.

#include "engine/base/Ref.h"
#include "engine/ui/Signal.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class InputField;
}

namespace zefUI {

class NameSet : public BaseUI {
public:
    static void describe(engine::Type<NameSet>& type);

    static constexpr const char* kEmptyName = "InPut your name";
    static constexpr int kAvatars = 8;

    void Choose(int idx);
    void KeyConfirm();

    /// Raised when the dialog closes with a name.
    engine::Signal<> viewExit;

protected:
    void start() override;

private:
    void openingDone();

    engine::Ref<engine::Object> m_canvas;
    engine::Ref<engine::Object> m_choose;
    engine::Ref<engine::InputField> m_input;
    engine::Ref<engine::Object> m_setDilog;
    bool mClosed = false;
};

}  // namespace zefUI
