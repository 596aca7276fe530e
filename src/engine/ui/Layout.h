#pragma once
// Layout groups place the active children of their element in a row, a column or a grid, each frame
// after the frame step (and at once through layoutNow). Children are anchored at the top left.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Space kept inside the group's edges, written "left right top bottom" (one number: all four).
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

template <>
struct FieldCodec<Padding> : PlainCodec<Padding> {
    static bool fromText(Padding& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(const Padding& f);
    static bool assign(Padding&, const Value&) { return false; }
};

class LayoutGroup : public Component {
public:
    static void describe(Type<LayoutGroup>& type) {
        type.field("padding", &LayoutGroup::mPadding)
            .field("childAlignment", &LayoutGroup::mChildAlignment)
            .method("layoutNow", &LayoutGroup::layoutNow);
    }

    /// Places the children now.
    virtual void layoutNow() = 0;

    Padding padding() const { return mPadding; }
    void setPadding(Padding padding) { mPadding = padding; }
    TextAnchor childAlignment() const { return mChildAlignment; }
    void setChildAlignment(TextAnchor alignment) { mChildAlignment = alignment; }

protected:
    void awake() override { transform().makeRect(); }
    void onEnable() override { layoutNow(); }
    void lateUpdate() override { layoutNow(); }

    /// The children that take part: active, with a rectangle, in sibling order.
    std::vector<Transform*> laidOutChildren() const;
    /// Puts a child's top left corner at `topLeft` (x right, y down, from the group's top left).
    static void place(Transform& child, Vec2 topLeft, Vec2 size);
    Vec2 innerSize() const;

    Padding mPadding;
    TextAnchor mChildAlignment = TextAnchor::TopLeft;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    static void describe(Type<LinearLayout>& type) {
        type.base<LayoutGroup>()
            .field("spacing", &LinearLayout::mSpacing)
            .field("controlChildWidth", &LinearLayout::mControlWidth)
            .field("controlChildHeight", &LinearLayout::mControlHeight);
    }
    void layoutNow() override;

    float spacing() const { return mSpacing; }
    void setSpacing(float spacing) { mSpacing = spacing; }
    /// A controlled size is set by the group: along the row the children share its length, across
    /// it they take its full breadth.
    void setControlChildSize(bool width, bool height) {
        mControlWidth = width;
        mControlHeight = height;
    }

protected:
    explicit LinearLayout(int axis) : mAxis(axis) {}

private:
    int mAxis;  // 0 a row, 1 a column
    float mSpacing = 0;
    bool mControlWidth = false;
    bool mControlHeight = false;
};

class HorizontalLayout : public LinearLayout {
public:
    static void describe(Type<HorizontalLayout>& type) { type.base<LinearLayout>(); }
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    static void describe(Type<VerticalLayout>& type) { type.base<LinearLayout>(); }
    VerticalLayout() : LinearLayout(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::array kNames{"flexible", "fixedColumnCount", "fixedRowCount"};
};
template <>
struct FieldCodec<GridConstraint> : NamedEnumCodec<GridConstraint> {};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void describe(Type<GridLayout>& type) {
        type.base<LayoutGroup>()
            .field("cellSize", &GridLayout::mCellSize)
            .field("spacing", &GridLayout::mSpacing)
            .field("constraint", &GridLayout::mConstraint)
            .field("constraintCount", &GridLayout::mConstraintCount);
    }
    void layoutNow() override;

    void setCellSize(Vec2 size) { mCellSize = size; }
    void setSpacing(Vec2 spacing) { mSpacing = spacing; }
    void setConstraint(GridConstraint constraint, int count) {
        mConstraint = constraint;
        mConstraintCount = count;
    }

private:
    Vec2 mCellSize{100, 100};
    Vec2 mSpacing{0, 0};
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 2;
};

}  // namespace engine
