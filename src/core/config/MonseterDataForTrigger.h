#pragma once
// An enemy that an enemy-spawning trigger creates. A shared record with plain fields.

#include <cstdint>
#include <string>

namespace zefCommon {

class MonseterDataForTrigger {
public:
    float mPosX = 0;
    float mPosY = 0;
    float mAtk = 0;
    float mAtkCoe = 0;
    float mHp = 0;
    float mHpCoe = 0;
    float mDefense = 0;
    float mDefenseCoe = 0;
    float mMoveSpeed = 0;
    std::int32_t mLevel = 0;
    std::int32_t mBufferType = 0;  // the enemy data's buff kind
    std::string mPrefabName;
    std::string mName;
    float mShowTime = 0;
    float mTiming = 0;
};

}  // namespace zefCommon
