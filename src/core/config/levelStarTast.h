#pragma once
// One star task of a mission: a star_task_type and its threshold.

#include <cstdint>
#include <string>

namespace zefCommon {

class levelStarTast {
public:
    std::int32_t mId = 0;
    std::string mDescrib;
    std::int32_t mType = 0;   // a star_task_type
    std::int32_t mValue = 0;  // read according to mType
};

}  // namespace zefCommon
