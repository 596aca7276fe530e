#pragma once
// A networked monster of the arena, as the soldiers see it: whether it may be attacked now.

#include "engine/scene/Component.h"

namespace match {

class NetMonsterAi : public engine::Component {
public:
    static void describe(engine::Type<NetMonsterAi>& type) {
        type.field("atttackable", &NetMonsterAi::atttackable);
    }

    bool atttackable = true;
};

}  // namespace match
