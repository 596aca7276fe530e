#pragma once
// The multiplayer armour catalogue: defence, hit points, rank grade and rent price of each piece that a
// match may use. Kept and masked like the gun catalogue.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "multiplayer/frontend/NetCatalogue.h"

namespace zefCommon {

class NetEquipData : public engine::Component {
public:
    struct EquipDataInNet : NetCatalogueEntry {
        static void describe(engine::Type<EquipDataInNet>& type);

        std::int32_t m_EquipId = 0;  // a key of Global::mEquips
        float m_Defense = 0;
        float m_Hp = 0;
        float m_MoveSpdMole = 0;  // not read

        /// Hit points over (1 - sqrt(defence) / 100), truncated.
        int getPower() const;
    };

    static void describe(engine::Type<NetEquipData>& type);

    static constexpr const char* kPrefab = "Prefabs/NetEquipData";
    static inline NetEquipData* s_Instance = nullptr;

    /// nullptr for a negative id or one no entry carries.
    EquipDataInNet* getEquipData(int idx);
    /// A computer player's piece of that armour type (EQUIP_TYPE 0 helmet .. 4 boots).
    int getAiEquip(int type) const;

    std::vector<EquipDataInNet> m_Equips;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace zefCommon
