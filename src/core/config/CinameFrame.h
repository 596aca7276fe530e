#pragma once
// One line of a story dialogue.

#include <cstdint>
#include <string>

namespace zefCommon {

class CinameFrame {
public:
    std::string mHeadIcon;
    std::string mContent;
    std::int32_t mPos = 0;  // side of the portrait
    std::string mName;
};

}  // namespace zefCommon
