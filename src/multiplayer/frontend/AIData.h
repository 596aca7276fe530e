#pragma once
// A computer player of a waiting room: a built-in name and an avatar index 0 to 6, written "name,index".

#include <string>

namespace zefCommon {

struct AIData {
    std::string m_name;
    int m_headidx = 0;

    std::string getStr() const { return m_name + "," + std::to_string(m_headidx); }
};

}  // namespace zefCommon
