#pragma once
// One achievement: its goal and reward. Its id is an achiveType slot.

#include <cstdint>
#include <string>

#include "core/config/MaskedInt.h"

namespace zefCommon {

class AchivementData {
public:
    std::int32_t mId = 0;
    std::string mName;
    std::string mDescrib;
    std::int32_t mRewardType = 0;
    MaskedInt mRewardNum;
    std::string mIcon;
    MaskedInt mValueNum;  // the goal
    std::string m_rewardicon;

    std::int32_t RewadrNum() const { return mRewardNum.get(); }
    void setRewadrNum(std::int32_t v) { mRewardNum.set(v); }
    std::int32_t Values() const { return mValueNum.get(); }
    void setValues(std::int32_t v) { mValueNum.set(v); }
};

}  // namespace zefCommon
