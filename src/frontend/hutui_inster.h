#pragma once
// A single promoted app: one of its two pictures, alternating from one showing to the next, with a
// button to its store page and one to close.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace zefUI {

class hutui_inster : public engine::Component {
public:
    static void describe(engine::Type<hutui_inster>& type);

    static constexpr const char* kPackage = "org.example.dunerace";
    static constexpr const char* kPictures[2] = {"UITexture/hutui/inster_1", "UITexture/hutui/inster_2"};

    /// Which picture the next showing uses.
    static inline int m_imageidx = 0;

    void keyExit();
    void keyAds();

protected:
    void start() override;

private:
    engine::Ref<engine::Image> m_hutui;
};

}  // namespace zefUI
