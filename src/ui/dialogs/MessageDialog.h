#pragma once
// The message box: a title picture, a text and one button that closes it and tells the opener. The
// opener creates it (open), sets the title and the text and adds to mCallback in the same frame.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"

namespace engine {
class Image;
class Text;
class World;
}  // namespace engine

namespace zefUI {

class MessageDialog : public engine::Component {
public:
    static void describe(engine::Type<MessageDialog>& type);

    static constexpr const char* kPrefab = "Prefabs/UI_MsgDialog";

    /// A message box at the scene's root, filled; nullptr when its resource did not load.
    static MessageDialog* open(engine::World& world, const std::string& titlePicture,
                               const std::string& text);

    /// The button: a click, the closing animation, then Exit. Further presses while it closes do nothing.
    void keyExit();
    /// Tells the opener and destroys the box.
    void Exit();
    bool closing() const { return mClosing; }

    std::string mTitleTexturePath;
    std::string mMessageContent;
    /// Called when the box has closed.
    engine::Signal<> mCallback;

protected:
    void start() override;

private:
    engine::Ref<engine::Image> mImgTitle;
    engine::Ref<engine::Text> mTextContent;
    engine::Ref<engine::Object> mRoot;
    bool mClosing = false;
    bool mGone = false;
};

}  // namespace zefUI
