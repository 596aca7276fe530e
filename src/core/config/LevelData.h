/*
 * Holds the plain and masked fields of one mission side by side. The masked ones are read and
 * written through the getter and setter pairs, which unmask on read and draw a fresh key on write.
 * Because of those keys, two records with equal rewards usually differ in their stored bits, so
 * compare what the getters return, not the fields.
 */
#pragma once
// One mission of the level table. Its key is mMissionId + mStageId x 10.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/MaskedFraction.h"
#include "core/config/MaskedInt.h"

namespace zefCommon {

class LevelData {
public:
    std::int32_t mId = 0;
    std::int32_t mStageId = 0;
    std::int32_t mMissionId = 0;
    std::int32_t mBattleValue = 0;
    std::string mName;
    float mTimeLimit = 0;  // seconds
    MaskedInt mExpNum;
    // Keeps two decimals, so 1.257 reads back as 1.25, while the gold coefficient below is a whole
    // number.
    MaskedFraction mExpNumcoe;
    MaskedInt mGold;
    MaskedInt mGoldcoe;
    MaskedInt mDiamond;
    MaskedInt mOpenLevel;
    std::int32_t mType = 0;  // a level_Type
    std::int32_t mTaskOpenByLevel = 0;
    std::vector<std::int32_t> mTaskIds;
    std::string mIcon;
    std::string mPrefab;
    std::string mDescrib;
    std::string mMusic;

    std::int32_t ExpNum() const { return mExpNum.get(); }
    void setExpNum(std::int32_t v) { mExpNum.set(v); }
    float ExpNumCoe() const { return mExpNumcoe.get(); }
    void setExpNumCoe(float v) { mExpNumcoe.set(v); }
    std::int32_t Gold() const { return mGold.get(); }
    void setGold(std::int32_t v) { mGold.set(v); }
    std::int32_t GoldCoe() const { return mGoldcoe.get(); }
    void setGoldCoe(std::int32_t v) { mGoldcoe.set(v); }
    std::int32_t Diamond() const { return mDiamond.get(); }
    void setDiamond(std::int32_t v) { mDiamond.set(v); }
    std::int32_t OpenLevel() const { return mOpenLevel.get(); }
    void setOpenLevel(std::int32_t v) { mOpenLevel.set(v); }
};

}  // namespace zefCommon
