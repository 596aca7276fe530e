#pragma once
// The dialog that the fallen soldier's HUD opens: revive for diamonds, or give the mission up.

#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace zefCommon {

class RelifeDialog : public engine::Component {
public:
    static void describe(engine::Type<RelifeDialog>& type);

    /// Diamonds a revive costs.
    static constexpr int kRelifePrice = 10;

    /// Spends the diamonds and revives the player's soldier; with too few, the dialog stays and says so.
    void keyRelife();
    /// The mission is lost.
    void keyGiveUp();

    engine::Ref<engine::Text> mPriceText;
    engine::Ref<engine::Text> mMessage;

protected:
    void start() override;
};

}  // namespace zefCommon
