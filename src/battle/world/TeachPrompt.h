#pragma once
// The hand of a battle tutorial prompt ("Prefabs/teachArrow"), stored in `BattleUi.mTeachObj`. The
// soldier and the HUD destroy it when the player obeys; while it lives it keeps the prompt obeyable:
// the knife button stays shown for the stealth prompt, and the mine prompt's carried item goes back to
// what it was once the mine is planted.

#include <cstdint>

#include "engine/scene/Component.h"

namespace zefCommon {

class TeachPrompt : public engine::Component {
public:
    static void describe(engine::Type<TeachPrompt>& type);

    std::int32_t mTeachIdx = -1;
    std::int32_t mFormerItem = -1;  // the carried item before the mine prompt, -1 when untouched

protected:
    void lateUpdate() override;
    void onDestroy() override;
};

}  // namespace zefCommon
