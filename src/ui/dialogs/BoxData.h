#pragma once
// The drop tables of the loot boxes, by kind 0 to 9: the weights of the three drop groups and, for
// each group, the chance of a gun and the guns and armour pieces it can give with their weights. One
// instance lives for the whole run; a second one destroys its own object.

#include <string>
#include <vector>

#include "core/config/MaskedInt.h"
#include "engine/scene/Component.h"

namespace zefUI {

class BoxData : public engine::Component {
public:
    static void describe(engine::Type<BoxData>& type);

    struct DataInfo {
        zefCommon::MaskedInt mPriceMasked;  // the kind's price, masked (m_price and m_pricekey)
        int m_BoxPrice = 0;
        std::vector<int> m_DropGroupRdm{30, 30, 40};
        std::vector<int> m_DropWeaponIdxA, m_DropEquipIdxA, m_DropTypeRdmA, m_DropWeaponRdmA, m_DropEquipRdmA;
        std::vector<int> m_DropWeaponIdxB, m_DropEquipIdxB, m_DropTypeRdmB, m_DropWeaponRdmB, m_DropEquipRdmB;
        std::vector<int> m_DropWeaponIdxC, m_DropEquipIdxC, m_DropTypeRdmC, m_DropWeaponRdmC, m_DropEquipRdmC;
        std::string mBoxShopIcon, mBoxDialogIcon;

        int Price() const { return mPriceMasked.get(); }
        void setPrice(int v) { mPriceMasked.set(v); }
    };

    std::vector<DataInfo> df;
    static inline BoxData* s_Instance = nullptr;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool mReadFromTable = false;
};

}  // namespace zefUI
