#pragma once
// The hub page's code dialog: the player types a redemption code, the server says what it is worth and
// the dialog grants it, shows a toast and closes two seconds later. While the request runs both buttons
// are ignored; a rejected code or a failed request leaves the dialog open for another try.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace zefUI {

class activeCodeView : public BaseUI {
public:
    static void describe(engine::Type<activeCodeView>& type);

    using getRewardCallBack = std::function<void()>;

    static constexpr float kCloseAfter = 2;

    void keyOk();
    void keyCancle();
    void activeCodeBack(int state, std::string data);

    bool requesting() const { return mRequestData; }
    const std::string& lastCode() const { return mCode; }

    /// Runs after every granted reply; the hub refreshes its currencies.
    getRewardCallBack mRewardCallBack;

protected:
    void start() override;

private:
    void toast(const std::string& text);
    void close();

    engine::Ref<engine::InputField> mInput;
    engine::Ref<engine::Object> mskele;
    engine::Ref<engine::Object> mEventSysnet;
    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> bg;
    std::string mCode;
    bool mRequestData = false;
    bool mClosing = false;
};

}  // namespace zefUI
