#pragma once
// One strongbox or loot box of the box table. Unlike the other records it is shared: Global::mBox holds
// one instance per box and hands out that instance.

#include <cstdint>
#include <string>
#include <vector>

namespace zefCommon {

class structBox {
public:
    std::int32_t mId = 0;
    std::string mName;
    std::string mDescrib;
    std::vector<std::int32_t> mDropWps;  // weapon ids
    std::vector<std::int32_t> mWpsRdm;   // percentage weights, parallel to mDropWps
    std::vector<std::int32_t> mDropEps;  // armour ids
    std::vector<std::int32_t> mEpsRdm;
    std::vector<std::int32_t> mDropType;  // PROP_ITEM kinds
    std::vector<std::int32_t> mDropTypeRdm;
    std::int32_t minNormalNum = 0;
    std::int32_t maxNormalNum = 0;
    std::int32_t minGoldNum = 0;
    std::int32_t maxGoldNum = 0;
    std::int32_t minBulletNum = 0;
    std::int32_t maxBulletNum = 0;
    std::string mPrefab;
    std::string mAnimaName;
};

}  // namespace zefCommon
