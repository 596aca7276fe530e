/*
 * Computes child rectangles for rows, columns and grids. Each pass gathers the children afresh,
 * measures the space inside the padding, works out top left corners with y down, and lets place
 * turn those into anchored positions. Nothing is kept between passes, and a child's own anchors,
 * size and position are overwritten.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// "8" sets all four sides, while two or three numbers are an error. Repeated spaces are skipped,
// and `f` is written only on success.
bool FieldCodec<Padding>::fromText(Padding& f, std::string_view t, LoadContext&, std::string& err) {
    std::vector<float> v;
    for (std::string_view w : splitList(t, ' ')) {
        if (w.empty()) continue;
        auto n = parseFloat(w);
        if (!n) {
            err = "padding is one or four numbers";
            return false;
        }
        v.push_back(*n);
    }
    if (v.size() == 1) {
        f = {v[0], v[0], v[0], v[0]};
        return true;
    }
    if (v.size() != 4) {
        err = "padding is one or four numbers (left right top bottom)";
        return false;
    }
    f = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string FieldCodec<Padding>::toText(const Padding& f) {
    return formatFloat(f.left) + " " + formatFloat(f.right) + " " + formatFloat(f.top) + " " +
           formatFloat(f.bottom);
}

std::vector<Transform*> LayoutGroup::laidOutChildren() const {
    std::vector<Transform*> out;
    for (const auto& c : object().children())
        if (c->activeSelf() && c->transform().hasRect()) out.push_back(&c->transform());
    return out;
}

void LayoutGroup::place(Transform& child, Vec2 topLeft, Vec2 size) {
    RectLayout& r = child.rect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // Converts a y-down corner to the pivot's y-up position: corner (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    r.anchoredPosition = {topLeft.x + r.pivot.x * size.x, -(topLeft.y + (1 - r.pivot.y) * size.y)};
}

Vec2 LayoutGroup::innerSize() const {
    const Vec2 s = transform().rectSize();
    return {s.x - mPadding.left - mPadding.right, s.y - mPadding.top - mPadding.bottom};
}

void LinearLayout::layoutNow() {
    const std::vector<Transform*> children = laidOutChildren();
    if (children.empty()) return;
    // Indexes into Vec2, 0 for x and 1 for y, so one routine serves rows and columns.
    const int main = mAxis, cross = 1 - mAxis;
    const bool controlMain = main == 0 ? mControlWidth : mControlHeight;
    const bool controlCross = cross == 0 ? mControlWidth : mControlHeight;
    const Vec2 inner = innerSize();
    const float n = static_cast<float>(children.size());

    std::vector<Vec2> sizes;
    float total = mSpacing * (n - 1);
    for (Transform* c : children) {
        Vec2 s = c->rectSize();
        // Gaps come off before sharing: 320 wide, three children and spacing 10 give (320 - 20) /
        // 3 = 100 each.
        if (controlMain) s[main] = std::max(0.f, (inner[main] - mSpacing * (n - 1)) / n);
        if (controlCross) s[cross] = inner[cross];
        total += s[main];
        sizes.push_back(s);
    }
    // Alignment as fractions from the top left: 0 at the start, 1 at the far end.
    const Vec2 f = anchorFraction(mChildAlignment);
    const Vec2 fromTopLeft{f.x, 1 - f.y};
    // The total must be known before anything is placed: 320 of room and 120 of content, centred,
    // start at 100. Content that is too long makes this negative when centred.
    float cursor = (inner[main] - total) * fromTopLeft[main];
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 at;
        at[main] = cursor;
        at[cross] = (inner[cross] - sizes[i][cross]) * fromTopLeft[cross];
        place(*children[i], at + Vec2{mPadding.left, mPadding.top}, sizes[i]);
        cursor += sizes[i][main] + mSpacing;
    }
}

void GridLayout::layoutNow() {
    const std::vector<Transform*> children = laidOutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const Vec2 inner = innerSize();
    const int count = std::max(1, mConstraintCount);
    int columns = 1;
    switch (mConstraint) {
        case GridConstraint::Flexible:
            // n cells need only n - 1 gaps, so one gap is added to the width: (330 + 10) / (100 +
            // 10) rounds down to 3 columns.
            columns = static_cast<int>(
                std::floor((inner.x + mSpacing.x) / std::max(1e-3f, mCellSize.x + mSpacing.x)));
            break;
        case GridConstraint::FixedColumnCount:
            columns = count;
            break;
        case GridConstraint::FixedRowCount:
            // Rounds up, so the rows stay within the count: 7 children in 3 rows need 3 columns.
            columns = (n + count - 1) / count;
            break;
    }
    // No more columns than children, so a short row is aligned by the width it really fills.
    columns = std::clamp(columns, 1, n);
    const int rows = (n + columns - 1) / columns;
    const Vec2 block{columns * mCellSize.x + (columns - 1) * mSpacing.x,
                     rows * mCellSize.y + (rows - 1) * mSpacing.y};
    const Vec2 f = anchorFraction(mChildAlignment);
    // The block is aligned as a whole; a last row that is part full still starts at the first
    // column.
    const Vec2 start = Vec2{mPadding.left, mPadding.top} + (inner - block) * Vec2{f.x, 1 - f.y};
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        place(*children[static_cast<size_t>(i)], start + cell * (mCellSize + mSpacing), mCellSize);
    }
}

}  // namespace engine
