#pragma once
// One item of the shop table.

#include <cstdint>
#include <string>

#include "core/config/Enums.h"
#include "core/config/MaskedInt.h"

namespace zefCommon {

class shopData {
public:
    std::int32_t mId = 0;
    std::string mName;
    std::string mDescrib;
    payType mPayType = payType_diamond;
    MaskedInt mPrice;  // cents for payType_money
    std::string mIcon;
    std::string mIcon2;  // empty unless the table gives two
    std::int32_t mPageIdx = 0;
    std::string mBtnIcon;
    std::string mBtnIcon2;
    MaskedInt mPrice2;  // sale price

    std::int32_t Price() const { return mPrice.get(); }
    void setPrice(std::int32_t v) { mPrice.set(v); }
    std::int32_t Price2() const { return mPrice2.get(); }
    void setPrice2(std::int32_t v) { mPrice2.set(v); }
};

}  // namespace zefCommon
