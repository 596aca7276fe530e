/*
 * Keeps one catalogue of a kind alive and masks the price and grade of its entries.
 */
#include "multiplayer/frontend/NetCatalogue.h"

#include "core/config/MaskedInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

bool keepFirstCatalogue(engine::Component& self, const engine::Component* first) {
    if (first && first != &self) {
        self.world().destroy(&self.object());
        return false;
    }
    self.object().setParent(nullptr);
    self.world().keepAcrossScenes(&self.object());
    return true;
}

void NetCatalogueEntry::setPrice(std::int32_t value) {
    m_priceKey = MaskedInt::drawKey();
    // Price() undoes this with the same key: 100 under key 37 is stored as 65, and 65 XOR 37 gives
    // 100 again.
    m_price2 = value ^ m_priceKey;
}

void NetCatalogueEntry::setJunjie(std::int32_t value) {
    mJunJieKey = MaskedInt::drawKey();
    mJunJie2 = value ^ mJunJieKey;
}

}  // namespace zefCommon
