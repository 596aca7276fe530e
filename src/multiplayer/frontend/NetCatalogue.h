#pragma once
// What the two match catalogues (guns, armour) share. Every entry carries the rank grade and the rent
// price as authored, and both kept masked (value XOR a key drawn afresh on every write) once the
// catalogue wakes, like the saved currencies.

#include <cstdint>

#include "engine/scene/Type.h"

namespace engine {
class Component;
}

namespace zefCommon {

/// The first catalogue of a kind stays for the rest of the app, at the scene's root and across scene
/// loads; a later copy of its template removes itself. False for such a copy.
bool keepFirstCatalogue(engine::Component& self, const engine::Component* first);

struct NetCatalogueEntry {
    std::int32_t mJunJie = 0;  // rank grade as authored
    std::int32_t m_price = 0;  // rent price in Gold as authored
    std::int32_t m_priceKey = 0;
    std::int32_t m_price2 = 0;
    std::int32_t mJunJie2 = 0;
    std::int32_t mJunJieKey = 0;

    std::int32_t Price() const { return m_price2 ^ m_priceKey; }
    void setPrice(std::int32_t value);
    std::int32_t Junjie() const { return mJunJie2 ^ mJunJieKey; }
    void setJunjie(std::int32_t value);
    /// Masks the authored grade and price; the catalogue does so for each entry when it wakes.
    void maskAuthored() {
        setPrice(m_price);
        setJunjie(mJunJie);
    }

    /// The two authored fields, for an entry type's own description.
    template <class Entry>
    static void describeAuthored(engine::Type<Entry>& type) {
        type.template field<std::int32_t>("mJunJie", &Entry::mJunJie)
            .template field<std::int32_t>("m_price", &Entry::m_price);
    }
};

}  // namespace zefCommon
