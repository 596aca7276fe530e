#pragma once
// A configuration table in memory: records keyed by id, walked in the order the table file lists them
// (the save file stores the missions' stars in that order).

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zefCommon {

template <class T>
class IdTable {
public:
    using Entry = std::pair<std::int32_t, T>;

    /// False when the id is already there; the table is unchanged then.
    bool add(std::int32_t id, T record) {
        if (mIndex.count(id)) return false;
        mIndex.emplace(id, mEntries.size());
        mEntries.emplace_back(id, std::move(record));
        return true;
    }

    const T* find(std::int32_t id) const {
        auto it = mIndex.find(id);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    bool contains(std::int32_t id) const { return mIndex.count(id) != 0; }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void clear() {
        mEntries.clear();
        mIndex.clear();
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
    std::unordered_map<std::int32_t, std::size_t> mIndex;
};

}  // namespace zefCommon
