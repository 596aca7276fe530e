// Arbitrary bytes as the sale file. What loads saves again and loads back to the same offers.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "Scratch.h"
#include "Tables.h"

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
// Both reads start from this same empty state, so what the second one leaves must have come from
// the saved file and not from the first read.
void clearOffers() {
    Global::mCurSaleItem.clear();
    Global::mCurSaleItemTime.clear();
    Global::m_playerPayNumber = 0;
    Global::m_wpPackageInEuipView = -1;
    Global::m_wpPackageTime = 0;
}
}  // namespace

KESTROVA_FUZZ_TARGET(sale) {
    fuzz::quietLog();
    fuzz::loadTables();
    Global::mWritePath = fuzz::scratchFolder().string() + "/";
    clearOffers();
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the read below opens it.
    std::ofstream(PlayerData::saleFilePath(), std::ios::binary | std::ios::trunc) << fuzz::text(data, size);
    PlayerData::readSaleItem();

    // These are copies, because clearing and reading again overwrite the globals they are compared
    // with.
    const auto items = Global::mCurSaleItem;
    const auto times = Global::mCurSaleItemTime;
    const int paid = Global::m_playerPayNumber, pack = Global::m_wpPackageInEuipView;
    const double packTime = Global::m_wpPackageTime;
    if (!PlayerData::saveSaleItem()) std::abort();
    clearOffers();
    PlayerData::readSaleItem();
    if (Global::mCurSaleItem != items || Global::m_playerPayNumber != paid ||
        Global::m_wpPackageInEuipView != pack)
        std::abort();
    // Times compare by their bits: a NaN read must come back a NaN.
    if (Global::mCurSaleItemTime.size() != times.size()) std::abort();
    // Comparing bits is also stricter than == for zeros: 0.0 and -0.0 count as different here.
    const auto sameBits = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    // The sizes were found equal above, so i is a valid index in both lists.
    for (std::size_t i = 0; i < times.size(); ++i)
        if (!sameBits(times[i], Global::mCurSaleItemTime[i])) std::abort();
    if (!sameBits(packTime, Global::m_wpPackageTime)) std::abort();
    return 0;
}
