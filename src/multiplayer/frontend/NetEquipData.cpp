/*
 * Holds the armour values for matches, looks pieces up by id and picks pieces for computer
 * players. awake registers the catalogue and masks its entries, so prices read 0 before it has
 * run.
 */
#include "multiplayer/frontend/NetEquipData.h"

#include <cmath>

#include "core/config/Global.h"
#include "engine/scene/Type.h"
#include "multiplayer/frontend/NetWeaponData.h"

namespace zefCommon {

void NetEquipData::EquipDataInNet::describe(engine::Type<EquipDataInNet>& type) {
    type.field("m_EquipId", &EquipDataInNet::m_EquipId)
        .field("m_Defense", &EquipDataInNet::m_Defense)
        .field("m_Hp", &EquipDataInNet::m_Hp)
        .field("m_MoveSpdMole", &EquipDataInNet::m_MoveSpdMole);
    describeAuthored(type);
}

int NetEquipData::EquipDataInNet::getPower() const {
    // 100 hit points with defence 25 give 100 / 0.95, truncated to 105. The defence must stay
    // below 10000, where the divisor reaches zero.
    return static_cast<int>(m_Hp / (1.0f - std::sqrt(m_Defense) / 100.0f));
}

void NetEquipData::describe(engine::Type<NetEquipData>& type) {
    type.field("m_Equips", &NetEquipData::m_Equips);
}

void NetEquipData::awake() {
    if (!keepFirstCatalogue(*this, s_Instance)) return;
    s_Instance = this;
    for (EquipDataInNet& e : m_Equips) e.maskAuthored();
}

void NetEquipData::onDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

NetEquipData::EquipDataInNet* NetEquipData::getEquipData(int idx) {
    if (idx < 0) return nullptr;
    for (EquipDataInNet& e : m_Equips)
        if (e.m_EquipId == idx) return &e;
    return nullptr;
}

int NetEquipData::getAiEquip(int type) const {
    std::vector<int> ids;
    for (const auto& e : m_Equips)
        if (const structEquip* s = Global::mEquips.find(e.m_EquipId); s && s->mEquipTpe == type)
            ids.push_back(e.m_EquipId);
    // No piece of that type gives -1, which callers must expect. Of candidates 3, 8 and 12 only 3
    // or 8 is drawn.
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(pickIndexSkippingLast(static_cast<int>(ids.size())))];
}

}  // namespace zefCommon
