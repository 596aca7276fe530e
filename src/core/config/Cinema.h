#pragma once
// One story dialogue: its lines and, for some, the code the player must type at the end.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/CinameFrame.h"

namespace zefCommon {

class Cinema {
public:
    std::int32_t mId = 0;
    std::vector<CinameFrame> mFrames;
    bool m_hasPwd = false;
    std::string m_pwd;  // compared exactly with what the player types
    std::int32_t m_uitype = 0;
};

}  // namespace zefCommon
