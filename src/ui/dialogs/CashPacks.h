#pragma once
// The four cash packs that the shop sells for gold: the shop item, the cash it holds and the toast
// that says so. The quick-buy packs dialog and the gift offer sell them too.

namespace zefUI {

struct CashPack {
    int item;
    int cash;
    const char* en;
    const char* ch;
};

inline constexpr CashPack kCashPacks[] = {
    {0, 10000, "cash X 10000", "現金 X 10000"},
    {1, 60000, "cash X 60000", "現金 X60000"},
    {2, 270000, "cash X 270000", "現金 X 270000"},
    {3, 830000, "cash X 830000", "現金 X 830000"},
};

/// The pack that shop item `item` is, or nullptr.
constexpr const CashPack* cashPack(int item) {
    for (const CashPack& pack : kCashPacks)
        if (pack.item == item) return &pack;
    return nullptr;
}

}  // namespace zefUI
