#pragma once
// The scene "Settlement": clears what is left of the battle and opens the result screen that matches
// the game state, the won one or the lost one.

#include "engine/scene/Component.h"

namespace zefUI {

class SettlementScene : public engine::Component {
public:
    static void describe(engine::Type<SettlementScene>&) {}

protected:
    void start() override;
};

/// Back to the menus with no next mission (bound to nothing by default).
class test : public engine::Component {
public:
    static void describe(engine::Type<test>& type);
    void tt();
};

}  // namespace zefUI
