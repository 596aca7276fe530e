#pragma once
// A first screen: its pictures fade in, and after a while the next scene loads.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace zefUI {

class IntroFade : public engine::Component {
public:
    static void describe(engine::Type<IntroFade>& type);

protected:
    void start() override;

private:
    std::vector<engine::Ref<engine::Image>> mPictures;
    float mFadeTime = 1.5f;
    float mStagger = 0.6f;  // between one picture's fade and the next
    float mHoldTime = 3;    // from the start to the next scene
    std::string mNextScene = "UIScene";
};

}  // namespace zefUI
