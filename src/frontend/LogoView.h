#pragma once
// The first screen: the two logo pictures fade in over 3 s, then the menus load.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace zefUI {

class LogoView : public engine::Component {
public:
    static void describe(engine::Type<LogoView>& type);

    static constexpr float kFadeTime = 3;

    void changeView();

protected:
    void start() override;

private:
    engine::Ref<engine::Image> imgLogo;
    engine::Ref<engine::Image> imgLogo2;
};

}  // namespace zefUI
