#pragma once
// The stamina widget of the menu pages: a fill bar, the count over the maximum (green when full) and,
// while below the maximum, the time to the next point.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zefUI {

class updatePhy : public engine::Component {
public:
    static void describe(engine::Type<updatePhy>& type);

    /// "MM:SS" of the countdown, the fraction of a second dropped.
    static std::string countdownText(float seconds);

protected:
    void start() override;
    void update() override;

private:
    void fill();
    void writeTexts();

    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> mTime;
    engine::Ref<engine::Text> mNum;
};

}  // namespace zefUI
