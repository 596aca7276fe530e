#pragma once
// The currency bar of the title bars: stamina (of its maximum), cash (`Gold`) and gold (`Diamond`),
// each on a chip with a "+" button. It shows the saved values on every frame, so a purchase, a reward
// or a regained stamina point shows at once. The "+" buttons raise the bar's events, which the screen
// that carries the bar answers (a quick-buy, the shop).

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"

namespace engine {
class Text;
}

namespace zefUI {

class CurrencyBar : public engine::Component {
public:
    static void describe(engine::Type<CurrencyBar>& type);

    void refresh();
    void keyAddPhy();
    void keyAddCash();
    void keyAddGold();

    engine::Signal<> onAddPhy;
    engine::Signal<> onAddCash;
    engine::Signal<> onAddGold;

protected:
    void start() override { refresh(); }
    void lateUpdate() override { refresh(); }

private:
    engine::Ref<engine::Text> mPhyText;
    engine::Ref<engine::Text> mCashText;
    engine::Ref<engine::Text> mGoldText;
};

}  // namespace zefUI
