#pragma once
// A button that shows the fixed avatar picture in an image when pressed.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace zefUI {

class btnonclick : public engine::Component {
public:
    static void describe(engine::Type<btnonclick>& type);

    static constexpr const char* kAvatar = "touxiang_45";

    /// The image to change; set in the view object.
    engine::Ref<engine::Image> img;
    /// The click action the component adds to its own button.
    std::function<void()> ss;

protected:
    void start() override;
};

}  // namespace zefUI
